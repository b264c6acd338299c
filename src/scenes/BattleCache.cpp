/*
 * Collects the names of the resources a battle needs and loads them over successive updates, then
 * switches to the battle scene. init fills lists_ from the mission's monsters, the equipped
 * weapons and fixed sets of textures, sounds and sheets, so the mission and the weapons must be
 * chosen before it runs. After startCache, each update asks lists_ for the next load until nothing
 * is left and finishCache takes over. frames_ counts the updates, and getPercent compares it with
 * the size of the lists.
 */
#include "scenes/BattleCache.h"

#include "base/PlistsConst.h"
#include "base/ResourceClass.h"
#include "base/SoundsConst.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "battle/model/BattleModel.h"
#include "battle/model/BattleModelMgr.h"
#include "battle/model/MissionBase.h"
#include "battle/model/MonsterSpriteData.h"
#include "document/GameDataMgr.h"
#include "document/WeaponItemSaver.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "managers/WeaponMgr.h"
#include "scenes/SceneManager.h"

BattleCache* BattleCache::create() { return engine::createAutoreleased<BattleCache>(); }

// Counterpart of loadNext in update: both pass this node as the owner of what was loaded.
BattleCache::~BattleCache() { lists_.release(this); }

bool BattleCache::init() {
    if (!Node::init()) return false;
    // Each step only appends to lists_, so a step that finds nothing does not hold up the others,
    // and init still succeeds.
    initMonsterCache();
    initWeaponAndSkillCache();
    initBattleCache();
    initAudioCache();
    initPlistCache();
    return true;
}

// Goes from battle 0 to its mission, and from each of the mission's model ids to a skeleton file.
// Without a mission the step logs an error and adds nothing, while the rest of the preload goes
// on.
void BattleCache::initMonsterCache() {
    BattleModel* battle = BattleModelMgr::getInstance()->getBattle(0);
    MissionBase* mission = battle != nullptr ? battle->getMission() : nullptr;
    if (mission == nullptr) {
        QV_LOGE("battle preload: battle 0 has no mission; no monster is preloaded");
        return;
    }
    const std::vector<int> modelIds = mission->getModelIds();
    for (int modelId : modelIds) {
        const MonsterSpriteVariable* data = MonsterSpriteData::getInstance()->getData(modelId);
        if (data == nullptr || data->file.empty()) {
            // A zombie table may name a model that the sprite data does not know.
            QV_LOGW("battle preload: monster model %d has no sprite data; its skeleton is not preloaded", modelId);
            // Only this model is passed over; the remaining ones are still added.
            continue;
        }
        lists_.skeletons.push_back(data->file);
    }
}

// Follows the weapon to its item id and skin, from these to a model id, and from that to the spine
// entry, whose element 1 goes into the skeleton list. Returns null when the weapon is not found or
// its model has no spine.
const char* BattleCache::getWeaponCache(int weaponId) {
    const WeaponItemSaver* weapon = GameDataMgr::getInst(0)->getWeapon(weaponId);
    if (weapon == nullptr) return nullptr;
    const char* const* spine =
        ResourceClass::getWeaponSpine(WeaponMgr::getModelId(weapon->getItemId(), weapon->getSkin()));
    return spine != nullptr ? spine[1] : nullptr;
}

// Adds what a weapon needs in battle beyond its own skeleton, which the caller adds through
// getWeaponCache. Weapon 11, for example, brings three shot sounds and the grenade explosion. An
// id without a case adds nothing.
void BattleCache::addWeaponExtras(int weaponId) {
    auto sounds = [this](std::initializer_list<const char*> paths) {
        for (const char* path : paths) lists_.sounds.push_back(path);
    };
    auto textures = [this](std::initializer_list<const char*> paths) {
        for (const char* path : paths) lists_.textures.push_back(path);
    };
    auto skeletons = [this](std::initializer_list<const char* const*> spines) {
        // Element 1 of a spine entry is used, the same one that getWeaponCache returns.
        for (const char* const* spine : spines) lists_.skeletons.push_back(spine[1]);
    };
    switch (weaponId) {
        case 11:
            sounds({SoundsConst::MACHINEGUN_SHOT_1, SoundsConst::MACHINEGUN_SHOT_2, SoundsConst::MACHINEGUN_SHOT_3});
            skeletons({SpinesConst::GRENADE_EXPLODE});
            break;
        case 12:
            sounds({SoundsConst::SNIPE_SHOOT});
            textures({TexturesConst::CROSSHAIR_CIRCLE, TexturesConst::CROSSHAIR_CIRCLE_IN,
                      TexturesConst::CROSSHAIR_CIRCLE_OUT, TexturesConst::CROSSHAIR_CROSS});
            skeletons({SpinesConst::BARBEDWALL});
            break;
        case 13:
            sounds({SoundsConst::HEAVYGUN_SHOT});
            skeletons({SpinesConst::GRENADE_EXPLODE});
            break;
        case 14:
            sounds({SoundsConst::LASER_SHOOTING, SoundsConst::LASER_SKILL_SHOOTING, SoundsConst::LASER_SKILL_GATHER});
            skeletons({SpinesConst::LASER_BEAM});
            break;
        case 21:
            sounds({SoundsConst::SHOTGUN_SHOT});
            textures({TexturesConst::ROCKET});
            skeletons({SpinesConst::EXPLODE});
            break;
        case 22:
            skeletons({SpinesConst::RANSHAODAN, SpinesConst::BURN});
            break;
        case 23:
            skeletons({SpinesConst::LIQUID_NITROGEN});
            lists_.addSheets({PlistsConst::SHUANG});
            break;
        case 24:
            skeletons({SpinesConst::LIGHTNING, SpinesConst::DIANTA_ATTACK});
            break;
        default:
            break;
    }
}

