#pragma once
// The reading view of the mailbox: the selected mail's title, its text with its number put in,
// and its attached goods.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

namespace engine {
class LayerColor;
class Sprite;
}  // namespace engine
class LabelEx;
class MailItemSaver;

class MailInfoPanel : public engine::Node {
public:
    static constexpr float WIDTH = 514;
    static constexpr float HEIGHT = 326;

    MailInfoPanel() = default;
    ~MailInfoPanel() override;

    bool init() override;
    // Null: no mail.
    void loadData(const MailItemSaver* mail);
    void clearRewardItems();

    LabelEx* getTitle() const { return title_; }
    LabelEx* getContent() const { return content_; }
    LabelEx* getNoMailLabel() const { return noMail_; }
    engine::LayerColor* getHeader() const { return header_; }
    const std::vector<engine::RefPtr<engine::Node>>& getRewardItems() const { return rewards_; }
    int getSeqId() const { return seqId_; }

    // The mail's text with its first "#" replaced by the parameter.
    static std::string contentText(const MailItemSaver& mail);

private:
    engine::LayerColor* header_ = nullptr;
    engine::LayerColor* body_ = nullptr;
    engine::Sprite* split_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* content_ = nullptr;
    LabelEx* noMail_ = nullptr;
    std::vector<engine::RefPtr<engine::Node>> rewards_;
    int seqId_ = -1;
};
