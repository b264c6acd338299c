// The configuration document (relaxed JSON routed to the tables).
// Dictionary: json
//
// Promises: a rejected document changes no table; an accepted one dumps to a text that loads
// back to itself, also through the local cache.

#include "tests/fuzz/ConfigStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::configs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::freshFiles();
    fuzz::emptyConfigs();
    const std::string empty = fuzz::configText();
    if (!fuzz::configs().loadDocument(fuzz::text(data, size))) {
        FUZZ_CHECK(fuzz::configText() == empty);
        return 0;
    }
    fuzz::checkConfigsStable(fuzz::configText());
    return 0;
}
