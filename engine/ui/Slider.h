#pragma once
// A horizontal slider: a bar, a progress picture that fills the bar up to the value, and a ball
// that sits at the value. The value is an integer from 0 to the maximum (100 unless set).
//
// The slider's size is the bar's; the bar is centred in it, the progress starts at its left edge
// and shows only up to the value, the ball's centre stands at the value. A touch on the bar or
// the ball is claimed and swallowed: on the bar away from the ball it moves the value there at
// once, on the ball it grabs it; dragging moves the value with the finger. The event callback
// hears the press, every value change made by a touch, and the release or cancel; values set by
// code are not reported. A disabled slider ignores touches (and shows the disabled ball if any).

#include <functional>
#include <memory>
#include <string>

#include "engine/core/EventListenerTouch.h"
#include "engine/core/Node.h"

namespace engine {

class ClippingRectangleNode;
class Touch;

enum class SliderEventType { PercentChanged = 0, Down = 1, Up = 2, Cancel = 3 };

class Slider : public Node {
public:
    using EventCallback = std::function<void(Ref* sender, SliderEventType type)>;
    static constexpr int kDefaultMaxPercent = 100;

    // bar and ball are required; the others may be null.
    static Slider* create(Node* bar, Node* progress, Node* ball, Node* ballPressed = nullptr,
                          Node* ballDisabled = nullptr);
    // The same from picture files; an empty name means none. Null when the bar or the ball picture
    // cannot be loaded.
    static Slider* createFromFiles(const std::string& barFile, const std::string& ballFile,
                                   const std::string& ballPressedFile, const std::string& ballDisabledFile,
                                   const std::string& progressFile);

    Slider();
    ~Slider() override;
    void onEnter() override;
    bool initWithParts(Node* bar, Node* progress, Node* ball, Node* ballPressed, Node* ballDisabled);

    // Clamped: first to at most the maximum, then to at least 0.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    // Stored as given; the value is clamped to it again.
    void setMaxPercent(int maxPercent);
    int getMaxPercent() const { return maxPercent_; }

    void setEventCallback(EventCallback callback) { callback_ = std::move(callback); }

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    bool isBallPressed() const { return touchId_ >= 0; }

    Node* getBar() const { return bar_; }
    Node* getProgress() const { return progress_; }
    Node* getBall() const { return ball_; }

    // The value a point (in the slider's space) on the bar stands for.
    int percentAt(float x) const;

private:
    void layoutParts();
    void refreshBall();
    void notify(SliderEventType type);
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch, bool cancelled);
    // Sets the value from a touch, reporting a change.
    void dragTo(float x);

    Node* bar_ = nullptr;  // children
    Node* progress_ = nullptr;
    ClippingRectangleNode* progressClip_ = nullptr;
    Node* ball_ = nullptr;
    Node* ballPressed_ = nullptr;
    Node* ballDisabled_ = nullptr;

    int percent_ = 0;
    int maxPercent_ = kDefaultMaxPercent;
    bool enabled_ = true;
    EventCallback callback_;
    std::shared_ptr<EventListenerTouchOneByOne> listener_;
    int touchId_ = -1;
    float grabOffset_ = 0;  // the finger's distance from the ball's centre when it grabbed it
};

}  // namespace engine
