#pragma once
// ObjectList: a list of texts each carrying an object, as the notification
// records are handed around (a notification's attachments under their file
// names, an entity's tags under their variable names, the notifications of
// one call under their keys). The objects are shared with whoever created
// them: the list never outlives what it points to.
#include <memory>
#include <string>
#include <vector>

namespace quelm::foundation {

template <class T>
class ObjectList {
public:
    struct Entry {
        std::string text;
        std::shared_ptr<T> object;
    };

    int count() const { return static_cast<int>(entries_.size()); }
    bool empty() const { return entries_.empty(); }
    // Appends an entry; returns its index.
    int addObject(std::string text, std::shared_ptr<T> object) {
        entries_.push_back(Entry{std::move(text), std::move(object)});
        return count() - 1;
    }
    const Entry& operator[](int index) const { return entries_.at(static_cast<size_t>(index)); }
    typename std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    typename std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    void clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
};

}  // namespace quelm::foundation
