#pragma once
// TClientDataSet: an in-memory copy of the rows its provider hands over.
// Opening it fetches every row of the provider's source (opening and closing
// the source as the provider does); closing it drops the copy. The copy is
// read-only: the newer search dialog only reads and sorts through it.
#include <string>

#include "foundation/xe/dataset_provider.h"
#include "platform/db/dataset.h"

namespace quelm::foundation {

class TClientDataSet : public db::Dataset {
public:
    explicit TClientDataSet(Component* owner = nullptr, std::string name = {});
    ~TClientDataSet() override;

    TDataSetProvider* provider() const { return provider_; }
    void setProvider(TDataSetProvider* provider);

protected:
    // EDatabaseError "<name>: Missing data provider" without a provider; the
    // source's errors propagate and leave the copy closed.
    void openData() override;

private:
    TDataSetProvider* provider_ = nullptr;
};

}  // namespace quelm::foundation
