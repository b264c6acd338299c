#pragma once
// One page of the toolkit showcase: a node of the page area's size whose pictures are requested
// from ResourceManager on its behalf and given back when it goes away, with small helpers that
// the page builders share.

#include <string>

#include "engine/base/Vec2.h"
#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
class LabelEx;

namespace host {

// The area below the showcase's header, in design units.
constexpr float kPageWidth = 1280.0f;
constexpr float kPageHeight = 640.0f;

// The generated pictures carry their own file names in their middle. A widget that puts its own
// text on one uses its top strip (border and fill, above the name) as a nine-slice of the size.
constexpr int kPlainStripHeight = 20;
engine::Scale9Sprite* createPlainLook(const std::string& path, int pictureWidth, const engine::Size& size);

class ShowcasePage : public engine::Node {
public:
    static ShowcasePage* create();
    ~ShowcasePage() override;

    // A picture of the package centred at the point, or null (logged) when it is missing.
    engine::Sprite* addPicture(const std::string& path, engine::Vec2 at, float scale = 1.0f, int z = 0);
    // A white caption in the package's TrueType font, centred at the point.
    LabelEx* addCaption(const std::string& text, engine::Vec2 at, int size = 22);
    // A dark rounded panel behind a group, its title at the top left.
    void addPanel(const std::string& title, engine::Vec2 origin, engine::Vec2 size);
};

}  // namespace host
