// Reading a configuration-like document into nodes and writing it back compact, beside RapidJSON's
// own DOM reader and Writer on the same bytes, with the parse flags of the same syntax. Prints the
// ratios and the memory of kept trees.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tools/benchmain/BenchmarkRun.h"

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

const std::string& compactDocument() {
    static const std::string text =
        engine::writeJson(engine::parseJson(configDocument(), engine::JsonSyntax::Relaxed).root);
    return text;
}

// RapidJSON's parse flags that match the project's syntaxes: Strict checks UTF-8 and takes no
// comments; Relaxed takes comments and leaves string bytes unchecked.
constexpr unsigned kRapidStrict = rapidjson::kParseValidateEncodingFlag;
constexpr unsigned kRapidRelaxed = rapidjson::kParseCommentsFlag;

// Parsing only: the trees are kept until the timed loop ends, so that freeing one round's tree
// does not land in the next round's allocations.
template <engine::JsonSyntax Syntax>
void BM_ReadConfig(benchmark::State& state) {
    const std::string& text = configDocument();
    std::vector<engine::JsonParseResult> kept;
    kept.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        kept.push_back(engine::parseJson(text, Syntax));
        if (!kept.back().ok) {
            state.SkipWithError(kept.back().error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadConfig<engine::JsonSyntax::Strict>)
    ->Name("BM_ReadConfig")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

template <unsigned Flags>
void BM_RapidJsonReadConfig(benchmark::State& state) {
    const std::string& text = configDocument();
    std::vector<rapidjson::Document> kept(static_cast<std::size_t>(state.max_iterations));
    std::size_t next = 0;
    for (auto _ : state) {
        rapidjson::Document& document = kept[next++];
        document.Parse<Flags>(text.data(), text.size());
        if (document.HasParseError()) {
            state.SkipWithError("RapidJSON parse error");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonReadConfig<kRapidStrict>)
    ->Name("BM_RapidJsonReadConfig")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// Parsing and freeing the tree, as a document that is loaded and dropped.
template <engine::JsonSyntax Syntax>
void BM_ReadAndFreeConfig(benchmark::State& state) {
    const std::string& text = configDocument();
    for (auto _ : state) {
        engine::JsonParseResult result = engine::parseJson(text, Syntax);
        benchmark::DoNotOptimize(result.root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAndFreeConfig<engine::JsonSyntax::Strict>)
    ->Name("BM_ReadAndFreeConfig")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadAndFreeConfig<engine::JsonSyntax::Relaxed>)
    ->Name("BM_ReadAndFreeConfigRelaxed")
    ->Unit(benchmark::kMillisecond);

template <unsigned Flags>
void BM_RapidJsonReadAndFreeConfig(benchmark::State& state) {
    const std::string& text = configDocument();
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse<Flags>(text.data(), text.size());
        benchmark::DoNotOptimize(document);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RapidJsonReadAndFreeConfig<kRapidStrict>)
    ->Name("BM_RapidJsonReadAndFreeConfig")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RapidJsonReadAndFreeConfig<kRapidRelaxed>)
    ->Name("BM_RapidJsonReadAndFreeConfigRelaxed")
    ->Unit(benchmark::kMillisecond);

// The save file's path: strict parse of compact text, UTF-8 checked.
void BM_ReadCompactStrict(benchmark::State& state) {
    const std::string& compact = compactDocument();
    std::vector<engine::JsonParseResult> kept;
    kept.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) kept.push_back(engine::parseJson(compact, engine::JsonSyntax::Strict));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * compact.size()));
}
BENCHMARK(BM_ReadCompactStrict)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RapidJsonReadCompactStrict(benchmark::State& state) {
    const std::string& compact = compactDocument();
    std::vector<rapidjson::Document> kept(static_cast<std::size_t>(state.max_iterations));
    std::size_t next = 0;
    for (auto _ : state) {
        kept[next++].Parse<kRapidStrict>(compact.data(), compact.size());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * compact.size()));
}
BENCHMARK(BM_RapidJsonReadCompactStrict)->Unit(benchmark::kMillisecond)->Iterations(5);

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

void BM_RapidJsonWriteConfig(benchmark::State& state) {
    rapidjson::Document document;
    document.Parse(configDocument().data(), configDocument().size());
    std::size_t bytes = 0;
    for (auto _ : state) {
        rapidjson::StringBuffer buffer;
        rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
        document.Accept(writer);
        bytes += buffer.GetSize();
        benchmark::DoNotOptimize(buffer.GetString());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}
BENCHMARK(BM_RapidJsonWriteConfig)->Unit(benchmark::kMillisecond);

void BM_CompactCheck(benchmark::State& state) {
    const std::string& compact = compactDocument();
    for (auto _ : state) benchmark::DoNotOptimize(engine::isCompactJson(compact));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * compact.size()));
}
BENCHMARK(BM_CompactCheck)->Unit(benchmark::kMillisecond);

