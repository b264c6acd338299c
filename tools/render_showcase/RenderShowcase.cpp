// Draws a showcase scene off-screen and writes it as PNG: sprites with blend functions, a
// nine-slice, TrueType and bitmap-font labels, a clipped node, a progress timer and particles.
// usage: qv_render_showcase OUTPUT.png

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/DrawNode.h"
#include "engine/render/FontFreeType.h"
#include "engine/render/Image.h"
#include "engine/render/Label.h"
#include "engine/render/LayerColor.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "tests/support/TempDir.h"
#include "tools/cli/CommandLine.h"

using namespace engine;

namespace {

// Used for the TrueType labels and also as the source of the glyphs in writeBitmapFont.
constexpr const char* kFont = "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf";

// Builds a w by h picture by asking f for each pixel, passing x, y, w and h. The colour is packed
// as 0xRRGGBBAA and unpacked into four bytes in that order: 0x3A7BD5FF becomes 3A, 7B, D5, FF. Row
// 0 comes first in the data.
Image picture(int w, int h, uint32_t (*f)(int, int, int, int)) {
    std::vector<uint8_t> data(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            uint32_t c = f(x, y, w, h);
            uint8_t* p = &data[(static_cast<size_t>(y) * w + x) * 4];
            p[0] = c >> 24, p[1] = (c >> 16) & 255, p[2] = (c >> 8) & 255, p[3] = c & 255;
        }
    }
    return Image(w, h, std::move(data));
}

