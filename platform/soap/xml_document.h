#pragma once
// XmlDocument: an XML document held by counted reference (XmlDocumentRef).
// A data-contract property of document kind (an element marked ref, such as
// a data set's embedded schema) holds one reference and releases it when the
// holder is destroyed; the document lives while any reference does.
#include <memory>
#include <string>

#include "platform/soap/type_info.h"

namespace quelm::soap {

class XmlDocument {
public:
    // A field-type tag usable in class tables: documents carry explicit marks.
    using Storage = std::shared_ptr<XmlDocument>;
    static const SimpleTypeInfo& info();

    XmlDocument() = default;
    explicit XmlDocument(std::string xml) : xml_(std::move(xml)) {}

    // The document's text, as it was given.
    const std::string& xml() const { return xml_; }

private:
    std::string xml_;
};

using XmlDocumentRef = std::shared_ptr<XmlDocument>;

}  // namespace quelm::soap
