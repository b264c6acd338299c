/*
 * Plays three-colour animations on a sprite and reads the pixel at its centre to learn which frame
 * is showing. Each call to frame() moves time on by the seconds given and returns the picture, so
 * the times within a test add up. The expected colour follows from that running total divided by
 * the delay of 0.1 s per frame.
 */
#include "engine/render/Animation.h"

#include <gtest/gtest.h>

#include "RenderTestFixture.h"
#include "engine/render/Sprite.h"

namespace engine {
namespace {

class AnimationTest : public test_support::RenderTest {
protected:
    Animation* threeColours() {
        Animation* a = Animation::create();
        const test_support::RGBA colours[3] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
        for (int i = 0; i < 3; ++i) {
            std::string name = "frame";
            name += std::to_string(i);  // built in steps: GCC 12 misreads the one-expression form at -O3
            name += ".png";
            EXPECT_TRUE(a->addSpriteFrameWithFile(test_support::solidPicture(name, 10, 10, colours[i])));
        }
        a->setDelayPerUnit(0.1f);
        return a;
    }
    // The starting picture is white, a colour none of the frames has, so a restored original can
    // be told from a frame. Centred on (50, 50), the 10 x 10 sprite covers the pixel that the
    // tests read.
    Sprite* target() {
        Sprite* s = Sprite::create(test_support::solidPicture("start.png", 10, 10, {255, 255, 255, 255}));
        s->setPosition(50, 50);
        scene->addChild(s);
        return s;
    }
};

TEST_F(AnimationTest, AnimateShowsEachFrameForItsDelay) {
    Animation* a = threeColours();
    EXPECT_FLOAT_EQ(a->getDuration(), 0.3f);
    AnimationCache::getInstance().addAnimation(a, "colours");
    EXPECT_EQ(AnimationCache::getInstance().getAnimation("colours"), a);
    Sprite* s = target();
    Animate* animate = Animate::create(AnimationCache::getInstance().getAnimation("colours"));
    ASSERT_TRUE(animate);
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.3f);
    s->runAction(animate);
    // The totals run 0.05, 0.15, 0.25 and 0.45 s. The first three fall in the middle of a frame,
    // away from the moments of change, and the last lies past the 0.3 s duration.
    EXPECT_EQ(at(frame(0.05f), 50, 50), 0xFF0000FFu);
    EXPECT_EQ(at(frame(0.1f), 50, 50), 0x00FF00FFu);
    EXPECT_EQ(at(frame(0.1f), 50, 50), 0x0000FFFFu);
    EXPECT_EQ(at(frame(0.2f), 50, 50), 0x0000FFFFu);  // the last frame stays
    // The cache is a single shared instance, so it is emptied to keep this entry from reaching
    // other tests.
    AnimationCache::getInstance().removeAll();
    EXPECT_EQ(Animate::create(nullptr), nullptr);
}

TEST_F(AnimationTest, LoopsReverseAndRestoreTheOriginalFrame) {
    Animation* a = threeColours();
    a->setLoops(2);
    a->setRestoreOriginalFrame(true);
    Sprite* s = target();
    Animate* animate = Animate::create(a);
    // Three frames of 0.1 s, played twice.
    EXPECT_FLOAT_EQ(animate->getDuration(), 0.6f);
    s->runAction(animate);
    // The totals are 0.25 s, in the third frame; 0.35 s, which is 0.05 s into the second pass; and
    // 0.75 s, beyond the end at 0.6 s.
    EXPECT_EQ(at(frame(0.25f), 50, 50), 0x0000FFFFu);
    EXPECT_EQ(at(frame(0.1f), 50, 50), 0xFF0000FFu);  // the second pass begins again
    EXPECT_EQ(at(frame(0.4f), 50, 50), 0xFFFFFFFFu);  // done: the original picture is back

    Animate* backwards = Animate::create(threeColours())->reverse();
    ASSERT_TRUE(backwards);
    s->runAction(backwards);
    // Played backwards, the last colour, blue, comes first.
    EXPECT_EQ(at(frame(0.05f), 50, 50), 0x0000FFFFu);
}

}  // namespace
}  // namespace engine
