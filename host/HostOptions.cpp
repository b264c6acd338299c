/*
 * Turns the command line into a HostOptions value and checks the paths it names. Parsing reads the
 * arguments once from left to right, then tests combinations of options; it never touches the file
 * system. The directory and file checks are separate functions that return an empty string for
 * success and a full message otherwise, and they use the non-throwing file system calls, so a
 * failure comes back as text. Checking a writable directory and making it are two steps, the check
 * first.
 */
#include "HostOptions.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/io/PackageMarker.h"

namespace host {
namespace {

// Reads a whole decimal number within lo to hi, both included. On failure out keeps its old value.
bool parseLong(const std::string& text, long lo, long hi, long& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    // strtol reports overflow only through errno and leaves errno alone on success, hence the
    // reset before it. The end pointer catches trailing text: "12a" stops at "a" and is refused.
    const long v = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || v < lo || v > hi) return false;
    out = v;
    return true;
}

// scheme://host[:port] of http or https, without a path (a trailing "/" is dropped).
bool parseServerOrigin(std::string text, std::string& out) {
    if (!text.empty() && text.back() == '/') text.pop_back();
    const std::size_t scheme = text.find("://");
    // The comparison covers everything before "://", so "httpx" fails as well as "ftp"; capitals
    // are refused too.
    if (scheme == std::string::npos || (text.compare(0, scheme, "http") != 0 && text.compare(0, scheme, "https") != 0))
        return false;
    const std::string host = text.substr(scheme + 3);
    // Refuses a path, query, fragment, user name or space. Only one trailing slash was dropped, so
    // a second one is caught here.
    if (host.empty() || host.find_first_of("/?#@ ") != std::string::npos) return false;
    // A port, when given, is 1 to 65535 (an address in brackets may hold colons of its own).
    const std::size_t bracket = host.rfind(']');
    // The last colon counts as a port separator only when it stands after the closing bracket. In
    // "[::1]:8080" the bracket is at 4 and the colon at 5, so the port is 8080; in "[::1]" the
    // last colon is at 2, so there is no port.
    const std::size_t colon = host.rfind(':');
    // A port alone names no host.
    if (colon == 0) return false;
    if (colon != std::string::npos && (bracket == std::string::npos || colon > bracket)) {
        const std::string port = host.substr(colon + 1);
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string::npos) return false;
        // The tests above leave one to five digits, so stoi can neither throw nor overflow;
        // "99999" gets this far and fails the range test.
        const int number = std::stoi(port);
        if (number < 1 || number > 65535) return false;
    }
    out = text;
    return true;
}

}  // namespace

// A string literal, so the caller frees nothing. Its defaults and ranges repeat those of
// HostOptions and parseHostOptions by hand, such as 1280x720 and pages 1 to 3; change them
// together.
const char* hostUsage() {
    return "usage: qv_host [--frames N] [--fixed-step] [--package DIR] [--writable DIR] [--window WxH]\n"
           "               [--language CODE] [--demo] [--page N] [--screenshot FILE] [--server URL]\n"
           "               [--play DIR] [--document FILE] [--layout-report] [--jvm | --no-jvm]\n"
           "               [--store accept|cancel|fail] [--phases] [--help] [--version]\n"
           "  --frames N      run N frames, then stop (default: until the application ends)\n"
           "  --fixed-step    step each frame by 1/60 s as fast as the machine allows (default: real time)\n"
           "  --package DIR   the application package (default: the current directory)\n"
           "  --writable DIR  the writable directory (default: the engine's)\n"
           "  --window WxH    window size in pixels (default: 1280x720)\n"
           "  --language CODE the device language to report, e.g. fr (default: from LANG)\n"
           "  --demo          run the toolkit showcase instead of the game\n"
           "  --page N        show page N of the showcase throughout: 1 engine drawing, 2 the package,\n"
           "                  3 the game's widgets (default: the pages take turns)\n"
           "  --screenshot FILE  draw off-screen with OpenGL ES and write the last frame as PNG\n"
           "  --server URL    the game server as scheme://host[:port] (default: none, the game runs offline)\n"
           "  --play DIR      play the scripted play-through (cover, home, a stage, the battle, back to the\n"
           "                  menus) drawing off-screen, and write a picture of each scene into DIR; it needs\n"
           "                  a writable directory without a player's save, or --document; the layout of\n"
           "                  each picture is checked and a problem fails the play-through\n"
           "  --layout-report print the layout check's problems without failing on them: with --play those\n"
           "                  of each picture, else those of the last frame (drawn off-screen)\n"
           "  --document FILE start from this player's document (a save file, e.g. one that qv_battlesim\n"
           "                  --campaign-to writes): checked, then copied into the writable directory, which\n"
           "                  must hold no save yet; with --play the returning player's segments are played\n"
           "  --jvm           answer the game's platform calls (store, videos, rating, statistics) with the\n"
           "                  project's Java stand-ins in an embedded Java VM, as a phone's app does (default)\n"
           "  --no-jvm        no Java VM: the platform calls answer as on a phone without the services (failed)\n"
           "  --store ANSWER  how the device's store answers a purchase: accept (default), cancel or fail\n"
           "  --phases        draw off-screen and print how long each start-up phase took, up to the first\n"
           "                  frame drawn (the GL work finished)\n"
           "  --help          this text;  --version  the version\n";
}

