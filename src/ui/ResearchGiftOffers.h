#pragma once
// The gift-pack offers that the research scene opens after an upgrade: the accessory pack of a
// weapon that has just evolved, and the research pack of a new highest star after a weapon or
// skill star-up. Driven by the registered upgrade flags, which it clears once read.

class ResearchGiftOffers {
public:
    // Run when the research scene has entered (no tutorial showing).
    static void show();
};
