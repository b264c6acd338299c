/*
 * Builds a mailbox row once and refills it whenever the table reuses it for another mail. New
 * texts are always followed by layout(), because the room for the sender depends on the date's
 * width and long texts have to be narrowed again.
 */
#include "screens/home/MailItemCell.h"

#include <ctime>

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/MStringUtils.h"
#include "document/MailItemSaver.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"

using namespace engine;

namespace {
// The mail icon's width in a row.
constexpr float ICON_WIDTH = 70.0f;
}  // namespace

MailItemCell::~MailItemCell() { ResourceManager::getInstance()->releaseResources(this); }

bool MailItemCell::init() {
    if (!TableViewCell::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    background_ = resources->createSprite(this, TexturesConst::MAIL_ITEM_BG);
    icon_ = resources->createSprite(this, TexturesConst::ICON_MAIL);
    title_ = LabelManager::createLabel("", 0, 30, 0xFDB239, false);
    sender_ = LabelManager::createLabel("", 0, 30, 0xFFFFEC, false);
    date_ = LabelManager::createLabel("", 0, 30, 0xFFFFEC, false);
    if (background_ == nullptr || icon_ == nullptr || title_ == nullptr || sender_ == nullptr || date_ == nullptr)
        return false;
    // Set before layout(), which takes the row's width from it.
    setContentSize(background_->getContentSize());
    for (Node* node : std::initializer_list<Node*>{background_, icon_, title_, sender_, date_}) addChild(node);
    layout();
    return true;
}

void MailItemCell::layout() {
    LayoutUtil::layoutParentCenter(background_);
    icon_->setAnchorPoint(Vec2(0.5f, 0.5f));
    icon_->setPosition(42, 45);
    // The icon is the home bar's round mail button; in a row it fits left of the texts.
    UIHelper::fitWidth(icon_, ICON_WIDTH);
    for (LabelEx* label : {title_, sender_}) label->setAnchorPoint(Vec2(0, 0));
    title_->setPosition(87, 48);
    sender_->setPosition(87, 8);
    // The date is placed before the sender is fitted, because the sender's room ends at the date's
    // left edge.
    LayoutUtil::layoutParentRightBottom(date_, -15, 8);
    // Texts longer than the row (a long title, a language with longer words) are narrowed to it.
    const float width = getContentSize().width;
    // Puts the scale back to the language's default, so that narrowing done for an earlier mail
    // does not carry over to a shorter text.
    for (LabelEx* label : {title_, sender_}) {
        label->setScaleX(LabelEx::getLanguageScaleX());
        label->setScaleY(1);
    }
    // 87 is where the texts start and 12 the gap kept at the end: a row 356 wide leaves 257 for
    // the title.
    UIHelper::fitWidth(title_, width - 87 - 12);
    UIHelper::fitWidth(sender_, date_->getBoundingBox().getMinX() - 87 - 12);
}

std::string MailItemCell::dateText(int64_t time) {
    const std::time_t t = static_cast<std::time_t>(time);
    std::tm local{};
    // localtime_r returns null for a time it cannot convert, and the date is then left empty.
    if (localtime_r(&t, &local) == nullptr) return "";
    // tm_mon counts from 0, so 5 January has month 0 and reads "1 / 5".
    return MStringUtils::toString("%d / %d", local.tm_mon + 1, local.tm_mday);
}

void MailItemCell::loadData(const MailItemSaver& mail) {
    // Skips the refill and layout when the row already shows this mail, as can happen when the
    // table reloads.
    if (mail.getSeqId() == seqId_) return;
    seqId_ = mail.getSeqId();
    StringManager* strings = StringManager::getInstance();
    title_->setString(strings->getMailName(mail.getTypeId()));
    sender_->setString(strings->getMailFrom(mail.getTypeId()));
    date_->setString(dateText(mail.getTime()));
    layout();
}

Node* MailItemCell::getIconNode() const { return icon_; }
