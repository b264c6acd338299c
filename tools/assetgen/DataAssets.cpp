/*
 * Fills the data part of the package. writeData copies the JSON and shader files through the
 * PackageWriter and then, if the package still has no data/monster.json, builds one from the
 * manifest. monsterDocument does that by joining each monster entry with the animation lengths of
 * its skeleton. gameDataItemIcons stands apart: it reads the item table and derives an icon path
 * for each numeric id.
 */
#include "tools/assetgen/DataAssets.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace assetgen {

namespace {

// Status key of data/monster.json, the animation that plays it and the share of that animation
// it lasts (the moments at which a blow lands lie halfway through the attack).
struct StatusAnimation {
    const char* status;
    const char* animation;
    // Multiplied by the animation's length: an "att" of 1.2 seconds gives 0.6 for attack_raise and
    // 1.2 for attack.
    double share;
};

// Several statuses may share an animation, as behit and repel do with "hit". A status whose
// animation the skeleton lacks gets no duration.
constexpr StatusAnimation kStatuses[] = {
    {"wait", "std", 1},
    {"walk", "walk", 1},
    {"attack_raise", "att", 0.5},
    {"attack", "att", 1},
    {"attack2_raise", "att_1", 0.5},
    {"attack2", "att_1", 1},
    {"behit", "hit", 1},
    {"die", "die", 1},
    {"block", "block", 1},
    {"skill", "skill", 1},
    {"skill_attack", "skill_att", 1},
    {"repel", "hit", 1},
    {"special", "std", 1},
};

// Searching backwards from position 0 can only match at the start, so this is a prefix test.
bool isFlag(const std::string& key) { return key.rfind("has_", 0) == 0; }

}  // namespace

// Copies only the regular files directly in the folder and stops at the first one that fails.
bool copyFolder(const std::string& sourceFolder, const std::string& packageFolder, PackageWriter& writer,
                const std::string& extension) {
    std::error_code ec;
    // A folder that does not exist counts as nothing to copy, not as a failure.
    if (!std::filesystem::is_directory(sourceFolder, ec)) return true;
    std::vector<std::filesystem::path> files;
    for (const auto& item : std::filesystem::directory_iterator(sourceFolder, ec)) {
        if (item.is_regular_file() && item.path().filename().string().ends_with(extension))
            files.push_back(item.path());
    }
    if (ec) {
        writer.fail("cannot list " + sourceFolder + ": " + ec.message());
        return false;
    }
    // A directory is listed in no fixed order; sorting makes the order of copying the same on
    // every machine.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        if (!writer.copyFrom(file.string(), packageFolder + "/" + file.filename().string())) return false;
    }
    return true;
}

// Returns an object with one record per monster, keyed by its pattern. The first monster without a
// skeleton ends the work: the result is then an empty node, not a partial document, and the reason
// goes to error, which may be null.
engine::JsonNode monsterDocument(const Manifest& manifest, std::string* error) {
    engine::JsonNode root = engine::JsonNode::object();
    for (const ManifestEntry* monster : manifest.all("monster")) {
        std::string file = monster->text("file");
        const ManifestEntry* skeleton = file.empty() ? nullptr : manifest.find("skeleton", file);
        if (!skeleton) {
            if (error) *error = "monster " + monster->pattern + ": no skeleton entry for \"" + file + "\"";
            return engine::JsonNode();
        }
        std::vector<NamedAnimation> animations = Manifest::animations(*skeleton, file);
        // Gives 0 for an animation the skeleton does not have, and the loop below leaves out such
        // statuses.
        auto length = [&](const std::string& name) -> double {
            for (const NamedAnimation& a : animations) {
                if (a.name == name) return a.seconds;
            }
            return 0;
        };
        engine::JsonNode anims = engine::JsonNode::object();
        anims.add("file", engine::JsonNode::string(file));
        engine::JsonNode durations = engine::JsonNode::object();
        for (const StatusAnimation& s : kStatuses) {
            double seconds = length(s.animation);
            if (seconds > 0) durations.add(s.status, engine::JsonNode::number(seconds * s.share));
        }
        anims.add("duration", durations);
        anims.add("scale", engine::JsonNode::object());
        for (const char* flag : {"has_drop", "has_skill", "has_specialdie"}) {
            // All three flags are written for each monster; anything but the exact text "true"
            // becomes false.
            anims.add(flag, engine::JsonNode::boolean(monster->text(flag) == "true"));
        }
        engine::JsonNode record = engine::JsonNode::object();
        record.add("animations", anims);
        for (const auto& [key, value] : monster->values) {
            // The file and the flags belong under "animations". Every other value is written as a
            // number, with 0 as the fallback.
            if (key == "file" || isFlag(key)) continue;
            record.add(key, engine::JsonNode::number(monster->number(key, 0)));
        }
        root.add(monster->pattern, record);
    }
    return root;
}

// Here error must not be null, unlike in monsterDocument. An empty list can also come from a table
// without usable ids, so only the error text marks a failure.
std::vector<std::string> gameDataItemIcons(const std::string& sourceRoot, std::string* error) {
    const std::string path = sourceRoot + "/assets/data/data_en.json";
    std::string text;
    if (!readWholeFile(path, text)) {
        *error = "cannot read " + path;
        return {};
    }
    const engine::JsonParseResult parsed = engine::parseJson(text);
    const engine::JsonNode* items = parsed.ok ? parsed.root.find("t_item") : nullptr;
    if (!items || !items->isArray()) {
        *error = path + ": no item table";
        return {};
    }
    std::vector<std::string> icons;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const engine::JsonNode* id = items->at(i).find("item_id");
        // Rows without a numeric id are passed over, so the list can be shorter than the table.
        if (!id || !id->isNumber()) continue;
        // The number is turned into an integer first, because to_string on a double would write
        // 100 as "100.000000".
        icons.push_back("images/ui/icons/item/item_" + std::to_string(static_cast<long long>(id->number())) + ".png");
    }
    return icons;
}

// The copying must come first: a monster.json among the copied data then already exists in the
// package and is not replaced by the generated one.
bool writeData(const Manifest& manifest, const std::string& sourceRoot, PackageWriter& writer) {
    if (!copyFolder(sourceRoot + "/assets/data", "data", writer, ".json")) return false;
    if (!copyFolder(sourceRoot + "/assets/shader", "shader", writer)) return false;
    if (!writer.exists("data/monster.json")) {
        std::string error;
        engine::JsonNode monsters = monsterDocument(manifest, &error);
        // The error text is the sign of failure here, as the returned node is not examined.
        if (!error.empty()) {
            writer.fail(error);
            return false;
        }
        if (!writer.write("data/monster.json", engine::writeJson(monsters))) return false;
    }
    return true;
}

}  // namespace assetgen
