/*
 * Reduces each response class to the payload's kind, type and item name and hands them, with the
 * caller's macro X, to a shared form that adds the common rows. A paged answer nests two lists: a
 * RetornoOfPaginacaoOf envelope carries one page object in Objeto, and that page carries the array
 * in Itens beside the total. Message and status exist just on the envelope, so a page cannot
 * report a failure by itself. Including the header generates nothing: type names resolve where a
 * contract expands a macro, so definition order is free here and a wrong type name surfaces only
 * at that expansion.
 */
#pragma once
// The result envelopes and pages of the cargo service (ZUR.WebService), then
// those only the load-invoice and cargo-manifest services publish, one line
// per class in the forms of result_forms.h.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.
#include "service_contracts/wire_types/result_forms.h"

// ---- ZUR.WebService

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfProtocolosVQbIXuKl51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfProtocolosVQbIXuKl, soap::kNoMark, "")

// Differs from the envelope above only in the suffix inside the name, yet its page holds
// Protocolos of Embarcador_Documentos instead of WebService_Carga. The suffix is the only thing
// that tells the two apart, so copy it exactly.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfProtocolosoGuvdyq551p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfProtocolosoGuvdyq5, soap::kNoMark, "")

// The payload is OBJECT although the page lists plain integers: the kind describes the page
// itself, and the VALUES kind appears one level down, in PaginacaoOfint.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfint51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfint, soap::kNoMark, "")

// An array put straight into Objeto, with no page between, so the answer has no
// NumeroTotalDeRegistro. The fourth of the five rows becomes X(OBJECTS, Objeto,
// wire::Embarcador_Documentos::ArrayOfDocumentacao, soap::kNoMark, "Documentacao"); the other four
// are the same as in the other envelopes.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfDocumentacaooGuvdyq5(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::Embarcador_Documentos::ArrayOfDocumentacao, soap::kNoMark, "Documentacao")

// The page type named here has its row list in result_page_fields.h, so a contract that expands
// both classes needs that header as well.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfTipoCargaEmbarcadorYCIsJlsP51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfTipoCargaEmbarcadorYCIsJlsP, soap::kNoMark, "")

// One Protocolos object; RetornoOfArrayOfProtocolosVQbIXuKl further down returns an array of the
// same class and therefore uses OBJECTS with an item name.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfProtocolosVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_Carga::Protocolos, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaSituacaoVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_Carga::ArrayOfCargaSituacao, soap::kNoMark, "CargaSituacao")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaAgrupadaAguardandoIntegracaoVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_Carga::ArrayOfCargaAgrupadaAguardandoIntegracao, soap::kNoMark, "CargaAgrupadaAguardandoIntegracao")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaIntegracaoVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_Carga::ArrayOfCargaIntegracao, soap::kNoMark, "CargaIntegracao")

// This CargaCancelamento belongs to WebService_Carga. The array envelope ending in g6I2ue_Sm uses
// a class of the same name from WebService_CargaCancelamento, so the two payload types are not
// interchangeable.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfCargaCancelamentoVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_Carga::CargaCancelamento, soap::kNoMark, "")

// The payload's own rows are in shipper_cargo_fields.h: the protocol of the grouping load and an
// integer array with those of the grouped loads.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfAgrupamentoCargaYCIsJlsP(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::Embarcador_Carga::AgrupamentoCarga, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfValePedagioVQbIXuKl51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfValePedagioVQbIXuKl, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfCargaVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_Carga::Carga, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfRetornoAlteracaoPedidoR2jBdO9H51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H, soap::kNoMark, "")

// As with TipoCargaEmbarcador, the matching page list sits in result_page_fields.h rather than
// below.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCarregamentoYCIsJlsP51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCarregamentoYCIsJlsP, soap::kNoMark, "")

// Same class name as the envelope ending in VQbIXuKl, but the payload is Carga from
// WebService_Carga_Resumo. Swapping the aliases would still give a well-formed list, only with the
// rows of the wrong Carga.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfCargapqvO6z3K(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_Carga_Resumo::Carga, soap::kNoMark, "")

