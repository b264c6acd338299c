// The desktop/headless host: sets up files, audio and the Director, then runs the game (or,
// while the game is not built, the toolkit showcase) on a real clock.

#include "HostOptions.h"
#include "OnlineStart.h"
#include "ShowcaseApplication.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/ApplicationLanguage.h"
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/OffscreenView.h"

#ifdef QV_HOST_HAS_GAME
#include "app/AppDelegate.h"
#endif

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);  // keeps our lines in order with the log on stderr
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = host::parseHostOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "qv_host: %s\n%s", error.c_str(), host::hostUsage());
        return 2;
    }
    if (options->help) {
        std::printf("%s", host::hostUsage());
        return 0;
    }

    engine::FileUtils& files = engine::FileUtils::getInstance();
    if (!options->packageDir.empty()) {
        if (!files.isDirectoryExist(options->packageDir)) {
            std::fprintf(stderr, "qv_host: the package directory %s does not exist\n", options->packageDir.c_str());
            return 2;
        }
        files.setPackageDirectory(options->packageDir);
    }
    if (!options->writableDir.empty()) files.setWritablePath(options->writableDir);
    if (!options->language.empty()) engine::setDeviceLanguageCode(options->language);
    std::printf("qv_host: package %s, writable %s\n",
                files.getPackageDirectory().empty() ? "./" : files.getPackageDirectory().c_str(),
                files.getWritablePath().c_str());
    std::unique_ptr<engine::OffscreenView> view;
    if (!options->screenshot.empty()) {
        view = engine::OffscreenView::create(options->windowWidth, options->windowHeight);
        if (!view) {
            std::fprintf(stderr, "qv_host: no off-screen OpenGL ES context; cannot take the screenshot\n");
            return 1;
        }
        std::printf("qv_host: headless, drawing off-screen with OpenGL ES, audio recorded, not played\n");
    } else {
        std::printf("qv_host: headless (no window, no drawing), audio recorded, not played\n");
    }

    std::unique_ptr<engine::Application> application;
    bool demo = true;
#ifdef QV_HOST_HAS_GAME
    if (!options->demo) {
        application = std::make_unique<AppDelegate>();
        demo = false;
    }
#endif
    if (demo) {
        std::printf("qv_host: %s; running the toolkit showcase\n",
                    options->demo ? "demo asked for" : "the game is not built yet");
        host::ShowcaseSettings settings;
        settings.page = options->page;
        // Without a frame count the showcase ends itself once every page has shown.
        settings.lifetimeSeconds =
            options->frames < 0 ? host::ShowcaseApplication::kPageSeconds * host::ShowcaseApplication::kPageCount + 0.5f
                                : -1.0f;
        application = std::make_unique<host::ShowcaseApplication>(settings);
    }

    engine::ApplicationRunner runner(*application);
    if (!runner.launch(
            engine::Size(static_cast<float>(options->windowWidth), static_cast<float>(options->windowHeight)))) {
        std::fprintf(stderr, "qv_host: the application did not launch\n");
        return 1;
    }
    host::startOnline(options->server);
    const long frames = runner.run(options->frames);
    std::printf("qv_host: %ld frames, %.1f frames/s%s\n", frames, runner.framesPerSecond(),
                engine::Director::getInstance()->hasEnded() ? ", the application ended" : "");

    int status = 0;
    if (view) {
        if (view->saveFrame(options->screenshot)) {
            std::printf("qv_host: wrote the last frame to %s\n", options->screenshot.c_str());
        } else {
            std::fprintf(stderr, "qv_host: could not write %s\n", options->screenshot.c_str());
            status = 1;
        }
    }

    engine::Director::destroyInstance();
    view.reset();
    application.reset();
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::AudioEngine::current().end();
    return status;
}
