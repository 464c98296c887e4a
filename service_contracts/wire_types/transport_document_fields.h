/*
 * Describes records as lists that call a caller-supplied macro X once per field, passing a kind,
 * the member name, its type, its presence marks and an item element name. Strings, integers,
 * doubles, booleans and enumerations use VALUE; decimals, dates and nested records use OBJECT;
 * arrays use OBJECTS and name their repeated element. Embarcador_CTe_CTe is the root from which
 * parties, cargo, modal records and referenced documents hang. The wire:: names are resolved only
 * where a list is expanded, so a list may name records defined further down. Rows stand in ordinal
 * order of name, capitals before small letters, the default member order of .NET data contracts.
 */
#pragma once
// The electronic transport document (Embarcador.CTe) with its cargo
// information, quantities, unit, duplicates, complementary, cancelling and
// substitute documents, observations, insurance and dangerous goods; its
// modal records; the invoices and other documents it refers to.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.CTe

#define WIRE_FIELDS_Embarcador_CTe_CTe(X)                                                                                                  \
    X(VALUE, CFOP, soap::Integer, soap::kNoMark, "")                                                                                       \
    X(OBJECT, CTeAnulacao, wire::Embarcador_CTe::CTeAnulacao, soap::kNoMark, "")                                                           \
    X(OBJECT, CTeComplementar, wire::Embarcador_CTe::CTeComplementar, soap::kNoMark, "")                                                   \
    X(OBJECT, CTeSubstituicao, wire::Embarcador_CTe::CTeSubstituicao, soap::kNoMark, "")                                                   \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                                                                       \
    X(VALUE, ChaveCTEReferenciado, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, ChaveCTeComplementado, soap::String, soap::kNoMark, "")                                                                       \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")                                                                                     \
    X(VALUE, CodigoDuplicado, soap::Integer, soap::kNoMark, "")                                                                            \
    X(OBJECTS, Containers, wire::Embarcador_CTe::ArrayOfModalAquaviarioContainer, soap::kNoMark, "ModalAquaviarioContainer")               \
    X(OBJECT, DataCancelamento, soap::XSDateTime, soap::kOptional | soap::kNillable, "")                                                   \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                                                                            \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                           \
    X(VALUE, DetalhesRetira, soap::String, soap::kNoMark, "")                                                                              \
    X(OBJECTS, DocumentosAnteriores, wire::Embarcador_CTe::ArrayOfDocumentoAnterior, soap::kNoMark, "DocumentoAnterior")                   \
    X(OBJECTS, DocumentosAnterioresDePapel, wire::Embarcador_CTe::ArrayOfDocumentoAnteriorPapel, soap::kNoMark, "DocumentoAnteriorPapel")  \
    X(OBJECT, Duplicata, wire::Embarcador_CTe::Duplicata, soap::kNoMark, "")                                                               \
    X(OBJECT, Emitente, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                                              \
    X(OBJECT, Expedidor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                              \
    X(VALUE, IndicadorGlobalizado, wire::Enumeradores::OpcaoSimNao, soap::kNoMark, "")                                                     \
    X(VALUE, IndicadorIETomador, wire::Embarcador_Enumeradores::IndicadorIE, soap::kOptional | soap::kNillable, "")                        \
    X(VALUE, InformacaoAdicionalContribuinte, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, InformacaoAdicionalFisco, soap::String, soap::kNoMark, "")                                                                    \
    X(OBJECT, InformacaoCarga, wire::Embarcador_CTe::InformacaoCarga, soap::kNoMark, "")                                                   \
    X(OBJECT, InformacaoModal, wire::Embarcador_CTe::InformacaoModal, soap::kNoMark, "")                                                   \
    X(OBJECT, LocalidadeFimPrestacao, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                                 \
    X(OBJECT, LocalidadeInicioPrestacao, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                              \
    X(VALUE, MensagemRetornoSefaz, soap::String, soap::kNoMark, "")                                                                        \
    X(OBJECT, ModalAereo, wire::Embarcador_CTe::ModalAereo, soap::kNoMark, "")                                                             \
    X(OBJECT, ModalAquaviario, wire::Embarcador_CTe::ModalAquaviario, soap::kNoMark, "")                                                   \
    X(OBJECT, ModalDutoviario, wire::Embarcador_CTe::ModalDutoviario, soap::kNoMark, "")                                                   \
    X(OBJECT, ModalFerroviario, wire::Embarcador_CTe::ModalFerroviario, soap::kNoMark, "")                                                 \
    X(OBJECT, ModalMultimodal, wire::Embarcador_CTe::ModalMultimodal, soap::kNoMark, "")                                                   \
    X(OBJECT, ModalRodoviario, wire::Embarcador_CTe::ModalRodoviario, soap::kNoMark, "")                                                   \
    X(OBJECTS, NFEs, wire::Embarcador_CTe::ArrayOfNFe, soap::kNoMark, "NFe")                                                               \
    X(VALUE, NaturezaOP, soap::String, soap::kNoMark, "")                                                                                  \
    X(OBJECTS, NotasFiscais, wire::Embarcador_CTe::ArrayOfNotaFiscal, soap::kNoMark, "NotaFiscal")                                         \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                                                                     \
    X(VALUE, NumeroPedido, soap::String, soap::kNoMark, "")                                                                                \
    X(VALUE, NumeroRomaneio, soap::String, soap::kNoMark, "")                                                                              \
    X(VALUE, NumeroViagem, soap::String, soap::kNoMark, "")                                                                                \
    X(OBJECTS, ObservacoesContribuinte, wire::Embarcador_CTe::ArrayOfObservacao, soap::kNoMark, "Observacao")                              \
    X(OBJECTS, ObservacoesFisco, wire::Embarcador_CTe::ArrayOfObservacao, soap::kNoMark, "Observacao")                                     \
    X(OBJECT, ObservacoesGeral, wire::Embarcador_CTe::Observacao, soap::kNoMark, "")                                                       \
    X(OBJECTS, OutrosDocumentos, wire::Embarcador_CTe::ArrayOfOutroDocumento, soap::kNoMark, "OutroDocumento")                             \
    X(OBJECT, PesoTotal, soap::XSDecimal, soap::kNoMark, "")                                                                               \
    X(OBJECTS, ProdutosPerigosos, wire::Embarcador_CTe::ArrayOfProdutoPerigoso, soap::kNoMark, "ProdutoPerigoso")                          \
    X(VALUE, Protocolo, soap::String, soap::kNoMark, "")                                                                                   \
    X(VALUE, ProtocoloCancelamentoInutilizacao, soap::String, soap::kNoMark, "")                                                           \
    X(OBJECTS, QuantidadesCarga, wire::Embarcador_CTe::ArrayOfQuantidadeCarga, soap::kNoMark, "QuantidadeCarga")                           \
    X(OBJECT, Recebedor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                              \
    X(OBJECT, Remetente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                              \
    X(VALUE, Retira, soap::Boolean, soap::kNoMark, "")                                                                                     \
    X(OBJECTS, Seguros, wire::Embarcador_CTe::ArrayOfSeguro, soap::kNoMark, "Seguro")                                                      \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                                                                       \
    X(VALUE, SituacaoCTeSefaz, wire::Embarcador_Enumeradores::SituacaoCTeSefaz, soap::kNoMark, "")                                         \
    X(VALUE, TipoAmbiente, wire::Enumeradores::TipoAmbiente, soap::kNoMark, "")                                                            \
    X(VALUE, TipoCTE, wire::Enumeradores::TipoCTE, soap::kNoMark, "")                                                                      \
    X(VALUE, TipoImpressao, wire::Enumeradores::TipoImpressao, soap::kNoMark, "")                                                          \
    X(VALUE, TipoModal, wire::Embarcador_Enumeradores::TipoModal, soap::kNoMark, "")                                                       \
    X(VALUE, TipoPagamento, wire::Enumeradores::TipoPagamento, soap::kNoMark, "")                                                          \
    X(VALUE, TipoServico, wire::Enumeradores::TipoServico, soap::kNoMark, "")                                                              \
    X(VALUE, TipoTomador, wire::Enumeradores::TipoTomador, soap::kNoMark, "")                                                              \
    X(OBJECT, Tomador, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                                \
    X(OBJECT, ValorFrete, wire::Embarcador_Frete::FreteValor, soap::kNoMark, "")                                                           \
    X(VALUE, Versao, soap::String, soap::kNoMark, "")                                                                                      \
    X(VALUE, Xml, soap::String, soap::kNoMark, "")

