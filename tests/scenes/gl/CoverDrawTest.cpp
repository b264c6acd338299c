// The cover drawn for real on the off-screen context (1280 x 720, one design unit per pixel) with
// the message box about the save open over it.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/GameDocument.h"
#include "engine/io/FaultInjectingFileSystem.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Image.h"
#include "managers/StringManager.h"
#include "scenes/CoverCache.h"
#include "scenes/CoverScene.h"
#include "tests/scenes/SceneTestKit.h"
#include "tests/support/LayoutExpect.h"
#include "tests/support/ScreenPixels.h"
#include "ui/GameMessageBox.h"
#include "ui/PopupMgr.h"

namespace scenes_test {
namespace {

using Notice = GameDocument::Notice;

class CoverDrawTest : public SceneTest {
protected:
    void SetUp() override {
        context = test_support::offscreenContext();
        if (context == nullptr) {
            const char* allow = std::getenv("QV_SKIP_GL");
            if (allow != nullptr && std::string(allow) == "1") GTEST_SKIP() << "no GL context";
            FAIL() << "no off-screen GL context";
        }
        SceneTest::SetUp();
        test_support::linkGameShaders();
        StringManager::getInstance()->init();
        renderer = test_support::drawIntoContext(*context);
        CoverScene::setLoadFinishedSource([] { return true; });
        builder = createGameScene;
    }
    void TearDown() override {
        StringManager::getInstance()->setLanguage(GameLanguage::English);
        CoverScene::setLoadFinishedSource(nullptr);
        CoverCache::getInstance()->removeFromParent(false);
        CoverCache::getInstance()->releaseCache();
        SceneTest::TearDown();
    }

    // Leaves the document with the notices to tell: a load notice from damaged files, and a save
    // that fails after a save that worked.
    void prepare(const std::vector<Notice>& notices) {
        GameDocument& doc = *GameDocument::getInstance();
        ASSERT_TRUE(doc.save());
        const std::string saved = test_support::readRaw(writable / "doc");
        std::filesystem::remove(writable / "doc.tmp");
        std::filesystem::remove(writable / "doc.bak");
        for (Notice notice : notices) {
            if (notice == Notice::CannotSave) continue;
            test_support::writeRaw(writable / "doc", saved.substr(0, saved.size() / 2));
            if (notice == Notice::LoadedTemporary) test_support::writeRaw(writable / "doc.tmp", saved);
            if (notice == Notice::LoadedBackup) test_support::writeRaw(writable / "doc.bak", saved);
            doc.load();
        }
        for (Notice notice : notices) {
            if (notice != Notice::CannotSave) continue;
            engine::FaultInjectingFileSystem faults;
            faults.failAlways(engine::FileOp::Write, 28 /* ENOSPC */);
            engine::ScopedFileSystem use(faults);
            ASSERT_FALSE(doc.save());
        }
    }

    engine::GLContext* context = nullptr;
    engine::GLRenderer* renderer = nullptr;
};

class CoverNoticeDrawTest : public CoverDrawTest, public ::testing::WithParamInterface<int> {};

// Each notice alone, and a damaged save on a full disk (two at once), in every language: the box
// holds its text, clear of its title, its close button and its OK.
TEST_P(CoverNoticeDrawTest, TheSaveNoticesAreLaidOutAsAPlayerReadsThem) {
    struct Case {
        const char* name;
        std::vector<Notice> notices;
    };
    const Case cases[] = {
        {"temporary", {Notice::LoadedTemporary}},
        {"backup", {Notice::LoadedBackup}},
        {"damaged", {Notice::NewAfterDamage}},
        {"cannot_save", {Notice::CannotSave}},
        {"temporary_cannot_save", {Notice::LoadedTemporary, Notice::CannotSave}},
        {"backup_cannot_save", {Notice::LoadedBackup, Notice::CannotSave}},
        {"damaged_cannot_save", {Notice::NewAfterDamage, Notice::CannotSave}},
    };
    const char* const codes[] = {"en", "ko", "fr", "de", "ch", "ja", "ru"};
    const int language = GetParam();
    // A new language shows the cover again.
    StringManager::getInstance()->setLanguage(static_cast<GameLanguage>(language));
    go(SceneManager::HOME);
    go(SceneManager::COVER);
    auto* cover = dynamic_cast<CoverScene*>(director()->getRunningScene());
    ASSERT_NE(cover, nullptr);
    for (int i = 0; i < 700 && CoverCache::getInstance()->getPercent() < 100.0f; ++i) frames(1);
    frames(90);
    ASSERT_TRUE(cover->isReady());
    for (const Case& c : cases) {
        const std::string picture = std::string("cover_notice_") + c.name + "_" + codes[language];
        SCOPED_TRACE(picture);
        prepare(c.notices);
        cover->showSaveNotices();
        auto* box = dynamic_cast<GameMessageBox*>(PopupMgr::getInstance()->getTopPopup());
        ASSERT_NE(box, nullptr);
        // The box is in after its 0.2 s entry.
        frames(20);
        director()->mainLoop(0);
        std::ofstream(std::string(QV_BINARY_DIR) + "/" + picture + ".png", std::ios::binary)
            << renderer->readFrame().encodePNG();
        test_support::expectCleanLayout(picture);
        box->onOK();
        frames(20);
        ASSERT_EQ(PopupMgr::getInstance()->getTopPopup(), nullptr);
    }
}

// One language a test, so that the languages run side by side.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, CoverNoticeDrawTest, ::testing::Range(0, StringManager::LANGUAGE_COUNT));

}  // namespace
}  // namespace scenes_test
