/*
 * Runs curl_global_init once per process; concurrent callers wait for it, and a failure is logged
 * without being retried.
 */
#include "net/CurlGlobal.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/base/Log.h"

void CurlGlobal::ensureInitialised() {
    static std::once_flag once;
    std::call_once(once, [] {
        const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
        if (code != CURLE_OK) QV_LOGE("libcurl: global initialisation failed (%d)", static_cast<int>(code));
    });
}
