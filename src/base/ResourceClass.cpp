#include "base/ResourceClass.h"

#include <algorithm>
#include <cstdio>

#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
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

std::string ResourceClass::getMonsterType(int type) {
    switch (type) {
        case 1:
            return TexturesConst::MONSTER_TYPE_NORMAL;
        case 2:
            return TexturesConst::MONSTER_TYPE_SPEED;
        case 3:
            return TexturesConst::MONSTER_TYPE_STRONG;
        case 4:
            return TexturesConst::MONSTER_TYPE_BOSS;
        default:
            return std::string();
    }
}

std::string ResourceClass::getAntiZombieIcon(int kind) {
    switch (kind) {
        case 0:
            return TexturesConst::MONSTER_UI_NORMAL;
        case 1:
            return TexturesConst::MONSTER_UI_SPEED;
        case 2:
            return TexturesConst::MONSTER_UI_STRONG;
        case 3:
            return TexturesConst::MONSTER_UI_BOSS;
        default:
            return std::string();
    }
}

std::string ResourceClass::getAccessoryTypeIcon(int type) {
    switch (type) {
        case 1:
            return TexturesConst::ACCESSORY_TYPE_AIM;
        case 2:
            return TexturesConst::ACCESSORY_TYPE_CHIP;
        case 11:
        case 21:
        case 31:
        case 41:
        case 51:
        case 61:
        case 71:
        case 81:
            return TexturesConst::ACCESSORY_TYPE_BULLET;
        case 12:
        case 22:
        case 32:
        case 42:
            return TexturesConst::ACCESSORY_TYPE_MAGAZINE;
        default:
            return std::string();
    }
}

std::string ResourceClass::getZombieSound(int type) {
    static const char* const sounds[] = {
        SoundsConst::MAN_2,           SoundsConst::MAN_3,     SoundsConst::MAN_4,   SoundsConst::WOMAN_5,
        SoundsConst::WOMAN_6,         SoundsConst::WOMAN_7,   SoundsConst::DOG_8,   SoundsConst::BUG_9,
        SoundsConst::BIRD_10,         SoundsConst::COWBOY_11, SoundsConst::JULI_12, SoundsConst::SPIDER_MACHINE_13,
        SoundsConst::RONGYANBAOJUN_14};
    return type >= 2 && type <= 14 ? sounds[type - 2] : SoundsConst::MAN_1;
}

std::string ResourceClass::getSceneImg(int scene) {
    static const char* const images[] = {TexturesConst::BATTLE_1, TexturesConst::BATTLE_2, TexturesConst::BATTLE_3,
                                         TexturesConst::BATTLE_4, TexturesConst::BATTLE_5, TexturesConst::BATTLE_6};
    return scene >= 2 && scene <= 6 ? images[scene - 1] : images[0];
}

std::string ResourceClass::getSceneThumb(int scene) {
    static const char* const thumbs[] = {TexturesConst::SCENE_THUMB_1, TexturesConst::SCENE_THUMB_2,
                                         TexturesConst::SCENE_THUMB_3, TexturesConst::SCENE_THUMB_4,
                                         TexturesConst::SCENE_THUMB_5, TexturesConst::SCENE_THUMB_6};
    return scene >= 2 && scene <= 6 ? thumbs[scene - 1] : thumbs[0];
}

namespace {

struct WeaponModel {
    int modelId;
    const char* name;
    const char* const* spine;
};

const WeaponModel kWeaponModels[] = {
    {110, "jiqiang_01", SpinesConst::JIQIANG_01},       {111, "jiqiang_02", SpinesConst::JIQIANG_02},
    {112, "jiqiang_03", SpinesConst::JIQIANG_03},       {113, "jiqiang_04", SpinesConst::JIQIANG_04},
    {120, "sandan_01", SpinesConst::SANDAN_01},         {121, "sandan_02", SpinesConst::SANDAN_02},
    {122, "sandan_03", SpinesConst::SANDAN_03},         {123, "sandan_04", SpinesConst::SANDAN_04},
    {130, "jianong_01", SpinesConst::JIANONG_01},       {131, "jianong_02", SpinesConst::JIANONG_02},
    {132, "jianong_03", SpinesConst::JIANONG_03},       {133, "jianong_04", SpinesConst::JIANONG_04},
    {140, "leishe_01", SpinesConst::LEISHE_01},         {141, "leishe_02", SpinesConst::LEISHE_02},
    {142, "leishe_03", SpinesConst::LEISHE_03},         {143, "leishe_04", SpinesConst::LEISHE_04},
    {210, "jujita_01", SpinesConst::JUJITA_01},         {211, "jujita_02", SpinesConst::JUJITA_02},
    {212, "jujita_03", SpinesConst::JUJITA_03},         {220, "liudanta_01", SpinesConst::LIUDANTA_01},
    {221, "liudanta_02", SpinesConst::LIUDANTA_02},     {222, "liudanta_03", SpinesConst::LIUDANTA_03},
    {230, "bingdongta_01", SpinesConst::BINGDONGTA_01}, {231, "bingdongta_02", SpinesConst::BINGDONGTA_02},
    {232, "bingdongta_03", SpinesConst::BINGDONGTA_03}, {240, "dianjita_01", SpinesConst::DIANJITA_01},
    {241, "dianjita_02", SpinesConst::DIANJITA_02},     {242, "dianjita_03", SpinesConst::DIANJITA_03},
};

const WeaponModel* findWeaponModel(int modelId) {
    for (const WeaponModel& model : kWeaponModels) {
        if (model.modelId == modelId) return &model;
    }
    return nullptr;
}

}  // namespace

std::string ResourceClass::getWeaponAttackName(int modelId) {
    const WeaponModel* model = findWeaponModel(modelId);
    return model != nullptr ? model->name : std::string();
}

const char* const* ResourceClass::getWeaponSpine(int modelId) {
    const WeaponModel* model = findWeaponModel(modelId);
    return model != nullptr ? model->spine : nullptr;
}
