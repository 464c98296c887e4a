/*
 * Carries the service's own records with the same five-argument X rows and the same ordinal field
 * order as the document lists. Some records lean on others: Titulo and CTeComplementar each nest a
 * WebService_CTe::CTe, CTeComplementar adds an Ocorrencia with its Pedidos, and DadosCTes takes
 * its documents from Embarcador_CTe. Aliases from several namespaces must therefore exist before a
 * contract expands these. Billing comes in two shapes, FaturasCTe with a nested array and
 * CTeFatura flat. Dates are strings in some records and XSDateTime in others, so check the row and
 * not the name.
 */
#pragma once
// The records of the transport-document service (WebService.CTe): correction
// letters, merchant numbers, invoices, billing, titles, endorsements and
// statuses; the occurrence with its orders (WebService.Ocorrencia) and the
// payment-integration answer (Embarcador.Escrituracao).
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.CTe

#define WIRE_FIELDS_WebService_CTe_CamposCCe(X)                                             \
    X(OBJECTS, CampoCCe, wire::WebService_CTe::ArrayOfCampoCCe, soap::kNoMark, "CampoCCe")

// ChaveCte is written with a small te here and in RequestAnulacaoGerencial, but as ChaveCTe in CCe
// and SituacaoCTe. The reader of the XML sees these as different elements, so the spelling cannot
// be unified on one side alone. The manifest numbers are strings and keep leading zeros.
#define WIRE_FIELDS_WebService_CTe_DadosDoMercante(X)                     \
    X(VALUE, ChaveCte, soap::String, soap::kNoMark, "")                   \
    X(VALUE, NumeroCe, soap::String, soap::kNoMark, "")                   \
    X(VALUE, NumeroManifesto, soap::String, soap::kNoMark, "")            \
    X(VALUE, NumeroManifestoTransbordo, soap::String, soap::kNoMark, "")

// Nested billing shape: the document's own data stands at the top and the Faturas array repeats
// below it, so one document can list several entries. DataEmissao and DataVencimento are strings,
// each with a second string ending in Formatado; the list fixes no format for either, so do not
// parse one by the rules of the other. Desconto, ValorIndividual and ValorTotal are independent
// decimals, and no total is worked out here. The array's item element is named Faturas, in the
// plural, the same as the array field itself.
#define WIRE_FIELDS_WebService_CTe_FaturasCTe(X)                                         \
    X(VALUE, Banco, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, DataEmissao, soap::String, soap::kNoMark, "")                               \
    X(VALUE, DataEmissaoFormatado, soap::String, soap::kNoMark, "")                      \
    X(VALUE, DataVencimento, soap::String, soap::kNoMark, "")                            \
    X(VALUE, DataVencimentoFormatado, soap::String, soap::kNoMark, "")                   \
    X(OBJECT, Desconto, soap::XSDecimal, soap::kNoMark, "")                              \
    X(OBJECT, Empresa, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")             \
    X(OBJECTS, Faturas, wire::WebService_CTe::ArrayOfFaturas, soap::kNoMark, "Faturas")  \
    X(OBJECT, Favorecido, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")           \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                   \
    X(VALUE, NumeroBoleto, soap::String, soap::kNoMark, "")                              \
    X(VALUE, NumeroControle, soap::String, soap::kNoMark, "")                            \
    X(VALUE, NumeroFaturaIndividual, soap::Integer, soap::kNoMark, "")                   \
    X(VALUE, PDFBoleto, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, PDFCTe, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                \
    X(OBJECT, ValorIndividual, soap::XSDecimal, soap::kNoMark, "")                       \
    X(OBJECT, ValorTotal, soap::XSDecimal, soap::kNoMark, "")                            \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")

// Carries both a document key and ProtocoloCarga, with no mark that makes either optional and no
// rule in the list for the case where they point to different loads. Code that handles the request
// has to settle that itself. ProtocoloCarga is an Integer, as in Ocorrencia, so the two can be
// compared directly.
#define WIRE_FIELDS_WebService_CTe_RequestAnulacaoGerencial(X)  \
    X(VALUE, ChaveCte, soap::String, soap::kNoMark, "")         \
    X(VALUE, Motivo, soap::String, soap::kNoMark, "")           \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")

// The two XML fields are strings, so a whole document travels as escaped text within the message
// and has to be parsed in a second step. The provisional and the definitive one are separate rows
// without optional marks, so test the content of each before parsing it. Protocolo is an Integer
// here, unlike the string Protocolo of CCe.
#define WIRE_FIELDS_WebService_CTe_CTeAverbacao(X)                     \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                   \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                 \
    X(VALUE, NumeroControle, soap::String, soap::kNoMark, "")          \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")              \
    X(VALUE, XMLAverbacaoDefinitiva, soap::String, soap::kNoMark, "")  \
    X(VALUE, XMLAverbacaoProvisoria, soap::String, soap::kNoMark, "")

// Includes the same CampoCCe array that the CamposCCe record wraps, so a change to a CampoCCe row
// reaches both. DataEmissao and DataRetornoSefaz may each be absent or nil, so a letter can have
// an issue date and no answer date yet. NumeroSequencialEvento is a number and Protocolo a string;
// sort by the former, since as text 10 comes before 2.
#define WIRE_FIELDS_WebService_CTe_CCe(X)                                                   \
    X(OBJECTS, CampoCCe, wire::WebService_CTe::ArrayOfCampoCCe, soap::kNoMark, "CampoCCe")  \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, CodigoErroSefaz, soap::Integer, soap::kNoMark, "")                             \
    X(VALUE, CodigoIntegrador, soap::Integer, soap::kNoMark, "")                            \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kOptional | soap::kNillable, "")         \
    X(OBJECT, DataRetornoSefaz, soap::XSDateTime, soap::kOptional | soap::kNillable, "")    \
    X(VALUE, Log, soap::String, soap::kNoMark, "")                                          \
    X(VALUE, MensagemRetornoSefaz, soap::String, soap::kNoMark, "")                         \
    X(VALUE, NumeroSequencialEvento, soap::Integer, soap::kNoMark, "")                      \
    X(VALUE, Protocolo, soap::String, soap::kNoMark, "")                                    \
    X(VALUE, Status, wire::Enumeradores::StatusCCe, soap::kNoMark, "")

