#pragma once
// Whole printed pages compared with golden text files kept beside the tests
// (tests/<folder>/golden/<name>.txt). A golden file holds the page as its
// text grid shows it, one line of text a page line, with the blanks at the
// end of each line left out so that the file reads as the page; the page's
// width is checked apart (pageColumns).
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "support/file_content.h"

namespace quelm::testing_support {

// The page with the blanks at the end of every line removed.
inline std::string withoutTrailingBlanks(const std::string& page) {
    std::string result;
    size_t start = 0;
    while (start < page.size()) {
        size_t end = page.find('\n', start);
        const bool lastLine = end == std::string::npos;
        if (lastLine) end = page.size();
        std::string line = page.substr(start, end - start);
        line.erase(line.find_last_not_of(' ') + 1);
        result += line;
        if (!lastLine) result += '\n';
        start = end + 1;
    }
    return result;
}

// The columns of a text grid page: its longest line, in code points.
inline int pageColumns(const std::string& page) {
    int columns = 0, column = 0;
    for (unsigned char c : page) {
        if (c == '\n') {
            columns = std::max(columns, column);
            column = 0;
        } else if ((c & 0xC0) != 0x80) {
            ++column;
        }
    }
    return std::max(columns, column);
}

// The golden file's path: relativePath under the source tree's tests folder.
inline std::string goldenPath(const std::string& relativePath) {
    return std::string(QUELM_SOURCE_DIR) + "/tests/" + relativePath;
}

// Expects the page (trailing blanks aside) to be the golden file's text.
inline void expectGoldenPage(const std::string& page, const std::string& relativePath) {
    const std::string path = goldenPath(relativePath);
    const std::string golden = readFile(path);
    ASSERT_FALSE(golden.empty()) << "no golden page at " << path;
    EXPECT_EQ(withoutTrailingBlanks(page), golden) << "printed page differs from " << path;
}

}  // namespace quelm::testing_support
