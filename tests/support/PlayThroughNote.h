#pragma once
// Reads the closing note of a host's play-through: the pictures listed after "  <segment>: ".

#include <sstream>
#include <string>
#include <vector>

namespace test_support {

// Every segment's pictures, in order, from the note that closes the host's output.
inline std::vector<std::string> listedPictures(const std::string& out) {
    const std::size_t note = out.find("the play-through's segments and their pictures:");
    std::vector<std::string> pictures;
    if (note == std::string::npos) return pictures;
    std::istringstream lines(out.substr(note));
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line) && line.rfind("  ", 0) == 0) {
        if (line.rfind("  steps waiting", 0) == 0) continue;
        const std::size_t colon = line.find(": ");
        std::istringstream names(line.substr(colon + 2));
        std::string name;
        while (std::getline(names, name, ',')) {
            name.erase(0, name.find_first_not_of(' '));
            if (name != "none") pictures.push_back(name);
        }
    }
    return pictures;
}

}  // namespace test_support
