#pragma once
// The marker on a monster that an aimed skill would hit: it draws nothing itself and tints its
// monster red while shown. The skill sprite manager pools and reuses them.

#include "engine/core/Node.h"

class Monster;

class SkillAim : public engine::Node {
public:
    static SkillAim* create();
    ~SkillAim() override = default;

    virtual void initVariables() { target_ = nullptr; }
    // The monster turns red.
    virtual void show();
    // The monster turns white again and the marker leaves its parent.
    virtual void hide();
    void setTarget(Monster* const& monster) { target_ = monster; }
    Monster* getTarget() const { return target_; }

private:
    Monster* target_ = nullptr;
};
