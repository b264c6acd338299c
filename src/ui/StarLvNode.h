#pragma once
// A star level shown with five stars. Above five, each level lifts one more star (from the first)
// by one colour tier: empty, copper, silver, gold, crystal, rainbow; level 25 and above show five
// rainbow stars. Each lit star carries a sweeping light.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Node.h"

class BrightenSprite;
class SweepLight;

class StarLvNode : public engine::Node {
public:
    enum Aligment { ALIGN_ROW = 0, ALIGN_COLUMN = 1 };
    // 0 five-pointed stars, any other value four-pointed ones.
    enum Style { STYLE_FIVE = 0, STYLE_FOUR = 1 };
    enum Tier { EMPTY = 0, COPPER, SILVER, GOLD, CRYSTAL, RAINBOW };
    static constexpr int STARS = 5;

    // Auto-released, or null.
    static StarLvNode* create(Aligment aligment, Style style);
    StarLvNode(Aligment aligment, Style style) : aligment_(aligment), style_(style) {}
    ~StarLvNode() override;

    bool init() override;
    void loadData(int level);
    // Rebuilds the stars when either setting changes; they show tier 0 until the next loadData.
    void loadSetting(Aligment aligment, Style style);
    // Flashes the star that the latest star-up filled and returns it.
    BrightenSprite* startLatestBright();

    // The tier star i shows at a level, 0 to 5.
    static int tierOf(int level, int star);
    // The star that the latest star-up of a level filled.
    static int latestStar(int level);
    // The picture of a tier in a style.
    static const char* tierPath(int style, int tier);

    BrightenSprite* getStar(int index) const { return stars_[index]; }
    SweepLight* getLight(int index) const { return lights_[index]; }
    int getLevel() const { return level_; }
    // The tier each star shows now.
    int getShownTier(int index) const { return shownTiers_[index]; }

private:
    bool buildStars(bool rebuild);
    void layout();

    std::array<BrightenSprite*, STARS> stars_{};
    std::array<SweepLight*, STARS> lights_{};
    Aligment aligment_;
    Style style_;
    std::vector<std::string> paths_;
    int level_ = 0;
    std::array<int, STARS> shownTiers_{};
};
