#pragma once
// The store-rating action of the Java side.

class RateHelperJNI {
public:
    RateHelperJNI() = delete;
    static void rate();
};
