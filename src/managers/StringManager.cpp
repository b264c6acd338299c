/*
 * Settles which language the game runs in and serves texts from the config tables of that
 * language. At init the stored setting wins over the system language, and the lower layer gets
 * access to language and texts through TextSource. A language change stores the choice, reloads
 * the tables and then restarts at the cover scene, in that order. The system language provider has
 * to be registered before init to have a say in it. The lookups go through one template, which
 * turns a missing row into an empty text.
 */
#include "managers/StringManager.h"

#include <cctype>

#include "base/util/MStringUtils.h"
#include "base/util/TextSource.h"
#include "config/ConfigDocumentFile.h"
#include "config/TAccessoryConfig.h"
#include "config/TAchievementConfig.h"
#include "config/TCombatConfig.h"
#include "config/TCubeConfig.h"
#include "config/TCupConfig.h"
#include "config/TEventConfig.h"
#include "config/TEventWeeklyMissionConfig.h"
#include "config/TItemConfig.h"
#include "config/TMailConfig.h"
#include "config/TMissionConfig.h"
#include "config/TNpcConfig.h"
#include "config/TPlayerRankConfig.h"
#include "config/TShopGiftpackConfig.h"
#include "config/TSkillActiveConfig.h"
#include "config/TSkinConfig.h"
#include "config/TTextConfig.h"
#include "config/TTutorialConfig.h"
#include "config/TVipConfig.h"
#include "config/TWeaponConfig.h"
#include "engine/base/Log.h"
#include "engine/io/UserSettings.h"

namespace {

struct LanguageInfo {
    const char* code;
    const char* name;
};

// By GameLanguage value.
constexpr LanguageInfo kLanguages[StringManager::LANGUAGE_COUNT] = {
    {"en", "ENGLISH"},    {"ko", "한국어"}, {"fr", "Français"}, {"de", "Deutsch"},
    {"ch", "中文(繁體)"}, {"ja", "日本語"}, {"ru", "Pусский"},
};

// Guards the casts between int and GameLanguage, since a stored or passed number can lie outside 0
// to 6.
bool isLanguage(int value) { return value >= 0 && value < StringManager::LANGUAGE_COUNT; }

// A value outside the table falls back to entry 0, English, so the reference is valid for any
// input.
const LanguageInfo& infoOf(GameLanguage language) {
    const int value = static_cast<int>(language);
    return kLanguages[isLanguage(value) ? value : 0];
}

// The text that `getter` reads from the first row of the table whose config id equals the id.
template <class Table>
std::string textOf(int id, std::string (Table::Item::*getter)() const) {
    const auto* row = Table::getConfig()->getItemByConfigId(id);
    return row != nullptr ? (row->*getter)() : std::string();
}

}  // namespace

StringManager* StringManager::getInstance() {
    static StringManager instance;
    return &instance;
}

void StringManager::init() {
    // The label factories of the layer below read the language and the texts through TextSource.
    TextSource::setLanguageProvider(
        [] { return static_cast<int>(StringManager::getInstance()->getCurrentLanguage()); });
    TextSource::setTextProvider([](int id) { return StringManager::getInstance()->getString(id); });
    // The default -1 marks a setting that was not stored and passes without a warning; any other
    // number outside the range is logged. In both cases the system language is used but not
    // written to the settings, so the next start asks the system again.
    const int stored = engine::UserSettings::getInstance().getInt(KEY_LANGUAGE, -1);
    if (isLanguage(stored)) {
        current_ = static_cast<GameLanguage>(stored);
        return;
    }
    if (stored != -1) QV_LOGW("stored language %d is no language of the game; using the system language", stored);
    current_ = getSystemLanguage();
}

GameLanguage StringManager::languageOfEngineNumber(int number) {
    // The position is the engine number, so the order must match kCodes in engineNumberOfCode.
    // Italian, Spanish and Dutch (3, 5 and 6) have no texts of their own and give English.
    static constexpr GameLanguage kByEngineNumber[] = {
        GameLanguage::English, GameLanguage::Chinese,  GameLanguage::French,  GameLanguage::English,
        GameLanguage::German,  GameLanguage::English,  GameLanguage::English, GameLanguage::Russian,
        GameLanguage::Korean,  GameLanguage::Japanese,
    };
    if (number < 0 || number >= static_cast<int>(std::size(kByEngineNumber))) return GameLanguage::English;
    return kByEngineNumber[number];
}

