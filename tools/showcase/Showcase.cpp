// Draws the game's widgets off-screen and writes the frame as PNG: buttons in their normal,
// pressed and disabled looks, labels in every font style (and in three other languages), colour
// marks, a tab bar, a number label while it counts and a sprite while it flashes.
// usage: qv_showcase OUTPUT.png

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "base/BrightenSprite.h"
#include "base/HighlightButton.h"
#include "base/LabelEx.h"
#include "base/LabelManager.h"
#include "base/NumberLabel.h"
#include "base/ShaderProgramManager.h"
#include "base/SweepLight.h"
#include "base/TabCtrl.h"
#include "base/TexturesConst.h"
#include "base/UIHelper.h"
#include "base/util/TextSource.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/io/FileUtils.h"
#include "engine/render/LayerColor.h"
#include "engine/render/OffscreenView.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/render/Sprite.h"
#include "tools/cli/CommandLine.h"

using engine::Color3B;
using engine::Vec2;

namespace {

// The positions in this program are written for this canvas, which also serves as window and
// design size, so one unit is one pixel.
constexpr int kWidth = 640;
constexpr int kHeight = 400;

// Accepts null and then does nothing, so callers can pass on the result of a create call without
// testing it.
void place(engine::Node* parent, engine::Node* node, float x, float y) {
    if (!node) return;
    node->setPosition(x, y);
    parent->addChild(node);
}

LabelEx* caption(const std::string& text) {
    LabelEx* label = LabelManager::createLabel(text, 4, 14, 0xA0A8B8, false);
    // Anchors the text at its left edge and vertical middle, so captions given the same x line up
    // whatever their length. A null label is handed on for place() to skip.
    if (label) label->setAnchorPoint(Vec2(0, 0.5f));
    return label;
}

void addButtons(engine::Scene* scene) {
    place(scene, caption("Buttons: normal, pressed, disabled"), 20, 380);
    for (int i = 0; i < 3; ++i) {
        HighlightButton* button = HighlightButton::createWithScale9(TexturesConst::COMMON_GRADIENT_BTN, 276, 66, 40, 20,
                                                                    40, 20, engine::Size(170, 54), nullptr);
        if (!button) continue;
        button->setText("PLAY", 0, 28, 0xFFFFFF, Vec2());
        // The looks are set by direct calls, since no touch ever arrives here: button 0 stays
        // normal, 1 is pressed and 2 disabled.
        if (i == 1) button->selected();
        if (i == 2) button->setEnabled(false);
        // The centres are 110, 310 and 510. With a width of 170 this leaves 30 units between the
        // buttons.
        place(scene, button, 110.0f + 200.0f * i, 340);
    }
}

void addLabels(engine::Scene* scene) {
    place(scene, caption("Font styles 0 to 4, then French, Chinese, Korean"), 20, 295);
    const char* texts[] = {"AGENCYB", "TITLE", "GOLDEN", "RED", "Rounded"};
    // Both arrays are indexed by the font style, so a further style needs an entry in each of them
    // as well as a higher loop bound.
    const int sizes[] = {26, 36, 36, 36, 22};
    float x = 20;
    for (int style = 0; style < 5; ++style) {
        LabelEx* label = LabelManager::createLabel(texts[style], style, sizes[style], 0xFFFFFF, false);
        if (!label) continue;
        label->setAnchorPoint(Vec2(0, 0.5f));
        place(scene, label, x, 265);
        // The next label starts 18 units after the measured width of this one. A label that could
        // not be made is skipped without moving x, so it leaves no gap.
        x += label->getBoundingBox().size.width + 18;
    }
    struct Foreign {
        int language;
        const char* text;
        float x;
    };
    // Each entry pairs a language number with a text in that language: 2 with French, 4 with
    // Chinese and 1 with Korean.
    for (const Foreign& f :
         {Foreign{2, "Titre en français", 20}, Foreign{4, "开始游戏", 260}, Foreign{1, "게임 시작", 430}}) {
        // The provider has to be in place while the label is created. The lambda captures the
        // number by value and so does not depend on the loop variable.
        TextSource::setLanguageProvider([language = f.language] { return language; });
        LabelEx* label = LabelManager::createLabel(f.text, 1, 34, 0xFFFFFF, false);
        // Taken back before the null test, so that the `continue` cannot leave a foreign language
        // set for the labels that follow.
        TextSource::setLanguageProvider(nullptr);
        if (!label) continue;
        label->setAnchorPoint(Vec2(0, 0.5f));
        place(scene, label, f.x, 230);
    }
    // The last argument is true here and false for the other labels, because this text carries
    // colour marks such as [y:150%].
    LabelEx* marked =
        LabelManager::createLabel("Deals [y:150%] damage to [r:bosses] and [g:heals] the wall", 0, 24, 0xFFFFFF, true);
    if (marked) marked->setAnchorPoint(Vec2(0, 0.5f));
    place(scene, marked, 20, 195);
}

void addTabs(engine::Scene* scene) {
    place(scene, caption("Tab bar (tab 2 selected)"), 20, 160);
    TabCtrl* tabs = TabCtrl::create();
    tabs->setContentSize(engine::Size(360, 50));
    tabs->setSelectedScale(1.1f);
    const char* names[] = {"Shop", "Gifts", "Exchange"};
    for (const char* name : names) {
        // Each tab needs two separate backgrounds, one for each state, made from the same picture
        // and told apart by the tint and the text colour.
        engine::Scale9Sprite* off = UIHelper::createScale9Sprite(TexturesConst::COMBOBOX_LIST_BG, 64, 36, 20, 8, 20, 8);
        engine::Scale9Sprite* on = UIHelper::createScale9Sprite(TexturesConst::COMBOBOX_LIST_BG, 64, 36, 20, 8, 20, 8);
        // Leaving here means the bar is never added to the scene: only the caption appears, not a
        // bar with some tabs missing.
        if (!off || !on) return;
        off->setPreferredSize(engine::Size(110, 44));
        on->setPreferredSize(engine::Size(110, 44));
        on->setColor(Color3B(255, 200, 90));
        // The name is created once per look because a node can have only one parent. Centring uses
        // the content size of the look, so the preferred size is set before this loop.
        for (engine::Node* look : {static_cast<engine::Node*>(off), static_cast<engine::Node*>(on)}) {
            LabelEx* label = LabelManager::createLabel(name, 0, 22, look == on ? 0xFFF5A6 : 0xB0B0B0, false);
            if (!label) continue;
            look->addChild(label);
            label->setPosition(look->getContentSize().width / 2, look->getContentSize().height / 2);
        }
        tabs->addTab(off, on, nullptr, nullptr);
    }
    tabs->layoutH(0, 6);
    // Tabs are counted from 0, so index 1 is the second tab, the one that the caption calls tab 2.
    tabs->selected(1, false);
    place(scene, tabs, 20, 100);
}

}  // namespace

