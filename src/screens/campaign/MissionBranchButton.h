#pragma once
// One entry of the branch mission list: the mission's name and the time left until it expires.

#include "engine/core/Node.h"

namespace engine {
class Sprite;
}
class LabelEx;
class MissionItemSaver;

class MissionBranchButton : public engine::Node {
public:
    MissionBranchButton() = default;
    ~MissionBranchButton() override;

    bool init() override;
    void onEnter() override;
    void update(float dt) override;
    void layout();
    // Nothing for a null saver.
    void loadData(const MissionItemSaver* saver);

    int getSeqId() const { return seqId_; }
    void selected();
    void unselected();
    bool isSelected() const;
    LabelEx* getNameLabel() const { return nameLabel_; }
    LabelEx* getExpiryLabel() const { return expiryLabel_; }

private:
    int seqId_ = 0;
    bool loaded_ = false;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* selection_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    LabelEx* expiryLabel_ = nullptr;
};