// Hangs from the root as a single nested record. Measured quantities are not in here: they travel
// beside it in the root's QuantidadesCarga array, and PesoTotal is a root field too, so a change
// to cargo data may touch three places. Container is a string in this record, whereas the
// aquaviario and multimodal container records carry an Integer under the same name.
// ValorCargaAverbacao and ValorTotalCarga are independent decimals; the list derives neither from
// the other.
#define WIRE_FIELDS_Embarcador_CTe_InformacaoCarga(X)                     \
    X(VALUE, CaracteristicaServico, soap::String, soap::kNoMark, "")      \
    X(VALUE, CaracteristicaTransporte, soap::String, soap::kNoMark, "")   \
    X(VALUE, Container, soap::String, soap::kNoMark, "")                  \
    X(OBJECT, DataEntregaContainer, soap::XSDateTime, soap::kNoMark, "")  \
    X(VALUE, NumeroLacreContainer, soap::String, soap::kNoMark, "")       \
    X(VALUE, OutrasCaracteristicas, soap::String, soap::kNoMark, "")      \
    X(VALUE, ProdutoPredominante, soap::String, soap::kNoMark, "")        \
    X(OBJECT, ValorCargaAverbacao, soap::XSDecimal, soap::kNoMark, "")    \
    X(OBJECT, ValorTotalCarga, soap::XSDecimal, soap::kNoMark, "")

