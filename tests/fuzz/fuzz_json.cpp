// JSON text in general, strict and relaxed.
// Dictionary: json
//
// Promises: a text accepted either way is written as strict compact JSON that reads back to the
// same text again; a strict text reads back to the same tree; strict acceptance implies relaxed
// acceptance of the same tree; each top-level member's raw text reads back to that member; the
// one-pass compact check answers as the compact check, the strict reader and the member lookup.

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Writes the tree; the text must be compact strict JSON whose own writing is itself.
std::string writtenStable(const engine::JsonNode& root) {
    const std::string written = engine::writeJson(root);
    FUZZ_CHECK(engine::isCompactJson(written));
    const engine::JsonParseResult again = engine::parseJson(written);
    FUZZ_CHECK(again.ok);
    FUZZ_CHECK(engine::writeJson(again.root) == written);
    return written;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    const engine::JsonParseResult strict = engine::parseJson(input, engine::JsonSyntax::Strict);
    const engine::JsonParseResult relaxed = engine::parseJson(input, engine::JsonSyntax::Relaxed);
    FUZZ_CHECK(strict.ok == strict.error.empty());
    FUZZ_CHECK(relaxed.ok == relaxed.error.empty());
    FUZZ_CHECK(strict.ok || strict.errorOffset <= size);
    if (relaxed.ok) writtenStable(relaxed.root);
    const engine::CompactJsonResult once = engine::parseCompactJson(input, "a");
    FUZZ_CHECK(once.compact == engine::isCompactJson(input));
    if (once.compact) {
        FUZZ_CHECK(once.parsed.ok == strict.ok && once.parsed.error == strict.error);
        FUZZ_CHECK(once.parsed.ok || once.parsed.errorOffset == strict.errorOffset);
        FUZZ_CHECK(!once.parsed.ok || once.parsed.root == strict.root);
        FUZZ_CHECK(!once.parsed.ok || once.memberText == engine::findTopLevelMemberText(input, "a"));
    }
    if (!strict.ok) {
        FUZZ_CHECK(!engine::isCompactJson(input));
        return 0;
    }
    FUZZ_CHECK(relaxed.ok && relaxed.root == strict.root);
    const std::string written = writtenStable(strict.root);
    FUZZ_CHECK(engine::parseJson(written).root == strict.root);
    if (!strict.root.isObject()) {
        FUZZ_CHECK(!engine::findTopLevelMemberText(input, "a"));
        return 0;
    }
    for (std::size_t i = 0; i < strict.root.size(); ++i) {
        const std::string_view name = strict.root.nameAt(i);
        if (strict.root.find(name) != &strict.root.at(i)) continue;  // a later duplicate
        const std::optional<std::string_view> raw = engine::findTopLevelMemberText(input, name);
        FUZZ_CHECK(raw.has_value());
        const engine::JsonParseResult member = engine::parseJson(*raw);
        FUZZ_CHECK(member.ok && member.root == strict.root.at(i));
    }
    return 0;
}
