/*
 * Builds a fixed panel once and refills it for each mail passed to loadData. The title sits in the
 * header strip, the text below it, and the attached goods hang under the dividing line. The goods'
 * cells are made anew for each mail and kept in rewards_, so that the next mail can remove them
 * together.
 */
#include "screens/home/MailInfoPanel.h"

#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "config/TextDefine.h"
#include "document/MailItemSaver.h"
#include "engine/render/LayerColor.h"
#include "engine/render/Sprite.h"
#include "managers/StringManager.h"
#include "ui/CommonItem.h"

using namespace engine;

MailInfoPanel::~MailInfoPanel() { ResourceManager::getInstance()->releaseResources(this); }

std::string MailInfoPanel::contentText(const MailItemSaver& mail) {
    return StringManager::replace(StringManager::getInstance()->getMailContent(mail.getTypeId()),
                                  std::to_string(mail.getParam()), "#", 1);
}

bool MailInfoPanel::init() {
    if (!Node::init()) return false;
    setContentSize(Size(WIDTH, HEIGHT));
    body_ = LayerColor::create(Color4B(41, 41, 41, 255), WIDTH, HEIGHT);
    header_ = LayerColor::create(Color4B(81, 78, 75, 255), WIDTH, 40);
    split_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::UPGRADE_SPIT_LINE);
    title_ = LabelManager::createLabel("", 0, 30, 0xFDB239, false);
    content_ = LabelManager::createLabel("", 0, 24, 0xFFFFEC, false);
    noMail_ = LabelManager::createLabel(TextDefine::NO_MAIL, 0, 30, 0x6F6F6F, false);
    if (body_ == nullptr || header_ == nullptr || split_ == nullptr || title_ == nullptr || content_ == nullptr ||
        noMail_ == nullptr)
        return false;
    addChild(body_);
    addChild(header_, 1);
    header_->setPosition(0, HEIGHT - 40);
    body_->addChild(split_);
    // Scales the line to a width of 490 whatever the picture's own width; a picture 245 wide gets
    // a factor of 2.
    split_->setScaleX(490 / split_->getContentSize().width);
    LayoutUtil::layoutParentBottom(split_, 0, 140);
    header_->addChild(title_);
    LayoutUtil::layoutParentLeft(title_, 15, 0);
    // With the anchor at the top left, longer text grows downwards from a fixed top edge, 55 below
    // the panel's top and so 15 below the 40 high header. The line width of 514 - 30 = 484 leaves
    // 15 free on both sides.
    content_->setAnchorPoint(Vec2(0, 1));
    content_->setMaxLineWidth(WIDTH - 30);
    addChild(content_, 1);
    content_->setPosition(15, HEIGHT - 55);
    body_->addChild(noMail_);
    LayoutUtil::layoutTop(noMail_, split_);
    return true;
}

void MailInfoPanel::clearRewardItems() {
    for (auto& node : rewards_) node->removeFromParent();
    rewards_.clear();
}

void MailInfoPanel::loadData(const MailItemSaver* mail) {
    if (mail == nullptr) {
        noMail_->setVisible(true);
        header_->setVisible(false);
        clearRewardItems();
        title_->setString("");
        content_->setString("");
        return;
    }
    noMail_->setVisible(false);
    header_->setVisible(true);
    // A mail with the sequence id of the last one loaded is not built again.
    if (mail->getSeqId() == seqId_) return;
    clearRewardItems();
    seqId_ = mail->getSeqId();
    title_->setString(StringManager::getInstance()->getMailName(mail->getTypeId()));
    LayoutUtil::layoutParentLeft(title_, 15, 0);
    const std::string text = contentText(*mail);
    content_->setColor(LabelEx::getCustomColor(text, LabelManager::getColor(0xFFFFEC)));
    content_->setString(text);
    // The line and the cells are both children of body_, so its box can be used directly for their
    // positions.
    const Rect line = split_->getBoundingBox();
    float x = line.getMinX() + 5;
    for (const auto& [id, count] : mail->getItems()) {
        auto* cell = createAutoreleased<CommonItem>();
        if (cell == nullptr) continue;
        cell->loadData(id, count, -1);
        cell->setScale(0.6f);
        // Makes the anchor count for the position, so that x and y below give the cell's top left
        // corner.
        cell->setIgnoreAnchorPointForPosition(false);
        cell->setAnchorPoint(Vec2(0, 1));
        body_->addChild(cell, 1);
        cell->setPosition(x, line.getMinY() - 10);
        // The bounding box includes the scale: a cell 100 wide moves x on by 60 + 2 = 62. The
        // cells form a single row without wrapping.
        x += cell->getBoundingBox().size.width + 2;
        rewards_.emplace_back(cell);
    }
}