void BattleCache::initWeaponAndSkillCache() {
    for (int slot = 0; slot < 4; ++slot) {
        const int weaponId = GameDataMgr::getInst(0)->getEquippedWeapon(slot);
        if (weaponId == 0) return;  // an empty slot ends the step
        // A weapon without a skeleton still gets its extras in the next step.
        if (const char* skeleton = getWeaponCache(weaponId)) lists_.skeletons.push_back(skeleton);
        addWeaponExtras(weaponId);
    }
    // Reached only when all four slots are filled. initBattleCache lists the same two textures, so
    // they are requested in the other case too.
    lists_.textures.push_back(TexturesConst::BOMBER_ROCKET);
    lists_.textures.push_back(TexturesConst::BOMBER);
}

// These textures do not depend on the mission or the weapons, so they are listed for every battle.
void BattleCache::initBattleCache() {
    const char* const textures[] = {
        TexturesConst::CRITICAL_HIT,
        TexturesConst::MONSTER_BULLET,
        TexturesConst::BATTLE_1,
        TexturesConst::WALL_LV_1,
        TexturesConst::AIM_ARROW,
        TexturesConst::AIM_CIRCLE,
        TexturesConst::AIM_CIRCLE_GRADIENT,
        TexturesConst::AIM_FAN,
        TexturesConst::AIM_RECT,
        TexturesConst::AIM_ROW,
        TexturesConst::AIM_SIDE,
        TexturesConst::AIM_WALL,
        TexturesConst::BOMBER,
        TexturesConst::BOMBER_ROCKET,
        TexturesConst::ROCKET,
        TexturesConst::GAME_BTN_PAUSE,
        TexturesConst::DEF_BULLET,
        TexturesConst::DEF_BULLET_EMPTY,
        TexturesConst::GAME_ICON_AIRBOMB,
        TexturesConst::GAME_PROGRESS,
        TexturesConst::GAME_PROGRESS_CUSOR,
        TexturesConst::GAME_SKILL_BG,
        TexturesConst::GAME_SKILL_ENERGY,
        TexturesConst::GAME_SKILL_HIGHLIGHT,
        TexturesConst::GAME_STAGE_BG,
        TexturesConst::GAME_TOP,
        TexturesConst::SNIPE_AIM,
        TexturesConst::DEF_BLOOD,
        TexturesConst::DEF_BLOOD_BG,
        TexturesConst::PAUSE_BG_IN,
        TexturesConst::PAUSE_BG_OUT,
        TexturesConst::PAUSE_BTN_CONTINUE,
        TexturesConst::PAUSE_BTN_HOME,
        TexturesConst::PAUSE_BTN_RESTART,
        TexturesConst::GUN_FIRE,
        TexturesConst::GUN_LIGHT,
    };
    for (const char* path : textures) lists_.textures.push_back(path);
}

void BattleCache::initAudioCache() {
    for (const char* path :
         {SoundsConst::BLAST, SoundsConst::BOMBER_SOUND, SoundsConst::ZOMBIE_BEHIT, SoundsConst::ZOMBIE_DEAD}) {
        lists_.sounds.push_back(path);
    }
}

void BattleCache::initPlistCache() {
    lists_.addSheets({PlistsConst::WALL_BEHIT, PlistsConst::P_RPG_FIRE, PlistsConst::P_RPG_SMOKE});
}

// The count restarts with each run, so the percentage begins at 0 again when there is something to
// load.
void BattleCache::startCache() {
    PreloadCache::startCache();
    frames_ = 0;
}

// Counts one update as one list entry: 30 updates with 120 entries give 25. Empty lists report
// 100, which also avoids a division by zero.
float BattleCache::getPercent() const {
    const std::size_t total = lists_.total();
    if (total == 0) return 100.0f;
    return static_cast<float>(frames_) * 100.0f / static_cast<float>(total);
}

void BattleCache::finishCache() {
    // Cleared before the scene change, so a further update stops at its first check and cannot
    // request the battle scene again.
    running_ = false;
    SceneManager::getInstance()->goScene(SceneManager::BATTLE, true);
}

void BattleCache::update(float) {
    if (!running_) return;
    // A false result from loadNext means that the lists are used up, so with empty lists the first
    // update already leads to the battle.
    if (!lists_.loadNext(this)) finishCache();
    ++frames_;
}
