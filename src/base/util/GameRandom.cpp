#include "base/util/GameRandom.h"

#include "base/util/GameClock.h"

Random& gameRandomStream() {
    static Random stream(static_cast<int64_t>(GetCurrentTime()));
    return stream;
}

namespace {
// Seeds the stream while the library loads rather than at its first draw.
[[maybe_unused]] const bool g_seededAtLoad = (gameRandomStream(), true);
}  // namespace
