/*
 * Turns a list of timed sprite frames into an action that swaps the picture of a sprite. The
 * action fixes its duration and the start of each frame within one pass when it is created; update
 * then maps the overall progress to a pass and a frame, and sets the sprite's frame only when the
 * index changes or a new pass begins. startWithTarget has to run before update, because it finds
 * the sprite and resets the playing state.
 */
#include "engine/render/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Sprite.h"

namespace engine {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
    Animation* animation = create();
    if (!animation) return nullptr;
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    animation->setLoops(loops);
    return animation;
}

void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    // A delay that is negative or NaN is stored as 0, so the running sum in initWithAnimation
    // never goes backwards.
    if (frame) frames_.push_back({frame, delayUnits > 0 ? delayUnits : 0});
}

bool Animation::addSpriteFrameWithFile(const std::string& path) {
    SpriteFrame* frame = SpriteFrame::create(path);
    if (!frame) return false;
    addSpriteFrame(frame);
    return true;
}

float Animation::getTotalDelayUnits() const {
    float total = 0;
    for (const AnimationFrame& f : frames_) total += f.delayUnits;
    return total;
}

Animation* Animation::clone() const {
    Animation* copy = create();
    if (!copy) return nullptr;
    // Copies the list but shares the sprite frames, since each entry holds a RefPtr.
    copy->frames_ = frames_;
    copy->delayPerUnit_ = delayPerUnit_;
    copy->loops_ = loops_;
    copy->restoreOriginalFrame_ = restoreOriginalFrame_;
    return copy;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createAutoreleasedWith<Animate>([&](Animate& a) { return a.initWithAnimation(animation); });
}

bool Animate::initWithAnimation(Animation* animation) {
    float pass = animation->getDuration();
    // A loop count of 0 plays as one pass. Delays of 1, 2 and 1 units at 0.5 s with 2 loops last 4
    // s.
    if (!initWithDuration(pass * static_cast<float>(std::max(1u, animation->getLoops())))) return false;
    animation_ = animation;
    float total = animation->getTotalDelayUnits();
    float units = 0;
    splitTimes_.clear();
    // Each start is the sum of the delays before the frame: delays 1, 2, 1 give 0, 0.25, 0.75. A
    // total of 0 puts every start at 0 rather than dividing by zero.
    for (const AnimationFrame& f : animation->getFrames()) {
        splitTimes_.push_back(total > 0 ? units / total : 0);
        units += f.delayUnits;
    }
    return true;
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A target that is no Sprite leaves this null, and update then does nothing.
    sprite_ = dynamic_cast<Sprite*>(target);
    originalFrame_.reset();
    if (sprite_ && animation_->getRestoreOriginalFrame()) originalFrame_ = sprite_->getSpriteFrame();
    currentFrame_ = -1;
    executedLoops_ = 0;
}

void Animate::update(float progress) {
    if (!sprite_ || splitTimes_.empty()) return;
    unsigned loops = std::max(1u, animation_->getLoops());
    float t = progress;
    // With 2 loops, progress 0.6 becomes 1.2: pass 1, 0.2 of the way in. Progress 1 stays out of
    // this branch, because fmod would turn 2.0 into 0 and end on the first frame instead of the
    // last.
    if (t < 1.0f) {
        t *= static_cast<float>(loops);
        unsigned loop = static_cast<unsigned>(t);
        if (loop > executedLoops_) {
            executedLoops_ = loop;
            currentFrame_ = -1;  // a new pass starts from the first frame
        }
        t = std::fmod(t, 1.0f);
    }
    const std::vector<AnimationFrame>& frames = animation_->getFrames();
    int index = 0;
    // The last frame that starts at or before t wins, so of several frames with the same start
    // only the last is shown.
    for (size_t i = 0; i < splitTimes_.size(); ++i) {
        if (splitTimes_[i] <= t || (t >= 1.0f)) index = static_cast<int>(i);
    }
    if (index != currentFrame_) {
        currentFrame_ = index;
        sprite_->setSpriteFrame(frames[static_cast<size_t>(index)].frame.get());
    }
}

void Animate::stop() {
    if (sprite_ && originalFrame_ && animation_->getRestoreOriginalFrame())
        sprite_->setSpriteFrame(originalFrame_.get());
    // Cleared only after the original frame is back; from here update returns early until the next
    // start.
    sprite_ = nullptr;
    ActionInterval::stop();
}

// The copy plays its own Animation, so later changes to loops or delays of one do not reach the
// other.
Animate* Animate::clone() const { return create(animation_->clone()); }

Animate* Animate::reverse() const {
    Animation* reversed = Animation::create();
    if (!reversed) return nullptr;
    const auto& frames = animation_->getFrames();
    for (auto it = frames.rbegin(); it != frames.rend(); ++it)
        reversed->addSpriteFrame(it->frame.get(), it->delayUnits);
    reversed->setDelayPerUnit(animation_->getDelayPerUnit());
    reversed->setLoops(animation_->getLoops());
    reversed->setRestoreOriginalFrame(animation_->getRestoreOriginalFrame());
    return create(reversed);
}

AnimationCache& AnimationCache::getInstance() {
    static AnimationCache instance;
    return instance;
}

void AnimationCache::addAnimation(Animation* animation, const std::string& name) {
    if (animation) animations_[name] = animation;
}

Animation* AnimationCache::getAnimation(const std::string& name) const {
    auto found = animations_.find(name);
    return found == animations_.end() ? nullptr : found->second.get();
}

}  // namespace engine
