/*
 * Turns a saver's name into a new object of the matching class. A table pairs the NAME constant of
 * each class with one instance of a factory template, and createSaver walks it until a name
 * matches. A further saver class can be made by name only once it has a row here.
 */
#include "document/SaverManager.h"

#include "document/AccessorySaver.h"
#include "document/AccountSaver.h"
#include "document/AchievementSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/DailySaver.h"
#include "document/GameEventSaver.h"
#include "document/MailSaver.h"
#include "document/MaterialSaver.h"
#include "document/MineSaver.h"
#include "document/MissionStageSaver.h"
#include "document/PlayerSaver.h"
#include "document/ShopSaver.h"
#include "document/SkillSaver.h"
#include "document/ThirdpartySaver.h"
#include "document/TutorialSaver.h"
#include "document/WeaponSaver.h"

namespace {
// Gives each saver type a plain function with the same signature, so that their addresses fit in
// one table column.
template <class T>
std::unique_ptr<BaseSaver> make() {
    return std::make_unique<T>();
}

struct Maker {
    const char* name;
    std::unique_ptr<BaseSaver> (*create)();
};

const Maker kMakers[] = {
    {MissionStageSaver::NAME, make<MissionStageSaver>},
    {PlayerSaver::NAME, make<PlayerSaver>},
    {WeaponSaver::NAME, make<WeaponSaver>},
    {SkillSaver::NAME, make<SkillSaver>},
    {MaterialSaver::NAME, make<MaterialSaver>},
    {AccessorySaver::NAME, make<AccessorySaver>},
    {ShopSaver::NAME, make<ShopSaver>},
    {AchievementSaver::NAME, make<AchievementSaver>},
    {TutorialSaver::NAME, make<TutorialSaver>},
    {AccountSaver::NAME, make<AccountSaver>},
    {DailySaver::NAME, make<DailySaver>},
    {ThirdpartySaver::NAME, make<ThirdpartySaver>},
    {MailSaver::NAME, make<MailSaver>},
    {GameEventSaver::NAME, make<GameEventSaver>},
    {ChampionshipSaver::NAME, make<ChampionshipSaver>},
    {MineSaver::NAME, make<MineSaver>},
};
}  // namespace

std::unique_ptr<BaseSaver> SaverManager::createSaver(const std::string& name) {
    // Comparing a std::string with a C string compares the characters, not the pointers, so the
    // name may come from anywhere, a loaded document included.
    for (const Maker& maker : kMakers)
        if (name == maker.name) return maker.create();
    return nullptr;
}
