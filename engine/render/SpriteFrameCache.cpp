/*
 * Turns sprite sheet plists into named frames and looks them up again. Both loading calls parse
 * the plist, settle on a texture and pass the two to addFrames, which has readFrame decode each
 * entry by the sheet's format. Three tables move together: the frames by name, the names each
 * sheet brought in, and the sheets that count as loaded. Removing a sheet relies on its recorded
 * names, while single frames added by callers are in the first table only.
 */
#include "engine/render/SpriteFrameCache.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/PathParts.h"
#include "engine/render/Plist.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

namespace {

// Decodes one entry into the output parameters and returns false when the format is unknown, the
// rectangle can't be parsed or a size is negative. The outputs may already be partly written by
// then, so callers must drop them on false.
bool readFrame(const PlistValue& f, int format, Rect& rect, bool& rotated, Vec2& offset, Size& original) {
    float x = 0, y = 0, w = 0, h = 0;
    rotated = false;
    if (format == 0) {
        rect = Rect(f.floatAt("x"), f.floatAt("y"), f.floatAt("width"), f.floatAt("height"));
        offset = Vec2(f.floatAt("offsetX"), f.floatAt("offsetY"));
        original = Size(std::abs(f.floatAt("originalWidth")), std::abs(f.floatAt("originalHeight")));
    } else if (format == 1 || format == 2) {
        if (!parsePlistRect(f.stringAt("frame"), x, y, w, h)) return false;
        rect = Rect(x, y, w, h);
        if (format == 2) rotated = f.boolAt("rotated");
        float ox = 0, oy = 0, sw = w, sh = h;
        parsePlistPair(f.stringAt("offset"), ox, oy);
        // Without a readable source size the frame counts as untrimmed: a 30x20 rectangle gets an
        // original size of 30x20. Both values are set again so that nothing a failed parse left in
        // them is used.
        if (!parsePlistPair(f.stringAt("sourceSize"), sw, sh)) {
            sw = w;
            sh = h;
        }
        offset = Vec2(ox, oy);
        original = Size(sw, sh);
    } else if (format == 3) {
        float sw = 0, sh = 0, ox = 0, oy = 0;
        if (!parsePlistRect(f.stringAt("textureRect"), x, y, w, h)) return false;
        parsePlistPair(f.stringAt("spriteOffset"), ox, oy);
        if (!parsePlistPair(f.stringAt("spriteSourceSize"), sw, sh)) {
            sw = w;
            sh = h;
        }
        rotated = f.boolAt("textureRotated");
        rect = Rect(x, y, w, h);
        offset = Vec2(ox, oy);
        original = Size(sw, sh);
    } else {
        return false;
    }
    // Zero sizes pass, so an empty picture still gets a frame.
    return rect.size.width >= 0 && rect.size.height >= 0;
}

}  // namespace

bool SpriteFrameCache::addFrames(const PlistValue& root, Texture2D* texture, const std::string& sourceKey) {
    const PlistValue* frames = root.find("frames");
    if (!frames || !frames->isDict()) {
        QV_LOGE("SpriteFrameCache: %s has no frames", sourceKey.c_str());
        return false;
    }
    // A plist without metadata is read as format 0.
    int format = 0;
    if (const PlistValue* meta = root.find("metadata")) format = meta->intAt("format");
    if (format < 0 || format > 3) {
        QV_LOGE("SpriteFrameCache: %s has unknown format %d", sourceKey.c_str(), format);
        return false;
    }
    // Creates the set on first use. Adding the same key again extends it, so names from an earlier
    // load stay listed for removal.
    std::set<std::string>& names = namesByFile_[sourceKey];
    for (const auto& [name, f] : frames->members()) {
        Rect rect;
        bool rotated = false;
        Vec2 offset;
        Size original;
        if (!f.isDict() || !readFrame(f, format, rect, rotated, offset, original)) {
            QV_LOGW("SpriteFrameCache: frame %s of %s is malformed; skipped", name.c_str(), sourceKey.c_str());
            continue;
        }
        SpriteFrame* frame = SpriteFrame::createWithTexture(texture, rect, rotated, offset, original);
        if (!frame) continue;
        frames_[name] = frame;
        names.insert(name);
        if (format == 3) {
            // Aliases store the same frame object under more names: a frame "a" with aliases "b"
            // and "c" adds three entries to the table but one frame.
            for (const PlistValue& alias : f.find("aliases") ? f.find("aliases")->items() : PlistValue::Array{}) {
                std::string aliasName = alias.asString();
                if (aliasName.empty()) continue;
                frames_[aliasName] = frame;
                names.insert(aliasName);
            }
        }
    }
    // Reached even when malformed entries were skipped, so a loaded sheet may have fewer frames
    // than its plist lists.
    loadedFiles_.insert(sourceKey);
    return true;
}

