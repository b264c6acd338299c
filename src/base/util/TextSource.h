#pragma once
// The current game language and the texts by id, as the label factories read them. The text
// manager sits in a higher layer and registers both providers at start; until then the language
// is 0 (English) and every text id gives the empty text.

#include <functional>
#include <string>

class TextSource {
public:
    using LanguageProvider = std::function<int()>;
    using TextProvider = std::function<std::string(int)>;

    // An empty provider goes back to the default.
    static void setLanguageProvider(LanguageProvider provider);
    static void setTextProvider(TextProvider provider);

    // 0 English, 1 Korean, 2 French, 3 German, 4 Chinese, 5 Japanese, 6 Russian.
    static int getCurrentLanguage();
    // The text of the id in the current language; "" when there is none.
    static std::string getString(int id);
};
