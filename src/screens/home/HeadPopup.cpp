/*
 * Puts a HeadPanel into the common popup and applies the chosen icon on OK. Until then the choice
 * lives only in the panel, so leaving without OK does not change the saved icon here.
 */
#include "screens/home/HeadPopup.h"

#include "base/HighlightButton.h"
#include "base/LayoutUtil.h"
#include "base/util/EventDef.h"
#include "config/TextDefine.h"
#include "document/AccountSaver.h"
#include "document/GameDataMgr.h"
#include "engine/render/Scale9Sprite.h"
#include "managers/ManagerDocs.h"
#include "managers/StringManager.h"
#include "net/CommonServerService.h"
#include "screens/home/HeadPanel.h"

using namespace engine;

HeadPopup::~HeadPopup() = default;

bool HeadPopup::init() {
    if (!CommonPopup::init()) return false;
    setName("head_popup");
    panel_ = createAutoreleased<HeadPanel>();
    if (panel_ == nullptr) return false;
    infoBg_->addChild(panel_);
    setTitle(StringManager::getInstance()->getString(TextDefine::HEAD_PORTRAIT));
    setContentSize(Size(460, 580));
    okButton_->setName("ok");
    closeButton_->setName("close");
    layout();
    return true;
}

void HeadPopup::layout() {
    CommonPopup::layout();
    // The check lets layout run before init has made the panel.
    if (panel_ != nullptr) LayoutUtil::layoutParentCenter(panel_);
}

void HeadPopup::onOK() {
    const int id = panel_ != nullptr ? panel_->getSelectedIconId() : -1;
    AccountSaver* account = saverOf<AccountSaver>();
    // No selection gives -1 and is refused; an unchanged icon causes no save, no request and no
    // event.
    if (id > 0 && id != account->getAnonymousIcon()) {
        account->setAnonymousIcon(id);
        GameDataMgr::getInst(0)->save();
        CommonServerService::getInstance()->saveProfile();
        // Sent after the new icon is stored, so listeners that read the account find it.
        GameDataMgr::updateEvent(EventDef::UI_PlayerHeadUpdate, nullptr);
    }
    CommonPopup::onOK();
}
