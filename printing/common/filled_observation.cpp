#include "printing/common/filled_observation.h"

#include <utility>

#include "foundation/fixed_width_text.h"
#include "platform/core/text.h"

namespace quelm::printing {

FilledObservation::FilledObservation(std::string text, int width, char filler)
    : text_(std::move(text)), width_(width), filler_(filler) {}

bool FilledObservation::remains() const { return Length(text_) > 1; }

std::string FilledObservation::takeSlice() {
    const int length = Length(text_);
    if (length < width_) text_ += foundation::ReplicaChar(filler_, width_ - length);
    const std::string slice = Copy(text_, 1, width_);
    Delete(text_, 1, width_);
    return Trim(slice);
}

}  // namespace quelm::printing