// Starts from the defaults and overwrites them option by option, so a repeated option keeps its
// last value. The first bad argument ends the parse, and nothing of the partial result is
// returned.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args, std::string* error) {
    HostOptions options;
    // The caller may pass null for error when it does not want the message.
    auto fail = [&](const std::string& message) -> std::optional<HostOptions> {
        if (error) *error = message;
        return std::nullopt;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the following argument as the option's value. Advancing i here keeps the loop from
        // reading that value as an option of its own; at the end of the list it returns false and
        // i stays put.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--fixed-step") {
            options.fixedStep = true;
        } else if (arg == "--layout-report") {
            options.layoutReport = true;
        } else if (arg == "--phases") {
            options.phases = true;
        } else if (arg == "--jvm") {
            options.jvm = true;
        } else if (arg == "--no-jvm") {
            options.jvm = false;
        } else if (arg == "--store") {
            // The value is read first, and the short circuit keeps v from being compared when
            // there was none.
            if (!value(v) || (v != "accept" && v != "cancel" && v != "fail"))
                return fail("--store needs accept, cancel or fail");
            options.storeAnswer = v;
        } else if (arg == "--demo") {
            options.demo = true;
        } else if (arg == "--page") {
            long n = 0;
            if (!value(v) || !parseLong(v, 1, 3, n)) return fail("--page needs a page number from 1 to 3");
            options.page = static_cast<int>(n);
        } else if (arg == "--frames") {
            long n = 0;
            // Negative counts are refused, so the default of -1, run until the application ends,
            // is reached only by leaving the option out.
            if (!value(v) || !parseLong(v, 0, LONG_MAX, n)) return fail("--frames needs a count of 0 or more");
            options.frames = n;
        } else if (arg == "--package") {
            if (!value(v) || v.empty()) return fail("--package needs a directory");
            options.packageDir = v;
        } else if (arg == "--writable") {
            if (!value(v) || v.empty()) return fail("--writable needs a directory");
            options.writableDir = v;
        } else if (arg == "--screenshot") {
            if (!value(v) || v.empty()) return fail("--screenshot needs a file");
            options.screenshot = v;
        } else if (arg == "--server") {
            if (!value(v) || !parseServerOrigin(v, options.server))
                return fail("--server needs an address like http://127.0.0.1:8080");
        } else if (arg == "--play") {
            if (!value(v) || v.empty()) return fail("--play needs a directory for the pictures");
            options.playDir = v;
        } else if (arg == "--document") {
            if (!value(v) || v.empty()) return fail("--document needs a save file");
            options.documentFile = v;
        } else if (arg == "--language") {
            if (!value(v) || v.size() < 2) return fail("--language needs a language code like fr");
            options.language = v;
        } else if (arg == "--window") {
            long w = 0, h = 0;
            // A missing value and a value without "x" both end up as npos and share one message.
            // For "1280x720" x is 4, giving "1280" and "720"; a second "x" would stay in the
            // height and fail parseLong.
            const std::size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !parseLong(v.substr(0, x), 1, 16384, w) ||
                !parseLong(v.substr(x + 1), 1, 16384, h))
                return fail("--window needs a size like 1280x720");
            options.windowWidth = static_cast<int>(w);
            options.windowHeight = static_cast<int>(h);
        } else {
            return fail("unknown option " + arg);
        }
    }
    // These checks wait until all arguments are read, so the order of the options does not matter.
    // An unset frame count is -1 and passes; only an explicit 0 is refused, since no frame would
    // be drawn.
    if (!options.screenshot.empty() && options.frames == 0) return fail("--screenshot needs at least one frame");
    if (options.phases && options.frames == 0) return fail("--phases needs at least one frame");
    // The demo replaces the game, while the play-through and a player's document both need it.
    if (!options.playDir.empty() && options.demo) return fail("--play runs the game; it cannot go with --demo");
    if (!options.documentFile.empty() && options.demo)
        return fail("--document starts the game; it cannot go with --demo");
    return options;
}

