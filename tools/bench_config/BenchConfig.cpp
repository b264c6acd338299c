// Loading configuration documents into the tables: a 5 MB data document with rows for every data
// table, warm and in a fresh process, and a language document switch.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "config/ConfigTables.h"
#include "config/ConfigsManager.h"
#include "engine/json/JsonReader.h"
#include "engine/json/JsonWriter.h"
#include "tools/benchmain/BenchmarkRun.h"

namespace {

using engine::JsonNode;

// A deterministic value of a column's type: ints of a few digits, floats with a fraction, "|" lists.
JsonNode sampleValue(ConfigFieldType type, std::uint32_t& seed) {
    seed = seed * 1664525u + 1013904223u;
    const int n = static_cast<int>(seed >> 20);
    switch (type) {
        case ConfigFieldType::Int:
            return JsonNode::integer(n);
        case ConfigFieldType::Float:
            return JsonNode::numberText(std::to_string(n % 50) + ".25");
        case ConfigFieldType::Text:
            return JsonNode::string(std::to_string(n % 900) + "|" + std::to_string(n % 37) + "|" +
                                    std::to_string(n % 11));
    }
    return JsonNode();
}

template <class Table>
void appendRows(JsonNode& document, int count, std::uint32_t& seed) {
    JsonNode rows = JsonNode::array();
    for (int r = 0; r < count; ++r) {
        JsonNode row = JsonNode::object();
        for (const ConfigColumn& column : Table::Item::COLUMNS) row.add(column.key, sampleValue(column.type, seed));
        rows.append(std::move(row));
    }
    document.add(Table::TABLE_NAME, std::move(rows));
}

bool isTextTable(const char* name) { return name[0] == 't' && name[1] == '_'; }

// Rows for every data table (or every text table), the same number each.
std::string makeDocument(bool textTables, int rowsPerTable, std::uint32_t seed) {
    JsonNode document = JsonNode::object();
#define QV_APPEND_TABLE(Table) \
    if (isTextTable(Table::TABLE_NAME) == textTables) appendRows<Table>(document, rowsPerTable, seed);
    QV_CONFIG_TABLES(QV_APPEND_TABLE)
#undef QV_APPEND_TABLE
    return engine::writeJson(document);
}

// A document of about `bytes` bytes (at least that many).
std::string makeDocumentOfSize(bool textTables, std::size_t bytes, std::uint32_t seed) {
    const std::size_t probe = makeDocument(textTables, 100, seed).size();
    int rows = static_cast<int>(100.0 * static_cast<double>(bytes) / static_cast<double>(probe)) + 1;
    std::string text = makeDocument(textTables, rows, seed);
    while (text.size() < bytes) text = makeDocument(textTables, ++rows, seed);
    return text;
}

const std::string& dataDocument() {
    static const std::string text = makeDocumentOfSize(false, 5u << 20, 1u);
    return text;
}

const std::string& languageDocument(int which) {
    static const std::string texts[2] = {makeDocumentOfSize(true, 300u << 10, 2u),
                                         makeDocumentOfSize(true, 300u << 10, 3u)};
    return texts[which];
}

void BM_LoadDataDocument(benchmark::State& state) {
    ConfigsManager* store = ConfigsManager::getInstance();
    store->init();
    const std::string& text = dataDocument();
    for (auto _ : state) benchmark::DoNotOptimize(store->loadDocument(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["document_MB"] = static_cast<double>(text.size()) / (1u << 20);
}
BENCHMARK(BM_LoadDataDocument)->Unit(benchmark::kMillisecond);

// The JSON reading alone (parse and release of the nodes), for comparison.
void BM_ReadDataDocumentOnly(benchmark::State& state) {
    const std::string& text = dataDocument();
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseJson(text, engine::JsonSyntax::Relaxed).ok);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadDataDocumentOnly)->Unit(benchmark::kMillisecond);

// The rows alone: the document is parsed once, every iteration rebuilds all data tables from it.
void BM_BuildDataTables(benchmark::State& state) {
    ConfigsManager* store = ConfigsManager::getInstance();
    store->init();
    const engine::JsonParseResult parsed = engine::parseJson(dataDocument(), engine::JsonSyntax::Relaxed);
    for (auto _ : state) store->parse(parsed.root);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * dataDocument().size()));
}
BENCHMARK(BM_BuildDataTables)->Unit(benchmark::kMillisecond);

// A language change: the other language's document replaces the 20 text tables.
void BM_SwitchLanguageDocument(benchmark::State& state) {
    ConfigsManager* store = ConfigsManager::getInstance();
    store->init();
    int which = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->loadDocument(languageDocument(which)));
        which ^= 1;
    }
    state.counters["document_KB"] = static_cast<double>(languageDocument(0).size()) / 1024.0;
}
BENCHMARK(BM_SwitchLanguageDocument)->Unit(benchmark::kMillisecond);

// The child of the fresh-process benchmark: this variable names the document file to load.
constexpr const char* kFreshLoadVariable = "QV_BENCH_FRESH_LOAD";

// In the child: loads the file's document into the tables once and prints the seconds it took.
int freshLoad(const char* path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string text = bytes.str();
    ConfigsManager* store = ConfigsManager::getInstance();
    const auto start = std::chrono::steady_clock::now();
    store->init();
    const bool ok = store->loadDocument(text);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (!ok) return 1;
    std::printf("%.9f\n", took.count());
    return 0;
}

// The seconds that a new process of this program took to load the file; negative on failure.
double loadInFreshProcess(const std::string& path) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) return -1.0;
    const std::string command = std::string(kFreshLoadVariable) + "='" + path + "' '" +
                                std::string(self, static_cast<std::size_t>(length)) + "'";
    FILE* child = popen(command.c_str(), "r");
    if (!child) return -1.0;
    double seconds = -1.0;
    if (std::fscanf(child, "%lf", &seconds) != 1) seconds = -1.0;
    return pclose(child) == 0 ? seconds : -1.0;
}

// The data document loaded by a process that did nothing before: its heap and the tables' memory
// are new, as at the game's start.
void BM_LoadDataDocumentFreshProcess(benchmark::State& state) {
    char path[] = "/tmp/qv_bench_config_XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) {
        state.SkipWithError("no temporary file");
        return;
    }
    close(fd);
    std::ofstream(path, std::ios::binary) << dataDocument();
    for (auto _ : state) {
        const double seconds = loadInFreshProcess(path);
        if (seconds < 0) {
            state.SkipWithError("the child process did not load the document");
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::remove(path);
}
BENCHMARK(BM_LoadDataDocumentFreshProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    if (const char* path = std::getenv(kFreshLoadVariable)) return freshLoad(path);
    return cli::runBenchmarks(argc, argv);
}
