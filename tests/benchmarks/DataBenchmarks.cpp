/*
 * Measures how fast the shipped YAML templates are parsed, as time and as throughput. The files
 * are read into memory once, and each timed round then parses the whole set.
 */
#include "engine/data/Node.h"
#include "tests/benchmarks/Bench.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

/// Every file that the templates are found in, read ahead so that only the parsing is timed.
std::vector<std::pair<std::string, std::string>> TemplateFiles()
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ShippedAssets() + "/templates")) {
        if (entry.path().extension() != ".yaml")
            continue;
        std::ostringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        files.emplace_back(entry.path().string(), text.str());
    }
    return files;
}

void ParseTheTemplates(benchmark::State& state)
{
    const auto files = TemplateFiles();
    std::size_t bytes = 0;
    for (const auto& [name, text] : files)
        bytes += text.size();
    Measure(state, [&] {
        for (const auto& [name, text] : files)
            benchmark::DoNotOptimize(engine::ParseYaml(text, name));
    });
    // One iteration parses the full set, so the total is iterations times bytes. The warm-up
    // rounds are not in iterations(), which keeps the rate true.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(ParseTheTemplates)->Unit(benchmark::kMillisecond);

} // namespace
