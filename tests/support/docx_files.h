#pragma once
// Small DOCX files for the tests, written straight with libzip, and the
// paragraphs of a DOCX part read back with pugixml: the tests build their
// models and check the filled documents without the module's own package
// code.
#include <zip.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "support/xlsx_reader.h"

namespace quelm::testing_support {

inline constexpr const char* kWordNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

// Text as XML character data.
inline std::string xmlText(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// A paragraph of runs; each run's text goes into one w:t (every other run
// bold, so the runs differ as a word processor's would).
inline std::string docxParagraph(const std::vector<std::string>& runs) {
    std::string xml = "<w:p>";
    bool bold = false;
    for (const std::string& run : runs) {
        xml += std::string("<w:r>") + (bold ? "<w:rPr><w:b/></w:rPr>" : "") + "<w:t xml:space=\"preserve\">" + xmlText(run) +
               "</w:t></w:r>";
        bold = !bold;
    }
    return xml + "</w:p>";
}

// A zip archive of the parts, in order.
inline std::string makeZip(const std::vector<std::pair<std::string, std::string>>& parts) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) throw std::runtime_error("cannot build a docx");
    for (const auto& [name, content] : parts) {
        zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
        zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    }
    zip_close(archive);
    zip_stat_t stat;
    zip_stat_init(&stat);
    zip_source_stat(buffer, &stat);
    std::string bytes(stat.size, '\0');
    zip_source_open(buffer);
    zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    zip_source_free(buffer);
    return bytes;
}

// A DOCX package with the body's paragraphs (XML as docxParagraph makes
// them) and, when given, a header with its own, plus a picture part that no
// filling may touch.
inline std::string makeDocx(const std::vector<std::string>& body, const std::vector<std::string>& header = {}) {
    const std::string ns = std::string("xmlns:w=\"") + kWordNamespace +
                           "\" xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    std::string document = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n<w:document " + ns +
                           "><w:body>";
    for (const std::string& p : body) document += p;
    document += header.empty() ? "" : "<w:sectPr><w:headerReference w:type=\"default\" r:id=\"rId1\"/></w:sectPr>";
    document += "</w:body></w:document>";
    std::vector<std::pair<std::string, std::string>> parts = {
        {"[Content_Types].xml",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"rels\" "
         "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/><Default Extension=\"xml\" "
         "ContentType=\"application/xml\"/><Default Extension=\"png\" ContentType=\"image/png\"/><Override "
         "PartName=\"/word/document.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
         "<Override PartName=\"/word/header1.xml\" "
         "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.header+xml\"/></Types>"},
        {"_rels/.rels",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {"word/document.xml", document},
        {"word/media/image1.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR picture bytes", 28)},
    };
    if (!header.empty()) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:hdr " + ns + ">";
        for (const std::string& p : header) xml += p;
        parts.push_back({"word/header1.xml", xml + "</w:hdr>"});
        parts.push_back({"word/_rels/document.xml.rels",
                         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships "
                         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
                         "Id=\"rId1\" "
                         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/header\" "
                         "Target=\"header1.xml\"/></Relationships>"});
    }

    return makeZip(parts);
}

// A part of the DOCX file at path, as stored.
inline std::string docxPart(const std::string& path, const std::string& name) {
    int error = 0;
    std::unique_ptr<zip_t, int (*)(zip_t*)> archive(zip_open(path.c_str(), ZIP_RDONLY, &error), zip_close);
    if (!archive) throw std::runtime_error("not a zip: " + path);
    return zipEntry(archive.get(), name);
}

// The text of each paragraph of a part (the w:t texts joined). Raises when
// the part is not well-formed XML.
inline std::vector<std::string> docxParagraphs(const std::string& path, const std::string& name = "word/document.xml") {
    const std::string xml = docxPart(path, name);
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!parsed) throw std::runtime_error(name + " is not well-formed: " + parsed.description());
    std::vector<std::string> paragraphs;
    for (const pugi::xpath_node& p : document.select_nodes("//w:p")) {
        std::string text;
        for (const pugi::xpath_node& t : p.node().select_nodes(".//w:t")) text += t.node().text().get();
        paragraphs.push_back(text);
    }
    return paragraphs;
}

}  // namespace quelm::testing_support