// Joins a complementary document to the occurrence it belongs with, and points to the complemented
// one by an Integer protocol. The record Embarcador_CTe::CTeComplementar has the same short name
// but holds only a string key, so the alias must come from WebService_CTe. CTe and Ocorrencia have
// to be declared first, and Ocorrencia in turn needs its Pedido array.
#define WIRE_FIELDS_WebService_CTe_CTeComplementar(X)                                  \
    X(OBJECT, CTe, wire::WebService_CTe::CTe, soap::kNoMark, "")                       \
    X(OBJECT, Ocorrencia, wire::WebService_Ocorrencia::Ocorrencia, soap::kNoMark, "")  \
    X(VALUE, ProtocoloCTeComplementado, soap::Integer, soap::kNoMark, "")

// Describes a changed field and its new value together. ValorAlterado is a string whatever
// TipoCampo says, and the three Quantidade fields give sizes as plain Integers; the list does not
// check the value against them. With QuantidadeInteiros 5 and QuantidadeDecimais 2, a value with
// three decimals would still pass through, so such a check belongs to the code that uses the
// record.
#define WIRE_FIELDS_WebService_CTe_CampoCCe(X)                                \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                      \
    X(VALUE, GrupoCampo, soap::String, soap::kNoMark, "")                     \
    X(VALUE, IndicadorRepeticao, soap::Boolean, soap::kNoMark, "")            \
    X(VALUE, NomeCampo, soap::String, soap::kNoMark, "")                      \
    X(VALUE, NumeroItemAlterado, soap::Integer, soap::kNoMark, "")            \
    X(VALUE, QuantidadeCaracteres, soap::Integer, soap::kNoMark, "")          \
    X(VALUE, QuantidadeDecimais, soap::Integer, soap::kNoMark, "")            \
    X(VALUE, QuantidadeInteiros, soap::Integer, soap::kNoMark, "")            \
    X(VALUE, TipoCampo, wire::Enumeradores::TipoCampoCCe, soap::kNoMark, "")  \
    X(VALUE, ValorAlterado, soap::String, soap::kNoMark, "")

