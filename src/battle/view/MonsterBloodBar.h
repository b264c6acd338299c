#pragma once
// The small hp bar over a monster of the local battle: hidden at full hp, shown for 0.5 s after
// each change and then faded out over 0.5 s; a type icon at its left.

#include "engine/core/Node.h"

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class MonsterBloodBar : public engine::Node {
public:
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float FADE_SECONDS = 0.5f;

    static MonsterBloodBar* create();
    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void layout();
    void setType(int typeId);
    void updateData(float percent);
    ~MonsterBloodBar() override;

    engine::ProgressTimer* getBar() const { return bar_; }
    bool isFaded() const { return faded_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::ProgressTimer* bar_ = nullptr;
    engine::Sprite* typeIcon_ = nullptr;
    float showTimer_ = -1.0f;
    bool faded_ = false;
};
