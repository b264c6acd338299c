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

    // Table getters. An id outside the table gives the empty text (no picture), never a null path.
    // Monster type 1 normal, 2 speed, 3 strong, 4 boss.
    static std::string getMonsterType(int type);
    // Monster kind index 0 normal .. 3 boss.
    static std::string getAntiZombieIcon(int kind);
    static std::string getAccessoryTypeIcon(int type);
    // Types 2 to 14; any other: the first man's roar.
    static std::string getZombieSound(int type);
    // Battle scenes 2 to 6; any other: scene 1.
    static std::string getSceneImg(int scene);
    static std::string getSceneThumb(int scene);
    // Weapon models 110-143 (cannons) and 210-242 (towers): the skeleton's base name, empty for
    // any other model.
    static std::string getWeaponAttackName(int modelId);
    // The model's skeleton entry (atlas, JSON, picture); null for any other model.
    static const char* const* getWeaponSpine(int modelId);
};
