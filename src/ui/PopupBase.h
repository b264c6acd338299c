#pragma once
// The base of every popup window: blocks the touches of everything under it, closes on a tap
// outside its box once it is armed (0.25 s after it entered the running scene), and opens and
// closes with a short scale-and-fade and a sound. Popups are shown only through PopupMgr.

#include <memory>

#include "engine/core/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class PopupBase : public engine::Node {
public:
    // Seconds after entering until a close request is honoured.
    static constexpr float ARM_DELAY = 0.25f;

    PopupBase() = default;
    ~PopupBase() override;

    // Installs the swallowing touch listener; subclasses call it first.
    bool init() override;
    void onEnter() override;

    // Drops the popup from the manager and plays the close action; ignored until armed and
    // once closing.
    virtual void onClose();
    virtual void onEnterAction();
    // Ends with the popup's removal from its parent.
    virtual void onCloseAction();
    // Claims every touch; an armed popup closes on the next step for a touch outside its box.
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);

    bool isArmed() const { return armed_; }
    bool isClosing() const { return closing_; }

private:
    std::shared_ptr<engine::EventListenerTouchOneByOne> touchListener_;
    bool armed_ = false;
    bool closing_ = false;
};
