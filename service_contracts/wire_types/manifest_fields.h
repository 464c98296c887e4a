#pragma once
// The cargo manifest: the manifest with its manual and waterway requests and
// the issuing protocol (WebService.MDFe); the CIOT and toll-voucher entries
// (Dominio.ObjetosDeValor.MDFe), which the load-invoice service also holds.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.MDFe

#define WIRE_FIELDS_MDFe_ValePedagio(X)                                                                     \
    X(VALUE, CNPJFornecedor, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, CNPJResponsavel, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, CodigoAgendamentoPorto, soap::String, soap::kNoMark, "")                                       \
    X(VALUE, NumeroComprovante, soap::String, soap::kNoMark, "")                                            \
    X(VALUE, QuantidadeEixos, soap::Integer, soap::kNoMark, "")                                             \
    X(VALUE, TipoCompra, wire::Enumeradores::TipoCompraValePedagio, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, ValorValePedagio, soap::XSDecimal, soap::kNoMark, "")
