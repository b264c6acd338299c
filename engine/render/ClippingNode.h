#pragma once
// Draws its children only where its stencil node draws (or, inverted, only where it does not).
// The stencil is any node; with an alpha threshold below 1, only the stencil's pixels whose alpha
// is above the threshold count. Clipping nodes nest up to eight deep (one stencil bit each).

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/RenderCommands.h"

namespace engine {

class ClippingNode : public Node {
public:
    static constexpr int kMaxDepth = 8;

    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;

    Node* getStencil() const { return stencil_.get(); }
    void setStencil(Node* stencil);
    // 1 (the default) keeps every pixel the stencil draws; lower values drop the more transparent.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionFinished() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    void beforeStencil(class GLRenderer& renderer);
    void afterStencil(class GLRenderer& renderer);
    void afterChildren(class GLRenderer& renderer);

    RefPtr<Node> stencil_;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
    unsigned savedRef_ = 0;
    int level_ = 0;
    CustomCommand beforeStencilCommand_;
    CustomCommand afterStencilCommand_;
    CustomCommand afterChildrenCommand_;
};

// Draws its children only inside a rectangle of its own space (a scissor; no rotation).
class ClippingRectangleNode : public Node {
public:
    static ClippingRectangleNode* create(const Rect& region);
    bool init() override { return Node::init(); }
    const Rect& getClippingRegion() const { return region_; }
    void setClippingRegion(const Rect& region) { region_ = region; }
    bool isClippingEnabled() const { return enabled_; }
    void setClippingEnabled(bool enabled) { enabled_ = enabled; }
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

private:
    Rect region_;
    bool enabled_ = true;
    CustomCommand beginCommand_;
    CustomCommand endCommand_;
};

}  // namespace engine
