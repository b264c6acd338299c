#pragma once
// A sprite that can flash: the BrightenEffect program's "brightVar" lifts its brightness and
// runs back (a shine), while the sprite pops to 105 % of its base scale and shrinks back. Until
// its first shine it draws as an ordinary sprite; afterwards it keeps the program (at 1 it looks
// as normal).

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/GLProgramState.h"
#include "engine/render/Sprite.h"

class BrightenSprite : public engine::Sprite {
public:
    // Null when the picture or texture is missing.
    static BrightenSprite* create(const std::string& path);
    static BrightenSprite* createWithTexture(engine::Texture2D* texture);

    // Makes the program state of BrightenEffect with "brightVar" 1.
    void initShader();
    // Brightness from `from` to `to` over the seconds; the pop takes the same time. A shine
    // started during another replaces its values and pops from the same base scale. Zero or
    // negative seconds jump to `to` at once.
    void startShine(float from, float to, float seconds);
    void update(float dt) override;

    bool isShining() const { return running_; }
    float getBrightness() const { return current_; }
    float getBaseScale() const { return baseScale_; }

    BrightenSprite() = default;
    ~BrightenSprite() override;

private:
    void setBrightness(float value);

    float rate_ = 0.0f;
    float from_ = 0.0f;
    float to_ = 0.0f;
    float current_ = 1.0f;
    float duration_ = 0.0f;
    engine::RefPtr<engine::GLProgramState> programState_;
    bool running_ = false;
    float baseScale_ = -1.0f;
};
