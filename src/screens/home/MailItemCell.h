#pragma once
// One row of the mailbox: the mail's icon (with its red dot), title, sender and date.

#include <cstdint>
#include <string>

#include "engine/ui/TableViewCell.h"

namespace engine {
class Sprite;
}
class LabelEx;
class MailItemSaver;

class MailItemCell : public engine::TableViewCell {
public:
    MailItemCell() = default;
    ~MailItemCell() override;

    bool init() override;
    void loadData(const MailItemSaver& mail);
    engine::Node* getIconNode() const;
    int getSeqId() const { return seqId_; }
    LabelEx* getTitle() const { return title_; }
    LabelEx* getSender() const { return sender_; }
    LabelEx* getDate() const { return date_; }

    // "month / day" of a server time in local time.
    static std::string dateText(int64_t time);

private:
    void layout();

    engine::Sprite* background_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    LabelEx* title_ = nullptr;
    LabelEx* sender_ = nullptr;
    LabelEx* date_ = nullptr;
    int seqId_ = -1;
};