// Unidade and UnidadeMedida look alike but differ in kind: Unidade is a value of the enumeration
// wire::Enumeradores::UnidadeMedida, while UnidadeMedida is the nested record with Codigo and
// Descricao. A contract that expands this list therefore needs both aliases, each in its own
// namespace. One entry can hold Quantidade 12.5, one enumeration member in Unidade and a code with
// its description in UnidadeMedida, and nothing here forces the two units to agree.
#define WIRE_FIELDS_Embarcador_CTe_QuantidadeCarga(X)                                 \
    X(VALUE, Medida, soap::String, soap::kNoMark, "")                                 \
    X(OBJECT, Quantidade, soap::XSDecimal, soap::kNoMark, "")                         \
    X(VALUE, Unidade, wire::Enumeradores::UnidadeMedida, soap::kNoMark, "")           \
    X(OBJECT, UnidadeMedida, wire::Embarcador_CTe::UnidadeMedida, soap::kNoMark, "")

// Uses soap:: types alone, so it can be expanded before any record alias exists, but it has to be
// known by the time QuantidadeCarga is expanded. It shares its short name with an enumeration in
// wire::Enumeradores; the Embarcador_CTe part of the macro name tells the record from the
// enumeration.
#define WIRE_FIELDS_Embarcador_CTe_UnidadeMedida(X)       \
    X(VALUE, Codigo, soap::Integer, soap::kNoMark, "")    \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")

// The root nests this with an OBJECT row, so a document carries one of these at most. Carrying
// several would take an array alias and an OBJECTS row on the root, which changes the message
// shape for both sides. The amount is an XSDecimal and not a double, so a value such as 0.10 keeps
// its exact decimal form.
#define WIRE_FIELDS_Embarcador_CTe_Duplicata(X)                    \
    X(OBJECT, DataDuplicata, soap::XSDateTime, soap::kNoMark, "")  \
    X(VALUE, Parcela, soap::Integer, soap::kNoMark, "")            \
    X(OBJECT, ValorDuplicata, soap::XSDecimal, soap::kNoMark, "")

// The one field repeats, with the same name and type, a row that the root also has. Nothing in the
// lists keeps the two in step, so code that fills or reads one has to decide what to do about the
// other. The service namespace WebService_CTe has a record of the same short name with quite
// different fields; only the namespace part of the macro name separates them.
#define WIRE_FIELDS_Embarcador_CTe_CTeComplementar(X)                 \
    X(VALUE, ChaveCTeComplementado, soap::String, soap::kNoMark, "")

// ChaveCTeAnulado is a separate field from the root's own Chave, so both keys can travel in one
// message. DataAnulacao carries no optional or nillable mark, unlike the root's DataCancelamento,
// which may be left out or sent as nil; code that handles one date as possibly missing cannot be
// copied to the other unchanged.
#define WIRE_FIELDS_Embarcador_CTe_CTeAnulacao(X)                 \
    X(VALUE, ChaveCTeAnulado, soap::String, soap::kNoMark, "")    \
    X(OBJECT, DataAnulacao, soap::XSDateTime, soap::kNoMark, "")

