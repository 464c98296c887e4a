#pragma once
// Finding and replacing text in one word-processor XML part (the body, a
// header or a footer of a DOCX document).
//
// The word processor keeps a paragraph's text in runs, and splits a typed
// word across several of them whenever its formatting, spelling marks or
// editing history differ inside it. The text is therefore searched in each
// paragraph as a whole: the replacement takes the place of the first run's
// part of the match (keeping that run's formatting), and the rest of the
// match is removed from the runs that follow. Tabs and line breaks inside a
// paragraph separate texts: a match never spans them. Deleted text of
// tracked changes and field codes are not searched.
#include <string>

#include <pugixml.hpp>

namespace quelm::office {

// Replaces every occurrence of findText in the paragraphs of the part by
// replaceWith (plain text; the part's writer escapes it as XML needs).
// Returns the number of occurrences replaced. An empty findText replaces
// nothing.
int ReplaceParagraphText(pugi::xml_document& part, const std::string& findText, const std::string& replaceWith);

}  // namespace quelm::office
