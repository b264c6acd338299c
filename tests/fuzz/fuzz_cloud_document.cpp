// A cloud copy of the player document, downloaded for the signed-in social account and merged
// with the local document.
// Dictionary: json
//
// The first byte picks the form: 'W' takes the rest as the "data" text and wraps it with its
// right check code (so mutations reach the savers and the merge); anything else is the copy's
// bytes. Promises: a refused copy changes nothing, neither the local document nor its file nor
// the kept copies; an accepted copy either leaves the local document as it was or is taken into
// it, saved as a valid save, with the replaced local text kept aside.

#include <string>

#include "document/AccountSaver.h"
#include "document/DocumentServices.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "net/DocumentService.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/PlayerDocument.h"

namespace {

constexpr const char* kAccount = "1234567890123";

std::string wrapped(std::string_view dataText) {
    const std::string data(dataText);
    return R"({"data":)" + data + R"(,"check":")" + GameDocument::getCheckCode(data) + R"("})";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    DocumentServices::setUUIDSource([] { return std::string("00000000-0000-4000-8000-000000000000"); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::string copy = !input.empty() && input[0] == 'W' ? wrapped(input.substr(1)) : std::string(input);

    // The local document, signed in to the account; loaded again only when an input replaced it
    // (every load keeps the earlier savers alive).
    static std::string localText;
    GameDocument* local = GameDocument::getInstance();
    if (localText.empty() || local->getData() != localText) {
        fuzz::freshFiles();
        fuzz::loadFullDocument(*local);
        auto* account = static_cast<AccountSaver*>(local->getSaver(AccountSaver::NAME));
        account->setFacebookId(kAccount);
        account->setLoginType(DocumentService::LOGIN_FACEBOOK);
        FUZZ_CHECK(local->save());
        GameDataMgr::getInst(0)->setup(local);
        localText = local->getData();
    }
    const auto before = fuzz::snapshot();

    const bool accepted = DocumentService::getInstance()->onFacebookDataLoaded(kAccount, copy);
    const std::string after = local->getData();
    if (!accepted || after == localText) {
        FUZZ_CHECK(after == localText);
        FUZZ_CHECK(fuzz::snapshot() == before);
        return 0;
    }
    // The copy was taken into the local savers (those it does not name keep their values).
    GameDocument reread;
    FUZZ_CHECK(reread.loadData(after));
    FUZZ_CHECK(fuzz::files().file(local->getDocumentPath()) == after);
    FUZZ_CHECK(fuzz::files().file(DocumentService::getReplacedCopyPath()) == localText);
    return 0;
}
