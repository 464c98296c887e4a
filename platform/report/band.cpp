#include "platform/report/band.h"

namespace quelm::report {

Band::Band(BandKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Group::Group(std::string name, std::string breakField)
    : breakField(std::move(breakField)),
      name_(std::move(name)),
      header_(BandKind::GroupHeader, name_ + "Header"),
      footer_(BandKind::GroupFooter, name_ + "Footer") {}

}  // namespace quelm::report
