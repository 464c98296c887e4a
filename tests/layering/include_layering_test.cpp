// The layering of the tree: every #include of the sources (tests/ and bench/
// aside, which may include what they test) must follow the dependency table
// of docs/architecture.md, and a module part or platform layer may include
// only from what its CMakeLists.txt names in DEPENDS.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace quelm::layering {
namespace {

namespace fs = std::filesystem;

// The top-level folders that hold no sources of the product.
const std::set<std::string> kOutsideTheLayers = {"tests", "bench", "docs", "cmake", "scripts"};

// The folders whose parts are the unit of layering one level down.
const std::set<std::string> kGroupFolders = {"platform", "printing", "service_contracts", "include"};

// The subsystems: each may include foundation/, platform/, include/quelm/
// and, where it prints, printing/common; never a sibling.
const std::set<std::string> kSubsystems = {
    "export_order",          "export_shipment",         "printing/certificates",      "printing/transit_guides",
    "purchase_orders",       "service_contracts/cargo", "service_contracts/partners", "service_contracts/tracking",
};

// The unit a path of the tree belongs to ("platform/db", "printing/common",
// "foundation", ...), from its first one or two parts.
std::string unitOf(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos) return path;
    const std::string top = path.substr(0, first);
    if (!kGroupFolders.count(top)) return top;
    const size_t second = path.find('/', first + 1);
    return second == std::string::npos ? top : path.substr(0, second);
}

// The unit an include names: "quelm/..." is include/quelm.
std::string includedUnit(const std::string& include) {
    if (include.rfind("quelm/", 0) == 0) return "include/quelm";
    return unitOf(include);
}

bool isPlatform(const std::string& unit) { return unit.rfind("platform/", 0) == 0; }

// Whether the table lets `from` include from `to` (another unit).
bool allowed(const std::string& from, const std::string& to) {
    if (from == to) return true;
    if (isPlatform(from)) return isPlatform(to);
    if (from == "include/quelm") return isPlatform(to);
    if (from == "foundation") return isPlatform(to);
    if (from == "host") return isPlatform(to) || to == "include/quelm";
    if (from == "printing/common")
        return isPlatform(to) || to == "foundation" || to == "include/quelm";
    if (from == "service_contracts/wire_types") return isPlatform(to);
    if (kSubsystems.count(from))
        return isPlatform(to) || to == "foundation" || to == "include/quelm" || to == "printing/common" ||
               (from.rfind("service_contracts/", 0) == 0 && to == "service_contracts/wire_types");
    if (from == "service_contracts/registration")
        return isPlatform(to) || to == "foundation" || to.rfind("service_contracts/", 0) == 0;
    if (from == "module") return to != "host" && to != "tests" && to != "bench";
    return false;  // a folder the table does not know
}

struct Include {
    fs::path file;  // relative to the tree
    int line;
    std::string target;
};

std::vector<Include> includesOf(const fs::path& root, const fs::path& relative) {
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> found;
    std::ifstream in(root / relative);
    std::string text;
    for (int number = 1; std::getline(in, text); ++number) {
        std::smatch match;
        if (std::regex_search(text, match, includeLine)) found.push_back({relative, number, match[1]});
    }
    return found;
}