bool SpriteFrameCache::addSpriteFramesWithData(const std::string& plistText, Texture2D* texture,
                                               const std::string& sourceKey) {
    if (!texture) return false;
    PlistParseResult parsed = parsePlist(plistText);
    if (!parsed.value) {
        QV_LOGE("SpriteFrameCache: %s: %s", sourceKey.c_str(), parsed.error.c_str());
        return false;
    }
    return addFrames(*parsed.value, texture, sourceKey);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plistPath, const std::string& texturePath) {
    std::optional<std::string> text = FileUtils::getInstance().getContents(plistPath);
    if (!text) {
        QV_LOGE("SpriteFrameCache: cannot read %s", plistPath.c_str());
        return false;
    }
    PlistParseResult parsed = parsePlist(*text);
    if (!parsed.value) {
        QV_LOGE("SpriteFrameCache: %s: %s", plistPath.c_str(), parsed.error.c_str());
        return false;
    }
    // A texture path from the caller is used as given; a name from the metadata is taken relative
    // to the plist's directory.
    std::string picture = texturePath;
    if (picture.empty()) {
        std::string named;
        if (const PlistValue* meta = parsed.value->find("metadata")) {
            named = meta->stringAt("textureFileName");
            if (named.empty()) named = meta->stringAt("realTextureFileName");
        }
        if (named.empty()) {
            // The picture beside the plist with the same name.
            named = plistPath.substr(directoryOf(plistPath).size());
            // For "sheets/hero.plist" this ends in "sheets/hero.png"; a name without a dot just
            // gains ".png".
            size_t dot = named.rfind('.');
            named = (dot == std::string::npos ? named : named.substr(0, dot)) + ".png";
        }
        picture = directoryOf(plistPath) + named;
    }
    // Loaded before addFrames runs, so a missing picture leaves the tables as they were.
    Texture2D* texture = TextureCache::getInstance().addImage(picture);
    if (!texture) {
        QV_LOGE("SpriteFrameCache: no picture %s for %s", picture.c_str(), plistPath.c_str());
        return false;
    }
    return addFrames(*parsed.value, texture, plistPath);
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    // The cache keeps its reference, so a caller that needs the frame after its removal must
    // retain it.
    auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plistPath) {
    auto known = namesByFile_.find(plistPath);
    // A path without recorded names can't be in loadedFiles_ either, since addFrames records the
    // names first. That is why the branch below touches frames_ alone.
    if (known == namesByFile_.end()) {
        std::optional<std::string> text = FileUtils::getInstance().getContents(plistPath);
        if (!text) return;
        PlistParseResult parsed = parsePlist(*text);
        if (!parsed.value) return;
        if (const PlistValue* frames = parsed.value->find("frames")) {
            for (const auto& entry : frames->members()) frames_.erase(entry.first);
        }
        return;
    }
    for (const std::string& name : known->second) frames_.erase(name);
    // Must follow the loop, because erasing the entry destroys the set being walked.
    namesByFile_.erase(known);
    loadedFiles_.erase(plistPath);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) { frames_.erase(name); }

void SpriteFrameCache::removeAllSpriteFrames() {
    frames_.clear();
    namesByFile_.clear();
    loadedFiles_.clear();
}

}  // namespace engine
