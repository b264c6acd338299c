#include "base/ResourceClass.h"

#include <algorithm>
#include <cstdio>

#include "base/TexturesConst.h"
#include "base/util/FileHelper.h"

namespace {
std::string orFallback(const std::string& path, const std::string& fallback) {
    return FileHelper::isFileExist(path) ? path : fallback;
}

std::string twoDigits(int id) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", id);
    return text;
}
}  // namespace

std::string ResourceClass::getHeadIcon(int id) {
    return orFallback("images/ui/icons/head/head_icon_" + twoDigits(id) + ".png", TexturesConst::HEAD_ICON_01);
}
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
    return icons[std::clamp(rank, 0, 4)];
}

std::string ResourceClass::getSkinBoxId(int index) {
    return index <= 0 ? TexturesConst::WEAPON_SKIN_0 : TexturesConst::WEAPON_SKIN_1;
}
