#pragma once
// Rejected files (a save that failed its check, damaged settings) are set aside rather than
// overwritten: the newest under the aside name, the earlier ones as aside name + ".1" (the next
// newest) up to ".<kept - 1>"; beyond that the oldest is dropped. A copy is never replaced.

#include <string>

namespace engine {

constexpr int kRejectedCopiesKept = 5;

// Moves `path` to `asidePath` after shifting the earlier copies down by one. False (the file
// left where it is) when the way could not be cleared or the move failed.
bool setAsideRejected(const std::string& path, const std::string& asidePath, int kept = kRejectedCopiesKept);

// The name of the n-th copy: the aside name itself for 0, else aside name + "." + n.
std::string rejectedCopyPath(const std::string& asidePath, int n);

}  // namespace engine
