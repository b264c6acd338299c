/*
 * Shows the mailbox as a table of rows next to a reading panel, with buttons that claim or delete
 * one mail or many. The mails themselves stay in the MailSaver; the popup holds the selected
 * position in selected_ and looks the mail up again when it needs it. Changes to the list are
 * followed by reloadData, which rebuilds the rows, brings the selection back into range and
 * refreshes the panel. Selecting a mail ends in checkClaimStatus, which decides what the buttons
 * allow.
 */
#include "screens/home/MailPopup.h"

#include <algorithm>

#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "config/TextDefine.h"
#include "document/GameConstants.h"
#include "document/GameDataMgr.h"
#include "document/MailSaver.h"
#include "engine/core/Menu.h"
#include "engine/core/MenuItem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "managers/MailMgr.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "scenes/SceneManager.h"
#include "screens/home/MailInfoPanel.h"
#include "screens/home/MailItemCell.h"
#include "ui/RedDotMgr.h"

using namespace engine;

namespace {

constexpr int TEST_MAIL_TYPE = 10001;

// Returns null when the button cannot be made; initButtons tests all its buttons together
// afterwards.
HighlightButton* gradientButton(int textId, const char* name, MenuItem::Callback callback) {
    HighlightButton* button = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 2, 2, 2, 2,
                                                                Size(166, 66), std::move(callback));
    if (button == nullptr) return nullptr;
    button->setText(StringManager::getInstance()->getString(textId), 2, 30, 0xFFFFFF, Vec2());
    button->setName(name);
    return button;
}

MailSaver* mailbox() { return saverOf<MailSaver>(); }

int mailCount() { return static_cast<int>(mailbox()->getItems().size()); }

}  // namespace

MailPopup::~MailPopup() { ResourceManager::getInstance()->releaseResources(this); }

bool MailPopup::init() {
    // The order matters: the background step creates the frame and panels that the buttons and the
    // table are added to, and sets the content size that the menu copies. A failed step stops the
    // rest, so layout() and reloadData() can rely on all the nodes being there.
    if (!PopupBase::init() || !initBackground() || !initButtons() || !initItems()) return false;
    layout();
    reloadData();
    return true;
}

bool MailPopup::initBackground() {
    frame_ = UIHelper::createScale9Sprite(TexturesConst::COMMON_POPUP_BG, 460, 128, 244, 75, 190, 25);
    listPanel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    readPanel_ = UIHelper::createScale9Sprite(TexturesConst::RESEARCH_PANEL_BG, 64, 39, 16, 16, 16, 16);
    title_ = LabelManager::createLabel(TextDefine::MAIL, 2, 30, 0xFFFFFF, false);
    noMail_ = LabelManager::createLabel(TextDefine::NO_MAIL, 0, 30, 0x6F6F6F, false);
    if (frame_ == nullptr || listPanel_ == nullptr || readPanel_ == nullptr || title_ == nullptr || noMail_ == nullptr)
        return false;
    frame_->setPreferredSize(Size(WIDTH, HEIGHT));
    listPanel_->setPreferredSize(Size(360, 364));
    readPanel_->setPreferredSize(Size(542, 440));
    setContentSize(frame_->getContentSize());
    addChild(frame_);
    frame_->addChild(listPanel_);
    frame_->addChild(readPanel_);
    frame_->addChild(title_);
    listPanel_->addChild(noMail_, 1);
    return true;
}

bool MailPopup::initButtons() {
    claimAll_ = gradientButton(TextDefine::ALL_CLAIM, "claim_all", [this](Ref*) { onClaimAll(); });
    deleteAll_ = gradientButton(TextDefine::ALL_DELETE, "delete_all", [this](Ref*) { onDeleteAll(); });
    delete_ = gradientButton(TextDefine::DELETE, "delete", [this](Ref*) { onDelete(); });
    claim_ = HighlightButton::create(TexturesConst::MAIL_BTN_CLAIM, [this](Ref*) { onClaim(); });
    close_ = HighlightButton::create(TexturesConst::COMMON_POPUP_CLOSE, [this](Ref*) { onClose(); });
    LabelEx* add = LabelManager::createLabel("ADD", 0, 30, 0xFFFFEC, false);
    menu_ = Menu::create();
    if (claimAll_ == nullptr || deleteAll_ == nullptr || delete_ == nullptr || claim_ == nullptr || close_ == nullptr ||
        add == nullptr || menu_ == nullptr)
        return false;
    claim_->setText(StringManager::getInstance()->getString(TextDefine::CLAIM), 2, 30, 0xFFFFFF, Vec2());
    claim_->setName("claim");
    close_->setName("close");
    MenuItemLabel* test = MenuItemLabel::create(add, [this](Ref*) { onTestAdd(); });
    if (test == nullptr) return false;
    test->setVisible(false);
    testItem_ = test;
    menu_->setContentSize(getContentSize());
    menu_->setPosition(0, 0);
    for (Node* item : std::initializer_list<Node*>{claimAll_, deleteAll_, delete_, claim_, close_, test})
        menu_->addChild(item);
    frame_->addChild(menu_, 2);
    return true;
}

