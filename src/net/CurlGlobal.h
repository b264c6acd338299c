#pragma once
// libcurl's process-wide initialisation, done once before the first transfer of any thread.

namespace CurlGlobal {

// Safe to call from any thread, any number of times.
void ensureInitialised();

}  // namespace CurlGlobal