// Two keys stand side by side, Chave and ChaveCTeSubstituido, and they must not be swapped: both
// are strings, so the compiler would not notice. Emitente is a Double here, while the root has an
// Empresa record under that name and the earlier documents a Pessoa. A 64-bit double holds whole
// numbers exactly up to 9007199254740992, so a 14-digit number survives, but leading zeros do not:
// 01234 comes back as 1234. Numero is a string, unlike the Integer on the root, and
// ModeloDocumentoFiscal is an Integer where NotaFiscal uses an enumeration.
#define WIRE_FIELDS_Embarcador_CTe_CTeSubstituicao(X)                               \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                \
    X(VALUE, ChaveCTeSubstituido, soap::String, soap::kNoMark, "")                  \
    X(VALUE, ContribuinteICMS, wire::Enumeradores::OpcaoSimNao, soap::kNoMark, "")  \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                     \
    X(VALUE, Emitente, soap::Double, soap::kNoMark, "")                             \
    X(VALUE, ModeloDocumentoFiscal, soap::Integer, soap::kNoMark, "")               \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                               \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                \
    X(VALUE, Subserie, soap::String, soap::kNoMark, "")                             \
    X(VALUE, Tipo, wire::Enumeradores::TipoDocumentoAnulacao, soap::kNoMark, "")    \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")

// One shape serves three root fields: ObservacoesContribuinte and ObservacoesFisco are arrays of
// it, ObservacoesGeral is a single one. A row added here therefore shows up in all three places.
// When adding a row, keep the name order and end every row but the last with a backslash. Lines
// are joined before comments are removed, so a // comment inside the list would swallow the rows
// after it.
#define WIRE_FIELDS_Embarcador_CTe_Observacao(X)      \
    X(VALUE, Campo, soap::String, soap::kNoMark, "")  \
    X(VALUE, Texto, soap::String, soap::kNoMark, "")

// Repeated under the root's Seguros array, one entry per record. ResponsavelSeguro is typed by the
// enumeration TipoSeguro, so the alias to declare does not follow from the field name.
// CNPJSeguradora is a string, which keeps leading zeros and any punctuation as sent; turning it
// into a number would lose the zeros.
#define WIRE_FIELDS_Embarcador_CTe_Seguro(X)                                        \
    X(VALUE, Apolice, soap::String, soap::kNoMark, "")                              \
    X(VALUE, Averbacao, soap::String, soap::kNoMark, "")                            \
    X(VALUE, CNPJSeguradora, soap::String, soap::kNoMark, "")                       \
    X(VALUE, ResponsavelSeguro, wire::Enumeradores::TipoSeguro, soap::kNoMark, "")  \
    X(VALUE, Seguradora, soap::String, soap::kNoMark, "")                           \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")

// Two quantities with different types live here. Quantidade is a string and is carried as text,
// while QuantidadeTotal is a decimal that may be absent or nil, as may UnidadeDeMedida. The marks
// are set separately, so a message can bring a total of 25.5 with no unit; a reader has to check
// each one by itself before combining them. Volumes is a string too, unlike the decimal Volumes of
// NFe, so the two cannot be added up without parsing.
#define WIRE_FIELDS_Embarcador_CTe_ProdutoPerigoso(X)                                                                         \
    X(VALUE, ClasseRisco, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, Grupo, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, NomeApropriado, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, NumeroONU, soap::Integer, soap::kNoMark, "")                                                                     \
    X(VALUE, PontoFulgor, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, Quantidade, soap::String, soap::kNoMark, "")                                                                     \
    X(OBJECT, QuantidadeTotal, soap::XSDecimal, soap::kOptional | soap::kNillable, "")                                        \
    X(VALUE, UnidadeDeMedida, wire::Embarcador_Enumeradores::UnidadeDeMedidaCTeAereo, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, Volumes, soap::String, soap::kNoMark, "")