// Only the part before the first '-' or '_' counts, in lower case: "zh-Hant" becomes "zh", found
// at position 1. An unknown code gives 10, one past the last number, which languageOfEngineNumber
// answers with English.
int StringManager::engineNumberOfCode(const std::string& code) {
    static constexpr const char* kCodes[] = {"en", "zh", "fr", "it", "de", "es", "nl", "ru", "ko", "ja"};
    std::string primary;
    for (char c : code) {
        if (c == '-' || c == '_') break;
        // The cast to unsigned char is required, because std::tolower has undefined behaviour for
        // negative values other than EOF.
        primary.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    for (int i = 0; i < static_cast<int>(std::size(kCodes)); ++i)
        if (primary == kCodes[i]) return i;
    return static_cast<int>(std::size(kCodes));
}

GameLanguage StringManager::getSystemLanguage() const {
    const std::string code = systemLanguage_ ? systemLanguage_() : std::string("en");
    return languageOfEngineNumber(engineNumberOfCode(code));
}

void StringManager::setLanguage(GameLanguage language) {
    if (!isLanguage(static_cast<int>(language))) {
        QV_LOGW("language %d is no language of the game; ignored", static_cast<int>(language));
        return;
    }
    if (language == current_) return;
    // Must be set before the reload, because getLanguageFilePath builds its name from current_;
    // Chinese, for example, gives "data/data_ch.json".
    current_ = language;
    engine::UserSettings::getInstance().setInt(KEY_LANGUAGE, static_cast<int>(language));
    if (reloader_) {
        reloader_();
    } else {
        loadConfigDocumentFile(getLanguageFilePath());
    }
    // Comes after the reload, so the cover scene is built with the new texts. Without a hook the
    // language has still changed and been stored; only the restart is left out.
    if (restart_) {
        restart_();
    } else {
        QV_LOGW("language changed, but no scene manager is registered to show the cover scene again");
    }
}

std::string StringManager::getLanguageName(GameLanguage language) const {
    const int value = static_cast<int>(language);
    // Unlike infoOf, this does not fall back to English for an unknown value.
    return isLanguage(value) ? kLanguages[value].name : "";
}

std::string StringManager::getLanguageFilePath() const {
    return std::string("data/data_") + infoOf(current_).code + ".json";
}

std::string StringManager::getCurrentLanguagePath() const { return infoOf(current_).code; }

// With count 1, "a#b#" and the value "5" give "a5b#". Because each search begins at the start
// again, a value that contains the pattern is itself searched: "#" with the value "##" and count 2
// becomes "###". A count of 0 or less returns the text unchanged.
std::string StringManager::replace(std::string text, std::string value, std::string pattern, int count) {
    if (pattern.empty()) return text;
    for (int i = 0; i < count; ++i) {
        const std::size_t at = text.find(pattern);
        if (at == std::string::npos) break;
        text.replace(at, pattern.size(), value);
    }
    return text;
}

// Each plain lookup: its name, its table and the text getter of the table's rows.
#define QV_TEXT_LOOKUPS(LOOKUP)                                      \
    LOOKUP(getString, TTextConfig, getText)                          \
    LOOKUP(getMissionName, TMissionConfig, getTypeName)              \
    LOOKUP(getItemName, TItemConfig, getName)                        \
    LOOKUP(getItemDesc, TItemConfig, getDes)                         \
    LOOKUP(getSkillName, TSkillActiveConfig, getName)                \
    LOOKUP(getWeaponName, TWeaponConfig, getName)                    \
    LOOKUP(getWeaponDesc, TWeaponConfig, getDes)                     \
    LOOKUP(getHonorName, TPlayerRankConfig, getName)                 \
    LOOKUP(getTutorialDesc, TTutorialConfig, getText)                \
    LOOKUP(getNPCName, TNpcConfig, getName)                          \
    LOOKUP(getVipDetail, TVipConfig, getDes)                         \
    LOOKUP(getAccessoryName, TAccessoryConfig, getName)              \
    LOOKUP(getCubeName, TCubeConfig, getName)                        \
    LOOKUP(getCubeDesc, TCubeConfig, getDes)                         \
    LOOKUP(getAchievementName, TAchievementConfig, getName)          \
    LOOKUP(getShopPackName, TShopGiftpackConfig, getName)            \
    LOOKUP(getCombatName, TCombatConfig, getName)                    \
    LOOKUP(getCombatDesc, TCombatConfig, getDes)                     \
    LOOKUP(getCupName, TCupConfig, getName)                          \
    LOOKUP(getEventName, TEventConfig, getName)                      \
    LOOKUP(getMailName, TMailConfig, getTitle)                       \
    LOOKUP(getMailContent, TMailConfig, getDes)                      \
    LOOKUP(getMailFrom, TMailConfig, getFrom)                        \
    LOOKUP(getWeeklyMissionName, TEventWeeklyMissionConfig, getName) \
    LOOKUP(getWeeklyMissionDesc, TEventWeeklyMissionConfig, getDes)  \
    LOOKUP(getSkinName, TSkinConfig, getText)

// Expands one list entry into a member function. The table needs a nested Item type whose getter
// is const, takes no arguments and returns std::string, or textOf does not accept it. A new lookup
// needs an entry in the list and a declaration in the class.
#define QV_DEFINE_TEXT_LOOKUP(name, Table, getter) \
    std::string StringManager::name(int id) const { return textOf<Table>(id, &Table::Item::getter); }
QV_TEXT_LOOKUPS(QV_DEFINE_TEXT_LOOKUP)
#undef QV_DEFINE_TEXT_LOOKUP

std::string StringManager::getSkillDesc(int id, int value) const {
    // An unknown id gives an empty text, in which replace finds no "#", so the result is empty
    // too; a description without "#" comes back unchanged.
    const std::string text = textOf<TSkillActiveConfig>(id, &TSkillActiveConfigItem::getDes);
    return replace(text, MStringUtils::toString(value), "#", 1);
}

std::string StringManager::getAchievementDes(int id, int value) const {
    const std::string text = textOf<TAchievementConfig>(id, &TAchievementConfigItem::getDes);
    return replace(text, MStringUtils::toString(value), "#", 1);
}
