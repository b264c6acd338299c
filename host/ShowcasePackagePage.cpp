// The generated package page of the showcase.

#include <cstdio>
#include <string>
#include <vector>

#include "PictureGrid.h"
#include "ShowcasePages.h"
#include "SyntheticDrag.h"
#include "base/LabelEx.h"
#include "base/SkeletonAnimationExt.h"
#include "base/SpineDataCache.h"
#include "base/SpinesConst.h"
#include "base/TexturesConst.h"
#include "engine/base/Log.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/InstantActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/Sprite.h"

namespace host {
namespace {

using engine::Vec2;

// There are 32 items and 8 portraits, 40 in all. In four columns they make ten rows, whose cells
// of 137.5 add up to 1375, well over the view's height of 530, so the drag has something to
// scroll.
std::vector<std::string> gridPictures() {
    const char* const icons[] = {
        TexturesConst::ITEM_100,     TexturesConst::ITEM_101,     TexturesConst::ITEM_102,
        TexturesConst::ITEM_103,     TexturesConst::ITEM_1001,    TexturesConst::ITEM_1002,
        TexturesConst::ITEM_1003,    TexturesConst::ITEM_1010,    TexturesConst::ITEM_1020,
        TexturesConst::ITEM_1101,    TexturesConst::ITEM_1102,    TexturesConst::ITEM_1103,
        TexturesConst::ITEM_1110,    TexturesConst::ITEM_1120,    TexturesConst::ITEM_1201,
        TexturesConst::ITEM_1202,    TexturesConst::ITEM_1203,    TexturesConst::ITEM_1220,
        TexturesConst::ITEM_1221,    TexturesConst::ITEM_1222,    TexturesConst::ITEM_1223,
        TexturesConst::ITEM_1230,    TexturesConst::ITEM_1301,    TexturesConst::ITEM_1302,
        TexturesConst::ITEM_2000,    TexturesConst::ITEM_2001,    TexturesConst::ITEM_2002,
        TexturesConst::ITEM_2003,    TexturesConst::ITEM_2004,    TexturesConst::ITEM_2020,
        TexturesConst::ITEM_2021,    TexturesConst::ITEM_2022,    TexturesConst::HEAD_ICON_01,
        TexturesConst::HEAD_ICON_02, TexturesConst::HEAD_ICON_03, TexturesConst::HEAD_ICON_04,
        TexturesConst::HEAD_ICON_05, TexturesConst::HEAD_ICON_06, TexturesConst::HEAD_ICON_07,
        TexturesConst::HEAD_ICON_08,
    };
    return std::vector<std::string>(std::begin(icons), std::end(icons));
}

void addGrid(ShowcasePage* page, ShowcaseCounters& counters) {
    page->addPanel("Table view in grid mode, dragged by a synthetic finger", Vec2(20, 20), Vec2(640, 600));
    const engine::Size view(600, 530);
    // The view sits inside the panel: from x 40 to 640 within 20 to 660, and from y 35 to 565
    // within 20 to 620, which leaves the top for the panel's title.
    PictureGrid* grid = PictureGrid::create(page, gridPictures(), view, 4);
    if (!grid) {
        QV_LOGE("showcase: the picture grid was not made");
        return;
    }
    grid->setPosition(40, 35);
    page->addChild(grid);
    // Up over the grid (the content follows the finger and shows later rows), and back later.
    SyntheticDrag* finger = SyntheticDrag::create(Vec2(340, 120), Vec2(340, 480), 0.3f, 0.7f, 1.2f);
    page->addChild(finger);
    // The callback keeps a reference to counters, which must therefore live as long as the grid.
    // It copies the farthest distance, so the reported number does not fall when the grid is
    // dragged back.
    grid->schedule([grid, &counters](float) { counters.gridScrolled = grid->farthestScroll(); }, "report");
}

// A monster of the package walking to and fro, and a caption with its animation's time.
void addWalker(ShowcasePage* page, const char* const* spine, const char* animation, Vec2 from, float distance,
               float seconds) {
    SpineData* data = SpineDataCache::getInstance()->addSpineData(spine[1], 1.0f);
    SkeletonAnimationExt* monster = SkeletonAnimationExt::create(data);
    if (!monster) return;  // logged by the node
    // A missing animation is logged but does not stop the set-up: the monster is still added and
    // moves along its path.
    if (!monster->setAnimationExt(0, animation, true)) {
        QV_LOGE("showcase: %s has no animation %s", spine[1], animation);
    }
    monster->setPosition(from);
    page->addChild(monster, 1);
    // Reverses the sign of the horizontal scale, which mirrors the monster and keeps its size.
    // Each round turns it twice, so it starts the next one facing as it did at first.
    auto turn = [monster] { monster->setScaleX(-monster->getScaleX()); };
    // The two moves cancel out, so the path does not drift over many rounds. With a distance of
    // 180 and 2 seconds, the monster goes from x 760 to 940 and is back after 4 seconds.
    monster->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(seconds, Vec2(distance, 0)), engine::CallFunc::create(turn),
         engine::MoveBy::create(seconds, Vec2(-distance, 0)), engine::CallFunc::create(turn)})));
    // Centred under the path, not under the monster: from x 760 with a distance of 180 it stands
    // at 850, and 22 below the path. It stays there while the monster walks.
    LabelEx* caption = page->addCaption("", Vec2(from.x + distance / 2.0f, from.y - 22.0f), 20);
    if (!caption) return;
    caption->schedule(
        [monster, caption](float) {
            engine::TrackEntry* entry = monster->getCurrent(0);
            // With no animation on track 0 the caption keeps its last text, which is empty at
            // first.
            if (!entry) return;
            char text[96];
            // A long animation name is cut to fit: snprintf writes at most 95 characters and the
            // closing zero.
            std::snprintf(text, sizeof text, "%s at %.2f s", entry->getAnimationName().c_str(),
                          static_cast<double>(entry->getAnimationTime()));
            caption->setString(text);
        },
        "time");
}