// A save-like text: the compact document as the "data" member, then a "check" member.
const std::string& saveLikeDocument() {
    static const std::string text = "{\"data\":" + compactDocument() + ",\"check\":\"0123456789abcdef\"}";
    return text;
}

// The save check as three strict passes: the compact form, the tree, the data member's text.
void BM_SaveCheckSeparatePasses(benchmark::State& state) {
    const std::string& text = saveLikeDocument();
    for (auto _ : state) {
        bool ok = engine::isCompactJson(text);
        ok = ok && engine::parseJson(text).ok;
        ok = ok && engine::findTopLevelMemberText(text, "data").has_value();
        benchmark::DoNotOptimize(ok);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveCheckSeparatePasses)->Unit(benchmark::kMillisecond);

// The same answers from one pass.
void BM_SaveCheckOnePass(benchmark::State& state) {
    const std::string& text = saveLikeDocument();
    for (auto _ : state) {
        const engine::CompactJsonResult read = engine::parseCompactJson(text, "data");
        benchmark::DoNotOptimize(read.compact && read.parsed.ok && read.memberText.has_value());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SaveCheckOnePass)->Unit(benchmark::kMillisecond);

// Keeps the time of each run by name, so that the ratios can be printed after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            // With repetitions, the median stands for the benchmark; a single run stands for itself.
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            const std::string name = run.run_name.function_name;
            if (aggregate || !seenMedian_.count(name)) times_[name] = run.GetAdjustedRealTime();
            if (aggregate) seenMedian_[name] = true;
        }
    }

    void printRatios() const {
        std::printf("\nRatios (RapidJSON time / project time; above 1 is faster than RapidJSON):\n");
        ratio("reader into nodes, kept", "BM_ReadConfig", "BM_RapidJsonReadConfig");
        ratio("reader, tree freed", "BM_ReadAndFreeConfig", "BM_RapidJsonReadAndFreeConfig");
        ratio("relaxed reader, tree freed", "BM_ReadAndFreeConfigRelaxed", "BM_RapidJsonReadAndFreeConfigRelaxed");
        ratio("strict reader, compact text", "BM_ReadCompactStrict", "BM_RapidJsonReadCompactStrict");
        ratio("compact writer", "BM_WriteConfig", "BM_RapidJsonWriteConfig");
        ratio("save check, one pass against three", "BM_SaveCheckOnePass", "BM_SaveCheckSeparatePasses");
    }

private:
    void ratio(const char* what, const std::string& ours, const std::string& theirs) const {
        auto a = times_.find(ours);
        auto b = times_.find(theirs);
        if (a == times_.end() || b == times_.end()) return;
        std::printf("  %-30s %.2fx\n", what, b->second / a->second);
    }

    std::map<std::string, double> times_;
    std::map<std::string, bool> seenMedian_;
};

// Bytes in use on the heap.
std::size_t heapInUse() { return mallinfo2().uordblks + mallinfo2().hblkhd; }

void printKeptMemory() {
    const std::string& text = configDocument();
    constexpr int kTrees = 5;
    std::size_t before = heapInUse();
    {
        std::vector<engine::JsonParseResult> trees;
        for (int i = 0; i < kTrees; ++i) trees.push_back(engine::parseJson(text, engine::JsonSyntax::Strict));
        const std::size_t ours = heapInUse() - before;
        before = heapInUse();
        std::vector<rapidjson::Document> theirs(kTrees);
        for (rapidjson::Document& d : theirs) d.Parse<kRapidStrict>(text.data(), text.size());
        const std::size_t rapid = heapInUse() - before;
        std::printf("Heap of %d kept trees of the %.1f MB document: %.1f MB (RapidJSON DOM: %.1f MB, %.2fx)\n\n",
                    kTrees, static_cast<double>(text.size()) / 1e6, static_cast<double>(ours) / 1e6,
                    static_cast<double>(rapid) / 1e6, static_cast<double>(ours) / static_cast<double>(rapid));
    }
}

}  // namespace

int main(int argc, char** argv) {
    return cli::runBenchmarks(argc, argv, [] {
        printKeptMemory();
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios();
    });
}
