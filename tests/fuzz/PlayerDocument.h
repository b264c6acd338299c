#pragma once
// The player document of the targets that act on it: every saver present with its defaults, as
// in a document saved once, so that a text compared before and after shows only real changes;
// and a few rows of the game's tables for the goods and stages that inputs name.

#include <string>

#include "config/ConfigsManager.h"
#include "document/AccessorySaver.h"
#include "document/AccountSaver.h"
#include "document/AchievementSaver.h"
#include "document/ChampionshipSaver.h"
#include "document/DailySaver.h"
#include "document/GameDocument.h"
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
#include "tests/fuzz/FuzzSupport.h"

namespace fuzz {

// The small configuration document of the seeds (items, accessories, skins, weapons) and two
// championship stages.
inline void loadSmallTables() {
    ConfigsManager& configs = *ConfigsManager::getInstance();
    configs.init();
    FUZZ_CHECK(configs.loadDocument(sourceFile("tests/fuzz/corpus/config_document/small_data.json")));
    FUZZ_CHECK(configs.loadDocument(R"({"battle_info":[
 {"battle_lv":1,"start_cup":0,"base_time":30,"lv_up_time":120,"fix_param":10,"min_cup":5,"max_cup":30},
 {"battle_lv":2,"start_cup":1100,"base_time":40,"lv_up_time":150,"fix_param":10,"min_cup":5,"max_cup":30}]})"));
}

// The save text of that document.
inline const std::string& fullDocumentText() {
    static const std::string text = [] {
        GameDocument document;
        document.init();
        FUZZ_CHECK(files().setFile(document.getDocumentPath(),
                                   R"({"data":{},"check":")" + GameDocument::getCheckCode("{}") + R"("})"));
        FUZZ_CHECK(document.load() && document.getLoadSource() == GameDocument::Source::Document);
        for (const char* name :
             {AccessorySaver::NAME, AccountSaver::NAME, AchievementSaver::NAME, ChampionshipSaver::NAME,
              DailySaver::NAME, GameEventSaver::NAME, MailSaver::NAME, MaterialSaver::NAME, MineSaver::NAME,
              MissionStageSaver::NAME, PlayerSaver::NAME, ShopSaver::NAME, SkillSaver::NAME, ThirdpartySaver::NAME,
              TutorialSaver::NAME, WeaponSaver::NAME})
            FUZZ_CHECK(document.getSaver(name) != nullptr);
        std::string data = document.getData();
        freshFiles();
        return data;
    }();
    return text;
}

// Lays the save file in the writable directory and loads it into the document.
inline void loadFullDocument(GameDocument& document) {
    document.init();
    FUZZ_CHECK(files().setFile(document.getDocumentPath(), fullDocumentText()));
    FUZZ_CHECK(document.load() && document.getLoadSource() == GameDocument::Source::Document);
}

}  // namespace fuzz
