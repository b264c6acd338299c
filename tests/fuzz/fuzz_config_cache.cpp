// The local cache of the configuration (config_local in the writable directory).
// Dictionary: json
//
// The first byte picks the form: 'W' takes the rest as the cached text and adds the length in
// front and the NUL after it; anything else is taken as the file's bytes. Promises: a cache that
// is not taken changes no table and stays as it is; a taken one dumps to a text that loads back
// to itself.

#include "tests/fuzz/ConfigStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::setUp();
    fuzz::configs();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = fuzz::text(data, size);
    std::string file(input);
    if (!input.empty() && input[0] == 'W') {
        const std::uint32_t length = static_cast<std::uint32_t>(input.size());  // the text and its NUL
        file.clear();
        for (int i = 0; i < 4; ++i) file.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
        file.append(input.substr(1));
        file.push_back('\0');
    }
    fuzz::freshFiles();
    fuzz::emptyConfigs();
    const std::string empty = fuzz::configText();
    const std::string path = fuzz::configs().getSavePath();
    FUZZ_CHECK(fuzz::files().setFile(path, file));
    if (!fuzz::configs().load()) {
        FUZZ_CHECK(fuzz::configText() == empty);
        FUZZ_CHECK(fuzz::files().file(path) == file);
        return 0;
    }
    fuzz::checkConfigsStable(fuzz::configText());
    return 0;
}
