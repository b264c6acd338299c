#pragma once
// The skeleton node: shows shared skeleton data posed by its animation tracks.
//
// Updates come from the scheduler while the node runs (a paused node does not advance). Drawing
// computes the bones' world transforms first, so bone changes made by game code after the
// animation update (findBone(...)->setRotation) show in the same frame. Each shown slot is one
// textured quad; consecutive slots on one atlas page go to the renderer as one command, and the
// renderer batches commands of the same material. Colour: slot colour x attachment colour x the
// node's displayed colour and opacity.
//
// Track and listener semantics are those of AnimationState.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/BlendFunc.h"
#include "engine/render/GLProgram.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/ProgramTarget.h"
#include "engine/render/RenderCommands.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonAnimation : public Node, public ProgramTarget {
public:
    // An auto-released node on the data (retained); null without data.
    static SkeletonAnimation* createWithData(SkeletonData* data);
    // Loads the atlas and the skeleton at the scale; null (logged) when either cannot be read.
    static SkeletonAnimation* createWithFiles(const std::string& jsonPath, const std::string& atlasPath, float scale);

    SkeletonAnimation();
    ~SkeletonAnimation() override;
    // Takes the data (retained) and builds the skeleton and its tracks; false without data or with
    // data that fails SkeletonData::check. A node given new data starts over with empty tracks.
    bool initWithData(SkeletonData* data);

    SkeletonData* getSkeletonData() const { return data_.get(); }
    Skeleton* getSkeleton() const { return skeleton_.get(); }
    AnimationState* getState() const { return state_.get(); }

    // ---- animations ----
    const SkeletonClip* findAnimation(const std::string& name) const;
    // The new entry, or null (nothing changed) when the skeleton has no such animation.
    TrackEntry* setAnimation(int track, const std::string& name, bool loop);
    TrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* getCurrent(int track = 0) const;
    void clearTracks();
    void clearTrack(int track = 0);
    float getTimeScale() const;
    void setTimeScale(float scale);

    // Listeners for every entry (they run after the entry's own).
    void setStartListener(TrackListener listener);
    void setCompleteListener(TrackListener listener);
    void setEndListener(TrackListener listener);
    void setEventListener(TrackEventListener listener);
    // Listeners of one entry (the same as TrackEntry's setters; null entries are ignored).
    void setTrackStartListener(TrackEntry* entry, TrackListener listener);
    void setTrackCompleteListener(TrackEntry* entry, TrackListener listener);
    void setTrackEndListener(TrackEntry* entry, TrackListener listener);
    void setTrackEventListener(TrackEntry* entry, TrackEventListener listener);

    // ---- pose ----
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;
    // A bone's position in the node's space (after the current pose); false when there is none.
    bool getBonePosition(const std::string& name, Vec2& out) const;
    bool setSkin(const std::string& name);
    // A skin made by the caller (it must outlive its use here); null: the default skin alone.
    void setSkin(const Skin* skin);
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    // The box around the shown attachments, in the node's space.
    Rect getSkeletonBounds() const;

    // ---- nodes that follow slots ----
    // Enters a node that follows the slot's bone: it becomes a child of this node (when it is not
    // one already) and takes the bone's position, rotation and scale on every update and draw.
    // A node entered before for the slot is replaced (and stays a child). False, with nothing
    // changed, when there is no such slot or no node.
    bool addSlotNode(const std::string& slotName, Node* node);
    // The node entered for the slot; null when none.
    Node* getSlotNode(const std::string& slotName) const;

    // ---- drawing ----
    void setBlendFunc(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // The wash of every vertex (Vertex::wash): without a program of its own the skeleton then
    // draws with the washing sprite program, which tones the picture by it and still batches with
    // plain pictures. Alpha 0, the default, leaves the picture as it is.
    void setWash(const Color4B& wash) { wash_ = wash; }
    const Color4B& getWash() const { return wash_; }

    void onEnter() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

private:
    void updateSlotNodes();

    RefPtr<SkeletonData> data_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
    BlendFunc blend_ = BlendFunc::alphaNonPremultiplied();
    Color4B wash_{0, 0, 0, 0};
    std::map<std::string, RefPtr<Node>> slotNodes_;
    // What the last draw handed to the renderer; kept until the next draw.
    std::vector<Vertex> vertices_;
    std::vector<uint16_t> indices_;
    std::vector<TrianglesCommand> commands_;
};

}  // namespace engine
