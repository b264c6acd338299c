#pragma once
// Command line of the host.

#include <optional>
#include <string>
#include <vector>

namespace host {

struct HostOptions {
    long frames = -1;         // -1: until the application ends
    std::string packageDir;   // "" : the current directory
    std::string writableDir;  // "" : the engine's default
    int windowWidth = 1280;
    int windowHeight = 720;
    std::string language;      // "" : the device's (environment's) language
    bool demo = false;         // run the toolkit showcase even when the game is linked
    int page = 0;              // showcase page 1 to 3 shown throughout; 0: the pages take turns
    std::string screenshot;    // "" : no drawing; else draw off-screen and write the last frame here
    std::string server;        // "" : offline; else the game server as scheme://host[:port]
    std::string playDir;       // "" : no play-through; else the scripted play-through writes its pictures here
    std::string documentFile;  // "" : the writable directory's own save; else a returning player's document
    bool jvm = true;           // answer the platform calls with the Java stand-ins in an embedded VM
    std::string storeAnswer = "accept";  // the device's store: "accept", "cancel" or "fail"
    bool fixedStep = false;              // step by a fixed 1/60 s as fast as the machine allows, not in real time
    bool phases = false;                 // draw off-screen and print the start-up's phases at the first frame
    bool layoutReport = false;           // print the layout problems (of each picture, or of the last frame)
    bool help = false;
    bool version = false;
};

// nullopt with a message in *error for an unknown option or a bad value.
std::optional<HostOptions> parseHostOptions(const std::vector<std::string>& args, std::string* error);

const char* hostUsage();

// Empty when the directory ("" : the current one) holds a generated application package; else why not.
std::string packageDirectoryProblem(const std::string& directory);
// Empty when a file can be made in the directory, or, when it is missing, in the nearest parent that
// exists (makeDirectory then makes it); else why not, with the system's reason. Changes nothing.
// `what` names the directory in the message ("writable directory", "picture directory").
std::string writableDirectoryProblem(const std::string& directory, const std::string& what = "writable directory");
// Makes the directory and its missing parents; empty when it is there, else why not.
std::string makeDirectory(const std::string& directory, const std::string& what = "writable directory");
// Empty when the screenshot file can be written where it is named; else why not.
std::string screenshotFileProblem(const std::string& file);

}  // namespace host