void addSkeletons(ShowcasePage* page) {
    page->addPanel("Skeletons through SkeletonAnimationExt", Vec2(680, 330), Vec2(580, 290));
    // The two paths are kept apart: this one covers x 760 to 940, the next 1010 to 1150, both
    // within the panel's 680 to 1260.
    addWalker(page, SpinesConst::POLICE, "walk", Vec2(760, 400), 180.0f, 2.0f);
    addWalker(page, SpinesConst::DOG, "walk", Vec2(1010, 400), 140.0f, 1.6f);
}

void addPictures(ShowcasePage* page) {
    page->addPanel("Generated single pictures", Vec2(680, 20), Vec2(580, 290));
    struct Picture {
        const char* path;
        Vec2 at;
        float scale;
        const char* caption;
    };
    // The pictures stand in two rows, at y 215 and y 85. The scales differ because the sources
    // differ in size: large backgrounds are shrunk and small icons enlarged.
    const Picture pictures[] = {
        {TexturesConst::HOME_BG_1_0, Vec2(800, 215), 0.13f, "home background"},
        {TexturesConst::EQUIP_BG, Vec2(1010, 215), 0.15f, "equipment background"},
        {TexturesConst::CUP_ICON, Vec2(1180, 215), 1.3f, "cup"},
        {TexturesConst::WEAPON_SHOW_110, Vec2(770, 85), 0.3f, "weapon"},
        {TexturesConst::HEAD_ICON_01, Vec2(900, 85), 0.7f, "portrait"},
        {TexturesConst::STAR_GOLD, Vec2(1010, 85), 1.6f, "star"},
        {TexturesConst::COIN, Vec2(1100, 85), 1.2f, "coin"},
        {TexturesConst::CRYSTAL, Vec2(1190, 85), 1.2f, "crystal"},
    };
    for (const Picture& p : pictures) {
        engine::Sprite* sprite = page->addPicture(p.path, p.at, p.scale);
        // A picture that could not be made is left out together with its caption, and the rest
        // still appear.
        if (!sprite) continue;
        // Half the drawn height plus a gap of 14, measured from the picture's centre: a picture
        // 100 high at scale 0.7 gives 35 + 14 = 49, so in the lower row its caption is at y 36.
        const float below = sprite->getContentSize().height * p.scale / 2.0f + 14.0f;
        page->addCaption(p.caption, Vec2(p.at.x, p.at.y - below), 18);
    }
}

}  // namespace

// The counters are used after this returns, by the grid's scheduled report, so the caller must
// keep them alive as long as the page.
ShowcasePage* createPackagePage(ShowcaseCounters& counters) {
    ShowcasePage* page = ShowcasePage::create();
    addGrid(page, counters);
    addSkeletons(page);
    addPictures(page);
    return page;
}

}  // namespace host
