/*
 * Puts notification badges on screen nodes and records each one in the tree of its feature. The
 * public add calls for a root, a key or a pair of keys pick a RedDotKind and go through one of
 * three private helpers, which look into that tree and reach addRedDot only when the entry is lit.
 * These lookups never insert a key, so asking for a badge cannot light anything. The recorded
 * badges are later taken off through the same trees.
 */
#include "ui/RedDotMgr.h"

#include "base/LayoutUtil.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "engine/render/Sprite.h"

using engine::Node;

RedDotMgr* RedDotMgr::getInstance() {
    // Built on the first call, which is also when the constructor registers the manager with both
    // service holders.
    static RedDotMgr instance;
    return &instance;
}

RedDotMgr::RedDotMgr() {
    DocumentServices::setRedDots(this);
    ManagerHooks::setRedDots(this);
}

RedDotMgr::~RedDotMgr() {
    // Clears both registrations, so that neither holder keeps a pointer to a destroyed manager.
    DocumentServices::setRedDots(nullptr);
    ManagerHooks::setRedDots(nullptr);
}

// The enumerator value is the index: 12 kinds for the 12 slots of trees_, with HeadIcon last at
// 11. A new kind needs a larger array, or its index runs past the end.
RedDotTree& RedDotMgr::getTree(RedDotKind kind) { return trees_[static_cast<int>(kind)]; }

void RedDotMgr::addRedDot(RedDotTree* tree, Node* node, float dx, float dy) {
    // One badge per node, recognised by its tag. The first tree to ask owns it; a later request,
    // even from another tree, returns without recording anything, so a screen can ask again
    // without stacking badges.
    if (tree == nullptr || node == nullptr || node->getChildByTag(TAG_RED_DOT) != nullptr) return;
    // The badge picture is shared by every screen and stays loaded for the run.
    engine::Sprite* badge = ResourceManager::getInstance()->createSprite(this, TexturesConst::COMMON_RED_DOT, true);
    if (badge == nullptr) return;
    badge->setName("red_dot");
    node->addChild(badge, Z_RED_DOT, TAG_RED_DOT);
    // Placed after addChild, since the position is worked out from the parent.
    LayoutUtil::layoutParentRightTop(badge, dx, dy);
    // The tree holds its own reference, so the entry stays valid even if the screen is destroyed
    // first.
    tree->dots.emplace_back(badge);
}

void RedDotMgr::removeRedDot(RedDotTree* tree) {
    if (tree != nullptr) tree->removeDots();
}

void RedDotMgr::reset() {
    for (RedDotTree& tree : trees_) tree.clear();
}

void RedDotMgr::addRootDot(RedDotKind kind, Node* node, float dx, float dy) {
    RedDotTree& root = getTree(kind);
    if (root.isLit()) addRedDot(&root, node, dx, dy);
}

void RedDotMgr::addKeyDot(RedDotKind kind, int key, Node* node, float dx, float dy) {
    // Uses find and not ensure: ensure would insert the missing key, and a root with any key
    // counts as lit.
    if (RedDotTree* tree = getTree(kind).find(key)) addRedDot(tree, node, dx, dy);
}

void RedDotMgr::addTwoLevelDot(RedDotKind kind, int key, int subKey, Node* node, float dx, float dy) {
    RedDotTree* first = getTree(kind).find(key);
    if (first == nullptr) return;
    // The badge is recorded under the sub key alone, so removeDots on the root or on the first key
    // leaves it in place.
    if (RedDotTree* second = first->find(subKey)) addRedDot(second, node, dx, dy);
}

void RedDotMgr::removeRootDotsWhenDark(RedDotKind kind) {
    RedDotTree& root = getTree(kind);
    // Root badges outlast the drop of a single key. With keys 3 and 5 present, dropping 3 leaves
    // the root lit and its badges up; once 5 is dropped too, this takes them off.
    if (!root.isLit()) root.removeDots();
}

void RedDotMgr::addAchievementDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Achievement, n, dx, dy); }
void RedDotMgr::addGameEventDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::GameEvent, n, dx, dy); }
void RedDotMgr::addSignDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Sign, n, dx, dy); }
void RedDotMgr::addEnergyDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Energy, n, dx, dy); }
void RedDotMgr::addWeaponRootDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Weapon, n, dx, dy); }
void RedDotMgr::addShopDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Shop, n, dx, dy); }
void RedDotMgr::addMailDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Mail, n, dx, dy); }
void RedDotMgr::addCombatDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Combat, n, dx, dy); }
void RedDotMgr::addMineDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Mine, n, dx, dy); }
void RedDotMgr::addStoreDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::Store, n, dx, dy); }
void RedDotMgr::addHeadIconDot(Node* n, float dx, float dy) { addRootDot(RedDotKind::HeadIcon, n, dx, dy); }

void RedDotMgr::addHeadIconItemDot(Node* n, int iconId, float dx, float dy) {
    addKeyDot(RedDotKind::HeadIcon, iconId, n, dx, dy);
}
void RedDotMgr::addShopTabDot(int tab, Node* n, float dx, float dy) { addKeyDot(RedDotKind::Shop, tab, n, dx, dy); }
void RedDotMgr::addDifficultDot(Node* n, int difficulty, float dx, float dy) {
    addKeyDot(RedDotKind::Difficult, difficulty, n, dx, dy);
}
void RedDotMgr::addGameEventItemDot(int eventId, Node* n, float dx, float dy) {
    addKeyDot(RedDotKind::GameEvent, eventId, n, dx, dy);
}
void RedDotMgr::addMineItemDot(int mineId, Node* n, float dx, float dy) {
    addKeyDot(RedDotKind::Mine, mineId, n, dx, dy);
}
void RedDotMgr::addWeaponDot(int weaponId, Node* n, float dx, float dy) {
    addKeyDot(RedDotKind::Weapon, weaponId, n, dx, dy);
}
void RedDotMgr::addStoreItemDot(int materialId, Node* n, float dx, float dy) {
    addKeyDot(RedDotKind::Store, materialId, n, dx, dy);
}
void RedDotMgr::addWeaponCatalogDot(int catalog, Node* n, float dx, float dy) {
    // Catalog numbers share the first key level of the Weapon tree with the ids of addWeaponDot,
    // so a present key answers both calls for an equal number.
    addKeyDot(RedDotKind::Weapon, catalog, n, dx, dy);
}
void RedDotMgr::addMailItemDot(int seqId, Node* n, float dx, float dy) {
    addKeyDot(RedDotKind::Mail, seqId, n, dx, dy);
}
void RedDotMgr::addWeaponAccessoryDot(int weaponId, int position, Node* n, float dx, float dy) {
    addTwoLevelDot(RedDotKind::Weapon, weaponId, position, n, dx, dy);
}
void RedDotMgr::addGameEventWeeklyItemDot(int eventId, int day, Node* n, float dx, float dy) {
    addTwoLevelDot(RedDotKind::GameEvent, eventId, day, n, dx, dy);
}
