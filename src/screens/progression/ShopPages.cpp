/*
 * Turns a tab index into a new page through a plain switch; the case numbers fix the tab order,
 * and the same size is handed on to whichever page is built.
 */
#include "screens/progression/ShopPages.h"

#include "screens/progression/ShopCrystalPage.h"
#include "screens/progression/ShopExchangePage.h"
#include "screens/progression/ShopMaterialPage.h"
#include "screens/progression/ShopPackPage.h"

namespace ShopPages {

engine::Node* create(int tab, const engine::Size& size) {
    switch (tab) {
        case 0:
            return ShopCrystalPage::createWithSize(size);
        case 1:
            return ShopMaterialPage::createWithSize(size);
        case 2:
            return ShopPackPage::createWithSize(size);
        case 3:
            return ShopExchangePage::createWithSize(size);
        default:
            return nullptr;
    }
}

}  // namespace ShopPages
