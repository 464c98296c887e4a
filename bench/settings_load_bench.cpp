// Loading the settings files at their largest: the suite's translation file
// with 20,000 texts in each of two languages (target: within 0.2 s) and a
// 50 MB module configuration of key=value lines (target: well within 20 s),
// against the raw baseline of reading the same bytes from the file. The
// ratios show what parsing and indexing cost over reading.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "foundation/suite_localizer.h"
#include "platform/settings/file_text.h"
#include "platform/settings/module_config.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTextsPerLanguage = 20000;
constexpr size_t kConfigBytes = 50u * 1024 * 1024;

fs::path benchFolder() {
    static const fs::path folder = [] {
        fs::path made = fs::temp_directory_path() / ("quelm-settings-bench-" + std::to_string(::getpid()));
        fs::create_directories(made);
        return made;
    }();
    return folder;
}

const fs::path& localizerFile() {
    static const fs::path file = [] {
        const fs::path made = benchFolder() / "traducaodevexpress.ini";
        std::ofstream out(made);
        for (const char* language : {"English", "Portugues (Brasil)"}) {
            out << "[" << language << "]\n";
            for (int i = 0; i < kTextsPerLanguage; ++i)
                out << "sdxText" << i << "=The translation of built-in text number " << i << " of " << language << "\n";
        }
        return made;
    }();
    return file;
}

const fs::path& configFile() {
    static const fs::path file = [] {
        const fs::path made = benchFolder() / "module.ini";
        std::ofstream out(made);
        size_t written = 0;
        for (int section = 0; written < kConfigBytes; ++section) {
            const std::string head = "[section" + std::to_string(section) + "]\n";
            out << head;
            written += head.size();
            for (int key = 0; key < 1000 && written < kConfigBytes; ++key) {
                const std::string line = "key" + std::to_string(key) + "=value of key " + std::to_string(key) +
                                         " in section " + std::to_string(section) + "\n";
                out << line;
                written += line.size();
            }
        }
        out << "[serial]\ndevice=/dev/ttyUSB0\n";
        return made;
    }();
    return file;
}

void BM_ReadLocalizerBytes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(quelm::settings::readSettingsFile(localizerFile()));
}

void BM_LoadLocalizer(benchmark::State& state) {
    for (auto _ : state) {
        quelm::foundation::SuiteLocalizer localizer;
        localizer.loadFromFile(localizerFile());
        localizer.setLanguageIndex(1);
        localizer.setActive(true);
        if (localizer.translate("sdxText19999", "").empty()) state.SkipWithError("a text is missing");
    }
}

void BM_ReadConfigBytes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(quelm::settings::readSettingsFile(configFile()));
}

void BM_LoadConfig(benchmark::State& state) {
    for (auto _ : state) {
        const auto config = quelm::settings::ModuleConfig::load(configFile());
        if (config.serialDevice() != "/dev/ttyUSB0") state.SkipWithError("the last section was not read");
    }
}

BENCHMARK(BM_ReadLocalizerBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadLocalizer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadConfigBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadConfig)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ignored;
    fs::remove_all(benchFolder(), ignored);
    return 0;
}