// Each of nine places appears twice: once as a string CodigoDocumentacao field and once as an
// Integer without that prefix. They are origin and destination port, five ports of passage, and
// origin and destination terminal. A new place needs both rows. The ports of passage are spelled
// as Portuguese numerals and sorted as text, so they run Cinco, Dois, Quatro, Tres, Um, that is 5,
// 2, 4, 3, 1; code that wants the route in order must pick them by name and not by position.
// Viagem is an Integer, with DescricaoViagem as its text.
#define WIRE_FIELDS_Embarcador_CTe_InformacaoModal(X)                                        \
    X(VALUE, CodigoDocumentacaoPortoDestino, soap::String, soap::kNoMark, "")                \
    X(VALUE, CodigoDocumentacaoPortoOrigem, soap::String, soap::kNoMark, "")                 \
    X(VALUE, CodigoDocumentacaoPortoPassagemCinco, soap::String, soap::kNoMark, "")          \
    X(VALUE, CodigoDocumentacaoPortoPassagemDois, soap::String, soap::kNoMark, "")           \
    X(VALUE, CodigoDocumentacaoPortoPassagemQuatro, soap::String, soap::kNoMark, "")         \
    X(VALUE, CodigoDocumentacaoPortoPassagemTres, soap::String, soap::kNoMark, "")           \
    X(VALUE, CodigoDocumentacaoPortoPassagemUm, soap::String, soap::kNoMark, "")             \
    X(VALUE, CodigoDocumentacaoTerminalDestino, soap::String, soap::kNoMark, "")             \
    X(VALUE, CodigoDocumentacaoTerminalOrigem, soap::String, soap::kNoMark, "")              \
    X(VALUE, DescricaoCarrier, soap::String, soap::kNoMark, "")                              \
    X(VALUE, DescricaoViagem, soap::String, soap::kNoMark, "")                               \
    X(VALUE, NumeroBooking, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, NumeroControle, soap::String, soap::kNoMark, "")                                \
    X(VALUE, OcorreuSinistroAvaria, soap::Boolean, soap::kNoMark, "")                        \
    X(VALUE, PortoDestino, soap::Integer, soap::kNoMark, "")                                 \
    X(VALUE, PortoOrigem, soap::Integer, soap::kNoMark, "")                                  \
    X(VALUE, PortoPassagemCinco, soap::Integer, soap::kNoMark, "")                           \
    X(VALUE, PortoPassagemDois, soap::Integer, soap::kNoMark, "")                            \
    X(VALUE, PortoPassagemQuatro, soap::Integer, soap::kNoMark, "")                          \
    X(VALUE, PortoPassagemTres, soap::Integer, soap::kNoMark, "")                            \
    X(VALUE, PortoPassagemUm, soap::Integer, soap::kNoMark, "")                              \
    X(VALUE, TerminalDestino, soap::Integer, soap::kNoMark, "")                              \
    X(VALUE, TerminalOrigem, soap::Integer, soap::kNoMark, "")                               \
    X(VALUE, TipoPropostaFeeder, wire::Enumeradores::TipoPropostaFeeder, soap::kNoMark, "")  \
    X(VALUE, Viagem, soap::Integer, soap::kNoMark, "")

// DataEntrega is a string here although other dates of the document are XSDateTime, so the list
// gives no format for it and a reader must not expect a parsed date. Motoristas and Veiculos draw
// their items from two other namespaces, ObjetosDeValor and Embarcador_Frota, and a contract must
// declare both array aliases before it expands this list.
#define WIRE_FIELDS_Embarcador_CTe_ModalRodoviario(X)                                           \
    X(VALUE, CIOT, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, DataEntrega, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, Lotacao, soap::Boolean, soap::kNoMark, "")                                         \
    X(OBJECTS, Motoristas, wire::ObjetosDeValor::ArrayOfMotorista, soap::kNoMark, "Motorista")  \
    X(VALUE, RNTRC, soap::String, soap::kNoMark, "")                                            \
    X(OBJECTS, Veiculos, wire::Embarcador_Frota::ArrayOfVeiculo, soap::kNoMark, "Veiculo")

// The containers of this mode are not nested here: the root holds them in its own Containers
// array, next to ModalAquaviario. Only the Balsas array sits inside. The two Afrmm amounts may be
// absent or nil independently, so a missing amount can be told apart from an amount of 0.
// NumeroViagem also exists on the root with the same type, and the lists do not tie the two values
// together.
#define WIRE_FIELDS_Embarcador_CTe_ModalAquaviario(X)                                                             \
    X(OBJECTS, Balsas, wire::Embarcador_CTe::ArrayOfModalAquaviarioBalsa, soap::kNoMark, "ModalAquaviarioBalsa")  \
    X(VALUE, Direcao, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Navio, soap::Integer, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroViagem, soap::String, soap::kNoMark, "")                                                       \
    X(OBJECT, ValorAdicionalAfrmm, soap::XSDecimal, soap::kOptional | soap::kNillable, "")                        \
    X(OBJECT, ValorPrestacaoAfrmm, soap::XSDecimal, soap::kOptional | soap::kNillable, "")

// Wraps a single string in a record, so each entry of Balsas is a ModalAquaviarioBalsa element
// with a Balsa element inside and not bare text. Flattening it to a list of strings would change
// the message.
#define WIRE_FIELDS_Embarcador_CTe_ModalAquaviarioBalsa(X)  \
    X(VALUE, Balsa, soap::String, soap::kNoMark, "")

