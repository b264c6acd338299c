// The desktop/headless host: checks its directories, sets up files, audio and the Director, then
// runs the game (or with --demo the toolkit showcase) on a real clock, or with --fixed-step by
// 1/60 s a frame as fast as it goes.

#include "HostOptions.h"
#include "OnlineStart.h"
#include "ShowcaseApplication.h"
#include "StartDocument.h"
#include "StartupPhases.h"
#include "WritableDirectoryLock.h"

#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/ApplicationLanguage.h"
#include "engine/core/ApplicationRunner.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/io/FileUtils.h"
#include "engine/render/OffscreenView.h"
#include "tools/cli/CommandLine.h"

#include "app/AppDelegate.h"
#include "device/HostJavaVm.h"
#include "device/JvmDevice.h"
#include "playthrough/PlayThrough.h"
#include "ui/PopupMgr.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {
// The JVM device, or with --no-jvm none: then the platform calls fail as on a phone without them.
// The VM starts on a thread of its own while the GL context is made; the platform calls wait for it.
// A run given a document plays the returning player's segments.
host::playthrough::Player playerOf(const host::HostOptions& options) {
    return options.documentFile.empty() ? host::playthrough::Player::New : host::playthrough::Player::Returning;
}

bool startDevice(const host::HostOptions& options) {
    if (!options.jvm) {
        std::printf("qv_host: no Java VM (--no-jvm): the store, videos and rating answer as a phone without them\n");
        return true;
    }
    const auto answer = JvmDevice::storeAnswerNamed(options.storeAnswer);
    if (!answer) {
        std::fprintf(stderr, "qv_host: the JVM device did not start\n");
        return false;
    }
    JvmDevice::startInBackground(
        [] {
            std::string error;
            JavaVM* vm = createHostJavaVm(QV_HOST_STANDIN_CLASSPATH, &error);
            if (vm == nullptr) std::fprintf(stderr, "qv_host: %s; --no-jvm runs without the device\n", error.c_str());
            return vm;
        },
        *answer);
    std::printf("qv_host: JVM device: the Java stand-ins answer the platform calls; the store answers %s\n",
                options.storeAnswer.c_str());
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    host::StartupPhases phases;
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
        std::printf("the play-through's segments, in play order, with their pictures:\n%s",
                    host::playthrough::describeSegments(host::playthrough::Player::New).c_str());
        std::printf("with --document, the returning player's segments:\n%s",
                    host::playthrough::describeSegments(host::playthrough::Player::Returning).c_str());
        return 0;
    }
    if (options->version) {
        std::printf("qv_host %s\n", cli::version());
        return 0;
    }

    // Every directory and file is checked before anything is made or changed, so that a refused run
    // leaves the file system as it was.
    engine::FileUtils& files = engine::FileUtils::getInstance();
    std::vector<std::string> problems;
    const auto noProblem = [&problems] {
        return std::all_of(problems.begin(), problems.end(), [](const std::string& p) { return p.empty(); });
    };
    problems.push_back(host::packageDirectoryProblem(options->packageDir));
    if (!options->packageDir.empty()) files.setPackageDirectory(options->packageDir);
    if (!options->writableDir.empty()) problems.push_back(host::writableDirectoryProblem(options->writableDir));
    if (!options->screenshot.empty()) problems.push_back(host::screenshotFileProblem(options->screenshot));
    if (!options->playDir.empty())
        problems.push_back(host::writableDirectoryProblem(options->playDir, "picture directory"));
    // The document is read and checked once, with the other problems; its text is copied later.
    std::string documentText;
    if (!options->documentFile.empty())
        problems.push_back(host::readDocumentFile(options->documentFile, &documentText));
    // The writable directory given is made now; the engine makes its own when first asked for it.
    if (noProblem()) {
        if (!options->writableDir.empty()) {
            problems.push_back(host::makeDirectory(options->writableDir));
            // A relative writable directory is made absolute against the current directory here.
            if (problems.back().empty()) files.setWritablePath(options->writableDir);
        } else {
            problems.push_back(host::writableDirectoryProblem(files.getWritablePath()));
        }
    }
    // A new writable directory holds no save: these refuse only a folder that was there before.
    if (noProblem()) {
        if (!options->documentFile.empty()) {
            problems.push_back(host::documentTargetProblem());
        } else if (!options->playDir.empty()) {
            // The segments play a new player's first visit; a played folder would show another game.
            if (const std::vector<std::string> saved = host::savedDocumentFiles(); !saved.empty()) {
                problems.push_back("the play-through needs a new player's folder: " + saved.front() +
                                   " is a player's save (give an empty --writable, or --document for a "
                                   "returning player)");
            }
        }
    }
    bool refused = false;
    for (const std::string& problem : problems) {
        if (problem.empty()) continue;
        std::fprintf(stderr, "qv_host: %s\n", problem.c_str());
        refused = true;
    }
    if (refused) return 2;
    // One host per writable directory, for the process's whole life.
    host::WritableDirectoryLock writableLock;
    if (const std::string busy = writableLock.acquire(files.getWritablePath()); !busy.empty()) {
        std::fprintf(stderr, "qv_host: %s\n", busy.c_str());
        return 2;
    }
    if (!options->playDir.empty()) {
        if (const std::string problem = host::makeDirectory(options->playDir, "picture directory"); !problem.empty()) {
            std::fprintf(stderr, "qv_host: %s\n", problem.c_str());
            return 2;
        }
    }
    if (!options->documentFile.empty()) {
        if (const std::string problem = host::installDocument(documentText); !problem.empty()) {
            std::fprintf(stderr, "qv_host: %s\n", problem.c_str());
            return 2;
        }
        std::printf("qv_host: the player's document %s copied into the writable directory\n",
                    options->documentFile.c_str());
    }
    if (!options->language.empty()) engine::setDeviceLanguageCode(options->language);
    std::printf("qv_host: package %s, writable %s\n",
                files.getPackageDirectory().empty() ? "./" : files.getPackageDirectory().c_str(),
                files.getWritablePath().c_str());
    phases.end("setup");
    // Errors logged while the game runs, on any thread; the play-through counts them.
    static std::atomic<long> errorsLogged{0};
    engine::setLogSink([](engine::LogLevel level, const std::string& message) {
        static const char* const marks[] = {"D", "I", "W", "E", "-"};
        if (level == engine::LogLevel::Error) ++errorsLogged;
        std::fprintf(stderr, "[%s] %s\n", marks[static_cast<int>(level)], message.c_str());
    });
    if (!options->demo && !startDevice(*options)) return 1;
    std::unique_ptr<engine::OffscreenView> view;
    if (!options->screenshot.empty() || !options->playDir.empty() || options->phases || options->layoutReport) {
        view = engine::OffscreenView::create(options->windowWidth, options->windowHeight);
        if (!view) {
            std::fprintf(stderr, "qv_host: no off-screen OpenGL ES context; cannot take the screenshot\n");
            return 1;
        }
        std::printf("qv_host: headless, drawing off-screen with OpenGL ES, audio recorded, not played\n");
    } else {
        std::printf("qv_host: headless (no window, no drawing), audio recorded, not played\n");
    }
    phases.end("gl_context");

    std::unique_ptr<engine::Application> application;
    const bool demo = options->demo;
    std::unique_ptr<host::playthrough::ScriptRunner> playThrough;
    if (!demo) {
        application = std::make_unique<AppDelegate>();
        host::useServer(options->server);
        if (!options->playDir.empty()) {
            playThrough = host::playthrough::makePlayThrough(
                options->playDir, [&view](const std::string& path) { return view && view->saveFrame(path); },
                playerOf(*options), !options->layoutReport);
        }
    } else {
        std::printf("qv_host: demo asked for; running the toolkit showcase\n");
        host::ShowcaseSettings settings;
        settings.page = options->page;
        // Without a frame count the showcase ends itself once every page has shown.
        settings.lifetimeSeconds =
            options->frames < 0 ? host::ShowcaseApplication::kPageSeconds * host::ShowcaseApplication::kPageCount + 0.5f
                                : -1.0f;
        application = std::make_unique<host::ShowcaseApplication>(settings);
    }
    phases.end("device");

    // With a fixed step the clock stands still within a frame and moves on by 1/60 s between
    // frames, in place of the wait.
    double steppedSeconds = 0.0;
    engine::ApplicationRunner runner = options->fixedStep ? engine::ApplicationRunner(
                                                                *application, [&] { return steppedSeconds; },
                                                                [&](double) { steppedSeconds += 1.0 / 60.0; })
                                                          : engine::ApplicationRunner(*application);
    if (view) runner.setFrameEnd([&view] { view->context().endFrame(); });
    if (!runner.launch(
            engine::Size(static_cast<float>(options->windowWidth), static_cast<float>(options->windowHeight)))) {
        std::fprintf(stderr, "qv_host: the application did not launch\n");
        return 1;
    }
    if (playThrough) playThrough->start();
    // The game's loading chain does its own online start; the showcase has the host's.
    if (demo) host::startOnline(options->server);
    phases.end("launch");
    const auto started = std::chrono::steady_clock::now();
    long frames = 0;
    if (options->phases) {
        // The first frame alone, drawn to the end, then the rest.
        frames = runner.run(1);
        view->context().finish();
        phases.end("first_frame");
        std::printf("%s", phases.report().c_str());
    }
    if (options->frames != frames) frames += runner.run(options->frames < 0 ? -1 : options->frames - frames);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double framesPerSecond =
        options->fixedStep ? (seconds > 0 ? frames / seconds : 0.0) : runner.framesPerSecond();
    std::printf("qv_host: %ld frames%s, %.1f frames/s%s\n", frames, options->fixedStep ? " of 1/60 s" : "",
                framesPerSecond, engine::Director::getInstance()->hasEnded() ? ", the application ended" : "");
    struct rusage usage {};
    if (::getrusage(RUSAGE_SELF, &usage) == 0) std::printf("qv_host: peak memory %ld MiB\n", usage.ru_maxrss / 1024);

    // Without the play-through, what the last frame shows is checked on request.
    if (options->layoutReport && !playThrough)
        host::playthrough::printLayoutCheck("last frame", host::playthrough::layoutProblemsNow());

    int status = 0;
    if (playThrough) {
        if (!playThrough->isFinished()) {
            std::fprintf(stderr, "qv_host: the play-through did not finish in %ld frames\n", frames);
            status = 1;
        } else if (!playThrough->succeeded()) {
            std::fprintf(stderr, "qv_host: the play-through failed: %s\n", playThrough->failure().c_str());
            status = 1;
        } else {
            std::printf("qv_host: play-through done, %zu pictures, %ld errors logged\n", playThrough->pictures().size(),
                        errorsLogged.load());
            if (errorsLogged != 0) status = 1;
        }
        std::printf("qv_host: the play-through's segments and their pictures:\n%s",
                    host::playthrough::describeSegments(playerOf(*options)).c_str());
        playThrough.reset();
    }
    if (view && !options->screenshot.empty()) {
        if (view->saveFrame(options->screenshot)) {
            std::printf("qv_host: wrote the last frame to %s\n", options->screenshot.c_str());
        } else {
            std::fprintf(stderr, "qv_host: could not write %s\n", options->screenshot.c_str());
            status = 1;
        }
    }

    if (options->jvm && !demo && !JvmDevice::awaitStart()) {
        std::fprintf(stderr, "qv_host: the JVM device did not start\n");
        status = 1;
    }
    if (JvmDevice::running()) {
        std::string calls;
        int count = 0;
        for (const auto& [call, times] : JvmDevice::takeAnsweredCalls()) {
            calls += (calls.empty() ? "" : ", ") + call + " x" + std::to_string(times);
            count += times;
        }
        std::printf("qv_host: JVM device: %d platform calls answered by the Java stand-ins%s%s\n", count,
                    calls.empty() ? "" : ": ", calls.c_str());
        JvmDevice::stop();
    }
    // Popups still open go with their scene, while what they hold is still there.
    if (!demo) PopupMgr::getInstance()->clear();
    engine::Director::destroyInstance();
    view.reset();
    application.reset();
    engine::EventDispatcher::getInstance().removeAllListeners();
    engine::AudioEngine::current().end();
    return status;
}
