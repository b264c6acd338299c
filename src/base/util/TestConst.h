#pragma once
// Build flags of the game. Fixed at build time; nothing changes them at run time.

class TestConst {
public:
    // Value masking of the document's sensitive ints (GAME_SECURITY_INT).
    static constexpr bool SECURITY = true;
    // Developer build: test button and picker, debug grants (with RESOURCE), tutorial gating.
    static constexpr bool DEBUG = false;
    // With DEBUG: a new document starts with the debug grant of materials and currencies.
    static constexpr bool RESOURCE = false;
    // Tutorials run; with DEBUG on and this off, no tutorial starts.
    static constexpr bool TUTORIAL = true;
    // Server getters return the test servers' addresses instead of the live ones.
    static constexpr bool DEBUG_SERVER = false;
};
