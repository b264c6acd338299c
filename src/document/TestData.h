#pragma once
// The starting goods of a new local document.

class TestData {
public:
    // Binds GameDataMgr instance 0 to the local document and grants the starting materials and
    // weapons. Saves nothing.
    static void init();
};
