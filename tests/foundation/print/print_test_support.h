/*
 * Turns files on disk into plain values a test can compare. PDF questions go through runProgram,
 * which captures a child process's standard output for pdfInfo to parse and pdfPageText to hand
 * back. Workbook questions go to XlsxReader, whose constructor opens the file with ZipParts,
 * inflates the parts it needs and parses strings and styles before cells, because cells refer to
 * both by index. Once built, the reader answers from memory and no longer needs the file. A
 * program that fails, a damaged zip or an absent cell is reported by exception, so a test stops
 * there instead of comparing wrong values.
 */
#pragma once
// Helpers of the print tests: a scratch folder, the PDF tools of
// poppler-utils, and a reader of written workbooks (a workbook is a zip of
// XML parts; the parts are inflated with zlib) that gives the first sheet's
// cells with their stored kind. Enough for what the workbook writer writes;
// not a general reader.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace quelm::foundation::testing_support {

// A fresh folder under the system's temporary folder, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quelm-print-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer with its
        // own terminating null; the finished name is read back from that same buffer.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back('\0');
        if (!mkdtemp(buffer.data())) throw std::runtime_error("mkdtemp failed");
        path_ = buffer.data();
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it, so copying is off.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    std::string file(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Runs a program with arguments (no shell) and returns its standard output;
// throws when it cannot start or exits with an error.
inline std::string runProgram(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // In the child the pipe's write end becomes descriptor 1, and the read end, which only the
    // parent uses, is closed.
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    // The pointers borrow the strings in argv, which outlive the spawn; the list must end with a
    // null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent has to drop its own write end before reading. While it stays open, read would
    // never report end of file and the loop below would hang.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        throw std::runtime_error("cannot start " + argv[0]);
    }
    std::string output;
    char buffer[4096];
    ssize_t n;
    while ((n = read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
    close(fds[0]);
    int status = 0;
    // Waiting comes after the pipe is drained: a child with more output than the pipe holds would
    // block on writing and never exit. A child ended by a signal counts as failed too, since
    // WIFEXITED is then false.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error(argv[0] + " failed");
    return output;
}

// "Pages:" and "Page size:" of pdfinfo.
struct PdfInfo {
    int pages = 0;
    double width = 0, height = 0;  // points
};

// Looks only at the two labelled lines; a value whose line is absent stays 0.
inline PdfInfo pdfInfo(const std::string& path) {
    std::istringstream info(runProgram({"pdfinfo", path}));
    PdfInfo result;
    std::string line;
    while (std::getline(info, line)) {
        if (line.rfind("Pages:", 0) == 0) result.pages = std::stoi(line.substr(6));
        if (line.rfind("Page size:", 0) == 0) {
            // For "Page size: 595 x 842 pts" the stream yields 595, the word "x" into by, then
            // 842; the rest of the line is ignored.
            std::istringstream size(line.substr(10));
            std::string by;
            size >> result.width >> by >> result.height;
        }
    }
    return result;
}

// Text of one page (1-based) of a PDF file (pdftotext, layout kept).
inline std::string pdfPageText(const std::string& path, int page) {
    // The same number as first and last page limits the output to one page, and the final "-"
    // sends the text to standard output, where runProgram picks it up.
    const std::string n = std::to_string(page);
    return runProgram({"pdftotext", "-f", n, "-l", n, "-layout", path, "-"});
}

// Binary mode keeps the bytes unchanged, which the zip offsets depend on. A file that cannot be
// opened gives an empty string, not an exception.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

inline void writeFile(const std::string& path, const std::string& content) {
    std::ofstream out(path, std::ios::binary);
    out << content;
}

// ---- workbooks -------------------------------------------------------------

// The parts of a zip file, inflated.
class ZipParts {
public:
    // Reads the central directory at the end of the file, not the local headers in sequence, and
    // keeps one Entry per part name. Nothing is inflated until part is called.
    explicit ZipParts(const std::string& path) : data_(readFile(path)) {
        size_t end = std::string::npos;
        // The end record is at least 22 bytes long and may be followed by a comment, so the search
        // starts 22 bytes before the end and walks back. The test for 0 comes before the
        // decrement, as size_t would wrap around.
        for (size_t at = data_.size() >= 22 ? data_.size() - 22 : 0;; --at) {
            if (u32(at) == 0x06054b50) {
                end = at;
                break;
            }
            if (at == 0) break;
        }
        if (end == std::string::npos) throw std::runtime_error("not a zip: " + path);
        const int entries = u16(end + 10);
        size_t at = u32(end + 16);
        for (int i = 0; i < entries; ++i) {
            if (u32(at) != 0x02014b50) throw std::runtime_error("bad central directory in " + path);
            Entry entry;
            entry.method = u16(at + 10);
            entry.compressed = u32(at + 20);
            entry.size = u32(at + 24);
            const size_t nameLength = u16(at + 28);
            const size_t extraLength = u16(at + 30);
            const size_t commentLength = u16(at + 32);
            entry.local = u32(at + 42);
            entries_[data_.substr(at + 46, nameLength)] = entry;
            // Each directory record is 46 fixed bytes plus three fields of variable length;
            // skipping all of them lands on the next record.
            at += 46 + nameLength + extraLength + commentLength;
        }
    }

    bool has(const std::string& name) const { return entries_.count(name) != 0; }

    std::string part(const std::string& name) const {
        auto it = entries_.find(name);
        if (it == entries_.end()) throw std::runtime_error("no part " + name);
        const Entry& entry = it->second;
        // The data follows the local header: 30 fixed bytes, name and extra field. Both lengths
        // are read again from the local header because its extra field may differ in length from
        // the one in the central directory.
        const size_t start = entry.local + 30 + u16(entry.local + 26) + u16(entry.local + 28);
        const std::string packed = data_.substr(start, entry.compressed);
        if (entry.method == 0) return packed;
        std::string plain(entry.size, '\0');
        z_stream stream{};
        // Negative window bits select raw deflate data, as zip entries carry no zlib header or
        // checksum.
        if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) throw std::runtime_error("inflateInit2 failed");
        stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = reinterpret_cast<Bytef*>(plain.data());
        stream.avail_out = static_cast<uInt>(plain.size());
        // One call with Z_FINISH is enough because plain already has the full unpacked size. The
        // stream is released before the result is checked, so the exception leaks nothing.
        const int result = inflate(&stream, Z_FINISH);
        inflateEnd(&stream);
        if (result != Z_STREAM_END) throw std::runtime_error("cannot inflate " + name);
        return plain;
    }

private:
    struct Entry {
        int method = 0;
        size_t compressed = 0, size = 0, local = 0;
    };
    uint32_t u16(size_t at) const {
        // Little-endian. The casts to uint8_t stop bytes above 127 from being sign-extended, and
        // at() throws when the offset lies outside the file. Bytes 50 4b 05 06 give 0x4b50 here
        // and 0x06054b50 in u32.
        return static_cast<uint8_t>(data_.at(at)) | static_cast<uint8_t>(data_.at(at + 1)) << 8;
    }
    uint32_t u32(size_t at) const { return u16(at) | u16(at + 2) << 16; }

    std::string data_;
    std::map<std::string, Entry> entries_;
};

struct XlsxCell {
    char kind = 'n';   // 'n' number, 's' text, 'b' Boolean
    std::string value;  // the number's text, the text itself, "1"/"0"
    bool date = false;  // a number shown with a date format
};

// "&amp;" must be replaced last: "&amp;lt;" then becomes "&lt;" and is not unescaped a second time
// to "<". Searching on from at + 1 likewise leaves the new "&" alone. Numeric character references
// stay as written.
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
    // Strings and styles are read before readCells, which looks up both. Shared strings are
    // optional; any other part that is absent makes the constructor throw.
    explicit XlsxReader(const std::string& path) {
        ZipParts zip(path);
        workbook_ = zip.part("xl/workbook.xml");
        sheet_ = zip.part("xl/worksheets/sheet1.xml");
        if (zip.has("xl/sharedStrings.xml")) readStrings(zip.part("xl/sharedStrings.xml"));
        readStyles(zip.part("xl/styles.xml"));
        readCells();
    }

    std::string sheetName() const {
        std::smatch m;
        if (!std::regex_search(workbook_, m, std::regex("<sheet name=\"([^\"]*)\""))) return "";
        return unescapeXml(m[1]);
    }
    bool has(const std::string& ref) const { return cells_.count(ref) != 0; }
    const XlsxCell& cell(const std::string& ref) const {
        auto it = cells_.find(ref);
        if (it == cells_.end()) throw std::runtime_error("no cell " + ref);
        return it->second;
    }
    size_t cellCount() const { return cells_.size(); }
    // Width of a column (1-based) as written, 0 when not set.
    double columnWidth(int column) const {
        // One col element may cover a range: with min 2, max 4 and width 12.5, columns 2, 3 and 4
        // all give 12.5. The pattern expects the attributes in exactly this order.
        std::regex col("<col min=\"(\\d+)\" max=\"(\\d+)\" width=\"([0-9.]+)\"");
        for (std::sregex_iterator it(sheet_.begin(), sheet_.end(), col), end; it != end; ++it) {
            if (std::stoi((*it)[1]) <= column && column <= std::stoi((*it)[2])) return std::stod((*it)[3]);
        }
        return 0;
    }

private:
    void readStrings(const std::string& xml) {
        std::regex item("<si>\\s*<t[^>]*>([\\s\\S]*?)</t>\\s*</si>");
        for (std::sregex_iterator it(xml.begin(), xml.end(), item), end; it != end; ++it) {
            // The position in this list is the index that text cells store, so document order must
            // be kept.
            strings_.push_back(unescapeXml((*it)[1]));
        }
    }
    void readStyles(const std::string& xml) {
        // Formats 14 and 22 are built in and need no numFmt element in the file, so they are
        // entered by hand; the file's own formats are added to them.
        std::map<int, std::string> formats{{14, "m/d/yyyy"}, {22, "m/d/yyyy h:mm"}};
        std::regex numFmt("<numFmt numFmtId=\"(\\d+)\" formatCode=\"([^\"]*)\"");
        for (std::sregex_iterator it(xml.begin(), xml.end(), numFmt), end; it != end; ++it) {
            formats[std::stoi((*it)[1])] = unescapeXml((*it)[2]);
        }
        // Only the cellXfs section counts, since a cell's style number is an index into it; xf
        // elements also occur elsewhere in the part and would shift the positions.
        const size_t start = xml.find("<cellXfs");
        const std::string xfs = xml.substr(start, xml.find("</cellXfs>") - start);
        std::regex xf("<xf numFmtId=\"(\\d+)\"");
        for (std::sregex_iterator it(xfs.begin(), xfs.end(), xf), end; it != end; ++it) {
            const int id = std::stoi((*it)[1]);
            styleFormats_.push_back(formats.count(id) ? formats[id] : "");
        }
    }
    void readCells() {
        // The two alternatives cover a self-closing cell, which has a style but no content, and a
        // cell with inner elements. The first leaves inner empty, so a number cell keeps an empty
        // value.
        std::regex c("<c r=\"([A-Z]+\\d+)\"([^>]*?)(?:/>|>([\\s\\S]*?)</c>)");
        std::regex v("<v>([\\s\\S]*?)</v>");
        std::regex s(" s=\"(\\d+)\"");
        std::regex t(" t=\"(\\w+)\"");
        for (std::sregex_iterator it(sheet_.begin(), sheet_.end(), c), end; it != end; ++it) {
            XlsxCell cell;
            // A match refers to the string it searched, so the groups are copied into named
            // strings that live as long as m is used.
            const std::string attributes = (*it)[2];
            const std::string inner = (*it)[3];
            std::smatch m;
            if (std::regex_search(attributes, m, t)) cell.kind = m[1].str() == "str" ? 's' : m[1].str()[0];
            if (std::regex_search(attributes, m, s)) {
                const size_t style = std::stoul(m[1]);
                // A format with a "y" counts as a date: "m/d/yyyy" does, "0.00" and "h:mm" do not.
                // A style number beyond the list leaves the flag false.
                if (style < styleFormats_.size()) cell.date = styleFormats_[style].find('y') != std::string::npos;
            }
            if (std::regex_search(inner, m, v)) cell.value = unescapeXml(m[1]);
            if (cell.kind == 's') cell.value = strings_.at(std::stoul(cell.value));
            cells_[(*it)[1]] = cell;
        }
    }

    std::string workbook_, sheet_;
    std::vector<std::string> strings_;
    std::vector<std::string> styleFormats_;
    std::map<std::string, XlsxCell> cells_;
};

}  // namespace quelm::foundation::testing_support