int main(int argc, char** argv) {
    const char* const name = "qv_showcase";
    const std::string usage =
        "usage: qv_showcase OUTPUT.png\n"
        "  draws the game's widgets off-screen from the generated package and writes the frame as PNG\n";
    const std::vector<std::string> args = cli::arguments(argc, argv);
    if (std::optional<int> status = cli::answerHelpOrVersion(args, name, usage)) return *status;
    if (args.size() != 1 || cli::isOption(args[0])) {
        return cli::usageError(name, args.empty() ? "no output file given" : "bad arguments", usage);
    }
    const std::string& output = args[0];
    // Set before anything is loaded, as the widgets take their pictures from this directory. The
    // path is a macro supplied by the build.
    engine::FileUtils::getInstance().setPackageDirectory(QV_PACKAGE_DIR);
    std::unique_ptr<engine::OffscreenView> view = engine::OffscreenView::create(kWidth, kHeight);
    if (!view) {
        std::fprintf(stderr, "qv_showcase: no off-screen GL context\n");
        return 1;
    }
    engine::Director* director = engine::Director::getInstance();
    director->setWindowSize(engine::Size(kWidth, kHeight));
    director->setDesignResolutionSize(kWidth, kHeight, engine::ResolutionPolicy::ShowAll);
    // The shaders need the GL context, so they are prepared after the view exists and before the
    // first widget is made.
    ShaderProgramManager::getInstance()->initShader();
    ShaderProgramManager::getInstance()->link();

    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);
    // A frame of length zero runs while the scene is still empty, so no animation time has passed
    // when the widgets are added.
    director->mainLoop(0);
    engine::LayerColor* background = engine::LayerColor::create(engine::Color4B(28, 32, 44, 255));
    // The order of -1 puts the background behind the widgets, although it is added before them.
    if (background) scene->addChild(background, -1);

    addButtons(scene);
    addLabels(scene);
    addTabs(scene);

    place(scene, caption("Number label counting to 12345"), 420, 160);
    NumberLabel* number = LabelManager::createNumberLabel(0, 40, 0xFFE066, "%d", 0);
    if (number) {
        number->setAnchorPoint(Vec2(0, 0.5f));
        place(scene, number, 440, 120);
        // The first call settles the starting value and the second gives the target, so the saved
        // frame catches the label on its way.
        number->setNumber(0);
        number->setNumber(12345);
    }

    place(scene, caption("A flashing sprite and a plain one"), 420, 70);
    BrightenSprite* item = BrightenSprite::create(TexturesConst::ITEM_2001);
    if (item) {
        item->setScale(0.5f);
        place(scene, item, 470, 30);
    }
    engine::Sprite* plain = engine::Sprite::create(TexturesConst::ITEM_2001);
    if (plain) {
        plain->setScale(0.5f);
        place(scene, plain, 560, 30);
    }

    // A few frames: the number counts, then the flash starts and is caught half-way.
    for (int i = 0; i < 3; ++i) director->mainLoop(1.0f / 60);
    // The flash starts only now, so it is 0.1 seconds old in the picture, while the number has
    // been counting for 3/60 + 0.1 = 0.15 seconds.
    if (item) item->startShine(3.0f, 1.0f, 0.3f);
    director->mainLoop(0.1f);

    bool saved = view->saveFrame(output);
    // Runs on success and failure alike, with the result already kept in `saved`. The view is a
    // local of main and is destroyed on return, after the scene and the pooled objects are gone.
    engine::Director::destroyInstance();
    engine::AutoreleasePool::instance().drain();
    if (!saved) {
        std::fprintf(stderr, "qv_showcase: cannot write %s\n", output.c_str());
        return 1;
    }
    // Only the path goes to standard output and errors go to standard error, so a calling script
    // can read the path directly.
    std::printf("%s\n", output.c_str());
    return 0;
}
