#pragma once
// The lumiscar group's own read: the legal name of company 3, the
// sender of a load sent as "CORVEDA" (corvedaSenderAndShipper).
namespace quelm::printing {

inline constexpr const char* kThirdCompanyNameSql =
    "Select Razao_Social\r\n"
    "  from quelm_fis.empresa\r\n"
    " where codigo_empresa = 3";

}  // namespace quelm::printing
