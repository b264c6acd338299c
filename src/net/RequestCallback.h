#pragma once
// The completion of a game-server request, download or upload: the transfer's result code (the
// libcurl code, 0 success, 2 when no transfer handle could be made; the HTTP status is not read)
// and the reply body. Called exactly once, on the GL thread.

#include <functional>
#include <string>

using RequestCallback = std::function<void(const int& code, const std::string& body)>;