// A bitmap font made from a TrueType face: one page of glyphs and its .fnt description.
std::string writeBitmapFont(const std::string& dir) {
    // Every failure in this function returns an empty path, which main takes as the sign to leave
    // the bitmap label out.
    auto font = FontFreeType::createFromFile(kFont, 28);
    if (!font) return {};
    const int pageSize = 256;
    // The page starts fully transparent, so the gaps between the glyphs stay invisible.
    std::vector<uint8_t> page(pageSize * pageSize * 4, 0);
    std::string chars;
    // The pen starts at 1 to keep a free pixel along the left and top edges. `row` is the height
    // of the tallest glyph in the current row, and `count` the number of glyphs really placed.
    int penX = 1, penY = 1, row = 0, count = 0;
    // Covers the printable ASCII characters, 32 to 126. A character without a glyph gets neither
    // space on the page nor a line in the description.
    for (char32_t c = 32; c < 127; ++c) {
        auto g = font->renderGlyph(c);
        if (!g) continue;
        // Starts a new row when the glyph and its one-pixel gap no longer fit. With penX at 240
        // and a width of 16 the sum is 257, over 256, so the pen goes back to 1 and down by the
        // tallest glyph of the finished row plus one.
        if (penX + g->width + 1 > pageSize) penX = 1, penY += row + 1, row = 0;
        for (int y = 0; y < g->height; ++y) {
            for (int x = 0; x < g->width; ++x) {
                uint8_t a = g->alpha[static_cast<size_t>(y) * g->width + x];
                uint8_t* p = &page[(static_cast<size_t>(penY + y) * pageSize + penX + x) * 4];
                // A gold gradient from top to bottom.
                p[0] = 255, p[1] = static_cast<uint8_t>(230 - y * 4), p[2] = static_cast<uint8_t>(90 - y * 2), p[3] = a;
            }
        }
        // Turns the glyph's height above the baseline into a distance down from the top of the
        // line: with an ascender of 25 and a top of 20 the glyph starts 5 pixels down.
        int yOffset = static_cast<int>(font->ascender()) - g->top;
        chars += "char id=" + std::to_string(c) + " x=" + std::to_string(penX) + " y=" + std::to_string(penY) +
                 " width=" + std::to_string(g->width) + " height=" + std::to_string(g->height) +
                 " xoffset=" + std::to_string(g->left) + " yoffset=" + std::to_string(yOffset) +
                 " xadvance=" + std::to_string(static_cast<int>(g->advance)) + " page=0 chnl=15\n";
        penX += g->width + 1;
        row = std::max(row, g->height);
        ++count;
    }
    // `dir` is joined to the file names without a separator, so it has to end in one. The
    // description names the page by its bare file name, which is why both files go into the same
    // directory.
    Image(pageSize, pageSize, page).savePNG(dir + "gold.png");
    // The header comes before the glyph lines, and its count is the number of lines collected in
    // `chars`, not the size of the character range.
    std::string fnt =
        "info face=\"gold\" size=28\ncommon lineHeight=" + std::to_string(static_cast<int>(font->lineHeight())) +
        " base=" + std::to_string(static_cast<int>(font->ascender())) +
        " scaleW=256 scaleH=256 pages=1\npage id=0 file=\"gold.png\"\nchars count=" + std::to_string(count) + "\n" +
        chars;
    FILE* f = std::fopen((dir + "gold.fnt").c_str(), "wb");
    if (!f) return {};
    std::fwrite(fnt.data(), 1, fnt.size(), f);
    std::fclose(f);
    return dir + "gold.fnt";
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_render_showcase";
    const std::string usage =
        "usage: qv_render_showcase OUTPUT.png\n"
        "  draws the engine's showcase scene off-screen and writes the frame as PNG\n";
    const std::vector<std::string> args = cli::arguments(argc, argv);
    if (std::optional<int> status = cli::answerHelpOrVersion(args, name, usage)) return *status;
    if (args.size() != 1 || cli::isOption(args[0])) {
        return cli::usageError(name, args.empty() ? "no output file given" : "bad arguments", usage);
    }
    const std::string& output = args[0];
    // The directory object is a local of main, so it outlives every use of the font files that are
    // written into it.
    const test_support::TempDir scratchDir;
    const std::string& scratch = scratchDir.path();
    if (scratch.empty()) {
        std::fprintf(stderr, "qv_render_showcase: no scratch directory\n");
        return 1;
    }

    // The view brings the OpenGL ES context, so it is created before the textures and nodes and
    // given up after them.
    auto view = OffscreenView::create(640, 360);
    if (!view) {
        std::fprintf(stderr, "qv_render_showcase: no off-screen OpenGL ES context\n");
        return 1;
    }
    Director* director = Director::getInstance();
    director->setWindowSize(Size(640, 360));
    // Window, design and view sizes are all 640 by 360, so one unit in the positions below is one
    // pixel of the picture.
    director->setDesignResolutionSize(640, 360, ResolutionPolicy::NoBorder);
    view->renderer().setClearColor(0.08f, 0.09f, 0.14f, 1);

    TextureCache& textures = TextureCache::getInstance();
    textures.addImage(picture(48, 48,
                              [](int x, int y, int w, int h) -> uint32_t {
                                  // The added half pixel measures from pixel centres: in a width
                                  // of 48, dx runs from -23.5 to 23.5, so the glow is symmetric.
                                  // Dividing by the half width makes d reach 1 at the rim.
                                  float dx = x - w / 2.0f + 0.5f, dy = y - h / 2.0f + 0.5f;
                                  float d = std::sqrt(dx * dx + dy * dy) / (w / 2.0f);
                                  // The corners lie beyond the rim. Without this return, 1 - d
                                  // would be negative there and the cast to a byte would have no
                                  // defined result.
                                  if (d > 1) return 0;
                                  auto v = static_cast<uint8_t>(255 * (1 - d));
                                  // The colour is plain white and only the alpha fades towards the
                                  // rim, so the tint set on a sprite or particle decides the
                                  // visible colour.
                                  return 0xFFFFFF00u | v;
                              }),
                      "glow");
    textures.addImage(picture(40, 40,
                              [](int x, int y, int, int) -> uint32_t {
                                  // The border is 8 pixels wide on each side of the 40-pixel
                                  // picture and has to match the centre rectangle given to the
                                  // nine-slice below.
                                  bool border = x < 8 || y < 8 || x >= 32 || y >= 32;
                                  return border ? 0x3A7BD5FFu : 0x1B2A49E0u;
                              }),
                      "panel");
    textures.addImage(picture(64, 64,
                              [](int x, int y, int, int) -> uint32_t {
                                  // Integer division gives the number of the 8-pixel square, and
                                  // the parity of the sum alternates the colours: (0, 0) gives 0
                                  // and red, (8, 0) gives 1 and near white.
                                  bool check = ((x / 8) + (y / 8)) % 2 == 0;
                                  return check ? 0xE94560FFu : 0xF5F5F5FFu;
                              }),
                      "checker");
    textures.addImage(picture(200, 20,
                              [](int x, int, int, int) -> uint32_t {
                                  // Red rises with x from 80 to 80 + 199 / 2 = 179, so it stays
                                  // within its byte and cannot spill into another channel.
                                  return (uint32_t(80 + x / 2) << 24) | (uint32_t(200) << 16) | (uint32_t(120) << 8) |
                                         255u;
                              }),
                      "bar");

    Scene* scene = Scene::create();

    LayerColor* band = LayerColor::create(Color4B(30, 40, 70, 255), 640, 70);
    scene->addChild(band);

    // The centre rectangle starts at 8 and spans 24 of the 40 pixels, leaving 8 on each side. The
    // border therefore keeps its width while the centre is stretched to fill 260 by 150.
    Scale9Sprite* panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::createWithTexture(textures.getTextureForKey("panel"), Rect(0, 0, 40, 40)), Rect(8, 8, 24, 24));
    panel->setPreferredSize(Size(260, 150));
    panel->setPosition(150, 250);
    scene->addChild(panel);

    Label* title = Label::createWithTTF("Quorvanti renderer", kFont, 26);
    title->enableOutline(Color4B(0, 0, 0, 255), 2);
    title->setPosition(150, 300);
    scene->addChild(title);

    Label* wrapped = Label::createWithSystemFont("Wrapped system-font text, centred in a box of 220 units.", "Arial",
                                                 16, Size(220, 0), TextHAlignment::Center);
    wrapped->enableShadow(Color4B(0, 0, 0, 200), Size(2, -2));
    wrapped->setPosition(150, 240);
    scene->addChild(wrapped);

    Label* colours = Label::createWithTTF("Letters", kFont, 24);
    const Color3B tints[] = {{255, 80, 80},  {255, 180, 60},  {250, 240, 90}, {90, 230, 110},
                             {80, 200, 255}, {150, 120, 255}, {240, 120, 220}};
    // "Letters" has seven characters, one for each tint. The test skips a letter for which the
    // label gives no sprite.
    for (int i = 0; i < 7; ++i) {
        if (Sprite* letter = colours->getLetter(i)) letter->setColor(tints[i]);
    }
    colours->setPosition(150, 195);
    scene->addChild(colours);

    std::string fnt = writeBitmapFont(scratch);
    // Without a description file, or when the label cannot be made, only this label is missing and
    // the rest of the scene is still drawn.
    if (Label* gold = fnt.empty() ? nullptr : Label::createWithBMFont(fnt, "Bitmap font 1234")) {
        gold->setPosition(470, 320);
        scene->addChild(gold);
    }

    // A checker picture clipped by a disc.
    DrawNode* disc = DrawNode::create();
    // The disc has a radius of 50, while the checker below is 64 * 2 = 128 wide. Its half side of
    // 64 exceeds the radius, so the picture fills the disc at any rotation.
    disc->drawDot(Vec2(0, 0), 50, Color4F(1, 1, 1, 1));
    ClippingNode* clip = ClippingNode::create(disc);
    clip->setPosition(400, 200);
    Sprite* checker = Sprite::createWithTexture(textures.getTextureForKey("checker"));
    checker->setScale(2);
    checker->setRotation(20);
    clip->addChild(checker);
    scene->addChild(clip);

    // Glows with additive blending, and shapes.
    for (int i = 0; i < 5; ++i) {
        Sprite* glow = Sprite::createWithTexture(textures.getTextureForKey("glow"));
        glow->setBlendFunc(BlendFunc::additive());
        glow->setColor(tints[i]);
        glow->setScale(1.5f);
        // The glows zigzag between x 520 and 550 and climb 20 units at a time. Each is 48 * 1.5 =
        // 72 wide, so neighbours overlap and their light adds up.
        glow->setPosition(520 + (i % 2) * 30, 150 + i * 20);
        scene->addChild(glow);
    }
    DrawNode* shapes = DrawNode::create(2);
    Vec2 star[10];
    for (int i = 0; i < 10; ++i) {
        // Even points lie on the outer radius 32 and odd ones on the inner radius 14, 36 degrees
        // apart, starting straight up. Point 0 is therefore at (580, 92).
        float r = i % 2 ? 14.0f : 32.0f, a = 3.14159265f / 2 + i * 3.14159265f / 5;
        star[i] = Vec2(580 + r * std::cos(a), 60 + r * std::sin(a));
    }
    Vec2 fan[11];
    fan[0] = Vec2(580, 60);
    for (int i = 0; i < 10; ++i) fan[i + 1] = star[i];
    shapes->drawSolidPoly(fan, 11, Color4F(1, 0.8f, 0.2f, 1));
    Vec2 box[4] = {Vec2(470, 30), Vec2(530, 30), Vec2(530, 90), Vec2(470, 90)};
    shapes->drawPolygon(box, 4, Color4F(0.2f, 0.6f, 0.9f, 0.6f), 2, Color4F(1, 1, 1, 1));
    shapes->drawSegment(Vec2(300, 40), Vec2(440, 80), 5, Color4F(0.9f, 0.3f, 0.4f, 1));
    scene->addChild(shapes);

    // Progress timers.
    Sprite* barPicture = Sprite::createWithTexture(textures.getTextureForKey("bar"));
    ProgressTimer* bar = ProgressTimer::create(barPicture);
    bar->setType(ProgressTimer::Type::Bar);
    // With the midpoint at the left end and a change rate along x only, the bar is filled from the
    // left at full height: 70 percent shows 140 of its 200 pixels.
    bar->setMidpoint(Vec2(0, 0));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(70);
    bar->setPosition(150, 110);
    scene->addChild(bar);
    // No type is set here, unlike for the bar, so this timer keeps its default type.
    ProgressTimer* radial = ProgressTimer::create(Sprite::createWithTexture(textures.getTextureForKey("checker")));
    radial->setPercentage(65);
    radial->setPosition(150, 40);
    radial->setScale(0.8f);
    scene->addChild(radial);

    // Particles rising from the band.
    ParticleConfig fire;
    // Fits the other two values: 100 particles a second living 1.2 seconds on average make about
    // 120 alive at once. Raising the rate or the life alone would run into this cap.
    fire.maxParticles = 120;
    fire.life = 1.2f;
    fire.lifeVar = 0.4f;
    fire.emissionRate = 100;
    fire.angle = 90;
    fire.angleVar = 20;
    fire.speed = 60;
    fire.speedVar = 20;
    fire.sourceVarX = 20;
    fire.startSize = 22;
    fire.endSize = 4;
    fire.startColor = {1, 0.6f, 0.2f, 0.9f};
    // The end alpha of 0 lets a particle fade out while it shrinks from 22 to 4, instead of
    // vanishing suddenly.
    fire.endColor = {1, 0.1f, 0.1f, 0};
    fire.blend = BlendFunc::additive();
    ParticleSystem* particles = ParticleSystem::createWithConfig(fire, textures.getTextureForKey("glow"));
    particles->setPosition(310, 100);
    scene->addChild(particles);

    director->runWithScene(scene);
    // Runs 1.5 seconds in fixed steps, longer than the average particle life, so the picture shows
    // particles of all ages and does not depend on the speed of the machine.
    for (int i = 0; i < 90; ++i) director->mainLoop(1.0f / 60);
    bool ok = view->saveFrame(output);
    std::printf("qv_render_showcase: %s %s (%d draw calls)\n", ok ? "wrote" : "could not write", output.c_str(),
                view->renderer().stats().drawCalls);
    // The frame is saved and the draw calls are read before this point, as both need the view. The
    // director and the pooled objects go first and the view last, so that whatever they release
    // still finds its context.
    Director::destroyInstance();
    AutoreleasePool::instance().drain();
    view.reset();
    return ok ? 0 : 1;
}