// Item of the array in FaturasCTe. DataEmissaoFatura is a real date that may be absent or nil,
// while DataEmissaoFaturaFormatado is an unmarked string beside it, so the text must not be taken
// as proof that the date is there. SituacaoFatura may be missing too, which is a different case
// from any of its enumeration values.
#define WIRE_FIELDS_WebService_CTe_Faturas(X)                                                                       \
    X(OBJECT, DataEmissaoFatura, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                           \
    X(VALUE, DataEmissaoFaturaFormatado, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, NumeroFaturaAgrupado, soap::Integer, soap::kNoMark, "")                                                \
    X(VALUE, PDFFatura, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, SituacaoFatura, wire::Embarcador_Enumeradores::SituacaoFatura, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, ValorAgrupado, soap::XSDecimal, soap::kNoMark, "")

// Flat billing shape: it has the 19 fields of FaturasCTe other than the array, plus the 6 fields
// of Faturas, 25 in all, with the same types and marks. A document with two Faturas entries thus
// needs two of these records, with the document data repeated. A field added to either of the
// other lists has to be added here as well if both shapes are to stay equal. DataEmissao is a
// string but DataEmissaoFatura an XSDateTime, though they sit next to each other.
#define WIRE_FIELDS_WebService_CTe_CTeFatura(X)                                                                     \
    X(VALUE, Banco, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, DataEmissao, soap::String, soap::kNoMark, "")                                                          \
    X(OBJECT, DataEmissaoFatura, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                           \
    X(VALUE, DataEmissaoFaturaFormatado, soap::String, soap::kNoMark, "")                                           \
    X(VALUE, DataEmissaoFormatado, soap::String, soap::kNoMark, "")                                                 \
    X(VALUE, DataVencimento, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, DataVencimentoFormatado, soap::String, soap::kNoMark, "")                                              \
    X(OBJECT, Desconto, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(OBJECT, Empresa, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                        \
    X(OBJECT, Favorecido, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                      \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                                              \
    X(VALUE, NumeroBoleto, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, NumeroControle, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, NumeroFaturaAgrupado, soap::Integer, soap::kNoMark, "")                                                \
    X(VALUE, NumeroFaturaIndividual, soap::Integer, soap::kNoMark, "")                                              \
    X(VALUE, PDFBoleto, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, PDFCTe, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, PDFFatura, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                                           \
    X(VALUE, SituacaoFatura, wire::Embarcador_Enumeradores::SituacaoFatura, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, ValorAgrupado, soap::XSDecimal, soap::kNoMark, "")                                                    \
    X(OBJECT, ValorIndividual, soap::XSDecimal, soap::kNoMark, "")                                                  \
    X(OBJECT, ValorTotal, soap::XSDecimal, soap::kNoMark, "")                                                       \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")

// Both dates are strings, so whether a title is overdue cannot be decided by comparing them unless
// their format is known to sort as text: as day first, 02/01 sorts before 10/12 whatever the year.
// StatusPagamento carries the state separately. The nested CTe is the WebService_CTe record and
// not the Embarcador_CTe root.
#define WIRE_FIELDS_WebService_CTe_Titulo(X)                                                   \
    X(OBJECT, CTe, wire::WebService_CTe::CTe, soap::kNoMark, "")                               \
    X(VALUE, DataPagamento, soap::String, soap::kNoMark, "")                                   \
    X(VALUE, DataVencimento, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, StatusPagamento, wire::Embarcador_Enumeradores::StatusTitulo, soap::kNoMark, "")  \
    X(OBJECT, ValorTitulo, soap::XSDecimal, soap::kNoMark, "")

// Gives the document twice, as a string key and as an Integer protocol, along with its status. The
// status is typed by SituacaoDocumento, a different enumeration from the SituacaoCTeSefaz that the
// document root uses, so values cannot be copied between the two without a mapping.
#define WIRE_FIELDS_WebService_CTe_SituacaoCTe(X)                                                     \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, ProtocoloCTe, soap::Integer, soap::kNoMark, "")                                          \
    X(VALUE, SituacaoDocumento, wire::Embarcador_Enumeradores::SituacaoDocumento, soap::kNoMark, "")

// Groups complete documents under one load protocol. The items are Embarcador_CTe::CTe roots, so
// this short list pulls in the whole tree of parties, modal records and invoices, and those
// aliases must be declared first. The field is ListaCte while its repeated element is CTe; both
// spellings are part of the message.
#define WIRE_FIELDS_WebService_CTe_DadosCTes(X)                                   \
    X(OBJECTS, ListaCte, wire::Embarcador_CTe::ArrayOfCTe, soap::kNoMark, "CTe")  \
    X(VALUE, ProtocoloDaCarga, soap::Integer, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Ocorrencia

#define WIRE_FIELDS_WebService_Ocorrencia_Ocorrencia(X)                                       \
    X(VALUE, CPFResponsavel, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")                               \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, NomeResponsavel, soap::String, soap::kNoMark, "")                                \
    X(VALUE, NumeroCargaEmbarcador, soap::String, soap::kNoMark, "")                          \
    X(VALUE, NumeroOcorrencia, soap::Integer, soap::kNoMark, "")                              \
    X(OBJECTS, Pedidos, wire::WebService_Ocorrencia::ArrayOfPedido, soap::kNoMark, "Pedido")  \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                     \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")

// Reduced order reference inside an occurrence: a string number next to an Integer protocol.
// Ocorrencia has a Protocolo of its own at the level above, so code that walks the tree must keep
// track of which level it is reading.
#define WIRE_FIELDS_WebService_Ocorrencia_Pedido(X)              \
    X(VALUE, NumeroEmbarcador, soap::String, soap::kNoMark, "")  \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Escrituracao

#define WIRE_FIELDS_Embarcador_Escrituracao_RetornoIntegracaoPagamento(X)  \
    X(VALUE, MensagemRetorno, soap::String, soap::kNoMark, "")             \
    X(VALUE, ProcessadoSucesso, soap::Boolean, soap::kNoMark, "")          \
    X(VALUE, ProtolocoIntegracao, soap::Integer, soap::kNoMark, "")
