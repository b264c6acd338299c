#pragma once
// Textures that glyph pictures are packed into, row by row: white pixels whose alpha is the
// coverage. One set serves every atlas of the font cache, so that a face at a size that shows a
// few glyphs does not take a page of its own.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace engine {

class GlyphPages {
public:
    static constexpr int kPageSize = 512;

    // Space for a picture: its page and top-left corner (y from the top); a new page when the
    // last is full. False when the picture can never fit a page or no page can be made.
    bool place(int width, int height, int& page, int& x, int& y);
    Texture2D* page(int index) const;
    int pageCount() const { return static_cast<int>(pages_.size()); }

private:
    bool addPage();

    std::vector<RefPtr<Texture2D>> pages_;
    int cursorX_ = 0, cursorY_ = 0, rowHeight_ = 0;
};

}  // namespace engine