// Item type of the root's Containers array, even though its name suggests the modal record.
// Container is an Integer and NumeroContainer a string, so the two are separate data and neither
// stands in for the other. There are three fixed seal fields, Lacre1 to Lacre3, and no array; a
// fourth seal has nowhere to go without a new row. Documentos nests one level further, which gives
// the path Containers, ModalAquaviarioContainer, Documentos, ModalAquaviarioContainerDocumento.
#define WIRE_FIELDS_Embarcador_CTe_ModalAquaviarioContainer(X)                                                                                  \
    X(VALUE, Container, soap::Integer, soap::kNoMark, "")                                                                                       \
    X(OBJECTS, Documentos, wire::Embarcador_CTe::ArrayOfModalAquaviarioContainerDocumento, soap::kNoMark, "ModalAquaviarioContainerDocumento")  \
    X(VALUE, Lacre1, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, Lacre2, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, Lacre3, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, NumeroContainer, soap::String, soap::kNoMark, "")

// Same five fields, types and marks as ModalMultimodalContainerDocumento, but a separate type with
// its own array and its own element name. The two cannot stand in for each other on the wire, so a
// change meant for both modes has to be made in both lists. UnidadeMedidaRateada is a decimal
// amount despite a name that resembles the UnidadeMedida record.
#define WIRE_FIELDS_Embarcador_CTe_ModalAquaviarioContainerDocumento(X)               \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, TipoDocumento, wire::Enumeradores::TipoDocumentoCTe, soap::kNoMark, "")  \
    X(OBJECT, UnidadeMedidaRateada, soap::XSDecimal, soap::kNoMark, "")

// Both document numbers are Int64 and may be absent or nil, as may ValorTarifa, so readers have to
// test for presence before use and must not narrow the numbers: an 11-digit value such as
// 12345678901 is beyond a 32-bit integer, whose limit is 2147483647. DataPrevistaEntrega has no
// such marks. Dimensao is one string, so separate measures, if wanted, have to be parsed out of
// it.
#define WIRE_FIELDS_Embarcador_CTe_ModalAereo(X)                                                                 \
    X(VALUE, ClasseTarifa, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, CodigoTarifa, soap::String, soap::kNoMark, "")                                                      \
    X(OBJECT, DataPrevistaEntrega, soap::XSDateTime, soap::kNoMark, "")                                          \
    X(VALUE, Dimensao, soap::String, soap::kNoMark, "")                                                          \
    X(OBJECTS, Manuseios, wire::Embarcador_CTe::ArrayOfModalAereoManuseio, soap::kNoMark, "ModalAereoManuseio")  \
    X(VALUE, NumeroMinuta, soap::Int64, soap::kOptional | soap::kNillable, "")                                   \
    X(VALUE, NumeroOperacionalConhecimentoAereo, soap::Int64, soap::kOptional | soap::kNillable, "")             \
    X(OBJECT, ValorTarifa, soap::XSDecimal, soap::kOptional | soap::kNillable, "")

// Holds one enumeration value inside a record of its own, so every entry of Manuseios is a
// ModalAereoManuseio element that contains InformacaoManuseio. The field has the same name as its
// enumeration type; the type is always reached through wire::Embarcador_Enumeradores, which keeps
// the two apart.
#define WIRE_FIELDS_Embarcador_CTe_ModalAereoManuseio(X)                                                \
    X(VALUE, InformacaoManuseio, wire::Embarcador_Enumeradores::InformacaoManuseio, soap::kNoMark, "")

// FerroviaEmitente and ResponsavelFaturamento share the enumeration FerroviaResponsavel and may
// each be absent or nil, so they answer two questions with the same set of values and must be read
// separately. TipoTrafego has no such marks. ValorFrete is a plain decimal in this record, while
// the root's field of the same name is a whole FreteValor record; code that reads freight cannot
// treat them alike.
#define WIRE_FIELDS_Embarcador_CTe_ModalFerroviario(X)                                                                           \
    X(VALUE, ChaveCTeFerroviaOrigem, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, FerroviaEmitente, wire::Embarcador_Enumeradores::FerroviaResponsavel, soap::kOptional | soap::kNillable, "")        \
    X(OBJECTS, Ferrovias, wire::Embarcador_CTe::ArrayOfModalFerroviarioFerrovia, soap::kNoMark, "ModalFerroviarioFerrovia")      \
    X(VALUE, NumeroFluxoFerroviario, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, ResponsavelFaturamento, wire::Embarcador_Enumeradores::FerroviaResponsavel, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, TipoTrafego, wire::Embarcador_Enumeradores::TipoTrafego, soap::kNoMark, "")                                         \
    X(OBJECT, ValorFrete, soap::XSDecimal, soap::kNoMark, "")