// VALUES instead of OBJECTS because the items are plain strings, not classes with rows of their
// own. The type argument is still the array type; the element shows up only as the item name
// "string".
#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfstringuHEDJ7Dj(X) WIRE_RESULT_ENVELOPE(X, VALUES, wire::Arrays::ArrayOfstring, soap::kNoMark, "string")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaCancelamentog6I2ue_Sm(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_CargaCancelamento::ArrayOfCargaCancelamento, soap::kNoMark, "CargaCancelamento")

// CarregamentoPreCarga is itself a nested type with drivers, a carrier and a vehicle, listed in
// shipper_cargo_fields.h.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfCarregamentoPreCargaYCIsJlsP(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::Embarcador_Carga::CarregamentoPreCarga, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfCargaVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_Carga::ArrayOfCarga, soap::kNoMark, "Carga")

// A scalar payload uses VALUE with the soap type directly and needs no wire alias. The envelope
// then has two Integer rows, CodigoMensagem and Objeto, which must not be confused: the first goes
// with the message, the second is the result.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfint(X) WIRE_RESULT_ENVELOPE(X, VALUE, soap::Integer, soap::kNoMark, "")

// Objeto and Status are both Boolean here. They are separate rows, so a false answer in Objeto can
// come with a true Status, and callers have to read the two independently.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfboolean(X) WIRE_RESULT_ENVELOPE(X, VALUE, soap::Boolean, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfstring(X) WIRE_RESULT_ENVELOPE(X, VALUE, soap::String, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfModeloVeicularYCIsJlsP51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfModeloVeicularYCIsJlsP, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfTipoOperacaoYCIsJlsP51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfTipoOperacaoYCIsJlsP, soap::kNoMark, "")

// Despite the payload's name, this is not an envelope inside an envelope:
// RetornoSolicitacaoCancelamento comes from the enumerations namespace and travels as a VALUE.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfRetornoSolicitacaoCancelamentoTRAZTvlX(X) WIRE_RESULT_ENVELOPE(X, VALUE, wire::Embarcador_Enumeradores::RetornoSolicitacaoCancelamento, soap::kNoMark, "")

// Its item name "Protocolos" is the same as that of PaginacaoOfProtocolosVQbIXuKl, so the element
// names cannot reveal a mix-up of the two pages; only the array type differs.
#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfProtocolosoGuvdyq5(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_Documentos::ArrayOfProtocolos, "Protocolos")

// Expands to X(VALUES, Itens, wire::Arrays::ArrayOfint, soap::kNoMark, "int") and then the
// NumeroTotalDeRegistro row. It is the only page in this header whose items are scalars.
#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfint(X) WIRE_RESULT_PAGE(X, VALUES, wire::Arrays::ArrayOfint, "int")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfModeloVeicularYCIsJlsP(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_Carga::ArrayOfModeloVeicular, "ModeloVeicular")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfRetornoAlteracaoPedidoR2jBdO9H(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_Pedido::ArrayOfRetornoAlteracaoPedido, "RetornoAlteracaoPedido")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfValePedagioVQbIXuKl(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_Carga::ArrayOfValePedagio, "ValePedagio")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfTipoOperacaoYCIsJlsP(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_Carga::ArrayOfTipoOperacao, "TipoOperacao")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfProtocolosVQbIXuKl(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_Carga::ArrayOfProtocolos, "Protocolos")

// Uses the same array type as the page just above but puts it directly in Objeto, so this answer
// carries the items without a total count.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfProtocolosVQbIXuKl(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_Carga::ArrayOfProtocolos, soap::kNoMark, "Protocolos")

// ---- ZUR.WebService: the load-invoice and cargo-manifest services' own envelopes and pages

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCanhoto6G1AQy_Sx(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_NFe::ArrayOfCanhoto, "Canhoto")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCanhotoAvulso6G1AQy_Sx(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_NFe::ArrayOfCanhotoAvulso, "CanhotoAvulso")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfDadosNotaFiscalgj5B5PAD(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_NFe::ArrayOfDadosNotaFiscal, "DadosNotaFiscal")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfNotaFiscal6G1AQy_Sx(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::Embarcador_NFe::ArrayOfNotaFiscal, "NotaFiscal")

