/*
 * Turns each wire type into a macro that takes another macro, X, and calls it once per field, so
 * one list can feed several kinds of per-field code. Nothing exists until a contract supplies X;
 * only then are the soap:: and wire:: names looked up. A row passes five arguments: kind, field
 * name, type, marks, and the item name of an array, "" where the field is no array. The lists
 * nest: CargaDocumentos holds an array of CTe, CTe holds arrays of DocumentosCTe and CTeAnterior,
 * and CTeAnterior holds CTeAnteriorNota. Pessoa, Localidade, Veiculo and others are only referred
 * to, so the contract must supply them too.
 */
#pragma once
// The transport document of a load (WebService.CTe) with its observation,
// ledger account and result centre; the load documents sent with it.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.WebService.CTe

#define WIRE_FIELDS_WebService_CTe_CTe(X)                                                                                     \
    X(VALUE, Afretamento, soap::Boolean, soap::kNoMark, "")                                                                   \
    X(OBJECT, AliquotaCofins, soap::XSDecimal, soap::kNoMark, "")                                                             \
    X(OBJECT, AliquotaISS, soap::XSDecimal, soap::kNoMark, "")                                                                \
    X(OBJECT, AliquotaIcmsDestinatario, soap::XSDecimal, soap::kNoMark, "")                                                   \
    X(OBJECT, AliquotaIcmsPobreza, soap::XSDecimal, soap::kNoMark, "")                                                        \
    X(OBJECT, AliquotaIcmsRemetente, soap::XSDecimal, soap::kNoMark, "")                                                      \
    X(OBJECT, AliquotaPis, soap::XSDecimal, soap::kNoMark, "")                                                                \
    X(VALUE, CFOP, soap::Integer, soap::kNoMark, "")                                                                          \
    X(VALUE, CTeFaturadoExclusivamente, soap::Boolean, soap::kNoMark, "")                                                     \
    X(OBJECT, CentroResultado, wire::Embarcador_ConfiguracaoContabil::CentroResultado, soap::kNoMark, "")                     \
    X(OBJECT, CentroResultadoDestinatario, wire::Embarcador_ConfiguracaoContabil::CentroResultado, soap::kNoMark, "")         \
    X(OBJECT, CentroResultadoEscrituracao, wire::Embarcador_ConfiguracaoContabil::CentroResultado, soap::kNoMark, "")         \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                                                          \
    X(VALUE, ChaveCTeVinculado, soap::String, soap::kNoMark, "")                                                              \
    X(OBJECTS, Containeres, wire::Embarcador_Carga::ArrayOfContainer, soap::kNoMark, "Container")                             \
    X(OBJECTS, ContasContabeis, wire::Embarcador_ConfiguracaoContabil::ArrayOfContaContabil, soap::kNoMark, "ContaContabil")  \
    X(VALUE, DataAnulacao, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, DataAutorizacao, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, DataCancelamento, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, DataColeta, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, DataETA, soap::String, soap::kNoMark, "")                                                                        \
    X(VALUE, DataEmbarque, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, DataEmissao, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, DataEmissaoBoleto, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, DataEmissaoFatura, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, DataEmissaoMDFeVinculado, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, DataEntrega, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, DataPreviaVencimento, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, DataPrevisaoEntrega, soap::String, soap::kNoMark, "")                                                            \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                              \
    X(VALUE, DocumentoGlobalizado, soap::Boolean, soap::kNoMark, "")                                                          \
    X(OBJECTS, Documentos, wire::WebService_CTe::ArrayOfDocumentosCTe, soap::kNoMark, "DocumentosCTe")                        \
    X(OBJECTS, DocumentosAnterior, wire::WebService_CTe::ArrayOfCTeAnterior, soap::kNoMark, "CTeAnterior")                    \
    X(OBJECT, Expedidor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                 \
    X(VALUE, FlagDebitoIcms, soap::Boolean, soap::kNoMark, "")                                                                \
    X(VALUE, FlagDebitoPisCofins, soap::Boolean, soap::kNoMark, "")                                                           \
    X(VALUE, FlagIsendoContribuicoes, soap::Boolean, soap::kNoMark, "")                                                       \
    X(VALUE, FlagIsentoIcms, soap::Boolean, soap::kNoMark, "")                                                                \
    X(VALUE, FlagIsentoPisCofins, soap::Boolean, soap::kNoMark, "")                                                           \
    X(VALUE, InticativoRetencaoIss, soap::Boolean, soap::kNoMark, "")                                                         \
    X(VALUE, ItemServico, soap::String, soap::kNoMark, "")                                                                    \
    X(OBJECT, LocalidadeFimPrestacao, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                    \
    X(OBJECT, LocalidadeInicioPrestacao, wire::ObjetosDeValor::Localidade, soap::kNoMark, "")                                 \
    X(VALUE, Lotacao, soap::Boolean, soap::kNoMark, "")                                                                       \
    X(VALUE, MensagemRetornoSefaz, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, Modelo, soap::String, soap::kNoMark, "")                                                                         \
    X(VALUE, MotivoCancelamento, soap::String, soap::kNoMark, "")                                                             \
    X(OBJECTS, Motoristas, wire::Embarcador_Carga::ArrayOfMotorista, soap::kNoMark, "Motorista")                              \
    X(VALUE, MunicipioColeta, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, MunicipioEntrega, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, MunicipioRemetente, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NaturezaOperacao, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, NaturezaServico, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                                                        \
    X(VALUE, NumeroBoleto, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, NumeroCEFEEDER, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, NumeroCEMercante, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, NumeroCTeAnulacao, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, NumeroCTeComplementar, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, NumeroCTeDuplicado, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroCTeOriginal, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, NumeroCTeSubstituto, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, NumeroControle, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, NumeroControleCTeAnulacao, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, NumeroControleCTeComplementar, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, NumeroControleCTeDuplicado, soap::String, soap::kNoMark, "")                                                     \
    X(VALUE, NumeroControleCTeOriginal, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, NumeroControleCTeSubstituto, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, NumeroMDFeVinculado, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, NumeroManifesto, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, NumeroManifestoFEEDER, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, NumeroManifestoTransbordo, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, NumeroNFSePrefeitura, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NumeroProtocoloANTAQ, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NumeroTitulo, soap::Integer, soap::kNoMark, "")                                                                  \
    X(OBJECTS, ObservacoesContribuinte, wire::CTe::ArrayOfObservacao, soap::kNoMark, "Observacao")                            \
    X(VALUE, OcorreuSinistroAvaria, soap::Boolean, soap::kNoMark, "")                                                         \
    X(VALUE, PDF, soap::String, soap::kNoMark, "")                                                                            \
    X(VALUE, PDFBoleto, soap::String, soap::kNoMark, "")                                                                      \
    X(OBJECT, PercentualIcmsDestinatario, soap::XSDecimal, soap::kNoMark, "")                                                 \
    X(OBJECT, PercentualIcmsRemetente, soap::XSDecimal, soap::kNoMark, "")                                                    \
    X(OBJECT, Peso, soap::XSDecimal, soap::kNoMark, "")                                                                       \
    X(OBJECT, PesoCubado, soap::XSDecimal, soap::kNoMark, "")                                                                 \
    X(OBJECT, PesoFaturado, soap::XSDecimal, soap::kNoMark, "")                                                               \
    X(VALUE, PossuiCTeComplementar, soap::Boolean, soap::kNoMark, "")                                                         \
    X(VALUE, PrazoPgtoCliente, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, PrazoPgtoSacado, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, ProdutoPredominante, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                                                     \
    X(VALUE, ProtocoloAutorizacao, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, ProtocoloCancelamentoInutilizacao, soap::String, soap::kNoMark, "")                                              \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                                                                \
    X(VALUES, ProtocolosDePedidos, wire::Arrays::ArrayOfint, soap::kNoMark, "int")                                            \
    X(OBJECT, Recebedor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                 \
    X(OBJECT, Remetente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                 \
    X(VALUE, SFCSacado, soap::String, soap::kNoMark, "")                                                                      \
    X(VALUE, Serie, soap::Integer, soap::kNoMark, "")                                                                         \
    X(VALUE, SituacaoCTeSefaz, wire::Embarcador_Enumeradores::SituacaoCTeSefaz, soap::kNoMark, "")                            \
    X(VALUE, StatusMDFeVinculado, wire::Enumeradores::StatusMDFe, soap::kNoMark, "")                                          \
    X(VALUE, TipoCTE, wire::Enumeradores::TipoCTE, soap::kNoMark, "")                                                         \
    X(VALUE, TipoDocumentoFiscal, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, TipoIcms, soap::String, soap::kNoMark, "")                                                                       \
    X(VALUE, TipoModal, wire::Embarcador_Enumeradores::TipoModal, soap::kNoMark, "")                                          \
    X(OBJECT, TipoOperacao, wire::Embarcador_Carga::TipoOperacao, soap::kNoMark, "")                                          \
    X(VALUE, TipoServico, wire::Enumeradores::TipoServico, soap::kNoMark, "")                                                 \
    X(VALUE, TipoTomador, wire::Enumeradores::TipoTomador, soap::kNoMark, "")                                                 \
    X(OBJECT, Tomador, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                                   \
    X(OBJECT, TransportadoraEmitente, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                   \
    X(OBJECT, ValorBaseIcms, soap::XSDecimal, soap::kNoMark, "")                                                              \
    X(OBJECT, ValorBaseIcmsDestinatario, soap::XSDecimal, soap::kNoMark, "")                                                  \
    X(OBJECT, ValorBaseIcmsPobreza, soap::XSDecimal, soap::kNoMark, "")                                                       \
    X(OBJECT, ValorBaseIcmsRemetente, soap::XSDecimal, soap::kNoMark, "")                                                     \
    X(OBJECT, ValorFrete, wire::Embarcador_Frete::FreteValor, soap::kNoMark, "")                                              \
    X(OBJECT, ValorIcmsDestinatario, soap::XSDecimal, soap::kNoMark, "")                                                      \
    X(OBJECT, ValorIcmsPobreza, soap::XSDecimal, soap::kNoMark, "")                                                           \
    X(OBJECT, ValorIcmsReduzido, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(OBJECT, ValorIcmsRemetente, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(OBJECT, ValorIss, soap::XSDecimal, soap::kNoMark, "")                                                                   \
    X(OBJECT, ValorReducao, soap::XSDecimal, soap::kNoMark, "")                                                               \
    X(OBJECT, ValorTaxaFeeder, soap::XSDecimal, soap::kNoMark, "")                                                            \
    X(OBJECT, ValorTotalMercadoria, soap::XSDecimal, soap::kNoMark, "")                                                       \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")                                                    \
    X(VALUE, VersaoCTE, soap::String, soap::kNoMark, "")                                                                      \
    X(VALUE, XML, soap::String, soap::kNoMark, "")                                                                            \
    X(VALUE, XMLAutorizacao, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, XMLCancelamento, soap::String, soap::kNoMark, "")

// Item type of the Documentos array in CTe. The rows of these lists stand in ordinal order of the
// field name, capitals before small letters: NCMPredominante comes before Numero because C (67) is
// less than u (117). That is also the default member order of .NET data contracts, so a new field
// belongs at its sorted place and not at the end. A name that extends another follows it, as
// NumeroCanhoto follows Numero. Numero and Serie are String here but Integer in CTe, so a value
// carried from one to the other has to be converted.
#define WIRE_FIELDS_WebService_CTe_DocumentosCTe(X)                   \
    X(VALUE, ChaveNFe, soap::String, soap::kNoMark, "")               \
    X(VALUE, CodigoProduto, soap::String, soap::kNoMark, "")          \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")              \
    X(VALUE, NCMPredominante, soap::String, soap::kNoMark, "")        \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")                 \
    X(VALUE, NumeroCanhoto, soap::String, soap::kNoMark, "")          \
    X(VALUE, NumeroControleCliente, soap::String, soap::kNoMark, "")  \
    X(VALUE, NumeroReferenciaEDI, soap::String, soap::kNoMark, "")    \
    X(VALUE, PINSuframa, soap::String, soap::kNoMark, "")             \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                  \
    X(VALUE, XML, soap::String, soap::kNoMark, "")

// Item type of DocumentosAnterior in CTe, and itself the owner of a further array, Notas. An array
// row names its content twice, in the type and in the last argument: ArrayOfCTeAnteriorNota goes
// with "CTeAnteriorNota". The two are written by hand and no macro here ties them together, so
// rename both or neither. The weight and the two amounts are OBJECT rows although they are single
// numbers: in these lists XSDecimal goes with OBJECT, while strings, integers, booleans and
// enumerations go with VALUE. Numero is Integer as in CTe, but Serie is String.
#define WIRE_FIELDS_WebService_CTe_CTeAnterior(X)                                                      \
    X(VALUE, CNPJCPF, soap::String, soap::kNoMark, "")                                                 \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                                                \
    X(VALUE, DataHoraEmissao, soap::String, soap::kNoMark, "")                                         \
    X(VALUE, IERG, soap::String, soap::kNoMark, "")                                                    \
    X(OBJECTS, Notas, wire::WebService_CTe::ArrayOfCTeAnteriorNota, soap::kNoMark, "CTeAnteriorNota")  \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                                 \
    X(OBJECT, PesoTotal, soap::XSDecimal, soap::kNoMark, "")                                           \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                                   \
    X(VALUE, TipoDocumento, soap::String, soap::kNoMark, "")                                           \
    X(OBJECT, ValorMercadoria, soap::XSDecimal, soap::kNoMark, "")                                     \
    X(OBJECT, ValorTotal, soap::XSDecimal, soap::kNoMark, "")

// Close to DocumentosCTe but a type of its own. It has no Descricao, NumeroCanhoto,
// NumeroControleCliente or XML, and it spells the EDI reference ReferenciaEDI where the other has
// NumeroReferenciaEDI. Code written against one list therefore does not compile against the other
// for that field, and the field sorts after PINSuframa here but before it there. Keep remarks
// above the #define: lines ending in a backslash are joined before comments are removed, so a //
// comment placed after one row would swallow the rows that follow it.
#define WIRE_FIELDS_WebService_CTe_CTeAnteriorNota(X)           \
    X(VALUE, ChaveNFe, soap::String, soap::kNoMark, "")         \
    X(VALUE, CodigoProduto, soap::String, soap::kNoMark, "")    \
    X(VALUE, NCMPredominante, soap::String, soap::kNoMark, "")  \
    X(VALUE, Numero, soap::String, soap::kNoMark, "")           \
    X(VALUE, PINSuframa, soap::String, soap::kNoMark, "")       \
    X(VALUE, ReferenciaEDI, soap::String, soap::kNoMark, "")    \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.CTe

#define WIRE_FIELDS_CTe_Observacao(X)                         \
    X(VALUE, Descricao, soap::String, soap::kNoMark, "")      \
    X(VALUE, Identificador, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil

#define WIRE_FIELDS_Embarcador_ConfiguracaoContabil_ContaContabil(X)  \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")

// CTe uses this type for three separate fields: CentroResultado, CentroResultadoDestinatario and
// CentroResultadoEscrituracao. Each has its own code and amount, so a change to this list alters
// all three at once. ContaContabil differs in two ways: it has a code but no Valor, and CTe holds
// it as an array. Amounts need care by owner as well as by name: ValorFrete is a FreteValor object
// in CTe but a plain XSDecimal in CargaDocumentos, so the two cannot be copied across directly
// even though CargaDocumentos contains the CTe entries.
#define WIRE_FIELDS_Embarcador_ConfiguracaoContabil_CentroResultado(X)  \
    X(VALUE, CodigoIntegracao, soap::String, soap::kNoMark, "")         \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.Carga

#define WIRE_FIELDS_WebService_Carga_CargaDocumentos(X)                                \
    X(OBJECTS, Conhecimentos, wire::WebService_CTe::ArrayOfCTe, soap::kNoMark, "CTe")  \
    X(OBJECT, PesoBruto, soap::XSDecimal, soap::kNoMark, "")                           \
    X(OBJECT, PesoLiquido, soap::XSDecimal, soap::kNoMark, "")                         \
    X(VALUE, ProtocoloCarga, soap::Integer, soap::kNoMark, "")                         \
    X(OBJECT, ValorFrete, soap::XSDecimal, soap::kNoMark, "")                          \
    X(OBJECT, ValorFreteAPagar, soap::XSDecimal, soap::kNoMark, "")                    \
    X(OBJECT, ValorFreteEmbarcador, soap::XSDecimal, soap::kNoMark, "")                \
    X(OBJECT, ValorFreteLiquido, soap::XSDecimal, soap::kNoMark, "")                   \
    X(OBJECT, ValorICMS, soap::XSDecimal, soap::kNoMark, "")
