/*
 * Maps data ids to asset paths in two ways. The file getters put the id into a path and let
 * orFallback choose between that path and a fixed constant, so their result depends on which files
 * exist at the time of the call. The table getters use only the arrays here, and their index
 * checks must stay in step with those arrays. The attack name is derived from the weapon table, so
 * a new weapon row serves both lookups.
 */
#include "base/ResourceClass.h"

#include <algorithm>
#include <cstdio>

#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "base/util/FileHelper.h"

namespace {
// Looks for the file on each call and keeps no result. The fallback itself is not checked, so a
// caller can still receive a path without a file.
std::string orFallback(const std::string& path, const std::string& fallback) {
    return FileHelper::isFileExist(path) ? path : fallback;
}

// Pads but does not cut: 7 becomes "07", 123 stays "123". The buffer has room for any 32-bit int
// with its sign.
std::string twoDigits(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", id);
    return text;
}
}  // namespace

// Head icon files carry a padded number: id 7 looks for head_icon_07.png.
std::string ResourceClass::getHeadIcon(int id) {
    return orFallback("images/ui/icons/head/head_icon_" + twoDigits(id) + ".png", TexturesConst::HEAD_ICON_01);
}
// The number goes in unpadded, so id 7 looks for skill_icon_7.png; a file named with 07 would not
// be found and the fallback would be shown.
std::string ResourceClass::getSkillIcon(int id) {
    return orFallback("images/ui/icons/skill/skill_icon_" + std::to_string(id) + ".png", TexturesConst::SKILL_ICON_11);
}
std::string ResourceClass::getSkillShow(int id) {
    return orFallback("images/ui/icons/skill/skill_show_" + std::to_string(id) + ".png", TexturesConst::SKILL_SHOW_110);
}
std::string ResourceClass::getWeaponShow(int id) {
    return orFallback("images/ui/icons/weapons/weapon_show_" + std::to_string(id) + ".png",
                      TexturesConst::WEAPON_SHOW_110);
}
std::string ResourceClass::getWeaponThumb(int id) {
    return orFallback("images/ui/icons/weapons/weapon_thumb_" + std::to_string(id) + ".png",
                      TexturesConst::WEAPON_THUMB_110);
}
std::string ResourceClass::getItemIcon(int id) {
    return orFallback("images/ui/icons/item/item_" + std::to_string(id) + ".png", TexturesConst::ITEM_1001);
}
// Padded like the head icons, unlike the item and achievement pictures.
std::string ResourceClass::getHonorMetal(int id) {
    return orFallback("images/ui/icons/metal/metal_" + twoDigits(id) + ".png", TexturesConst::METAL_01);
}
std::string ResourceClass::getAchievementIcon(int id) {
    return orFallback("images/ui/icons/achievement/achievement_icon_" + std::to_string(id) + ".png",
                      TexturesConst::ACHIEVEMENT_ICON_1);
}
std::string ResourceClass::getAchievementLevel(int id) {
    return orFallback("images/ui/icons/achievement/achievement_level_" + std::to_string(id) + ".png",
                      TexturesConst::ACHIEVEMENT_LEVEL_0);
}
std::string ResourceClass::getNpcImg(int id) {
    return orFallback("images/ui/tutorial/tutorial_actor_" + std::to_string(id) + ".png",
                      TexturesConst::TUTORIAL_ACTOR_1);
}
std::string ResourceClass::getAdImgs(int id) {
    return orFallback("images/ui/main/poster/ad_" + std::to_string(id) + ".jpg", std::string());
}

std::string ResourceClass::getRankIcon(int rank) {
    static const char* const icons[] = {TexturesConst::ACCESSORY_RANK_B, TexturesConst::ACCESSORY_RANK_A,
                                        TexturesConst::ACCESSORY_RANK_S, TexturesConst::ACCESSORY_RANK_SS,
                                        TexturesConst::ACCESSORY_RANK_SSS};
    // The upper bound is the last index of the array, so a further rank needs both a new entry and
    // a new bound. Rank 9 gives the SSS icon, rank -3 the B icon.
    return icons[std::clamp(rank, 0, 4)];
}

