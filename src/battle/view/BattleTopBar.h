/*
 * Declares the bar and the two smaller nodes it is built from. BattleTopBar fills NumberShowNode
 * with values, while BossBloodBar fetches its own from the battle when updateStatus() is called.
 * Children are kept as plain pointers because the scene graph owns them. The constructors only
 * store their arguments; the children appear in init(), so the setters need a node that came from
 * create().
 */
#pragma once
// The strip across the top of the battle: the pause button and, by stage mode, the coins, the
// level's progress (replaced by the boss's life at the boss warning), the survival score, the
// boss-rush wave and countdown, or the championship clock with the opponent view's switch.

#include <string>

#include "engine/core/Node.h"

namespace engine {
class Menu;
class Scale9Sprite;
class Sprite;
class ProgressTimer;
}  // namespace engine

class HighlightButton;
class LabelEx;
class NumberLabel;

// A title and a number on a small background.
class NumberShowNode : public engine::Node {
public:
    explicit NumberShowNode(const std::string& title) : titleText_(title) {}
    bool init() override;
    static NumberShowNode* create(const std::string& title);
    ~NumberShowNode() override;
    void setNum(int value);
    void setValue(const std::string& text);
    NumberLabel* getLabel() const { return number_; }
    LabelEx* getTitle() const { return title_; }
    // Public because BattleTopBar calls it again after it changes the anchor and text of the wave
    // number.
    void layout();

private:
    engine::Sprite* background_ = nullptr;
    LabelEx* title_ = nullptr;
    NumberLabel* number_ = nullptr;
    // Kept from the constructor until init() builds the title label from it.
    std::string titleText_;
};

// The summed life of the bosses.
class BossBloodBar : public engine::Node {
public:
    explicit BossBloodBar(int battleIndex) : battleIndex_(battleIndex) {}
    bool init() override;
    static BossBloodBar* create(int battleIndex);
    ~BossBloodBar() override;
    void updateStatus();
    void layout();
    engine::ProgressTimer* getTimer() const { return timer_; }
    engine::Sprite* getCursor() const { return cursor_; }
    LabelEx* getLabel() const { return label_; }

private:
    engine::Sprite* background_ = nullptr;
    engine::ProgressTimer* timer_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    LabelEx* label_ = nullptr;
    // The life last drawn; updateStatus() skips its work while the model still reports it.
    int lastHp_ = 0;
    int battleIndex_;
};

class BattleTopBar : public engine::Node {
public:
    explicit BattleTopBar(int battleIndex) : battleIndex_(battleIndex) {}
    bool init() override;
    static BattleTopBar* create(int battleIndex);
    ~BattleTopBar() override;
    void onEnter() override;
    void update(float dt) override;

    void onBossTime();
    void setPercent(float percent);
    void onPauseCallback();
    void onHideVirtualFrame();
    void onRestoreVirtualFrame();

    engine::Sprite* getProgressBar() const { return progress_; }
    engine::Sprite* getProgressCursor() const { return cursor_; }
    NumberShowNode* getScoreNode() const { return score_; }
    NumberShowNode* getWaveNode() const { return wave_; }
    NumberShowNode* getTimeNode() const { return time_; }
    BossBloodBar* getBossBar() const { return bossBar_; }
    engine::Node* getCoinCounter() const { return coins_; }
    LabelEx* getBattleTimeLabel() const { return battleTimeLabel_; }
    HighlightButton* getShowButton() const { return showButton_; }
    HighlightButton* getHideButton() const { return hideButton_; }

private:
    void initModeData();
    void layout();
    void updateBossRush();

    int battleIndex_;
    // The stage mode as read in init(); a later change of mode does not rebuild the widgets.
    int mode_ = 0;
    engine::Scale9Sprite* background_ = nullptr;
    HighlightButton* pauseButton_ = nullptr;
    HighlightButton* showButton_ = nullptr;
    HighlightButton* hideButton_ = nullptr;
    engine::Menu* menu_ = nullptr;
    // Null in a championship, together with its cursor and the boss bar.
    engine::Sprite* progress_ = nullptr;
    engine::Sprite* cursor_ = nullptr;
    NumberShowNode* score_ = nullptr;
    NumberShowNode* time_ = nullptr;
    NumberShowNode* wave_ = nullptr;
    engine::Node* coins_ = nullptr;
    // The background around the clock picture and the time label, not the clock alone.
    engine::Sprite* battleTime_ = nullptr;
    LabelEx* battleTimeLabel_ = nullptr;
    BossBloodBar* bossBar_ = nullptr;
    // Here -1 means that no wave has been seen yet, which keeps the first one seen from showing a
    // bonus.
    int lastWave_ = -1;
    int lastCoin_ = -1;
};