bool MailPopup::initItems() {
    const Size list = listPanel_->getContentSize();
    // The table is 4 smaller than its panel both ways, 356 x 360 in a panel of 360 x 364, which
    // leaves a border of 2 on each side once layout() centres it.
    table_ = TableView::create(this, Size(list.width - 4, list.height - 4));
    selectFrame_ = ResourceManager::getInstance()->createSprite(this, TexturesConst::MAIL_ITEM_SELECTED);
    info_ = createAutoreleased<MailInfoPanel>();
    if (table_ == nullptr || selectFrame_ == nullptr || info_ == nullptr) return false;
    table_->setDirection(ScrollDirection::Vertical);
    table_->setVerticalFillOrder(TableFillOrder::TopDown);
    table_->setDelegate(this);
    table_->setName("mail_list");
    listPanel_->addChild(table_);
    // As a child of the table's container the selection frame scrolls along with the rows; the
    // order of 99 draws it above them.
    table_->getContainer()->addChild(selectFrame_, 99);
    selectFrame_->setVisible(false);
    readPanel_->addChild(info_);
    return true;
}

// Works outwards from the claim-all button in the frame's corner: the list stands on that button,
// and the delete-all button and the reading panel are placed against the list. Moving a step ahead
// of the one it refers to would use an old position.
void MailPopup::layout() {
    LayoutUtil::layoutParentCenter(frame_);
    LayoutUtil::layoutParentLeftTop(title_, 24, -12);
    LayoutUtil::layoutParentCenter(noMail_);
    LayoutUtil::layoutParentLeftBottom(claimAll_, 10, 10);
    LayoutUtil::layoutTopLeft(listPanel_, claimAll_, 0, 10);
    LayoutUtil::layoutBottomRight(deleteAll_, listPanel_, 0, -10);
    LayoutUtil::layoutRight(readPanel_, listPanel_, 5, 0);
    // Lines up the top edges of the two panels, which differ in height. With both centred on y
    // 300, heights of 364 and 440 put the tops at 482 and 520, so the reading panel moves down to
    // 262 and its top to 482. The sum relies on both having the same y beforehand.
    readPanel_->setPositionY(listPanel_->getPositionY() + listPanel_->getBoundingBox().getMaxY() -
                             readPanel_->getBoundingBox().getMaxY());
    LayoutUtil::layoutParentCenter(table_);
    LayoutUtil::layoutParentTop(info_, 0, -10);
    // The menu covers the frame from its origin, so the panel's box is in the menu's space.
    const Rect read = readPanel_->getBoundingBox();
    LayoutUtil::layout(delete_, 0, 0, menu_, 0, 0, true, read.getMinX() + 14, read.getMinY() + 14);
    LayoutUtil::layout(claim_, 1, 0, menu_, 0, 0, true, read.getMaxX() - 14, read.getMinY() + 14);
    LayoutUtil::layoutParentRightTop(close_, -15, -25);
    LayoutUtil::layoutParentRightBottom(testItem_, -10, 10);
}

Size MailPopup::tableCellSizeForIndex(TableView*, int) { return Size(ROW_WIDTH, ROW_HEIGHT); }

TableViewCell* MailPopup::tableCellAtIndex(TableView* table, int idx) {
    const auto& mails = mailbox()->getItems();
    if (idx < 0 || static_cast<std::size_t>(idx) >= mails.size()) return nullptr;
    const MailItemSaver& mail = *mails[static_cast<std::size_t>(idx)];
    // The cast holds because this method gives the table no other kind of cell than MailItemCell.
    auto* cell = static_cast<MailItemCell*>(table->dequeueCell());
    if (cell != nullptr) {
        // The red dot belongs to the mail the row showed before; it is taken off here and asked
        // for again below for the new mail.
        cell->getIconNode()->removeChildByTag(RedDotMgr::TAG_RED_DOT);
    } else {
        cell = createAutoreleased<MailItemCell>();
        if (cell == nullptr) return nullptr;
    }
    cell->loadData(mail);
    // Set on every pass, because a mail's index can change when another is deleted, even if its
    // row is reused for the same mail.
    cell->setName("mail_" + std::to_string(idx));
    RedDotMgr::getInstance()->addMailItemDot(mail.getSeqId(), cell->getIconNode(), 0, 0);
    return cell;
}

int MailPopup::numberOfCellsInTableView(TableView*) { return mailCount(); }