// The railway is identified by a Double and not by a nested party record. Whole numbers stay exact
// up to 9007199254740992, which covers 15 digits, but leading zeros vanish and have to be padded
// back if a fixed width is needed: 00123 is read as 123. Compare it as a whole number, not as
// formatted text.
#define WIRE_FIELDS_Embarcador_CTe_ModalFerroviarioFerrovia(X)  \
    X(VALUE, Ferrovia, soap::Double, soap::kNoMark, "")

// Every field may be absent or nil, so a record with no content at all is still valid and its
// presence says nothing about the data inside. The start and end of service are marked separately;
// a reader may get an end without a start and has to check both before working out a duration.
#define WIRE_FIELDS_Embarcador_CTe_ModalDutoviario(X)                                               \
    X(OBJECT, DataFimPrestacaoServico, soap::XSDateTime, soap::kOptional | soap::kNillable, "")     \
    X(OBJECT, DataInicioPrestacaoServico, soap::XSDateTime, soap::kOptional | soap::kNillable, "")  \
    X(OBJECT, ValorTarifa, soap::XSDecimal, soap::kOptional | soap::kNillable, "")

// Unlike the aquaviario mode, whose containers hang from the root, this mode nests its own
// Containers array, with a different item type. Code that collects the containers of a document
// has to look in both places. IndicadorNegociavel may be absent or nil, which gives three cases to
// handle: yes, no and not given.
#define WIRE_FIELDS_Embarcador_CTe_ModalMultimodal(X)                                                                         \
    X(OBJECTS, Containers, wire::Embarcador_CTe::ArrayOfModalMultimodalContainer, soap::kNoMark, "ModalMultimodalContainer")  \
    X(VALUE, IndicadorNegociavel, wire::Enumeradores::OpcaoSimNao, soap::kOptional | soap::kNillable, "")                     \
    X(VALUE, NumeroCOTM, soap::String, soap::kNoMark, "")

// Resembles ModalAquaviarioContainer but has no NumeroContainer, so the Integer in Container is
// the only identification of the container here. The document array has its own type as well,
// ArrayOfModalMultimodalContainerDocumento, which must be declared before this list is expanded;
// the aquaviario array does not fit.
#define WIRE_FIELDS_Embarcador_CTe_ModalMultimodalContainer(X)                                                                                  \
    X(VALUE, Container, soap::Integer, soap::kNoMark, "")                                                                                       \
    X(OBJECTS, Documentos, wire::Embarcador_CTe::ArrayOfModalMultimodalContainerDocumento, soap::kNoMark, "ModalMultimodalContainerDocumento")  \
    X(VALUE, Lacre1, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, Lacre2, soap::String, soap::kNoMark, "")                                                                                           \
    X(VALUE, Lacre3, soap::String, soap::kNoMark, "")

// TipoDocumento says what sort of document the row refers to, while Chave, Numero and Serie are
// plain strings with no presence marks. Nothing in the list says which of them goes with which
// type, so that choice is left to the code that fills the record. Keep it level with the
// aquaviario twin when a field changes.
#define WIRE_FIELDS_Embarcador_CTe_ModalMultimodalContainerDocumento(X)               \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, TipoDocumento, wire::Enumeradores::TipoDocumentoCTe, soap::kNoMark, "")  \
    X(OBJECT, UnidadeMedidaRateada, soap::XSDecimal, soap::kNoMark, "")

// Numero is an Integer here but a string in NotaFiscal and OutroDocumento, so a routine that walks
// all three arrays has to convert one side, and 000123 in a string will not equal 123 as text.
// CFOP runs the other way: a string here, an Integer on the root. Peso, PesoCubado and Volumes are
// decimals, so a count of packages may come with a fraction. Transportador is a full Empresa
// record, which makes this list, unlike the other two invoice-like ones, depend on
// Embarcador_Pessoas.
#define WIRE_FIELDS_Embarcador_CTe_NFe(X)                                           \
    X(VALUE, CFOP, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                     \
    X(VALUE, NCMPredominante, soap::String, soap::kNoMark, "")                      \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                              \
    X(VALUE, NumeroControleCliente, soap::String, soap::kNoMark, "")                \
    X(VALUE, NumeroPedido, soap::String, soap::kNoMark, "")                         \
    X(VALUE, NumeroReferenciaEDI, soap::String, soap::kNoMark, "")                  \
    X(VALUE, NumeroRomaneio, soap::String, soap::kNoMark, "")                       \
    X(VALUE, PINSuframa, soap::String, soap::kNoMark, "")                           \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNoMark, "")                             \
    X(OBJECT, PesoCubado, soap::XSDecimal, soap::kNoMark, "")                       \
    X(VALUE, Protocolo, soap::String, soap::kNoMark, "")                            \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")  \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")                            \
    X(OBJECT, Volumes, soap::XSDecimal, soap::kNoMark, "")

