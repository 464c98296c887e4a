/*
 * Fills an in-memory dataset from a provider. Opening it defines the fields from the source's own
 * and then copies the rows, all inside the provider's callback, while the source is open.
 */
#include "foundation/xe/client_dataset.h"

#include <vector>

namespace quelm::foundation {

TClientDataSet::TClientDataSet(Component* owner, std::string name) : db::Dataset(owner, std::move(name)) {
    setReadOnly(true);
}

TClientDataSet::~TClientDataSet() { closeQuietly(); }

void TClientDataSet::setProvider(TDataSetProvider* provider) {
    // Closing first keeps rows fetched through the former provider from staying under the new one;
    // the next open fetches again.
    close();
    provider_ = provider;
}

void TClientDataSet::openData() {
    if (!provider_) error("Missing data provider");
    provider_->provide([this](db::Dataset& source) {
        std::vector<FieldSpec> specs;
        specs.reserve(static_cast<size_t>(source.fieldCount()));
        for (int i = 0; i < source.fieldCount(); ++i) {
            const db::Field& f = source.field(i);
            specs.push_back(FieldSpec{f.fieldName(), f.dataType(), f.size(), f.originTable(), f.originColumn()});
        }
        defineFields(specs);
        for (; !source.eof(); source.next()) addFetchedRow([&source](int i) { return source.field(i).value(); });
    });
}

}  // namespace quelm::foundation
