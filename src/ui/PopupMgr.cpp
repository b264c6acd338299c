/*
 * Keeps the popups in two lists, a waiting queue and the overlays, and uses z order around the
 * mask to decide which one stands out. addPopup and removePopup change the lists and then place,
 * raise or lower nodes. Closing goes through the popup's own onClose, which calls back into
 * removePopup.
 */
#include "ui/PopupMgr.h"

#include <algorithm>

#include "base/LayoutUtil.h"
#include "engine/base/Log.h"
#include "ui/PopupBase.h"
#include "ui/PopupMask.h"
#include "ui/UiServices.h"

using engine::Node;
using engine::RefPtr;

namespace {
bool removeFrom(std::vector<RefPtr<PopupBase>>& list, PopupBase* popup) {
    auto it = std::find_if(list.begin(), list.end(), [popup](const RefPtr<PopupBase>& p) { return p.get() == popup; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}
}  // namespace

PopupMgr* PopupMgr::getInstance() {
    static PopupMgr instance;
    return &instance;
}

PopupMgr::PopupMgr() { ManagerHooks::setRatePopup(this); }

PopupMgr::~PopupMgr() { ManagerHooks::setRatePopup(nullptr); }

void PopupMgr::addPopup(PopupBase* popup, bool overlay) {
    if (popup == nullptr) return;
    // Tested before the popup is added. An overlay request that finds the queue empty gets the
    // mask and then joins the queue like an ordinary popup.
    if (queue_.empty()) showMaskLayer();
    if (overlay && !queue_.empty()) {
        // Z 0 lies below the mask at 1, so only the new overlay at 2 stays undimmed.
        for (auto& queued : queue_) queued->setLocalZOrder(Z_LOWERED);
        for (auto& shown : overlays_) shown->setLocalZOrder(Z_LOWERED);
        overlays_.emplace_back(popup);
        showPopup(popup);
        return;
    }
    queue_.emplace_back(popup);
    if (queue_.size() == 1) showPopup(popup);
}

void PopupMgr::removePopup(PopupBase* popup) {
    if (popup == nullptr) return;
    RefPtr<PopupBase> keep(popup);
    if (removeFrom(overlays_, popup)) {
        // With A queued and overlays B and C, closing C raises B, and closing B raises A.
        if (!overlays_.empty()) {
            overlays_.back()->setLocalZOrder(Z_SHOWN);
        } else if (!queue_.empty()) {
            queue_.front()->setLocalZOrder(Z_SHOWN);
        } else {
            hideMaskLayer();
        }
        return;
    }
    removeFrom(queue_, popup);
    if (!queue_.empty()) {
        PopupBase* front = queue_.front().get();
        // A front without a parent has not been placed yet; one that has a parent only needs
        // raising.
        if (front->getParent() == nullptr) {
            showPopup(front);
        } else {
            front->setLocalZOrder(Z_SHOWN);
        }
    } else {
        hideMaskLayer();
    }
}

PopupBase* PopupMgr::getTopPopup() const {
    if (!overlays_.empty()) return overlays_.back().get();
    if (!queue_.empty()) return queue_.front().get();
    return nullptr;
}

bool PopupMgr::removeTopPopup() {
    PopupBase* top = getTopPopup();
    if (top == nullptr) return false;
    // onClose takes the popup out of the lists while its own method is still running, so a
    // reference is held here.
    RefPtr<PopupBase> keep(top);
    top->onClose();
    // True even when the popup ignored the request because it was not armed yet.
    return true;
}

void PopupMgr::clear() {
    queue_.clear();
    overlays_.clear();
    mask_.reset();
}

void PopupMgr::showPopup(PopupBase* popup) {
    Node* layer = UiServices::getPopupLayer();
    if (layer == nullptr) {
        QV_LOGW("ui: no popup layer; popup held until the scene changes");
        return;
    }
    if (popup->getParent() != nullptr) popup->removeFromParent(false);
    layer->addChild(popup, Z_SHOWN);
}

void PopupMgr::showMaskLayer() {
    Node* layer = UiServices::getPopupLayer();
    if (layer == nullptr) return;
    // Detaches an earlier mask first, so two never add up to a darker screen.
    hideMaskLayer();
    PopupMask* mask = PopupMask::create();
    if (mask == nullptr) return;
    mask_ = mask;
    layer->addChild(mask, Z_MASK);
    LayoutUtil::layoutParentCenter(mask, 0, 0);
}

void PopupMgr::hideMaskLayer() {
    if (!mask_) return;
    mask_->removeFromParent();
    mask_.reset();
}
