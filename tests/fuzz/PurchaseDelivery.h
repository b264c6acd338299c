#pragma once
// The store purchase flow as the purchase targets drive it: the game's document loaded and bound,
// an empty pay cache in the writable directory, and a count of the deliveries (each delivered
// purchase posts one Item_PurchaseSuccess).

#include <string>

#include "base/util/EventDef.h"
#include "document/GameDataMgr.h"
#include "document/GameDocument.h"
#include "document/ShopSaver.h"
#include "engine/core/EventDispatcher.h"
#include "platform/PayCache.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/PlayerDocument.h"

namespace fuzz {

inline int& deliveries() {
    static int count = 0;
    return count;
}

inline void listenToDeliveries() {
    engine::EventDispatcher::getInstance().addCustomListener(EventDef::Item_PurchaseSuccess,
                                                             [](engine::EventCustom*) { ++deliveries(); });
}

inline std::string payCachePath() { return std::string(kWritable) + PayCache::FILE_NAME; }

// Fresh files, the full document in the game's document (its savers parsed again in place, so
// that no input leaves more allocated), and the pay cache read from its file or empty.
inline void startPurchases(const std::string* cacheFile = nullptr) {
    freshFiles();
    GameDocument* document = GameDocument::getInstance();
    document->init();
    FUZZ_CHECK(files().setFile(document->getDocumentPath(), fullDocumentText()));
    if (!document->isLoaded()) FUZZ_CHECK(document->load());
    FUZZ_CHECK(document->loadData(fullDocumentText()));
    FUZZ_CHECK(document->getData() == fullDocumentText());
    GameDataMgr::getInst(0)->setup(document);
    if (cacheFile != nullptr) FUZZ_CHECK(files().setFile(payCachePath(), *cacheFile));
    PayCache::getInstance().setFilePath(payCachePath());
    deliveries() = 0;
}

inline ShopSaver* shop() { return static_cast<ShopSaver*>(GameDocument::getInstance()->getSaver(ShopSaver::NAME)); }

}  // namespace fuzz
