#pragma once
// The skill tab of the research page: the weapon's skill with its picture, name, level, stars,
// power, charges, cooldown and description, and the research button to its upgrade page.

#include <array>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class Scale9Sprite;
class Sprite;
}  // namespace engine
#include "ui/AttributeCompareNode.h"
class HighlightButton;
class LabelEx;
class StarLvNode;

class SkillInfoPanel : public engine::Node {
public:
    SkillInfoPanel() = default;
    ~SkillInfoPanel() override;
    bool init() override;

    void loadData(int skillId);
    void onUpgrade();
    HighlightButton* getUpgradeNode() const { return researchButton_; }
    AttributeCompareNode* getLine(int index) const { return lines_[static_cast<size_t>(index)].get(); }
    LabelEx* getNameLabel() const { return nameLabel_; }
    void layout();

private:
    bool initBase();
    bool initAttributes();
    bool initLabels();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* skillPicture_ = nullptr;
    LabelEx* levelLabel_ = nullptr;
    LabelEx* nameLabel_ = nullptr;
    StarLvNode* stars_ = nullptr;
    engine::Scale9Sprite* attributesBox_ = nullptr;
    std::array<engine::RefPtr<AttributeCompareNode>, 3> lines_;
    LabelEx* descriptionLabel_ = nullptr;
    HighlightButton* researchButton_ = nullptr;
    engine::Scale9Sprite* descriptionBox_ = nullptr;
};