// Identified by ModeloNotaFiscal, Serie and Numero, since it has no access key row such as the
// Chave of NFe. PIN and PINSuframa are two different strings. The tax bases, tax amounts,
// ValorProdutos and Valor are carried as independent decimals; the list neither computes nor
// checks a total, so code that changes one has to bring the others into line itself.
#define WIRE_FIELDS_Embarcador_CTe_NotaFiscal(X)                                                    \
    X(OBJECT, BaseCalculoICMS, soap::XSDecimal, soap::kNoMark, "")                                  \
    X(OBJECT, BaseCalculoICMSST, soap::XSDecimal, soap::kNoMark, "")                                \
    X(VALUE, CFOP, soap::String, soap::kNoMark, "")                                                 \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                                     \
    X(VALUE, ModeloNotaFiscal, wire::Embarcador_Enumeradores::ModeloNotaFiscal, soap::kNoMark, "")  \
    X(VALUE, NCMPredominante, soap::String, soap::kNoMark, "")                                      \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                               \
    X(VALUE, NumeroControleCliente, soap::String, soap::kNoMark, "")                                \
    X(VALUE, NumeroReferenciaEDI, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, PIN, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, PINSuframa, soap::String, soap::kNoMark, "")                                           \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNoMark, "")                                             \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                                \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")                                            \
    X(OBJECT, ValorICMS, soap::XSDecimal, soap::kNoMark, "")                                        \
    X(OBJECT, ValorICMSST, soap::XSDecimal, soap::kNoMark, "")                                      \
    X(OBJECT, ValorProdutos, soap::XSDecimal, soap::kNoMark, "")

// Nine of the eleven rows match NotaFiscal in name, type and marks; only Descricao and Tipo are
// its own. Code shared between the two lists can rely on those nine, but not on Serie or the tax
// amounts, which are missing here. Tipo uses TipoOutroDocumento from Embarcador_Enumeradores, not
// from the shorter Enumeradores namespace.
#define WIRE_FIELDS_Embarcador_CTe_OutroDocumento(X)                                      \
    X(VALUE, CFOP, soap::String, soap::kNoMark, "")                                       \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                           \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")                                  \
    X(VALUE, NCMPredominante, soap::String, soap::kNoMark, "")                            \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                     \
    X(VALUE, NumeroControleCliente, soap::String, soap::kNoMark, "")                      \
    X(VALUE, NumeroReferenciaEDI, soap::String, soap::kNoMark, "")                        \
    X(VALUE, PINSuframa, soap::String, soap::kNoMark, "")                                 \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNoMark, "")                                   \
    X(VALUE, Tipo, wire::Embarcador_Enumeradores::TipoOutroDocumento, soap::kNoMark, "")  \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")

// Refers to an earlier document by access key. The field is ChaveAcesso, not Chave as in the
// invoice and container records, and the element name has to match exactly because XML names are
// case-sensitive and compared whole. Emitente is a Pessoa, while the root's Emitente is an
// Empresa.
#define WIRE_FIELDS_Embarcador_CTe_DocumentoAnterior(X)                       \
    X(VALUE, ChaveAcesso, soap::String, soap::kNoMark, "")                    \
    X(OBJECT, Emitente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")

// Counterpart of DocumentoAnterior for documents on paper: with no key field, it relies on Numero,
// Serie, DataEmissao and the issuer. The root keeps the two kinds in separate arrays, so a full
// list of earlier documents means reading both. The document type is a string here and not an
// enumeration, so unknown values pass through the list unchecked.
#define WIRE_FIELDS_Embarcador_CTe_DocumentoAnteriorPapel(X)                         \
    X(OBJECT, DataEmissao, soap::XSDateTime, soap::kNoMark, "")                      \
    X(OBJECT, Emitente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")         \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                                \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                 \
    X(VALUE, TipoDocumentoTransportaAnteriorPapel, soap::String, soap::kNoMark, "")

// The suffix is spelled TokenCte, with small letters, where the other names in this list set write
// CTe. Macro names and XML names are both case-sensitive, so the spelling has to be copied as it
// stands wherever the record is declared or expanded.
#define WIRE_FIELDS_Embarcador_CTe_TokenCte(X)        \
    X(VALUE, Token, soap::String, soap::kNoMark, "")