std::string packageDirectoryProblem(const std::string& directory) {
    // An empty name stands for the current directory, and the messages then show it as ".".
    const std::filesystem::path folder =
        directory.empty() ? std::filesystem::path(".") : std::filesystem::path(directory);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        return "the package directory " + folder.string() + " does not exist" +
               (error ? " (" + error.message() + ")" : std::string());
    }
    // The marker must be a regular file; a directory of that name does not count.
    if (!std::filesystem::is_regular_file(folder / engine::kPackageMarker, error)) {
        return "the package directory " + folder.string() + " holds no application package (no " +
               engine::kPackageMarker + "; qv_assetgen builds one)";
    }
    return {};
}

namespace {
// Empty when a file can be made in the existing directory and removed again; else the system's reason.
// Permissions alone do not tell (a read-only file system, or root).
std::string fileCreationProblem(const std::filesystem::path& folder) {
    // The process id in the name keeps two hosts that check the same directory at once from
    // colliding.
    const std::string probe = (folder / (".qv_write_check_" + std::to_string(::getpid()))).string();
    // O_EXCL makes the open fail if the name already exists, so the unlink below removes only a
    // file this call created.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}
}  // namespace

// An existing directory is probed directly. For a missing one the search climbs to the nearest
// existing ancestor: with only /tmp present, /tmp/a/b/c goes through /tmp/a/b and /tmp/a and
// probes /tmp. The climb stops at the root, which is its own parent.
std::string writableDirectoryProblem(const std::string& directory, const std::string& what) {
    std::error_code error;
    // A relative name such as "saves" has an empty parent path; making it absolute gives the climb
    // below real directories to try.
    const std::filesystem::path folder = std::filesystem::absolute(directory, error);
    if (error) return "cannot create the " + what + " " + directory + ": " + error.message();
    if (std::filesystem::exists(folder, error)) {
        if (!std::filesystem::is_directory(folder, error))
            return "the " + what + " " + directory + " is not a directory";
        const std::string problem = fileCreationProblem(folder);
        return problem.empty() ? problem : "the " + what + " " + directory + " is not writable: " + problem;
    }
    // A missing directory is made in its nearest existing parent, which must take it.
    std::filesystem::path parent = folder.parent_path();
    while (!std::filesystem::exists(parent, error) && parent != parent.parent_path()) parent = parent.parent_path();
    // The nearest existing ancestor may be a plain file, under which no directory can be made; the
    // message then carries the system's text for ENOTDIR.
    const std::string problem =
        std::filesystem::is_directory(parent, error) ? fileCreationProblem(parent) : std::strerror(ENOTDIR);
    return problem.empty() ? problem : "cannot create the " + what + " " + directory + ": " + problem;
}

std::string makeDirectory(const std::string& directory, const std::string& what) {
    std::error_code error;
    // create_directories also returns false when the directory was already there, so only false
    // together with an error code is a failure.
    if (!std::filesystem::create_directories(directory, error) && error)
        return "cannot create the " + what + " " + directory + ": " + error.message();
    return {};
}

std::string screenshotFileProblem(const std::string& file) {
    const std::filesystem::path path = file;
    std::error_code error;
    if (std::filesystem::is_directory(path, error))
        return "cannot write the screenshot " + file + ": it is a directory";
    // A bare name such as "shot.png" has no parent part, so the current directory is checked in
    // its place.
    const std::filesystem::path parent = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    if (!std::filesystem::is_directory(parent, error)) {
        return "cannot write the screenshot " + file + ": the directory " + parent.string() + " does not exist";
    }
    // Asks for write permission on the directory without making a probe file there.
    if (::access(parent.c_str(), W_OK) != 0) {
        return "cannot write the screenshot " + file + ": " + std::strerror(errno);
    }
    return {};
}

}  // namespace host
