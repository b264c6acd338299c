#pragma once
// Text: TrueType (FreeType glyphs), system fonts (names mapped to TrueType files), bitmap fonts
// (.fnt) and char maps (a strip of fixed-size cells from a start character). Size, colour,
// alignment, dimensions with wrapping and the measured size, outline of an integer width, shadow
// (blur 0), glow, extra spacing between letters and per-letter objects with colours of their own.
// The content size is measured as soon as the text or a setting changes.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/BMFont.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct TTFConfig {
    std::string fontFilePath;
    float fontSize = 12;
    int outlineSize = 0;
};

class Label : public Node, public ProgramTarget {
public:
    enum class Kind { None, TTF, SystemFont, BMFont, CharMap };

    static Label* create();
    // Null when the font file is missing or not a face FreeType reads.
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                                const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                TextVAlignment vAlign = TextVAlignment::Top);
    static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                                TextHAlignment hAlign = TextHAlignment::Left, int maxLineWidth = 0);
    // Never null while any default face is installed.
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                       const Size& dimensions = Size(), TextHAlignment hAlign = TextHAlignment::Left,
                                       TextVAlignment vAlign = TextVAlignment::Top);
    // Null when the .fnt file or its pictures are missing or refused.
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                   TextHAlignment hAlign = TextHAlignment::Left, int maxLineWidth = 0);
    // Null when the picture is missing or the cells are not positive.
    static Label* createWithCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);

    bool init() override;
    bool setTTFConfig(const TTFConfig& config);
    bool setBMFontFilePath(const std::string& fntFile);
    // A bitmap font of one page draws from the sprite frame named by its page picture's path
    // (the page packed on a loaded sheet), so that the text shares the sheet's draw calls. Each
    // call looks again; false, drawing from the page's own picture, when no such frame is cached
    // or it is rotated or smaller than the glyph cells. A change of font goes back to the page.
    bool drawPageFromSheet();
    bool isDrawingPageFromSheet() const { return pageFrame_ != nullptr; }
    bool setCharMap(const std::string& charMapFile, int itemWidth, int itemHeight, int startCharMap);
    void setSystemFontName(const std::string& fontName);
    void setSystemFontSize(float size);
    Kind getKind() const { return kind_; }
    const std::string& getFontFile() const { return fontFile_; }
    const std::string& getSystemFontName() const { return systemFontName_; }
    float getFontSize() const { return fontSize_; }
    const TTFConfig& getTTFConfig() const { return ttf_; }

    virtual void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Letters (code points) of the text, line breaks included.
    int getStringLength() const { return static_cast<int>(codes_.size()); }
    int getStringNumLines();

    void setAlignment(TextHAlignment h) { setHorizontalAlignment(h); }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h);
    void setVerticalAlignment(TextVAlignment v);
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    // A width of 0 means no wrapping; a height of 0, as tall as the lines.
    void setDimensions(float width, float height);
    const Size& getDimensions() const { return dimensions_; }
    void setWidth(float width) { setDimensions(width, dimensions_.height); }
    void setMaxLineWidth(float width) { setDimensions(width, dimensions_.height); }
    float getMaxLineWidth() const { return dimensions_.width; }
    void setLineHeight(float height);
    float getLineHeight();
    virtual void setAdditionalKerning(float space);
    float getAdditionalKerning() const { return additionalKerning_; }

    // The letters' colour (alpha included); the node's colour and opacity tint it further.
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    // TrueType and system fonts only; width in pixels.
    void enableOutline(const Color4B& color, int width);
    void enableShadow(const Color4B& color = Color4B(0, 0, 0, 128), const Size& offset = Size(2, -2), int blur = 0);
    void enableGlow(const Color4B& color);
    void disableEffect();
    int getOutlineSize() const { return outlineWidth_; }
    bool isShadowEnabled() const { return shadow_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    bool isGlowEnabled() const { return glow_; }
    const Color4B& getEffectColor() const { return outlineColor_; }
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // ProgramTarget: the program draws every letter, letter objects included.
    void setGLProgram(GLProgram* program) override;
    void setGLProgramState(GLProgramState* state) override;

    // The object of the letter at a code-point index, made on first request: a child sprite of the
    // label that then draws the letter (its own colour, opacity, visibility and position). Null for
    // blanks, line breaks, codes the font lacks and indices outside the text.
    Sprite* getLetter(int index);

    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;
    // Measures and lays out now if something changed (done before drawing and reading the size).
    void updateContent();
    // The box the letters' pictures cover, their outline included, in node space; empty when no
    // letter draws.
    Rect getInkBox();

private:
    struct Pass {
        std::vector<Vertex> local;  // node space, quads of one page
        std::vector<uint16_t> indices;
        std::vector<Vertex> world;
        TrianglesCommand command;
    };
    enum PassKind { kShadow, kOutline, kFill, kPassKinds };

    bool setTTFFont(const std::string& file, float size, int outline, Kind kind);
    GlyphMetrics metricsOf(char32_t code, FontAtlas* atlas) const;
    Texture2D* pageTexture(int page, FontAtlas* atlas) const;
    void markDirty();
    void rebuildQuads();
    void addLetterQuad(std::vector<Pass>& passes, const PlacedLetter& letter, const GlyphMetrics& g, float dx,
                       float dy);
    void removeLetters();

    Kind kind_ = Kind::None;
    std::string text_;
    std::u32string codes_;
    std::string fontFile_;
    std::string systemFontName_;
    float fontSize_ = 12;
    TTFConfig ttf_;
    RefPtr<FontAtlas> atlas_;
    RefPtr<FontAtlas> outlineAtlas_;
    RefPtr<BMFont> bmfont_;
    RefPtr<SpriteFrame> pageFrame_;  // the bitmap font's page on a sheet
    RefPtr<Texture2D> charMap_;
    int itemWidth_ = 0, itemHeight_ = 0, startChar_ = 0;

    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Size dimensions_;
    float lineHeight_ = 0;  // 0: the font's
    float additionalKerning_ = 0;
    Color4B textColor_{255, 255, 255, 255};
    int outlineWidth_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    bool glow_ = false;
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 128};
    Size shadowOffset_;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();

    bool dirty_ = true;
    LayoutResult layout_;
    float margin_ = 0;                      // room for the outline on every side
    std::vector<Pass> passes_[kPassKinds];  // one per page in each
    std::map<int, RefPtr<Sprite>> letters_;
};

}  // namespace engine