// A single CanhotoNotaFiscal, not a page: there is no PaginacaoOf class behind it, unlike the
// Canhoto and CanhotoAvulso envelopes that follow.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfCanhotoNotaFiscal6G1AQy_Sx(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::Embarcador_NFe::CanhotoNotaFiscal, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCanhoto6G1AQy_Sx51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCanhoto6G1AQy_Sx, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCanhotoAvulso6G1AQy_Sx51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCanhotoAvulso6G1AQy_Sx, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfDadosNotaFiscalgj5B5PAD51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfDadosNotaFiscalgj5B5PAD, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfNotaFiscal6G1AQy_Sx51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfNotaFiscal6G1AQy_Sx, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfMDFeUBGeyIFJ(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_MDFe::ArrayOfMDFe, "MDFe")


// The single-document form of MDFe. It shares the class with the items of PaginacaoOfMDFeUBGeyIFJ,
// so a change to that class's rows reaches both answers.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfMDFeUBGeyIFJ(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_MDFe::MDFe, soap::kNoMark, "")


#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfMDFeUBGeyIFJ51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfMDFeUBGeyIFJ, soap::kNoMark, "")


#define WIRE_FIELDS_ZUR_WebService_RetornoOfProtocoloMDFeManualUBGeyIFJ(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_MDFe::ProtocoloMDFeManual, soap::kNoMark, "")


// The status is an enumeration and so a VALUE. Its namespace is Enumeradores, not the
// Embarcador_Enumeradores used by the cancellation envelope above.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfStatusMDFeCgwIm_SdB(X) WIRE_RESULT_ENVELOPE(X, VALUE, wire::Enumeradores::StatusMDFe, soap::kNoMark, "")

// ---- ZUR.WebService: the transport-document service's own

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTeComplementarpIzbOyUQ51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCTeComplementarpIzbOyUQ, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTepIzbOyUQ(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_CTe::ArrayOfCTe, "CTe")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTeComplementarpIzbOyUQ(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_CTe::ArrayOfCTeComplementar, "CTeComplementar")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTepIzbOyUQ51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCTepIzbOyUQ, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTeAverbacaopIzbOyUQ(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_CTe::ArrayOfCTeAverbacao, "CTeAverbacao")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTeAverbacaopIzbOyUQ51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCTeAverbacaopIzbOyUQ, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfCTeFaturapIzbOyUQ(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_CTe::ArrayOfCTeFatura, "CTeFatura")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfCTeFaturapIzbOyUQ51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfCTeFaturapIzbOyUQ, soap::kNoMark, "")

// DocumentosCTe is plural in name but one object on the wire, hence OBJECT and no item name.
// FaturasCTe below follows the same rule; switching either to OBJECTS would describe an array that
// the type is not.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfDocumentosCTepIzbOyUQ(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_CTe::DocumentosCTe, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfFaturasCTepIzbOyUQ(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_CTe::FaturasCTe, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_PaginacaoOfTitulopIzbOyUQ(X) WIRE_RESULT_PAGE(X, OBJECTS, wire::WebService_CTe::ArrayOfTitulo, "Titulo")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfCTepIzbOyUQ(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::WebService_CTe::CTe, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfPaginacaoOfTitulopIzbOyUQ51p1vPsU(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::ZUR_WebService::PaginacaoOfTitulopIzbOyUQ, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfSituacaoCTepIzbOyUQ(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::WebService_CTe::ArrayOfSituacaoCTe, soap::kNoMark, "SituacaoCTe")

// Here CTe comes from Embarcador_CTe, while RetornoOfCTepIzbOyUQ carries the CTe of
// WebService_CTe. The leading underscore is part of the wire name's suffix and has to stay.
#define WIRE_FIELDS_ZUR_WebService_RetornoOfCTe_S2VakUsz(X) WIRE_RESULT_ENVELOPE(X, OBJECT, wire::Embarcador_CTe::CTe, soap::kNoMark, "")

#define WIRE_FIELDS_ZUR_WebService_RetornoOfArrayOfDadosAverbacao_S2VakUsz(X) WIRE_RESULT_ENVELOPE(X, OBJECTS, wire::Embarcador_CTe::ArrayOfDadosAverbacao, soap::kNoMark, "DadosAverbacao")
