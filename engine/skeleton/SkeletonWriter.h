#pragma once
// Writes skeleton data and atlases as the texts that SkeletonJson and TextureAtlas read (the
// formats are described in SkeletonData.h and TextureAtlas.h). Values are written as stored:
// data built from code should use scale 1, and reading the text back at scale 1 gives the same
// data. Members that hold their default value are left out.
//
// Building a skeleton for the asset package, in short:
//   auto atlas = makeRef<TextureAtlas>();
//   atlas->addPage("police.png", 128, 64);
//   atlas->addRegion({.name = "body", .page = 0, .x = 0, .y = 0, .width = 64, .height = 64});
//   auto data = makeRef<SkeletonData>();
//   int root = data->addBone({.name = "root"});
//   int slot = data->addSlot({.name = "body", .bone = root, .attachment = "body"});
//   data->addSkin("default").setAttachment(slot, {.name = "body", .regionName = "body",
//                                                 .width = 64, .height = 64});
//   SkeletonClip walk;  walk.name = "walk";  walk.duration = 1;  ...  data->addAnimation(walk);
//   writeSkeletonJson(*data), writeAtlasText(*atlas)  -> police.json, police.atlas

#include <string>

#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/TextureAtlas.h"

namespace engine {

// An empty text (the fault logged) when the data fails SkeletonData::check.
std::string writeSkeletonJson(const SkeletonData& data);
std::string writeAtlasText(const TextureAtlas& atlas);

}  // namespace engine
