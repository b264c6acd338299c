// Reading and writing two documents with the project's reader and writer, beside RapidJSON's DOM
// reader and Writer on the same bytes with the parse flags of the same syntax: a generated
// configuration-like document and the game's own data, 20 copies in one array. Prints each ratio
// (RapidJSON's figure over the project's, so above 1 is better for the project) and the memory
// that kept trees take from the system.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tools/bench_json/RapidJsonBaseline.h"
#include "tools/benchmain/BenchmarkRun.h"

namespace {

using bench::RapidSyntax;
using bench::RapidTree;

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

// The game's configuration as it stands in the source tree, kCopies times in one array.
std::string makeGameDataDocument() {
    constexpr int kCopies = 20;
    const std::string path = std::string(QV_SOURCE_DIR) + "/assets/data/data.json";
    const std::optional<std::string> data = engine::FileUtils::getInstance().getContents(path);
    if (!data) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(1);
    }
    std::string text = "[\n";
    for (int i = 0; i < kCopies; ++i) {
        if (i) text += ",\n";
        text += *data;
    }
    text += "\n]\n";
    return text;
}

struct Document {
    const char* prefix;  // of its ratio lines
    const char* label;   // of its benchmark names
    std::string text;
};

const std::vector<Document>& documents() {
    static const std::vector<Document> all = {
        {"game data", "GameData", makeGameDataDocument()},
        {"generated document", "Generated", makeConfigDocument(5u << 20)},
    };
    return all;
}

const std::string& generatedText() { return documents()[1].text; }

const std::string& compactDocument() {
    static const std::string text =
        engine::writeJson(engine::parseJson(generatedText(), engine::JsonSyntax::Relaxed).root);
    return text;
}

engine::JsonSyntax projectSyntax(RapidSyntax syntax) {
    return syntax == RapidSyntax::Strict ? engine::JsonSyntax::Strict : engine::JsonSyntax::Relaxed;
}

