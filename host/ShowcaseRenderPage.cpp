// The engine drawing page of the showcase.

#include <cmath>
#include <cstdio>
#include <vector>

#include "ShowcasePages.h"
#include "base/FontsConst.h"
#include "base/PlistsConst.h"
#include "base/ResourceManager.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "engine/base/Log.h"
#include "engine/core/CompositeActions.h"
#include "engine/core/TransformActions.h"
#include "engine/render/Animation.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"

namespace host {
namespace {

using engine::Vec2;

void addPopup(ShowcasePage* page) {
    page->addPanel("Nine-slice popup, TrueType and bitmap labels", Vec2(20, 330), Vec2(600, 290));
    // The game's popup background: 460 x 128 with insets 244, 75, 190, 25.
    engine::Scale9Sprite* popup =
        UIHelper::createScale9Sprite(TexturesConst::COMMON_POPUP_BG, 460, 128, 244, 75, 190, 25);
    // Without the background the three labels are left out too, and only the titled panel remains.
    if (!popup) {
        QV_LOGE("showcase: no popup background");
        return;
    }
    // Stretched to 560 x 130: the corners keep their size, the edges and the centre stretch.
    popup->setPreferredSize(engine::Size(560, 130));
    // The fixed columns take 244 + 190 = 434 of the width, so the middle one grows from 26 to 126.
    // The fixed rows take 75 + 25 = 100, so the middle one goes from 28 to 30.
    popup->setPosition(320, 505);
    page->addChild(popup);

    if (engine::Label* title = engine::Label::createWithBMFont(FontsConst::GOLDEN_TITLE, "Bitmap font 1234")) {
        title->setScale(0.7f);
        title->setPosition(320, 405);
        page->addChild(title, 2);
    }
    if (engine::Label* ttf = engine::Label::createWithTTF("TrueType, outlined", FontsConst::AGENCYB, 30)) {
        ttf->enableOutline(engine::Color4B(90, 30, 140, 255), 2);
        ttf->setPosition(175, 358);
        page->addChild(ttf, 2);
    }
    if (engine::Label* shadowed = engine::Label::createWithSystemFont("System font, shadowed", "Arial", 24)) {
        shadowed->enableShadow(engine::Color4B(0, 0, 0, 220), engine::Size(3, -3));
        shadowed->setColor(engine::Color3B(160, 230, 255));
        shadowed->setPosition(460, 358);
        page->addChild(shadowed, 2);
    }
}

void addSprites(ShowcasePage* page) {
    page->addPanel("Sprites: plain, turning, tinted, additive, pulsing", Vec2(20, 20), Vec2(600, 290));
    const char* const pictures[] = {TexturesConst::COIN,    TexturesConst::CRYSTAL,   TexturesConst::ENERGY,
                                    TexturesConst::BATTERY, TexturesConst::STAR_GOLD, TexturesConst::CUP_ICON};
    // The index picks both the picture and its effect, so reordering the array hands the effects
    // to other pictures. Entries 0 and 5 reach the default case and stay plain.
    for (int i = 0; i < 6; ++i) {
        engine::Sprite* sprite = page->addPicture(pictures[i], Vec2(75.0f + 98.0f * static_cast<float>(i), 190), 1.6f);
        if (!sprite) continue;
        switch (i) {
            case 1:
                sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0f, 360.0f)));
                break;
            case 2:
                sprite->setColor(engine::Color3B(120, 255, 140));
                break;
            case 3:
                sprite->setBlendFunc(engine::BlendFunc::additive());
                sprite->setOpacity(200);
                break;
            case 4:
                // ScaleTo aims at absolute scales, so the loop cannot drift: the first round
                // starts from 1.6, each later one from 1.4.
                sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    {engine::ScaleTo::create(0.5f, 2.2f), engine::ScaleTo::create(0.5f, 1.4f)})));
                break;
            default:
                break;
        }
    }
    // A row of the same picture, each one drawn a little more transparent and smaller.
    for (int i = 0; i < 8; ++i) {
        if (engine::Sprite* star =
                page->addPicture(TexturesConst::STAR_RAINBOW, Vec2(70.0f + 70.0f * static_cast<float>(i), 80),
                                 1.8f - 0.12f * static_cast<float>(i))) {
            // Runs from 255 for the first star to 255 - 196 = 59 for the eighth. The value must
            // stay within 0 to 255 for the cast: an eleventh star would give -25, which wraps to
            // 231, nearly opaque.
            star->setOpacity(static_cast<uint8_t>(255 - 28 * i));
        }
    }
}

void addSheetAnimation(ShowcasePage* page) {
    page->addPanel("Sprite-sheet animation", Vec2(640, 330), Vec2(300, 290));
    // The sheet has to be loaded before the loop below, which looks its frames up by name in the
    // shared cache. The page is the owner here as well.
    ResourceManager::getInstance()->loadPlist(page, PlistsConst::WALL_BEHIT[0], PlistsConst::WALL_BEHIT[1]);
    std::vector<engine::SpriteFrame*> frames;
    for (int i = 1; i <= 5; ++i) {
        char name[32];
        // The number is padded to three digits, giving wall_behit_001.png to wall_behit_005.png. A
        // missing frame is logged and skipped, which shortens the animation instead of stopping
        // it.
        std::snprintf(name, sizeof name, "wall_behit_%03d.png", i);
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name)) {
            frames.push_back(frame);
        } else {
            QV_LOGE("showcase: the sheet has no frame %s", name);
        }
    }
    if (frames.empty()) return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrame(frames.front());
    sprite->setPosition(790, 460);
    sprite->setScale(1.8f);
    page->addChild(sprite);
    engine::Animation* animation = engine::Animation::createWithSpriteFrames(frames, 0.25f);
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    page->addCaption("5 frames of one sheet, 4 a second", Vec2(790, 350), 20);
}

