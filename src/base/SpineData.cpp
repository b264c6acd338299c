/*
 * Loads a skeleton and its atlas as one reference-counted object and answers lookups of the
 * skeleton's events. create runs initWithFile; initAtlasImagesInfo is a separate step that needs
 * the atlas from it and pins the page textures until destruction. The event getters go through
 * findEventData, so they also work, with default values, when no skeleton was loaded.
 */
#include "base/SpineData.h"

#include <memory>

#include "engine/render/PathParts.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonJson.h"

SpineData* SpineData::create(const std::string& jsonPath, float scale) {
    // The unique_ptr owns the object while it loads, so an exception there doesn't leak it; after
    // that the autorelease pool takes over.
    auto data = std::make_unique<SpineData>();
    data->initWithFile(jsonPath, scale);
    SpineData* raw = data.release();
    raw->autorelease();
    return raw;
}

SpineData::~SpineData() {
    atlas_.reset();
    skeletonData_.reset();
    engine::TextureCache& textures = engine::TextureCache::getInstance();
    for (engine::RefPtr<engine::Texture2D>& image : atlasImages_) {
        // The texture is taken out of the cache while atlasImages_ still holds it, so the pointer
        // passed is valid; the reference is given up only afterwards.
        textures.removeTexture(image.get());
        image.reset();
    }
}

std::string SpineData::atlasPathFor(const std::string& jsonPath) {
    const std::string::size_type dot = jsonPath.rfind('.');
    if (dot == std::string::npos) return jsonPath;
    // "spine/hero.json" gives "spine/hero.atlas"; only the last dot counts, so "hero.v2.json"
    // gives "hero.v2.atlas".
    return jsonPath.substr(0, dot) + ".atlas";
}

void SpineData::initWithFile(const std::string& jsonPath, float scale) {
    atlas_ = engine::TextureAtlas::createFromFile(atlasPathFor(jsonPath));
    // Must follow the atlas load, because the reader is handed that atlas.
    skeletonData_ = engine::SkeletonJson(scale).readFile(jsonPath, atlas_.get()).data;
}

void SpineData::initAtlasImagesInfo(const std::string& atlasPath) {
    if (!atlas_) return;
    const std::string folder = engine::directoryOf(atlasPath);
    for (const engine::AtlasPage& page : atlas_->getPages()) {
        if (engine::Texture2D* image = engine::TextureCache::getInstance().addImage(folder + page.name)) {
            atlasImages_.emplace_back(image);
        }
    }
}

const engine::EventData* SpineData::findEventData(const std::string& name) const {
    return skeletonData_ ? skeletonData_->findEvent(name) : nullptr;
}

int SpineData::getEventIntValue(const std::string& name) const {
    const engine::EventData* event = findEventData(name);
    return event ? event->intValue : 0;
}

float SpineData::getEventFloatValue(const std::string& name) const {
    const engine::EventData* event = findEventData(name);
    return event ? event->floatValue : 0.0f;
}

std::string SpineData::getEventStringValue(const std::string& name) const {
    const engine::EventData* event = findEventData(name);
    return event ? event->stringValue : std::string();
}
