#pragma once
// The game's language and its texts: turns text ids and config ids into texts of the current
// language, read from the language text tables.

#include <functional>
#include <string>

// The seven languages, with the codes of their language documents.
enum class GameLanguage : int {
    English = 0,
    Korean = 1,
    French = 2,
    German = 3,
    Chinese = 4,
    Japanese = 5,
    Russian = 6
};

class StringManager {
public:
    // Stored setting of the chosen language (an int; absent means none chosen).
    static constexpr const char* KEY_LANGUAGE = "game_language";
    static constexpr int LANGUAGE_COUNT = 7;

    // Hooks that higher layers register. The reloader loads the current language document into the
    // tables (by default the package file getLanguageFilePath()); the restart shows the cover scene.
    using Hook = std::function<void()>;
    // The device's language as a code such as "en", "fr" or "zh-Hant"; "en" until the platform sets one.
    using SystemLanguageProvider = std::function<std::string()>;

    static StringManager* getInstance();

    StringManager(const StringManager&) = delete;
    StringManager& operator=(const StringManager&) = delete;

    // Settles the current language: the stored setting, else the system language.
    void init();
    // The system language as a game language (languages the game lacks give English).
    GameLanguage getSystemLanguage() const;
    // Makes the language current, stores it, reloads the texts and restarts at the cover scene;
    // nothing when it is the current language (or no language of the game).
    void setLanguage(GameLanguage language);
    GameLanguage getCurrentLanguage() const { return current_; }
    int getSize() const { return LANGUAGE_COUNT; }
    // The language's own name; "" for a value that is no language.
    std::string getLanguageName(GameLanguage language) const;
    // "data/data_" + the current language's code + ".json".
    std::string getLanguageFilePath() const;
    // The current language's code.
    std::string getCurrentLanguagePath() const;

    void setLanguageReloader(Hook reloader) { reloader_ = std::move(reloader); }
    void setCoverSceneRestart(Hook restart) { restart_ = std::move(restart); }
    void setSystemLanguageProvider(SystemLanguageProvider provider) { systemLanguage_ = std::move(provider); }

    // Lookups by id: the text of the first row whose config id equals the id; "" when none.
    std::string getString(int id) const;
    std::string getMissionName(int id) const;
    std::string getItemName(int id) const;
    std::string getItemDesc(int id) const;
    std::string getSkillName(int id) const;
    // The description with its first "#" replaced by the value.
    std::string getSkillDesc(int id, int value) const;
    std::string getWeaponName(int id) const;
    std::string getWeaponDesc(int id) const;
    std::string getHonorName(int id) const;
    std::string getTutorialDesc(int id) const;
    std::string getNPCName(int id) const;
    std::string getVipDetail(int id) const;
    std::string getAccessoryName(int id) const;
    std::string getCubeName(int id) const;
    std::string getCubeDesc(int id) const;
    std::string getAchievementName(int id) const;
    // The description with its first "#" replaced by the value.
    std::string getAchievementDes(int id, int value) const;
    std::string getShopPackName(int id) const;
    std::string getCombatName(int id) const;
    std::string getCombatDesc(int id) const;
    std::string getCupName(int id) const;
    std::string getEventName(int id) const;
    std::string getMailName(int id) const;
    std::string getMailContent(int id) const;
    std::string getMailFrom(int id) const;
    std::string getWeeklyMissionName(int id) const;
    std::string getWeeklyMissionDesc(int id) const;
    std::string getSkinName(int id) const;

    // Replaces the first occurrence of the pattern by the value, at most `count` times, each search
    // starting again at the beginning. An empty pattern changes nothing.
    static std::string replace(std::string text, std::string value, std::string pattern, int count);

    // The language of an engine language number (0 English, 1 Chinese, 2 French, 3 Italian,
    // 4 German, 5 Spanish, 6 Dutch, 7 Russian, 8 Korean, 9 Japanese); English for any other.
    static GameLanguage languageOfEngineNumber(int number);
    // The engine language number of a language code ("zh-Hant" and "zh_TW" are Chinese); 10 when unknown.
    static int engineNumberOfCode(const std::string& code);

private:
    StringManager() = default;

    GameLanguage current_ = GameLanguage::English;
    Hook reloader_;
    Hook restart_;
    SystemLanguageProvider systemLanguage_;
};