void addClipping(ShowcasePage* page) {
    page->addPanel("Clipping by a stencil", Vec2(960, 330), Vec2(300, 290));
    engine::DrawNode* star = engine::DrawNode::create();
    Vec2 fan[12];
    fan[0] = Vec2(0, 0);
    // Point 0 is the centre. The loop adds eleven rim points 36 degrees apart, starting straight
    // up, the even ones at radius 110 and the odd ones at 45. The point for i = 10 falls on the
    // one for i = 0 after a full turn and closes the star, hence 12 entries.
    for (int i = 0; i <= 10; ++i) {
        const float radius = i % 2 ? 45.0f : 110.0f;
        const float angle = 1.5707963f + static_cast<float>(i) * 0.6283185f;
        fan[i + 1] = Vec2(radius * std::cos(angle), radius * std::sin(angle));
    }
    star->drawSolidPoly(fan, 12, engine::Color4F(1, 1, 1, 1));
    engine::ClippingNode* clip = engine::ClippingNode::create(star);
    clip->setPosition(1110, 460);
    page->addChild(clip);
    // Coloured stripes turning under the star, and a picture sliding across it.
    engine::DrawNode* stripes = engine::DrawNode::create();
    const engine::Color4F colours[] = {{0.95f, 0.35f, 0.35f, 1}, {0.98f, 0.75f, 0.25f, 1}, {0.40f, 0.85f, 0.45f, 1},
                                       {0.30f, 0.65f, 0.95f, 1}, {0.65f, 0.45f, 0.95f, 1}, {0.95f, 0.45f, 0.80f, 1}};
    // Twelve stripes of 25 cover x from -150 to 150, a 300 x 300 square around the turning point.
    // Its sides stay 150 from the centre at every angle, more than the star's 110, so no gap shows
    // while it turns.
    for (int i = 0; i < 12; ++i) {
        const float x = -150.0f + 25.0f * static_cast<float>(i);
        stripes->drawSolidRect(Vec2(x, -150), Vec2(x + 25.0f, 150), colours[i % 6]);
    }
    stripes->runAction(engine::RepeatForever::create(engine::RotateBy::create(6.0f, 360.0f)));
    clip->addChild(stripes);
    // Requested directly and not through addPicture, which would add the sprite to the page,
    // outside the clip.
    engine::Sprite* picture = ResourceManager::getInstance()->createSprite(page, TexturesConst::CUP_ICON);
    if (!picture) {
        QV_LOGE("showcase: no picture %s", TexturesConst::CUP_ICON);
        return;
    }
    picture->setScale(1.5f);
    picture->setPosition(-90, 0);
    clip->addChild(picture, 1);
    // The two moves are relative and cancel out, so the picture goes from -90 to 90 and back every
    // 3 seconds without drifting.
    picture->runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::MoveBy::create(1.5f, Vec2(180, 0)), engine::MoveBy::create(1.5f, Vec2(-180, 0))})));
}

void addParticles(ShowcasePage* page) {
    page->addPanel("Particle systems from the package", Vec2(640, 20), Vec2(620, 290));
    struct Emitter {
        const char* plist;
        Vec2 at;
        float rotation;
        const char* caption;
    };
    const Emitter emitters[] = {
        {PlistsConst::CARD_PARTICLE_GOLDEN[0], Vec2(760, 150), 0.0f, "card sparkles"},
        {PlistsConst::P_RPG_FIRE[0], Vec2(900, 80), -90.0f, "rocket fire"},
        {PlistsConst::SHUANG[0], Vec2(1030, 150), 0.0f, "frost"},
        {PlistsConst::PARTICLE_SNOW1[0], Vec2(1170, 250), 0.0f, "snow"},
    };
    for (const Emitter& e : emitters) {
        engine::ParticleSystem* particles = engine::ParticleSystem::create(e.plist);
        if (!particles) continue;  // logged by the engine
        particles->setPosition(e.at);
        particles->setRotation(e.rotation);
        page->addChild(particles);
        page->addCaption(e.caption, Vec2(e.at.x, 45), 20);
        // Comparing pointers is enough, as e.plist was copied from this same array element. An
        // entry filled from another string with equal text need not match.
        if (e.plist == PlistsConst::P_RPG_FIRE[0]) {
            particles->setScale(2.5f);
        } else if (e.plist == PlistsConst::PARTICLE_SNOW1[0]) {
            // The screen-wide snow, narrowed to the panel and started part-way through its fall.
            engine::ParticleConfig& snow = particles->getConfig();
            snow.sourceX = 0.0f;
            snow.sourceY = 0.0f;
            // Flakes start up to 70 to either side of the emitter at x = 1170, so from 1100 to
            // 1240, short of the panel's edge at 1260. A life of 3 seconds at 20 a second keeps
            // about 60 of them alive.
            snow.sourceVarX = 70.0f;
            snow.life = 3.0f;
            snow.emissionRate = 20.0f;
        }
    }
}

}  // namespace

// The panels tile the page with gaps of 20: popup, sheet animation and clipping share the row from
// y = 330 to 620, sprites and particles the one from 20 to 310. A panel that grows must take the
// room from its neighbour.
ShowcasePage* createRenderPage() {
    ShowcasePage* page = ShowcasePage::create();
    addPopup(page);
    addSprites(page);
    addSheetAnimation(page);
    addClipping(page);
    addParticles(page);
    return page;
}

}  // namespace host
