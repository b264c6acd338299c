// Reading a configuration-like document into nodes and writing it back compact.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"

namespace {

// Tables of rows with numbers, texts and "|"-lists, one row per line, about targetBytes long.
std::string makeConfigDocument(std::size_t targetBytes) {
    static const char* const kTables[] = {"t_weapon", "t_monster", "t_skill", "t_stage", "t_shop", "t_text"};
    std::string text = "{\n";
    unsigned table = 0;
    unsigned id = 1000;
    char row[512];
    while (text.size() < targetBytes) {
        if (table) text += ",\n";
        text += "\"";
        text += kTables[table % 6];
        text += std::to_string(table / 6);
        text += "\": [\n";
        for (unsigned r = 0; r < 400 && text.size() < targetBytes; ++r, ++id) {
            std::snprintf(row, sizeof row,
                          "%s{\"id\":%u,\"name\":\"Item %u \\\"of\\\" table\",\"atk\":%u.%02u,\"hp\":%u,"
                          "\"speed\":%u.5,\"cost\":\"%u|%u|%u\",\"drops\":\"%u,%u|%u,%u|%u,%u\","
                          "\"open\":%s,\"icon\":\"images/icons/icon_%u.png\",\"desc\":\"text_%u\"}",
                          r ? ",\n" : "", id, id, id % 977, id % 100, id * 37 % 100000, id % 13, id % 7, id % 11,
                          id % 17, id, id % 5, id + 1, id % 9, id + 2, id % 3, id % 2 ? "true" : "false", id, id);
            text += row;
        }
        text += "\n]";
        ++table;
    }
    text += "\n}\n";
    return text;
}

const std::string& configDocument() {
    static const std::string text = makeConfigDocument(5u << 20);
    return text;
}

// Parsing only: the trees are kept until the timed loop ends, so that freeing one round's tree
// does not land in the next round's allocations.
void BM_ReadConfig(benchmark::State& state) {
    const std::string& text = configDocument();
    std::vector<engine::JsonParseResult> kept;
    kept.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        kept.push_back(engine::parseJson(text, engine::JsonSyntax::Relaxed));
        if (!kept.back().ok) {
            state.SkipWithError(kept.back().error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadConfig)->Unit(benchmark::kMillisecond)->Iterations(5);

// Parsing and freeing the tree, as a document that is loaded and dropped.
void BM_ReadAndFreeConfig(benchmark::State& state) {
    const std::string& text = configDocument();
    for (auto _ : state) {
        engine::JsonParseResult result = engine::parseJson(text, engine::JsonSyntax::Relaxed);
        benchmark::DoNotOptimize(result.root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndFreeConfig)->Unit(benchmark::kMillisecond);

// The save file's path: strict parse of compact text.
void BM_ReadCompactStrict(benchmark::State& state) {
    const std::string compact =
        engine::writeJson(engine::parseJson(configDocument(), engine::JsonSyntax::Relaxed).root);
    std::vector<engine::JsonParseResult> kept;
    kept.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) kept.push_back(engine::parseJson(compact, engine::JsonSyntax::Strict));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * compact.size()));
}
BENCHMARK(BM_ReadCompactStrict)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WriteConfig(benchmark::State& state) {
    engine::JsonNode root = engine::parseJson(configDocument(), engine::JsonSyntax::Relaxed).root;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = engine::writeJson(root);
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_WriteConfig)->Unit(benchmark::kMillisecond);

void BM_CompactCheck(benchmark::State& state) {
    const std::string compact =
        engine::writeJson(engine::parseJson(configDocument(), engine::JsonSyntax::Relaxed).root);
    for (auto _ : state) benchmark::DoNotOptimize(engine::isCompactJson(compact));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * compact.size()));
}
BENCHMARK(BM_CompactCheck)->Unit(benchmark::kMillisecond);

}  // namespace
