#pragma once
// A texture to draw nodes into: begin(), visit nodes (their positions are in the texture's
// pixels), end(). Inside a frame's visit the drawing happens with the frame; outside a frame (in
// an update) end() draws at once. Its sprite shows the texture (upside down unless flipped back,
// as GL's rows run bottom-up) and the texture can serve any other sprite.

#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"
#include "engine/render/RenderCommands.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"

namespace engine {

class RenderTexture : public Node {
public:
    // Null when no GL context is current or the size is not positive.
    static RenderTexture* create(int width, int height);
    bool initWithSize(int width, int height);
    ~RenderTexture() override;

    Texture2D* getTexture() const { return texture_.get(); }
    // A child sprite that shows the texture, flipped upright, centred on the node's origin.
    Sprite* getSprite() const { return sprite_.get(); }

    // Starts drawing into the texture (the renderer is the Director's unless given).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Draws the node (and its subtree) into the texture between begin() and end(), its position
    // taken in the texture's pixels.
    void visitNode(Node* node);
    void end();
    // Clears the texture at once.
    void clear(float r, float g, float b, float a);
    // The texture's pixels now, top row first as seen upright; renders pending work first.
    Image newImage();
    bool saveToFile(const std::string& path) { return newImage().savePNG(path); }

private:
    void pushTarget(class GLRenderer& renderer);

    RefPtr<Texture2D> texture_;
    RefPtr<Sprite> sprite_;
    unsigned framebuffer_ = 0;
    unsigned depthStencil_ = 0;
    int width_ = 0, height_ = 0;
    bool clearOnBegin_ = false;
    float clearColor_[4] = {0, 0, 0, 0};
    CustomCommand beginCommand_;
    CustomCommand endCommand_;
};

}  // namespace engine
