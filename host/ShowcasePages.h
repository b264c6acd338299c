#pragma once
// The three pages of the toolkit showcase, each a ShowcasePage of kPageWidth x kPageHeight.

#include "ShowcasePage.h"

namespace host {

// What the pages tell the application while they run.
struct ShowcaseCounters {
    int buttonPresses = 0;      // activations of the toolkit page's live button
    float gridScrolled = 0.0f;  // the farthest the picture grid has moved from its start
    int languagePicked = -1;    // the language combo box's entry after the synthetic tap on one
};

// Engine drawing: sprites, a nine-slice, TrueType and bitmap labels, a sheet animation, a
// clipped node and particle systems.
ShowcasePage* createRenderPage();
// The generated package: a scrolling picture grid, walking skeletons and single pictures.
ShowcasePage* createPackagePage(ShowcaseCounters& counters);
// The game's widgets: buttons in their three looks, labels in every font style, a tab bar, a
// counting number label and a brightening sprite.
ShowcasePage* createToolkitPage(ShowcaseCounters& counters);

}  // namespace host
