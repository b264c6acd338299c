// The save file (doc in the writable directory), as the game loads it at start.
// Dictionary: json
//
// The first byte picks the form: 'W' takes the rest as the "data" text and wraps it with its
// right check code (so mutations reach the savers rather than the MD5); anything else is taken
// as the file's bytes. Promises: an accepted save is left as it is, saved and reloaded gives the
// same text; a rejected one is kept aside byte for byte, and the next save neither touches it
// nor fails.

#include "document/DocumentServices.h"
#include "document/GameDocument.h"
#include "document/GameSecurity.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/fuzz/SaveText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    DocumentServices::setUUIDSource([] { return std::string("00000000-0000-4000-8000-000000000000"); });
    G_XorKey = 0x2545F491;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const std::string file =
        !input.empty() && input[0] == 'W' ? fuzz::wrappedSave(input.substr(1)) : std::string(input);
    fuzz::freshFiles();

    GameDocument doc;
    doc.init();
    FUZZ_CHECK(fuzz::files().setFile(doc.getDocumentPath(), file));
    FUZZ_CHECK(doc.load() && doc.isLoaded());
    if (doc.getLoadSource() == GameDocument::Source::Document) {
        FUZZ_CHECK(fuzz::files().file(doc.getDocumentPath()) == file);
        FUZZ_CHECK(fuzz::files().files().size() == 1);
    } else {
        FUZZ_CHECK(doc.getLoadSource() == GameDocument::Source::New);
        FUZZ_CHECK(fuzz::files().file(doc.getRejectedPath()) == file);
        FUZZ_CHECK(!fuzz::files().isFile(doc.getDocumentPath()));
    }

    const std::string text = doc.getData();
    FUZZ_CHECK(doc.save());
    FUZZ_CHECK(fuzz::files().file(doc.getDocumentPath()) == text);
    if (doc.getLoadSource() == GameDocument::Source::New) FUZZ_CHECK(fuzz::files().file(doc.getRejectedPath()) == file);

    GameDocument reloaded;
    reloaded.init();
    FUZZ_CHECK(reloaded.load() && reloaded.getLoadSource() == GameDocument::Source::Document);
    FUZZ_CHECK(reloaded.getData() == text);
    return 0;
}