std::string ResourceClass::getSkinBoxId(int index) {
    return index <= 0 ? TexturesConst::WEAPON_SKIN_0 : TexturesConst::WEAPON_SKIN_1;
}

std::string ResourceClass::getZombieSound(int kind) {
    // The first entry belongs to kind 2, hence the shift by 2: kind 8 reads index 6, DOG_8. The
    // range test below must match the number of entries.
    static const char* const kRoars[] = {
        SoundsConst::MAN_2,           SoundsConst::MAN_3,     SoundsConst::MAN_4,   SoundsConst::WOMAN_5,
        SoundsConst::WOMAN_6,         SoundsConst::WOMAN_7,   SoundsConst::DOG_8,   SoundsConst::BUG_9,
        SoundsConst::BIRD_10,         SoundsConst::COWBOY_11, SoundsConst::JULI_12, SoundsConst::SPIDER_MACHINE_13,
        SoundsConst::RONGYANBAOJUN_14};
    if (kind >= 2 && kind <= 14) return kRoars[kind - 2];
    return SoundsConst::MAN_1;
}

namespace {
// One weapon family with consecutive model ids: firstId is the first level, and levels tells how
// many of the four slots are filled. The slots past it are null and must stay out of reach of the
// lookup.
struct WeaponSpineRow {
    int firstId;
    const char* const* spines[4];
    int levels;
};

const WeaponSpineRow kWeaponSpines[] = {
    {110, {SpinesConst::JIQIANG_01, SpinesConst::JIQIANG_02, SpinesConst::JIQIANG_03, SpinesConst::JIQIANG_04}, 4},
    {120, {SpinesConst::SANDAN_01, SpinesConst::SANDAN_02, SpinesConst::SANDAN_03, SpinesConst::SANDAN_04}, 4},
    {130, {SpinesConst::JIANONG_01, SpinesConst::JIANONG_02, SpinesConst::JIANONG_03, SpinesConst::JIANONG_04}, 4},
    {140, {SpinesConst::LEISHE_01, SpinesConst::LEISHE_02, SpinesConst::LEISHE_03, SpinesConst::LEISHE_04}, 4},
    {210, {SpinesConst::JUJITA_01, SpinesConst::JUJITA_02, SpinesConst::JUJITA_03, nullptr}, 3},
    {220, {SpinesConst::LIUDANTA_01, SpinesConst::LIUDANTA_02, SpinesConst::LIUDANTA_03, nullptr}, 3},
    {230, {SpinesConst::BINGDONGTA_01, SpinesConst::BINGDONGTA_02, SpinesConst::BINGDONGTA_03, nullptr}, 3},
    {240, {SpinesConst::DIANJITA_01, SpinesConst::DIANJITA_02, SpinesConst::DIANJITA_03, nullptr}, 3},
};
}  // namespace

// Model 122 falls in the row from 120 and takes index 2, SANDAN_03. Model 213 gives null, because
// the row from 210 has three levels and ends at 212.
const char* const* ResourceClass::getWeaponSpine(int modelId) {
    for (const WeaponSpineRow& row : kWeaponSpines)
        if (modelId >= row.firstId && modelId < row.firstId + row.levels) return row.spines[modelId - row.firstId];
    return nullptr;
}

std::string ResourceClass::getWeaponAttackName(int modelId) {
    const char* const* spine = getWeaponSpine(modelId);
    if (!spine) return {};
    // Entry 1 is the JSON path, whose file name without folder and extension is the result.
    std::string json = spine[1];
    const std::size_t slash = json.rfind('/');
    const std::size_t dot = json.rfind('.');
    // For "spines/gun_01.json" the slash is at 6 and the dot at 13, so 6 characters from 7 give
    // "gun_01". Without a slash, npos + 1 wraps to 0 and the name starts at the beginning.
    return json.substr(slash + 1, dot - slash - 1);
}
