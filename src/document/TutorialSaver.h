#pragma once
// Tutorial groups already shown and head icons already viewed.

#include <map>

#include "document/BaseSaver.h"

class TutorialSaver : public BaseSaver {
public:
    static const char* const NAME;
    static const char* const KEY_ITEMS;
    static const char* const KEY_HEAD_ICON;

    TutorialSaver();

    void parse(const engine::JsonNode& node) override;
    void dump(engine::JsonNode& parent) const override;

    // Stored flags; an id never marked reads false and is not added.
    bool isTutorial(int groupId) const;
    void tutorial(int groupId);
    bool isHeadiconViewed(int iconId) const;
    void headiconViewd(int iconId);

private:
    std::map<int, bool> groups_;
    std::map<int, bool> headIcons_;
};
