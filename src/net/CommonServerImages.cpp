// Posters and images of the common service: "loadposter.php" and the image downloads.

#include <optional>

#include "base/util/FileHelper.h"
#include "base/util/JSONHelper.h"
#include "base/util/md5.h"
#include "engine/base/Log.h"
#include "net/CommonServerService.h"
#include "net/FormBody.h"
#include "net/RequestUtil.h"
#include "net/ServerConstants.h"
#include "net/ServerReply.h"
#include "net/UrlPath.h"

void CommonServerService::requestLoadPoster() {
    RequestUtil* requests = RequestUtil::getInstance();
    FormBody body(requests->getPackageName());
    requests->addNormalRequest(ServerConstants::getCommonServer() + "loadposter.php", body.str(),
                               [this](const int& code, const std::string& reply) { responseLoadPoster(code, reply); });
}

void CommonServerService::responseLoadPoster(int code, const std::string& body) {
    if (code != 0) return;
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    if (!reply) return;
    // The return value is ignored on purpose of the loop: an address that is refused does not stop
    // the remaining posters.
    for (size_t i = 0; i < reply->size(); ++i) downloadImage(JSONHelper::optString(reply->at(i), "url"));
}

// An address without a slash gives an empty name, which isImageFileName() refuses. A query stays
// part of the name: "a.png?v=2" is returned whole and then fails the length test.
std::string CommonServerService::getFileNameByUrl(const std::string& url) {
    const size_t slash = url.rfind('/');
    return slash == std::string::npos ? std::string() : url.substr(slash + 1);
}

// Cuts at the last dot; for a name that passed isImageFileName() the 32 characters of the MD5
// remain.
std::string CommonServerService::getMd5ByFileName(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

bool CommonServerService::isImageFileName(const std::string& name) {
    // 36 is 32 MD5 characters plus a four-character extension, so ".jpeg" makes 37 and is refused.
    // The length is tested first, which keeps both cuts within the name. The extension must be
    // lower case.
    if (name.size() != 36 || !isMd5Text(std::string_view(name).substr(0, 32))) return false;
    const std::string extension = name.substr(32);
    return extension == ".png" || extension == ".jpg";
}

// True means that the download was queued; whether the file arrived is reported to
// responseDownloadImage().
bool CommonServerService::downloadImage(const std::string& url) {
    if (!UrlPath::isWebAddress(url)) {
        QV_LOGW("image: an address that is not http or https is not downloaded");
        return false;
    }
    const std::string name = getFileNameByUrl(url);
    // The name becomes a file of the writable directory and its MD5 the content test.
    if (!isImageFileName(name)) {
        QV_LOGW("image: a URL whose last segment is no <md5>.png or .jpg is not downloaded");
        return false;
    }
    RequestUtil::getInstance()->addDownloadRequest(
        url, FileHelper::getWritablePath() + name, getMd5ByFileName(name),
        [this](const int& code, const std::string& reply) { responseDownloadImage(code, reply); }, MAX_IMAGE_BYTES);
    return true;
}

void CommonServerService::responseDownloadImage(int code, const std::string& body) {
    // Parsed whatever the code is, because a failed download of the discount image must still
    // reach saveDiscountInfo().
    const std::optional<engine::JsonNode> reply = ServerReply::parse(body);
    if (!reply) return;
    const std::string url = JSONHelper::optString(*reply, RequestUtil::KEY_DOWNLOAD_URL);
    const std::string path = JSONHelper::optString(*reply, RequestUtil::KEY_DOWNLOAD_PATH);
    const bool stored = JSONHelper::optBool(*reply, RequestUtil::KEY_DOWNLOAD_SUCCESS, false);
    // Posters end here too; just the current discount image goes on. Without the empty test, a
    // reply without an address would match a discount address that is not set.
    if (url.empty() || url != discountImageUrl_) return;
    // After a failure the earlier path is kept.
    if (stored && code == 0) discountImagePath_ = path;
    saveDiscountInfo();
}
