/*
 * Ties a skeleton's pose, its animation tracks and its drawing to one scene node. Until
 * initWithData has succeeded there is no skeleton or track state, and the calls that need them do
 * nothing or return null, false or a default. Each update advances the tracks and then moves the
 * nodes that follow slots. Drawing recomputes the bones' world transforms, builds one quad per
 * visible slot in member buffers and submits commands that point into those buffers. The buffers
 * must therefore stay untouched until the renderer has used them.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/QuadGeometry.h"
#include "engine/skeleton/SkeletonJson.h"

namespace engine {

namespace {

// 16-bit indices: quads beyond this are not drawn.
constexpr size_t kMaxQuads = 65536 / 4;

uint8_t toByte(float f) { return static_cast<uint8_t>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithData(SkeletonData* data) {
    return createAutoreleasedWith<SkeletonAnimation>([&](SkeletonAnimation& node) { return node.initWithData(data); });
}

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& jsonPath, const std::string& atlasPath,
                                                      float scale) {
    // The local reference keeps the loaded data alive until the node has taken its own.
    RefPtr<SkeletonData> data = loadSkeletonData(jsonPath, atlasPath, scale);
    return data ? createWithData(data.get()) : nullptr;
}

SkeletonAnimation::SkeletonAnimation() = default;

SkeletonAnimation::~SkeletonAnimation() = default;

// All checks come before any member changes, so a refused call leaves a node that already shows a
// skeleton with its old pose and tracks.
bool SkeletonAnimation::initWithData(SkeletonData* data) {
    if (!data) {
        QV_LOGE("SkeletonAnimation: no skeleton data");
        return false;
    }
    std::string fault;
    if (!data->check(&fault)) {
        QV_LOGE("SkeletonAnimation: bad skeleton data: %s", fault.c_str());
        return false;
    }
    if (!Node::init()) return false;
    // The old track state was built on the old skeleton, so it goes before that skeleton is
    // replaced. Listeners and the time scale set through this node live in the state and have to
    // be set again after new data.
    state_.reset();
    skeleton_ = std::make_unique<Skeleton>(data);
    state_ = std::make_unique<AnimationState>(*skeleton_);
    data_ = data;
    return true;
}

const SkeletonClip* SkeletonAnimation::findAnimation(const std::string& name) const {
    return data_ ? data_->findAnimation(name) : nullptr;
}

// An unknown name is only a debug message, so callers may try names that some skeletons lack; they
// must then expect null.
TrackEntry* SkeletonAnimation::setAnimation(int track, const std::string& name, bool loop) {
    if (!state_) return nullptr;
    TrackEntry* entry = state_->setAnimation(track, name, loop);
    if (!entry) QV_LOGD("SkeletonAnimation: no animation %s", name.c_str());
    return entry;
}

TrackEntry* SkeletonAnimation::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!state_) return nullptr;
    TrackEntry* entry = state_->addAnimation(track, name, loop, delay);
    if (!entry) QV_LOGD("SkeletonAnimation: no animation %s", name.c_str());
    return entry;
}

TrackEntry* SkeletonAnimation::getCurrent(int track) const { return state_ ? state_->getCurrent(track) : nullptr; }

void SkeletonAnimation::clearTracks() {
    if (state_) state_->clearTracks();
}

void SkeletonAnimation::clearTrack(int track) {
    if (state_) state_->clearTrack(track);
}

float SkeletonAnimation::getTimeScale() const { return state_ ? state_->getTimeScale() : 1.0f; }

// Without track state the value is dropped, not remembered for a later initWithData.
void SkeletonAnimation::setTimeScale(float scale) {
    if (state_) state_->setTimeScale(scale);
}

void SkeletonAnimation::setStartListener(TrackListener listener) {
    if (state_) state_->setStartListener(std::move(listener));
}

void SkeletonAnimation::setCompleteListener(TrackListener listener) {
    if (state_) state_->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setEndListener(TrackListener listener) {
    if (state_) state_->setEndListener(std::move(listener));
}

void SkeletonAnimation::setEventListener(TrackEventListener listener) {
    if (state_) state_->setEventListener(std::move(listener));
}

void SkeletonAnimation::setTrackStartListener(TrackEntry* entry, TrackListener listener) {
    if (entry) entry->setStartListener(std::move(listener));
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, TrackListener listener) {
    if (entry) entry->setCompleteListener(std::move(listener));
}

void SkeletonAnimation::setTrackEndListener(TrackEntry* entry, TrackListener listener) {
    if (entry) entry->setEndListener(std::move(listener));
}

void SkeletonAnimation::setTrackEventListener(TrackEntry* entry, TrackEventListener listener) {
    if (entry) entry->setEventListener(std::move(listener));
}

Bone* SkeletonAnimation::findBone(const std::string& name) const {
    return skeleton_ ? skeleton_->findBone(name) : nullptr;
}

Slot* SkeletonAnimation::findSlot(const std::string& name) const {
    return skeleton_ ? skeleton_->findSlot(name) : nullptr;
}

// Recomputes the world transforms first, so local changes made since the last update or draw count
// in the result. When it returns false, out is left as it was.
bool SkeletonAnimation::getBonePosition(const std::string& name, Vec2& out) const {
    if (!skeleton_) return false;
    const Bone* bone = skeleton_->findBone(name);
    if (!bone) return false;
    skeleton_->updateWorldTransform();
    out = Vec2(bone->getWorldX(), bone->getWorldY());
    return true;
}

bool SkeletonAnimation::setSkin(const std::string& name) { return skeleton_ && skeleton_->setSkin(name); }

void SkeletonAnimation::setSkin(const Skin* skin) {
    if (skeleton_) skeleton_->setSkin(skin);
}

bool SkeletonAnimation::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_ && skeleton_->setAttachment(slotName, attachmentName);
}

void SkeletonAnimation::setToSetupPose() {
    if (skeleton_) skeleton_->setToSetupPose();
}

void SkeletonAnimation::setBonesToSetupPose() {
    if (skeleton_) skeleton_->setBonesToSetupPose();
}

void SkeletonAnimation::setSlotsToSetupPose() {
    if (skeleton_) skeleton_->setSlotsToSetupPose();
}

// Bounds rest on world transforms, so these are brought up to date first; a node without a
// skeleton gives an empty rectangle.
Rect SkeletonAnimation::getSkeletonBounds() const {
    if (!skeleton_) return Rect();
    skeleton_->updateWorldTransform();
    return skeleton_->getBounds();
}

bool SkeletonAnimation::addSlotNode(const std::string& slotName, Node* node) {
    if (!node || !findSlot(slotName)) return false;
    if (node->getParent() != this) addChild(node);
    // The map holds its own reference besides the child list. A node later removed from its parent
    // is thus still kept and moved until another is entered for the slot.
    slotNodes_[slotName] = node;
    // Places the node at once, so it doesn't sit at its old position until the next update.
    updateSlotNodes();
    return true;
}

Node* SkeletonAnimation::getSlotNode(const std::string& slotName) const {
    auto found = slotNodes_.find(slotName);
    return found == slotNodes_.end() ? nullptr : found->second.get();
}

// Copies each slot's bone transform onto its follower. World transforms are recomputed once for
// all of them, and not at all when there are no followers.
void SkeletonAnimation::updateSlotNodes() {
    if (slotNodes_.empty() || !skeleton_) return;
    skeleton_->updateWorldTransform();
    for (const auto& [name, node] : slotNodes_) {
        const Slot* slot = skeleton_->findSlot(name);
        // Names can go missing when the node is given new data; such a follower keeps its last
        // placement.
        if (!slot) continue;
        const Bone& bone = skeleton_->getBones()[static_cast<size_t>(slot->getBoneIndex())];
        const AffineTransform& world = bone.getWorldTransform();
        node->setPosition(bone.getWorldX(), bone.getWorldY());
        // Bones turn counter-clockwise, nodes clockwise.
        node->setRotation(-bone.getWorldRotation());
        // The scale is the length of each transformed axis, so it is never negative: a = 3 and b =
        // 4 give an x scale of 5.
        node->setScale(std::hypot(world.a, world.b), std::hypot(world.c, world.d));
    }
}

void SkeletonAnimation::onEnter() {
    Node::onEnter();
    // A node may enter a scene more than once; the test avoids scheduling an update that is
    // already scheduled.
    if (!isUpdateScheduled()) scheduleUpdate();
}

void SkeletonAnimation::update(float dt) {
    if (!state_) return;
    // A listener may take the node out of the scene; it lives until the update is over.
    RefPtr<SkeletonAnimation> keepAlive(this);
    state_->update(dt);
    updateSlotNodes();
}

void SkeletonAnimation::visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
    // Bone changes made after the update show on the followers in the same frame.
    updateSlotNodes();
    Node::visit(renderer, parentTransform, parentFlags);
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    // Commands of the last draw point into the buffers refilled below, so the renderer must have
    // finished with them by now.
    commands_.clear();
    if (!skeleton_) return;
    skeleton_->updateWorldTransform();

    // Null for a renderer that isn't the GL one; page textures are then not looked up, every slot
    // gets texture 0 and all quads fall into one run.
    auto* gl = dynamic_cast<GLRenderer*>(&renderer);
    // A wash takes the washing sprite program, which still shares draw calls with the plain one.
    GLProgram* program = wash_.a && !program_ && !programState_
                             ? GLRenderer::stockProgram(renderer, GLProgramCache::kPositionTextureColorWashNoMVP)
                             : programToDraw(renderer);
    const Color3B& tint = getDisplayedColor();
    const float nodeR = tint.r / 255.0f, nodeG = tint.g / 255.0f, nodeB = tint.b / 255.0f;
    const float nodeA = getDisplayedOpacity() / 255.0f;

    // Quads first (the vertex array must not move once commands point into it), then one command
    // per run of slots on the same page.
    struct Run {
        unsigned texture;
        size_t firstQuad;
        size_t quads;
    };
    std::vector<Run> runs;
    vertices_.clear();
    for (const Slot& slot : skeleton_->getSlots()) {
        const RegionAttachment* a = slot.getAttachment();
        if (!a || !a->region) continue;
        const Color4F& sc = slot.getColor();
        const Color4F& ac = a->color;
        float alpha = sc.a * ac.a * nodeA;
        // Invisible slots are left out before the quad limit and the run grouping, so they neither
        // use up quads nor split a run.
        if (alpha <= 0) continue;
        if (vertices_.size() / 4 >= kMaxQuads) {
            QV_LOGW("SkeletonAnimation: more than %zu quads; the rest are not drawn", kMaxQuads);
            break;
        }
        // An attachment with an atlas of its own takes its page and texture coordinates from
        // there, not from the skeleton's atlas.
        TextureAtlas* atlas = a->atlas ? a->atlas : data_->getAtlas();
        unsigned texture = 0;
        if (gl && atlas) {
            Texture2D* t = atlas->pageTexture(a->region->page);
            if (!t) continue;
            texture = t->glName();
        }
        Vec2 corners[4];
        skeleton_->attachmentCorners(slot, corners);
        QuadUV uv = atlas ? atlas->regionUV(*a->region) : QuadUV();
        Vertex quad[4];
        for (int k = 0; k < 4; ++k) {
            Vec2 p = transform.apply(corners[k]);
            quad[k].x = p.x;
            quad[k].y = p.y;
            quad[k].r = toByte(sc.r * ac.r * nodeR);
            quad[k].g = toByte(sc.g * ac.g * nodeG);
            quad[k].b = toByte(sc.b * ac.b * nodeB);
            quad[k].a = toByte(alpha);
            quad[k].u = uv.u[k];
            quad[k].v = uv.v[k];
            quad[k].wash = wash_;
        }
        size_t quadIndex = vertices_.size() / 4;
        vertices_.insert(vertices_.end(), quad, quad + 4);
        // Only neighbouring slots are joined, because the slot order is the drawing order. Pages
        // A, A, B, A give three runs starting at quads 0, 2 and 3, not two.
        if (runs.empty() || runs.back().texture != texture) runs.push_back({texture, quadIndex, 0});
        ++runs.back().quads;
    }

    // Six indices per quad. Like the commands, the indices get their full size before any pointer
    // is taken, since growing later could move them.
    indices_.resize(vertices_.size() / 4 * 6);
    commands_.resize(runs.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const Run& run = runs[i];
        for (size_t q = 0; q < run.quads; ++q) {
            // Vertex numbers restart at 0 in each run, because the command's vertex pointer
            // already starts at the run's first quad. For a run starting at quad 2, its first quad
            // fills indices 12 to 17 but refers to vertices 0 to 3.
            appendQuadIndices(&indices_[(run.firstQuad + q) * 6], static_cast<uint16_t>(q));
        }
        commands_[i].init(getGlobalZOrder(), run.texture, program, programState_.get(), blend_,
                          &vertices_[run.firstQuad * 4], static_cast<uint32_t>(run.quads * 4),
                          &indices_[run.firstQuad * 6], static_cast<uint32_t>(run.quads * 6));
        renderer.submit(commands_[i]);
    }
}

}  // namespace engine
