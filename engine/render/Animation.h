#pragma once
// Frame-by-frame animations: a list of sprite frames, each shown for a number of delay units,
// the length of one unit in seconds, a loop count and whether the sprite gets its original frame
// back at the end. Animate is the interval action that plays one on a sprite; AnimationCache
// keeps animations by name.

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Action.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class Sprite;

struct AnimationFrame {
    RefPtr<SpriteFrame> frame;
    float delayUnits = 1;
};

class Animation : public Ref {
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops = 1);
    bool init() { return true; }

    // A null frame is ignored.
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    // The picture at the path as a whole frame.
    bool addSpriteFrameWithFile(const std::string& path);
    const std::vector<AnimationFrame>& getFrames() const { return frames_; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float seconds) { delayPerUnit_ = seconds > 0 ? seconds : 0; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    float getTotalDelayUnits() const;
    // One pass through the frames in seconds.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }
    Animation* clone() const;

private:
    std::vector<AnimationFrame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

class Animate : public ActionInterval {
public:
    // Null without an animation. Its duration is one pass times the loops.
    static Animate* create(Animation* animation);
    Animation* getAnimation() const { return animation_.get(); }

    void startWithTarget(Node* target) override;
    void update(float progress) override;
    void stop() override;
    Animate* clone() const override;
    // The frames in the opposite order.
    Animate* reverse() const override;
    // The frame shown last (none before the first).
    int getCurrentFrameIndex() const { return currentFrame_; }

private:
    bool initWithAnimation(Animation* animation);

    RefPtr<Animation> animation_;
    std::vector<float> splitTimes_;  // where each frame starts within one pass, 0..1
    RefPtr<SpriteFrame> originalFrame_;
    Sprite* sprite_ = nullptr;
    int currentFrame_ = -1;
    unsigned executedLoops_ = 0;
};

class AnimationCache {
public:
    static AnimationCache& getInstance();
    void addAnimation(Animation* animation, const std::string& name);
    Animation* getAnimation(const std::string& name) const;
    void removeAnimation(const std::string& name) { animations_.erase(name); }
    void removeAll() { animations_.clear(); }

private:
    AnimationCache() = default;
    std::map<std::string, RefPtr<Animation>> animations_;
};

}  // namespace engine
