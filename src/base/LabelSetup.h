#pragma once
// The set-up shared by the game's label classes: left/top alignment, no fixed dimensions.

#include <string>

#include "engine/render/Label.h"

bool setUpTTFLabel(engine::Label& label, const std::string& fontFile, int fontSize);
bool setUpSystemFontLabel(engine::Label& label, const std::string& fontName, int fontSize);
