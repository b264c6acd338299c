#include "engine/core/InstantActions.h"

namespace engine {
namespace {

template <class T>
T* makeInstant() {
    return createAutoreleasedWith<T>([](T&) { return true; });
}

}  // namespace

CallFunc* CallFunc::create(std::function<void()> function) {
    CallFunc* action = makeInstant<CallFunc>();
    if (action) action->function_ = std::move(function);
    return action;
}

void CallFunc::update(float progress) {
    (void)progress;
    if (!function_) return;
    // A copy: the function may end this action's life (stopping the node's actions).
    const std::function<void()> function = function_;
    function();
}

CallFunc* CallFunc::clone() const { return create(function_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
    RemoveSelf* action = makeInstant<RemoveSelf>();
    if (action) action->cleanup_ = cleanup;
    return action;
}

void RemoveSelf::update(float progress) {
    (void)progress;
    if (target_) target_->removeFromParent(cleanup_);
}

RemoveSelf* RemoveSelf::clone() const { return create(cleanup_); }

Place* Place::create(const Vec2& position) {
    Place* action = makeInstant<Place>();
    if (action) action->position_ = position;
    return action;
}

void Place::update(float progress) {
    (void)progress;
    if (target_) target_->setPosition(position_);
}

Place* Place::clone() const { return create(position_); }

Show* Show::create() { return makeInstant<Show>(); }
void Show::update(float progress) {
    (void)progress;
    if (target_) target_->setVisible(true);
}
Show* Show::clone() const { return create(); }
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return makeInstant<Hide>(); }
void Hide::update(float progress) {
    (void)progress;
    if (target_) target_->setVisible(false);
}
Hide* Hide::clone() const { return create(); }
ActionInstant* Hide::reverse() const { return Show::create(); }

ToggleVisibility* ToggleVisibility::create() { return makeInstant<ToggleVisibility>(); }
void ToggleVisibility::update(float progress) {
    (void)progress;
    if (target_) target_->setVisible(!target_->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return create(); }

}  // namespace engine