void MailPopup::tableCellTouched(TableView*, TableViewCell* cell) {
    if (cell == nullptr) return;
    selectItem(cell->getIdx());
    // A cell's position is its lower left corner, while the frame is placed by its centre, hence
    // the half row added in both directions.
    selectFrame_->setPosition(cell->getPosition() + Vec2(ROW_WIDTH / 2, ROW_HEIGHT / 2));
}

// Looks the mail up by position on each call and gives null when nothing is selected or the
// position is past the end. The pointer leads into the saver's list, so it must not be used after
// a deletion.
MailItemSaver* MailPopup::selectedMail() const {
    const auto& mails = mailbox()->getItems();
    if (selected_ < 0 || static_cast<std::size_t>(selected_) >= mails.size()) return nullptr;
    return mails[static_cast<std::size_t>(selected_)].get();
}

void MailPopup::selectItem(int index) {
    const int count = mailCount();
    if (count == 0) {
        selectFrame_->setVisible(false);
        selected_ = -1;
    } else {
        // With nothing selected yet, the first row is taken whatever index is passed. Otherwise
        // the index is clamped: if the last of five mails, index 4, is deleted, four remain and
        // the selection moves to 3.
        selected_ = selected_ < 0 ? 0 : std::clamp(index, 0, count - 1);
        selectFrame_->setVisible(true);
        // If the table has no cell for the row at the moment, the frame stays where it was.
        if (TableViewCell* cell = table_->cellAtIndex(selected_))
            selectFrame_->setPosition(cell->getPosition() + Vec2(ROW_WIDTH / 2, ROW_HEIGHT / 2));
    }
    const MailItemSaver* mail = selectedMail();
    info_->loadData(mail);
    claim_->setVisible(mail != nullptr);
    delete_->setVisible(mail != nullptr);
    checkClaimStatus();
}

// The table is reloaded first, so that selectItem finds the rows in their new places when it moves
// the frame.
void MailPopup::reloadData() {
    table_->reloadData();
    selectItem(selected_);
    noMail_->setVisible(mailCount() == 0);
}

void MailPopup::checkClaimStatus() {
    bool open = false;
    bool done = false;
    // One pass sets both flags: each mail raises done if it is claimed and open if it is not.
    // Claim-all thus needs at least one unclaimed mail and delete-all at least one claimed; an
    // empty mailbox disables both.
    for (const auto& mail : mailbox()->getItems()) (mail->getClaimed() ? done : open) = true;
    claimAll_->setEnabled(open);
    deleteAll_->setEnabled(done);
    const MailItemSaver* mail = selectedMail();
    const bool claimable = mail != nullptr && !mail->getClaimed();
    claim_->setText(StringManager::getInstance()->getString(claimable ? TextDefine::CLAIM : TextDefine::CLAIMED));
    claim_->setEnabled(claimable);
    // Claim and delete exclude each other: an unclaimed mail can only be claimed, a claimed one
    // only deleted. Without a mail delete_ is enabled here, but selectItem has hidden it.
    delete_->setEnabled(!claimable);
}

void MailPopup::onClaim() {
    const MailItemSaver* mail = selectedMail();
    if (mail == nullptr || mail->getClaimed()) return;
    const MailMgr::Claim claim = MailMgr::getInst()->claimItem(mail->getSeqId());
    // A claim may bring no goods, in which case there is no reward display, but the buttons are
    // still refreshed.
    if (!claim.items.empty()) SceneManager::getInstance()->showRewards(claim.items, nullptr);
    checkClaimStatus();
}

void MailPopup::onClaimAll() {
    const MailMgr::Claim claim = MailMgr::getInst()->claimAll();
    // The number of mails decides whether the list is reloaded, the goods only whether rewards are
    // shown, so mails without goods still update the view.
    if (claim.mails == 0) return;
    reloadData();
    if (!claim.items.empty()) SceneManager::getInstance()->showRewards(claim.items, nullptr);
}

void MailPopup::onDelete() {
    const MailItemSaver* mail = selectedMail();
    if (mail == nullptr) return;
    // The mail pointer is not used after this call. The change is saved before the view is
    // rebuilt, and the selection stays at the same position, which now holds the following mail,
    // or moves to the new last one.
    mailbox()->deleteItem(mail->getSeqId());
    GameDataMgr::getInst(0)->save();
    reloadData();
}

void MailPopup::onDeleteAll() {
    if (mailCount() == 0) return;
    mailbox()->deleteItemAll(false);
    GameDataMgr::getInst(0)->save();
    reloadData();
}

void MailPopup::onTestAdd() {
    MailMgr::getInst()->addItem(TEST_MAIL_TYPE,
                                {{GameConstants::MATERIAL_CRYSTAL, 100}, {GameConstants::MATERIAL_COIN, 100}}, 1);
    // If the mailbox was empty, selected_ is -1 and this reload selects row 0, so the new mail
    // appears in the panel.
    reloadData();
}