// Parsing and freeing the tree, as a document that is loaded and dropped.
void readAndFree(benchmark::State& state, const std::string& text, RapidSyntax syntax) {
    for (auto _ : state) {
        engine::JsonParseResult result = engine::parseJson(text, projectSyntax(syntax));
        if (!result.ok) {
            state.SkipWithError(result.error.c_str());
            break;
        }
        benchmark::DoNotOptimize(result.root);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void rapidReadAndFree(benchmark::State& state, const std::string& text, RapidSyntax syntax) {
    for (auto _ : state) {
        if (!bench::rapidReadAndFree(text, syntax)) {
            state.SkipWithError("RapidJSON parse error");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// Parsing only: the trees are kept until the timed loop ends, so that freeing one round's tree
// does not land in the next round's allocations.
void readKept(benchmark::State& state, const std::string& text) {
    std::vector<engine::JsonParseResult> kept;
    kept.reserve(static_cast<std::size_t>(state.max_iterations));
    for (auto _ : state) {
        kept.push_back(engine::parseJson(text, engine::JsonSyntax::Strict));
        if (!kept.back().ok) {
            state.SkipWithError(kept.back().error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void rapidReadKept(benchmark::State& state, const std::string& text) {
    std::vector<RapidTree> kept(static_cast<std::size_t>(state.max_iterations));
    std::size_t next = 0;
    for (auto _ : state) {
        if (!kept[next++].parse(text, RapidSyntax::Strict)) {
            state.SkipWithError("RapidJSON parse error");
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void writeCompact(benchmark::State& state, const std::string& text) {
    const engine::JsonNode root = engine::parseJson(text, engine::JsonSyntax::Relaxed).root;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = engine::writeJson(root);
        bytes += out.size();
        benchmark::DoNotOptimize(out);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

void rapidWriteCompact(benchmark::State& state, const std::string& text) {
    RapidTree tree;
    tree.parse(text, RapidSyntax::Relaxed);
    std::size_t bytes = 0;
    for (auto _ : state) bytes += tree.writeCompact();
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// The save file's path: strict parse of compact text, UTF-8 checked.
void BM_ReadCompactStrict(benchmark::State& state) { readKept(state, compactDocument()); }
BENCHMARK(BM_ReadCompactStrict)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RapidJsonReadCompactStrict(benchmark::State& state) { rapidReadKept(state, compactDocument()); }
BENCHMARK(BM_RapidJsonReadCompactStrict)->Unit(benchmark::kMillisecond)->Iterations(5);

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

// A ratio line: its text, the project's benchmark, RapidJSON's.
struct Ratio {
    std::string what;
    std::string ours;
    std::string theirs;
};

std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

// The benchmarks of both documents, each project benchmark beside RapidJSON's.
void registerDocumentBenchmarks() {
    using Bench = std::function<void(benchmark::State&)>;
    auto pair = [](const Document& document, const std::string& what, const std::string& name, Bench ours, Bench theirs,
                   int iterations) {
        const std::string base = std::string(document.label) + "/" + name;
        auto* a = benchmark::RegisterBenchmark((base + "/project").c_str(), ours);
        auto* b = benchmark::RegisterBenchmark((base + "/rapidjson").c_str(), theirs);
        for (auto* registered : {a, b}) {
            registered->Unit(benchmark::kMillisecond);
            if (iterations) registered->Iterations(iterations);
        }
        if (!what.empty())
            ratios().push_back({std::string(document.prefix) + ", " + what, base + "/project", base + "/rapidjson"});
    };
    for (const Document& document : documents()) {
        const std::string& text = document.text;
        for (RapidSyntax syntax : {RapidSyntax::Strict, RapidSyntax::Relaxed}) {
            const char* name = syntax == RapidSyntax::Strict ? "strict" : "relaxed";
            pair(
                document, std::string("read and free, ") + name, std::string("ReadAndFree/") + name,
                [&text, syntax](benchmark::State& state) { readAndFree(state, text, syntax); },
                [&text, syntax](benchmark::State& state) { rapidReadAndFree(state, text, syntax); }, 0);
        }
        pair(
            document, "compact write", "WriteCompact", [&text](benchmark::State& state) { writeCompact(state, text); },
            [&text](benchmark::State& state) { rapidWriteCompact(state, text); }, 0);
        pair(
            document, "read into kept trees, strict", "ReadKept",
            [&text](benchmark::State& state) { readKept(state, text); },
            [&text](benchmark::State& state) { rapidReadKept(state, text); }, 5);
    }
}

// Keeps the time of each run by name, so that the ratios can be printed after the table. CPU time:
// on a shared core, time spent waiting for it is not the code's.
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
            if (aggregate || !seenMedian_.count(name)) times_[name] = run.GetAdjustedCPUTime();
            if (aggregate) seenMedian_[name] = true;
        }
    }

    void printRatios() const {
        std::printf("\nRatios (RapidJSON's CPU time over the project's; above 1 is faster than RapidJSON):\n");
        for (const Ratio& r : ratios()) ratio(r.what, r.ours, r.theirs);
        ratio("compact text, read into kept trees, strict", "BM_ReadCompactStrict", "BM_RapidJsonReadCompactStrict");
        ratio("save check, one pass against three", "BM_SaveCheckOnePass", "BM_SaveCheckSeparatePasses");
    }

private:
    void ratio(const std::string& what, const std::string& ours, const std::string& theirs) const {
        auto a = times_.find(ours);
        auto b = times_.find(theirs);
        if (a == times_.end() || b == times_.end()) return;
        std::printf("%s %.2fx\n", what.c_str(), b->second / a->second);
    }

    std::map<std::string, double> times_;
    std::map<std::string, bool> seenMedian_;
};

// What the allocator holds, in its heaps and in blocks of their own, and what of it is in use.
struct HeapFigures {
    std::size_t held = 0;
    std::size_t inUse = 0;
};

HeapFigures heapNow() {
    const struct mallinfo2 info = mallinfo2();
    return {info.arena + info.hblkhd, info.uordblks + info.hblkhd};
}

// The growth of the heap while keep runs, measured in a child process of its own, so that neither
// side inherits memory that the other freed. keep leaves what it made for the child's exit.
HeapFigures heapGrowth(const std::function<void()>& keep) {
    int channel[2];
    if (pipe(channel) != 0) return {};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const HeapFigures before = heapNow();
        keep();
        const HeapFigures after = heapNow();
        const HeapFigures growth{after.held - before.held, after.inUse - before.inUse};
        const bool sent = write(channel[1], &growth, sizeof growth) == static_cast<ssize_t>(sizeof growth);
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    HeapFigures growth;
    if (child < 0 || read(channel[0], &growth, sizeof growth) != static_cast<ssize_t>(sizeof growth)) growth = {};
    close(channel[0]);
    if (child > 0) waitpid(child, nullptr, 0);
    return growth;
}

void printKeptMemory() {
    constexpr int kTrees = 5;
    std::printf("Memory of %d kept trees of each document (strict):\n", kTrees);
    for (const Document& document : documents()) {
        const std::string& text = document.text;
        const HeapFigures ours = heapGrowth([&text] {
            auto* trees = new std::vector<engine::JsonParseResult>;
            for (int i = 0; i < kTrees; ++i) trees->push_back(engine::parseJson(text, engine::JsonSyntax::Strict));
            benchmark::DoNotOptimize(trees);
        });
        const HeapFigures theirs = heapGrowth([&text] {
            auto* trees = new std::vector<RapidTree>(kTrees);
            for (RapidTree& tree : *trees) tree.parse(text, RapidSyntax::Strict);
            benchmark::DoNotOptimize(trees);
        });
        std::printf("  %s (%.1f MB): taken from the system %.1f MB, in use %.1f MB; RapidJSON %.1f MB, %.1f MB\n",
                    document.prefix, static_cast<double>(text.size()) / 1e6, static_cast<double>(ours.held) / 1e6,
                    static_cast<double>(ours.inUse) / 1e6, static_cast<double>(theirs.held) / 1e6,
                    static_cast<double>(theirs.inUse) / 1e6);
        std::printf("%s, kept trees, memory from the system %.2fx\n", document.prefix,
                    static_cast<double>(theirs.held) / static_cast<double>(ours.held));
        std::printf("%s, kept trees, bytes in use %.2fx\n", document.prefix,
                    static_cast<double>(theirs.inUse) / static_cast<double>(ours.inUse));
    }
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
    return cli::runBenchmarks(argc, argv, [] {
        printKeptMemory();
        registerDocumentBenchmarks();
        RatioReporter reporter;
        benchmark::RunSpecifiedBenchmarks(&reporter);
        reporter.printRatios();
    });
}
