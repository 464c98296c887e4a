#pragma once
// Reads a written workbook back for checks: the first sheet's cells with
// their stored kind, the shared strings and the date formats of the styles.
// Enough for what libxlsxwriter writes; not a general reader.
#include <zip.h>

#include <map>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace quelm::testing_support {

struct XlsxCell {
    char kind = 'n';      // 'n' number, 's' shared string, 'b' Boolean, 'e' error
    std::string value;    // the number's text, the string itself, "1"/"0"
    bool dateFormat = false;
    std::string numberFormat;
};

inline std::string zipEntry(zip_t* archive, const std::string& name) {
    zip_stat_t stat;
    if (zip_stat(archive, name.c_str(), 0, &stat) != 0) throw std::runtime_error("no part " + name);
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file) throw std::runtime_error("cannot open part " + name);
    std::string content(stat.size, '\0');
    const zip_int64_t read = zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    if (read != static_cast<zip_int64_t>(stat.size)) throw std::runtime_error("short read of " + name);
    return content;
}

inline std::string unescapeXml(std::string s) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
    for (const auto& [from, to] : entities) {
        for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1)) {
            s.replace(at, std::string(from).size(), to);
        }
    }
    return s;
}

class XlsxReader {
public:
    explicit XlsxReader(const std::string& path) {
        int error = 0;
        std::unique_ptr<zip_t, int (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_close);
        if (!archive) throw std::runtime_error("not a zip: " + path);
        workbook = zipEntry(archive.get(), "xl/workbook.xml");
        sheet = zipEntry(archive.get(), "xl/worksheets/sheet1.xml");
        const std::string styles = zipEntry(archive.get(), "xl/styles.xml");
        std::string shared;
        if (zip_name_locate(archive.get(), "xl/sharedStrings.xml", 0) >= 0) {
            shared = zipEntry(archive.get(), "xl/sharedStrings.xml");
        }
        readStrings(shared);
        readStyles(styles);
        readCells();
    }

    std::string firstSheetName() const {
        std::smatch m;
        if (!std::regex_search(workbook, m, std::regex("<sheet name=\"([^\"]*)\""))) return "";
        return unescapeXml(m[1]);
    }
    bool has(const std::string& ref) const { return cells.count(ref) != 0; }
    size_t cellCount() const { return cells.size(); }
    const XlsxCell& cell(const std::string& ref) const {
        auto it = cells.find(ref);
        if (it == cells.end()) throw std::runtime_error("no cell " + ref);
        return it->second;
    }
    // Width of a column (1-based) as written in <cols>, 0 when not set.
    double columnWidth(int column) const {
        std::regex col("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\"");
        for (std::sregex_iterator it(sheet.begin(), sheet.end(), col), end; it != end; ++it) {
            if (std::stoi((*it)[1]) <= column && column <= std::stoi((*it)[2])) return std::stod((*it)[3]);
        }
        return 0;
    }

    std::string workbook, sheet;
    std::vector<std::string> strings;
    std::vector<std::string> styleFormats;  // per cell style: its number format code
    std::map<std::string, XlsxCell> cells;

private:
    void readStrings(const std::string& xml) {
        std::regex item("<si>\\s*<t[^>]*>([\\s\\S]*?)</t>\\s*</si>");
        for (std::sregex_iterator it(xml.begin(), xml.end(), item), end; it != end; ++it) {
            strings.push_back(unescapeXml((*it)[1]));
        }
    }
    void readStyles(const std::string& xml) {
        std::map<int, std::string> formats{{14, "m/d/yyyy"}, {22, "m/d/yyyy h:mm"}};
        std::regex numFmt("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\"");
        for (std::sregex_iterator it(xml.begin(), xml.end(), numFmt), end; it != end; ++it) {
            formats[std::stoi((*it)[1])] = unescapeXml((*it)[2]);
        }
        const size_t start = xml.find("<cellXfs");
        const size_t stop = xml.find("</cellXfs>");
        const std::string xfs = xml.substr(start, stop - start);
        std::regex xf("<xf numFmtId=\"(\\d+)\"");
        for (std::sregex_iterator it(xfs.begin(), xfs.end(), xf), end; it != end; ++it) {
            const int id = std::stoi((*it)[1]);
            styleFormats.push_back(formats.count(id) ? formats[id] : "");
        }
    }
    void readCells() {
        std::regex c("<c r=\"([A-Z]+\\d+)\"([^>]*?)(?:/>|>([\\s\\S]*?)</c>)");
        std::regex v("<v>([\\s\\S]*?)</v>");
        std::regex s(" s=\"(\\d+)\"");
        std::regex t(" t=\"(\\w+)\"");
        for (std::sregex_iterator it(sheet.begin(), sheet.end(), c), end; it != end; ++it) {
            XlsxCell cell;
            const std::string attributes = (*it)[2];
            const std::string inner = (*it)[3];
            std::smatch m;
            if (std::regex_search(attributes, m, t)) cell.kind = m[1].str() == "str" ? 's' : m[1].str()[0];
            if (std::regex_search(attributes, m, s)) {
                const size_t style = std::stoul(m[1]);
                if (style < styleFormats.size()) cell.numberFormat = styleFormats[style];
                cell.dateFormat = cell.numberFormat.find('y') != std::string::npos;
            }
            if (std::regex_search(inner, m, v)) cell.value = unescapeXml(m[1]);
            if (cell.kind == 's') cell.value = strings.at(std::stoul(cell.value));
            cells[(*it)[1]] = cell;
        }
    }
};

}  // namespace quelm::testing_support
