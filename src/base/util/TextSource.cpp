/*
 * Passes language and text queries to replaceable callbacks, with defaults until they are set.
 */
#include "base/util/TextSource.h"

namespace {

TextSource::LanguageProvider& languageProvider() {
    // Created on first use, so a provider can be installed even during static initialisation.
    static TextSource::LanguageProvider provider;
    return provider;
}

TextSource::TextProvider& textProvider() {
    static TextSource::TextProvider provider;
    return provider;
}

}  // namespace

void TextSource::setLanguageProvider(LanguageProvider provider) { languageProvider() = std::move(provider); }

void TextSource::setTextProvider(TextProvider provider) { textProvider() = std::move(provider); }

// An empty std::function would throw when called, hence the check.
int TextSource::getCurrentLanguage() { return languageProvider() ? languageProvider()() : 0; }

std::string TextSource::getString(int id) { return textProvider() ? textProvider()(id) : std::string(); }
