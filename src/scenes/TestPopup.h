#pragma once
// The developer's stage and difficulty picker: moves the furthest stage of a difficulty up or
// down (saved at once) and empties the two tower slots. Opened by the home bar's test button in a
// debug build, and by the host's scripted play-through.

#include <functional>
#include <string>

#include "ui/CommonPopup.h"

namespace engine {
class MenuItem;
}
class HighlightButton;
class LabelEx;

class TestPopup : public CommonPopup {
public:
    static constexpr int DIFFICULTY_COUNT = 3;

    static TestPopup* create();
    bool init() override;
    void layout() override;

    static HighlightButton* createBtn(const std::string& text, std::function<void()> callback);
    void initStageNode();
    void updateStage(int delta);
    void updateDifficult(int delta);
    void unloadTowers();

    int getDifficulty() const { return difficulty_; }
    LabelEx* getStageLabel() const { return stageLabel_; }
    LabelEx* getDifficultyLabel() const { return difficultyLabel_; }
    HighlightButton* getButton(int index) const { return buttons_[index]; }  // +1, -1, ->, <-

private:
    int difficulty_ = 0;
    LabelEx* stageLabel_ = nullptr;
    LabelEx* difficultyLabel_ = nullptr;
    engine::MenuItem* unloadItem_ = nullptr;
    HighlightButton* buttons_[4] = {};
};