bool isSource(const fs::path& file) {
    const std::string extension = file.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// Every source file of the layers, relative to the tree.
std::vector<fs::path> layeredSources(const fs::path& root) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& top : fs::directory_iterator(root)) {
        const std::string name = top.path().filename().string();
        if (!top.is_directory() || name.empty() || name[0] == '.' || kOutsideTheLayers.count(name)) continue;
        // A build folder inside the tree holds no sources of its own.
        if (fs::exists(top.path() / "CMakeCache.txt")) continue;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top.path())) {
            if (entry.is_regular_file() && isSource(entry.path())) files.push_back(fs::relative(entry.path(), root));
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// What each unit's CMakeLists.txt names in DEPENDS, as units; a unit that
// declares none this way (host) has no entry: its table row is the rule.
struct Declarations {
    std::map<std::string, std::set<std::string>> depends;
    std::set<std::string> targets;  // the units that are a CMake target
};

Declarations readDeclarations(const fs::path& root, const std::set<std::string>& units) {
    static const std::regex call(R"re(quelm_(module_part|platform_layer)\(\s*([A-Za-z_0-9]+)([^)]*)\))re");
    std::map<std::string, std::string> unitOfName;  // part or layer name -> unit
    std::map<std::string, std::string> declared;    // unit -> its DEPENDS text
    std::map<std::string, bool> isLayer;
    for (const std::string& unit : units) {
        std::ifstream in(root / unit / "CMakeLists.txt");
        if (!in) continue;
        std::stringstream text;
        text << in.rdbuf();
        const std::string cmake = text.str();
        std::smatch match;
        if (!std::regex_search(cmake, match, call)) continue;
        unitOfName[match[2]] = unit;
        declared[unit] = match[3];
        isLayer[unit] = match[1] == "platform_layer";
    }
    Declarations result;
    for (const auto& entry : unitOfName) result.targets.insert(entry.second);
    for (const auto& [unit, text] : declared) {
        std::set<std::string>& depends = result.depends[unit];
        std::string rest = text;
        const size_t libs = rest.find("LIBS");
        if (libs != std::string::npos) rest = rest.substr(0, libs);
        std::istringstream words(rest);
        for (std::string word; words >> word;) {
            if (word == "DEPENDS") continue;
            if (word == "interface") depends.insert("include/quelm");
            else if (isLayer[unit]) depends.insert("platform/" + word);
            else if (unitOfName.count(word)) depends.insert(unitOfName[word]);
            else depends.insert("?" + word);
        }
    }
    return result;
}

// Why an include breaks the layering, or nullopt when it does not.
std::optional<std::string> violation(const fs::path& root, const Include& include, const Declarations& declarations) {
    const std::string from = unitOf(include.file.generic_string());
    if (include.target.find('/') == std::string::npos) {
        if (fs::exists(root / include.file.parent_path() / include.target)) return std::nullopt;
        return "names no folder";
    }
    const std::string to = includedUnit(include.target);
    if (from == to) return std::nullopt;
    if (!allowed(from, to)) return from + "/ may not include from " + to + "/";
    const auto declared = declarations.depends.find(from);
    if (declared == declarations.depends.end()) return std::nullopt;
    // Every module part stands on the platform without naming it; a folder of
    // headers only (no target) cannot be named.
    if (!isPlatform(from) && isPlatform(to)) return std::nullopt;
    if (to != "include/quelm" && !declarations.targets.count(to)) return std::nullopt;
    if (!declared->second.count(to))
        return from + "/ includes from " + to + "/, which its CMakeLists.txt does not name in DEPENDS";
    return std::nullopt;
}

TEST(IncludeLayering, EveryIncludeOfTheTreeFollowsTheTable) {
    const fs::path root = QUELM_SOURCE_DIR;
    const std::vector<fs::path> files = layeredSources(root);
    ASSERT_GT(files.size(), 100u) << "the tree was not found at " << root;
    std::set<std::string> units;
    for (const fs::path& file : files) units.insert(unitOf(file.generic_string()));
    const Declarations declarations = readDeclarations(root, units);

    std::vector<std::string> failures;
    size_t checked = 0;
    for (const fs::path& file : files) {
        for (const Include& include : includesOf(root, file)) {
            ++checked;
            if (auto why = violation(root, include, declarations))
                failures.push_back(include.file.generic_string() + ":" + std::to_string(include.line) +
                                   ": #include \"" + include.target + "\": " + *why);
        }
    }
    EXPECT_GT(checked, 1000u);
    std::string report;
    for (const std::string& failure : failures) report += failure + "\n";
    EXPECT_TRUE(failures.empty()) << failures.size() << " include(s) break the layering:\n" << report;
}

TEST(IncludeLayering, EveryFolderOfTheTreeHasARowOfTheTable) {
    const fs::path root = QUELM_SOURCE_DIR;
    std::set<std::string> unknown;
    for (const fs::path& file : layeredSources(root)) {
        const std::string unit = unitOf(file.generic_string());
        if (unit != "include/quelm" && !allowed(unit, "platform/core")) unknown.insert(unit);
    }
    EXPECT_TRUE(unknown.empty()) << "folders without a row: " << testing::PrintToString(unknown);
}

// The table itself: the edges it must refuse and those it must let through.
TEST(IncludeLayering, TheTableAllowsOnlyTheDesignedEdges) {
    struct Edge {
        const char* from;
        const char* to;
        bool allowed;
    };
    const Edge edges[] = {
        {"foundation", "platform/db", true},
        {"foundation", "export_order", false},
        {"foundation", "module", false},
        {"foundation", "include/quelm", false},
        {"platform/db", "platform/sql", true},
        {"platform/ui", "foundation", false},
        {"platform/core", "include/quelm", false},
        {"include/quelm", "platform/ui", true},
        {"include/quelm", "foundation", false},
        {"host", "include/quelm", true},
        {"host", "platform/dotmatrix", true},
        {"host", "printing/common", false},
        {"host", "module", false},
        {"host", "foundation", false},
        {"export_order", "foundation", true},
        {"export_order", "include/quelm", true},
        {"export_order", "purchase_orders", false},
        {"export_order", "module", false},
        {"printing/certificates", "printing/common", true},
        {"printing/certificates", "printing/transit_guides", false},
        {"printing/transit_guides", "printing/certificates", false},
        {"printing/common", "printing/certificates", false},
        {"printing/common", "foundation", true},
        {"service_contracts/cargo", "service_contracts/partners", false},
        {"service_contracts/cargo", "service_contracts/wire_types", true},
        {"service_contracts/wire_types", "foundation", false},
        {"export_order", "service_contracts/wire_types", false},
        {"service_contracts/registration", "service_contracts/cargo", true},
        {"service_contracts/registration", "export_order", false},
        {"module", "export_order", true},
        {"module", "service_contracts/registration", true},
        {"module", "host", false},
        {"somewhere_new", "platform/core", false},
    };
    for (const Edge& edge : edges)
        EXPECT_EQ(allowed(edge.from, edge.to), edge.allowed) << edge.from << " -> " << edge.to;
}

TEST(IncludeLayering, AnIncludeIsPlacedByItsFolder) {
    EXPECT_EQ(includedUnit("quelm/entry_points.h"), "include/quelm");
    EXPECT_EQ(includedUnit("platform/db/query.h"), "platform/db");
    EXPECT_EQ(includedUnit("printing/common/layout_table.h"), "printing/common");
    EXPECT_EQ(includedUnit("service_contracts/partners/postal_code_contract.h"), "service_contracts/partners");
    EXPECT_EQ(includedUnit("foundation/forms/tool_bar.h"), "foundation");
    EXPECT_EQ(unitOf("module/library.cpp"), "module");
}

}  // namespace
}  // namespace quelm::layering
