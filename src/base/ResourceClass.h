#pragma once
// Asset paths of the game's data ids. The file getters build a path from an id and fall back to a
// fixed picture when the package has no file there, so a new id without its own picture still
// shows something; the table getters map a small set of ids to named asset constants.

#include <string>

class ResourceClass {
public:
    static std::string getHeadIcon(int id);
    static std::string getSkillIcon(int id);
    static std::string getSkillShow(int id);
    static std::string getWeaponShow(int id);
    static std::string getWeaponThumb(int id);
    static std::string getItemIcon(int id);
    static std::string getHonorMetal(int id);
    static std::string getAchievementIcon(int id);
    static std::string getAchievementLevel(int id);
    static std::string getNpcImg(int id);
    // Empty when the poster is missing.
    static std::string getAdImgs(int id);

    // Rank clamped to 0 (B) .. 4 (SSS).
    static std::string getRankIcon(int rank);
    // 0 or less: the skin 0 box; above 0: the skin 1 box.
    static std::string getSkinBoxId(int index);
    // The roar of a zombie sound kind; unknown kinds roar as the first man.
    static std::string getZombieSound(int kind);
    // The skeleton (atlas, JSON, picture) of a weapon model id, or null outside the table; the
    // attack animation is named after the skeleton (empty outside the table).
    static const char* const* getWeaponSpine(int modelId);
    static std::string getWeaponAttackName(int modelId);
};
