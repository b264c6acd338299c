#pragma once
// The base of a ranking row: position, avatar, name and the ranking's score in the form its type
// calls for (combat power, honour medal and percentage, reached stage and percentage, mode score,
// championship cups).

#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class HeadSprite;
class LabelEx;
class MetalItem;
struct RankItemData;

class RankItem : public engine::TableViewCell {
public:
    explicit RankItem(const engine::Size& size) : size_(size) {}
    ~RankItem() override;

    bool init() override;
    // Null clears the row.
    virtual void loadData(const RankItemData* data);
    virtual bool initBackground();
    virtual void layout();
    void initLabels();

    // The honour level of a military-rank score (score / 100), kept to the levels the rank
    // table has: a server value past them shows the nearest medal.
    static int honourLevelOfScore(int score);

    HeadSprite* getHeadSprite() const { return headSprite_; }
    LabelEx* getRankLabel() const { return rankLabel_; }
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getScoreLabel() const { return scoreLabel_; }
    LabelEx* getScoreTitleLabel() const { return scoreTitleLabel_; }
    LabelEx* getStageLabel() const { return stageLabel_; }
    MetalItem* getMedal() const { return medal_; }
    engine::Sprite* getCupIcon() const { return cupIcon_; }

protected:
    engine::Size size_;
    HeadSprite* headSprite_ = nullptr;
    LabelEx* rankLabel_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* scoreLabel_ = nullptr;
    LabelEx* scoreTitleLabel_ = nullptr;
    LabelEx* stageLabel_ = nullptr;
    MetalItem* medal_ = nullptr;
    engine::Sprite* cupIcon_ = nullptr;
};
