#pragma once
// Answers of the shared search dialogs. A search dialog asks this service
// first: a scripted answer (a value, or cancel) is returned without showing
// the dialog; no answer means the dialog runs as a form.
//
// Real implementation (InteractiveSearchService): never answers, so the
// dialog form is shown (through the modal driver). Tests and scripts install
// ScriptedSearchService, which answers from a queue.
#include <optional>
#include <string>

namespace quelm::ui {

struct SearchRequest {
    std::string dialog;       // the dialog's form name
    std::string sql;          // the caller's statement
    std::string resultField;  // the column whose value is returned
};

struct SearchAnswer {
    bool cancelled = false;
    std::string value;  // the chosen row's result value as text (when not cancelled)
};

class SearchService {
public:
    virtual ~SearchService() = default;
    // The scripted answer for this search, or nullopt to show the dialog.
    virtual std::optional<SearchAnswer> answer(const SearchRequest& request) = 0;
};

class InteractiveSearchService : public SearchService {
public:
    std::optional<SearchAnswer> answer(const SearchRequest&) override { return std::nullopt; }
};

SearchService& searchService();
// Installs a replacement (nullptr: the real one); returns the previous replacement.
SearchService* setSearchService(SearchService* service);

}  // namespace quelm::ui
