/*
 * Builds the start-up loading list once and works through it in slices of a frame. init fills the
 * lists: textures by folder group, then skeletons, sounds and sheets. While running_ is set, each
 * update loads items until the frame's time is used up, and clears the flag when nothing is left.
 * Items are loaded and released under the same owner, this node, and finishing the loading does
 * not release them.
 */
#include "scenes/CoverCache.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <string_view>

#include "base/PlistsConst.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/util/GameClock.h"
#include "engine/base/Ref.h"

namespace {

struct NamedTexture {
    const char* name;
    const char* path;
};

// The name is matched against kNotPreloaded and the path against kGroups, so the group loop skips
// a picture whose path fits no group.
const NamedTexture kTextures[] = {
#define QV_TEXTURE(name, path) {#name, TexturesConst::name},
#include "base/assets/Textures.def"
#undef QV_TEXTURE
};

// Menu pictures that are loaded only when their screen needs them.
const std::set<std::string_view> kNotPreloaded = {
    "GIFTPACK_IMG_SKIN",
    "WEEKLYSALE_IMG",
    "WEEKLYSALE_ICON",
    "GIFTPACK_ICON_RESEARCH",
    "GIFTPACK_IMG_RESEARCH",
    "FLAG_RU",
    "SETTING_APPLE_BTN_NORMAL",
    "SETTING_APPLE_BTN_CLICK",
    "SETTING_APPLE_BTN_DISABLE",
    "SETTING_FB_BTN",
    "SETTING_FB_BTN_DOWN",
    "SETTING_FB_BTN_DISABLE",
    "HOME_FLOAT_EVENT",
    "HOME_BTN_STORE",
    "ACCESSORY_TYPE_SKIN",
    "WEAPON_SKIN_0",
    "WEAPON_SKIN_1",
    "ITEM_2104",
    "ITEM_2204",
    "ITEM_2304",
    "ITEM_2404",
    "ITEM_2504",
    "ITEM_2604",
    "ITEM_2704",
    "ITEM_2804",
    "HEAD_ICON_101",
    "HEAD_ICON_102",
    "HEAD_ICON_103",
    "HEAD_ICON_104",
    "WEAPON_THUMB_113",
    "WEAPON_THUMB_123",
    "WEAPON_THUMB_133",
    "WEAPON_THUMB_143",
    "WEAPON_SHOW_113",
    "WEAPON_SHOW_123",
    "WEAPON_SHOW_133",
    "WEAPON_SHOW_143",
    "MISSION_DIFFICULT_BG",
    "MISSION_DIFFICULT_ITEM_BG",
    "MISSION_DIFFICULT_SELECTED",
    "MISSION_ICON_EASY",
    "MISSION_ICON_NORMAL",
    "MISSION_ICON_HARD",
    "SHOP_ITEM_BG",
};

// Folder groups in loading order; a folder covers its subfolders.
const char* const kGroups[] = {
    "images/ui/research/",      "images/ui/home/",        "images/ui/tutorial/",
    "images/ui/championship/",  "images/ui/combat/",      "images/ui/shop/",
    "images/ui/equip/",         "images/ui/effect/",      "images/ui/common/",
    "images/ui/icons/scenes/",  "images/ui/icons/vip/",   "images/ui/icons/achievement/",
    "images/ui/icons/skill/",   "images/ui/icons/metal/", "images/ui/icons/weapons/",
    "images/ui/icons/head/",    "images/ui/icons/item/",  "images/ui/icons/accessory/",
    "images/ui/icons/monster/", "images/ui/mine/",        "images/ui/backpack/",
    "images/ui/main/",          "images/ui/rank/",        "images/ui/event/",
};

// The groups end in a slash, so images/ui/main/ does not also match a sibling folder such as
// images/ui/main2/.
bool startsWith(const char* text, const char* prefix) { return std::strncmp(text, prefix, std::strlen(prefix)) == 0; }

CoverCache* s_instance = nullptr;

}  // namespace

CoverCache* CoverCache::getInstance() {
    // If creation gives null, nothing is stored and the next call tries again.
    if (s_instance == nullptr) {
        s_instance = engine::createAutoreleased<CoverCache>();
        if (s_instance != nullptr) s_instance->retain();  // never freed: the instance lives for the run
    }
    return s_instance;
}

bool CoverCache::init() {
    if (!Node::init()) return false;
    initImgCahe();
    initSpineCache();
    initAudioCache();
    initPlistCache();
    return true;
}

void CoverCache::initImgCahe() {
    // The order of kGroups decides the loading order, the table only the order inside a group. No
    // listed folder contains another, so a table entry is queued at most once here; adding a group
    // that covers a listed one would queue its pictures twice.
    for (const char* group : kGroups) {
        for (const NamedTexture& texture : kTextures) {
            if (startsWith(texture.path, group) && kNotPreloaded.count(texture.name) == 0) {
                lists_.textures.push_back(texture.path);
            }
        }
    }
    lists_.textures.push_back(TexturesConst::COVER_BUTTON);
    lists_.textures.push_back(TexturesConst::COVER_SKY);
}

void CoverCache::initSpineCache() {
    lists_.skeletons = {SpinesConst::UI_CRYSTAL[1], SpinesConst::UI_ZOMBIE_CLEAR[1], SpinesConst::UI_FRAGMENT_FRAME[1],
                        SpinesConst::UI_HOME_EFFECTS[1]};
}

void CoverCache::initAudioCache() {
    lists_.sounds = {SoundsConst::RADAR_SCAN, SoundsConst::BUTTON_UPGRADE, SoundsConst::SWITCH_SCENE};
}

void CoverCache::initPlistCache() {
    lists_.addSheets({PlistsConst::WALL_BEHIT, PlistsConst::P_RPG_FIRE, PlistsConst::P_RPG_SMOKE});
}

float CoverCache::getPercent() const {
    const std::size_t total = lists_.total();
    if (total == 0) return 0.0f;
    // With 609 items, 608 loaded give about 99.8 and 609 give 60900 / 609, exactly 100, the value
    // the cover scene waits for.
    return static_cast<float>(lists_.loaded()) * 100.0f / static_cast<float>(total);
}

void CoverCache::finishCache() { running_ = false; }

void CoverCache::releaseCache() { lists_.release(this); }

void CoverCache::update(float) {
    if (!running_) return;
    const uint64_t start = GetCurrentTime();
    while (lists_.loadNext(this)) {
        // The clock is read after an item, so a slow item can overrun the budget but the frame
        // still makes progress. With items of 12 ms the checks see 12, 24 and 36, and the frame
        // ends after the third.
        if (GetCurrentTime() - start > FRAME_BUDGET_MS) return;
    }
    finishCache();
}
