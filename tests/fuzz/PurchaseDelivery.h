#pragma once
// The store purchase flow as the purchase targets drive it: a document to deliver into, the pay
// cache in the writable directory, and a count of the deliveries (each delivered
// purchase posts one Item_PurchaseSuccess).

#include <memory>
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

// The document the shop delivers into: a fresh full document for each input, bound in place of
// the game's one (loaded once, which the flow asks whether it is ready and saves; every load of
// it keeps its earlier savers alive). Fresh files, and the pay cache read from its file or empty.
inline void startPurchases(const std::string* cacheFile = nullptr) {
    static std::unique_ptr<GameDocument> bound;
    GameDocument* game = GameDocument::getInstance();
    if (!game->isLoaded()) loadFullDocument(*game);
    freshFiles();
    bound = std::make_unique<GameDocument>();
    loadFullDocument(*bound);
    GameDataMgr::getInst(0)->setup(bound.get());
    if (cacheFile != nullptr) FUZZ_CHECK(files().setFile(payCachePath(), *cacheFile));
    PayCache::getInstance().setFilePath(payCachePath());
    deliveries() = 0;
}

// The shop saver of the document delivered into.
inline ShopSaver* shop() { return static_cast<ShopSaver*>(GameDataMgr::getInst(0)->getSaver(ShopSaver::NAME)); }

}  // namespace fuzz
