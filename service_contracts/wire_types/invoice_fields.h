/*
 * Gives the field lists from which a contract builds its invoice types, with the invoice itself as
 * the hub. That list refers to the receipt, accounting and volume types defined beside it and
 * reaches into the load, person, product and fleet namespaces for the rest. The smaller lists
 * stand apart from it and carry only a key, a token, a receipt file or a protocol. No header is
 * included here, because names such as soap::String are looked up only where a list is expanded;
 * the contract must have the soap types and its aliases in view by then.
 */
#pragma once
// The invoice and its accounting, receipt and volumes; documentation and
// its protocols.
//
// Field lists by wire identity (naming: platform/soap/data_contract.h); a
// contract expands them with QUELM_SOAP_CLASS after declaring its wire::
// aliases.

// ---- Dominio.ObjetosDeValor.Embarcador.NFe

#define WIRE_FIELDS_Embarcador_NFe_NotaFiscalContabilizacao(X)             \
    X(VALUE, CFOPEntrada, soap::String, soap::kNoMark, "")                 \
    X(VALUE, CalcularPisCofins, soap::Boolean, soap::kNoMark, "")          \
    X(VALUE, CodigoEmpresa, soap::Integer, soap::kNoMark, "")              \
    X(VALUE, CodigoTransacaoRecebimento, soap::String, soap::kNoMark, "")  \
    X(VALUE, CodigoUnicoNF, soap::String, soap::kNoMark, "")               \
    X(VALUE, ContaTransacao, soap::String, soap::kNoMark, "")              \
    X(VALUE, DataContabilizacao, soap::String, soap::kNoMark, "")          \
    X(VALUE, DataOrdemVenda, soap::String, soap::kNoMark, "")              \
    X(VALUE, DataRecebimentoFisico, soap::String, soap::kNoMark, "")       \
    X(VALUE, Especie, soap::String, soap::kNoMark, "")                     \
    X(VALUE, EstruturaVenda, soap::String, soap::kNoMark, "")              \
    X(VALUE, ItemFrete, soap::String, soap::kNoMark, "")                   \
    X(VALUE, NomeEmpresa, soap::String, soap::kNoMark, "")                 \
    X(VALUE, NumeroRecebimento, soap::Integer, soap::kNoMark, "")          \
    X(VALUE, OrdemVenda, soap::String, soap::kNoMark, "")                  \
    X(VALUE, ReversaoRecebimento, soap::Boolean, soap::kNoMark, "")        \
    X(VALUE, TransacaoRecebimento, soap::String, soap::kNoMark, "")        \
    X(VALUE, UC, soap::String, soap::kNoMark, "")

// Receipt nested in the invoice as Canhoto. The dates and both coordinates are String rows, so
// neither their format nor their range is checked by the field type; a reader has to parse them
// and handle text that does not parse. The image travels inside the message as text too, and
// Base64 turns every 3 bytes into 4 characters, so a 300,000 byte picture takes 400,000
// characters. SituacaoCanhoto and SituacaoDigitalizacaoCanhoto are separate enumerations: a change
// to one state does not imply a change to the other, and the two types must not be swapped.
#define WIRE_FIELDS_Embarcador_NFe_Canhoto(X)                                                                               \
    X(VALUE, ChaveAcesso, soap::String, soap::kNoMark, "")                                                                  \
    X(VALUE, DataEntregaNota, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, DataEnvioCanhoto, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, ImagemCanhotoBase64, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, Latitude, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, Longitude, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, NomeImagemCanhoto, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                                                   \
    X(VALUE, SituacaoCanhoto, wire::Embarcador_Enumeradores::SituacaoCanhoto, soap::kNoMark, "")                            \
    X(VALUE, SituacaoDigitalizacaoCanhoto, wire::Embarcador_Enumeradores::SituacaoDigitalizacaoCanhoto, soap::kNoMark, "")  \
    X(VALUE, TipoCanhoto, wire::Embarcador_Enumeradores::TipoCanhoto, soap::kNoMark, "")

// Entry type of the invoice's Volumes list, which names its entries "Volume". Both weights are
// XSDecimal and therefore OBJECT rows, while Quantidade is a plain Integer, so an entry cannot
// carry a fractional count: 2 fits, 2.5 does not. The invoice also has VolumesTotal, an XSDecimal
// that is sent separately from this list. Nothing in the field lists computes that total from the
// Quantidade values, so code that fills both has to keep them in agreement itself. Numeracao and
// NumeroLacre are text, which keeps letters and leading zeros.
#define WIRE_FIELDS_Embarcador_NFe_Volume(X)                    \
    X(VALUE, Especie, soap::String, soap::kNoMark, "")          \
    X(VALUE, MarcaVolume, soap::String, soap::kNoMark, "")      \
    X(VALUE, Numeracao, soap::String, soap::kNoMark, "")        \
    X(VALUE, NumeroLacre, soap::String, soap::kNoMark, "")      \
    X(OBJECT, PesoBruto, soap::XSDecimal, soap::kNoMark, "")    \
    X(OBJECT, PesoLiquido, soap::XSDecimal, soap::kNoMark, "")  \
    X(VALUE, Quantidade, soap::Integer, soap::kNoMark, "")

// Rows follow ordinal order, so a new field goes by character code, not by dictionary order:
// ValorIPI stands before ValorImpostoImportacao because P (0x50) is less than m (0x6D). Some
// near-equal names differ in type: TipoCarga is an object and TipoDeCarga text, Canhoto is an
// object and NumeroCanhoto text, and PesoMiligrama is text beside three decimal weights.
// ClassificacaoNFe alone may be absent or nil by its marks. Expansion needs six wire:: aliases:
// Embarcador_NFe, Embarcador_Enumeradores, Embarcador_Carga, Embarcador_Pessoas, Embarcador_Pedido
// and Embarcador_Frota. Five roles share the type Pessoa, whereas Transportador is an Empresa.
#define WIRE_FIELDS_Embarcador_NFe_NotaFiscal(X)                                                                        \
    X(OBJECT, AliquotaICMS, soap::XSDecimal, soap::kNoMark, "")                                                         \
    X(OBJECT, BaseCalculoICMS, soap::XSDecimal, soap::kNoMark, "")                                                      \
    X(OBJECT, BaseCalculoST, soap::XSDecimal, soap::kNoMark, "")                                                        \
    X(VALUE, CFOPPredominante, soap::String, soap::kNoMark, "")                                                         \
    X(OBJECT, Canhoto, wire::Embarcador_NFe::Canhoto, soap::kNoMark, "")                                                \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, ChaveCTe, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, ClassificacaoNFe, wire::Embarcador_Enumeradores::ClassificacaoNFe, soap::kOptional | soap::kNillable, "")  \
    X(VALUE, CodigoIntegracaoCliente, soap::String, soap::kNoMark, "")                                                  \
    X(VALUE, CodigoProduto, soap::String, soap::kNoMark, "")                                                            \
    X(OBJECT, Contabilizacao, wire::Embarcador_NFe::NotaFiscalContabilizacao, soap::kNoMark, "")                        \
    X(OBJECTS, Containeres, wire::Embarcador_Carga::ArrayOfContainer, soap::kNoMark, "Container")                       \
    X(OBJECT, Cubagem, soap::XSDecimal, soap::kNoMark, "")                                                              \
    X(VALUE, DataEmissao, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, DataEmissaoDT, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, DataHoraCriacaoEmbrcador, soap::String, soap::kNoMark, "")                                                 \
    X(VALUE, DataPrevisao, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, DescricaoMercadoria, soap::String, soap::kNoMark, "")                                                      \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                        \
    X(VALUE, DocumentoRecebidoViaNOTFIS, soap::Boolean, soap::kNoMark, "")                                              \
    X(OBJECT, Emitente, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                            \
    X(OBJECT, Expedidor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                           \
    X(VALUE, GrauRisco, soap::String, soap::kNoMark, "")                                                                \
    X(VALUE, IBGEInicioPrestacao, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, InformacoesComplementares, soap::String, soap::kNoMark, "")                                                \
    X(OBJECT, KMRota, soap::XSDecimal, soap::kNoMark, "")                                                               \
    X(VALUE, MasterBL, soap::String, soap::kNoMark, "")                                                                 \
    X(OBJECT, MetroCubico, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(VALUE, ModalidadeFrete, wire::Embarcador_Enumeradores::ModalidadePagamentoFrete, soap::kNoMark, "")               \
    X(VALUE, Modelo, soap::String, soap::kNoMark, "")                                                                   \
    X(VALUE, ModeloVeicular, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NCMPredominante, soap::String, soap::kNoMark, "")                                                          \
    X(VALUE, NaturezaOP, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                                                  \
    X(VALUE, NumeroCanhoto, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, NumeroCarregamento, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, NumeroControleCliente, soap::String, soap::kNoMark, "")                                                    \
    X(VALUE, NumeroDT, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, NumeroDocumentoEmbarcador, soap::String, soap::kNoMark, "")                                                \
    X(VALUE, NumeroOutroDocumento, soap::String, soap::kNoMark, "")                                                     \
    X(VALUE, NumeroPedido, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, NumeroReferenciaEDI, soap::String, soap::kNoMark, "")                                                      \
    X(VALUE, NumeroRomaneio, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NumeroSolicitacao, soap::String, soap::kNoMark, "")                                                        \
    X(VALUE, NumeroTransporte, soap::String, soap::kNoMark, "")                                                         \
    X(VALUE, ObsPlaca, soap::String, soap::kNoMark, "")                                                                 \
    X(VALUE, ObsTransporte, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, Observacao, soap::String, soap::kNoMark, "")                                                               \
    X(VALUE, PINSuframa, soap::String, soap::kNoMark, "")                                                               \
    X(OBJECT, PesoAferido, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(OBJECT, PesoBruto, soap::XSDecimal, soap::kNoMark, "")                                                            \
    X(OBJECT, PesoLiquido, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(VALUE, PesoMiligrama, soap::String, soap::kNoMark, "")                                                            \
    X(OBJECTS, Produtos, wire::Embarcador_Pedido::ArrayOfProduto, soap::kNoMark, "Produto")                             \
    X(VALUE, Protocolo, soap::Integer, soap::kNoMark, "")                                                               \
    X(OBJECT, QuantidadePallets, soap::XSDecimal, soap::kNoMark, "")                                                    \
    X(OBJECT, Recebedor, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                           \
    X(VALUE, Rota, soap::String, soap::kNoMark, "")                                                                     \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")                                                                    \
    X(VALUE, SituacaoNFeSefaz, wire::Embarcador_Enumeradores::SituacaoNFeSefaz, soap::kNoMark, "")                      \
    X(VALUE, SubRota, soap::String, soap::kNoMark, "")                                                                  \
    X(OBJECT, TipoCarga, wire::Embarcador_Carga::TipoCargaEmbarcador, soap::kNoMark, "")                                \
    X(VALUE, TipoDeCarga, soap::String, soap::kNoMark, "")                                                              \
    X(VALUE, TipoDocumento, soap::String, soap::kNoMark, "")                                                            \
    X(VALUE, TipoOperacao, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, TipoOperacaoNotaFiscal, wire::Embarcador_Enumeradores::TipoOperacaoNotaFiscal, soap::kNoMark, "")          \
    X(OBJECT, Tomador, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                                             \
    X(OBJECT, Transportador, wire::Embarcador_Pessoas::Empresa, soap::kNoMark, "")                                      \
    X(VALUE, Ultimos7DigitosNumeroPedido, soap::String, soap::kNoMark, "")                                              \
    X(OBJECT, Valor, soap::XSDecimal, soap::kNoMark, "")                                                                \
    X(OBJECT, ValorCOFINS, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(OBJECT, ValorComponenteAdValorem, soap::XSDecimal, soap::kNoMark, "")                                             \
    X(OBJECT, ValorComponenteAdicionalEntrega, soap::XSDecimal, soap::kNoMark, "")                                      \
    X(OBJECT, ValorComponenteDescarga, soap::XSDecimal, soap::kNoMark, "")                                              \
    X(OBJECT, ValorComponenteFreteCrossDocking, soap::XSDecimal, soap::kNoMark, "")                                     \
    X(OBJECT, ValorComponentePedagio, soap::XSDecimal, soap::kNoMark, "")                                               \
    X(OBJECT, ValorDesconto, soap::XSDecimal, soap::kNoMark, "")                                                        \
    X(OBJECT, ValorFrete, soap::XSDecimal, soap::kNoMark, "")                                                           \
    X(OBJECT, ValorFreteLiquido, soap::XSDecimal, soap::kNoMark, "")                                                    \
    X(OBJECT, ValorICMS, soap::XSDecimal, soap::kNoMark, "")                                                            \
    X(OBJECT, ValorIPI, soap::XSDecimal, soap::kNoMark, "")                                                             \
    X(OBJECT, ValorImpostoImportacao, soap::XSDecimal, soap::kNoMark, "")                                               \
    X(OBJECT, ValorOutros, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(OBJECT, ValorPIS, soap::XSDecimal, soap::kNoMark, "")                                                             \
    X(OBJECT, ValorST, soap::XSDecimal, soap::kNoMark, "")                                                              \
    X(OBJECT, ValorSeguro, soap::XSDecimal, soap::kNoMark, "")                                                          \
    X(OBJECT, ValorTotalProdutos, soap::XSDecimal, soap::kNoMark, "")                                                   \
    X(OBJECT, Veiculo, wire::Embarcador_Frota::Veiculo, soap::kNoMark, "")                                              \
    X(OBJECTS, Volumes, wire::Embarcador_NFe::ArrayOfVolume, soap::kNoMark, "Volume")                                   \
    X(OBJECT, VolumesTotal, soap::XSDecimal, soap::kNoMark, "")

// Receipt type that is not reached from the invoice list and has its own number, date and
// recipient instead. It shares the SituacaoCanhoto enumeration with the nested Canhoto type, so a
// value added to or removed from that enumeration affects both. Numero is an Integer here, while
// the invoice's NumeroCanhoto is a String; moving a number from that field to this one needs a
// conversion that can fail on empty or non-numeric text. PDF is a String row, so its content must
// be in a form that XML text can hold, which raw bytes are not.
#define WIRE_FIELDS_Embarcador_NFe_CanhotoAvulso(X)                                               \
    X(VALUE, DataEmissao, soap::String, soap::kNoMark, "")                                        \
    X(OBJECT, Destinatario, wire::Embarcador_Pessoas::Pessoa, soap::kNoMark, "")                  \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                                            \
    X(VALUE, PDF, soap::String, soap::kNoMark, "")                                                \
    X(VALUE, SituacaoCanhoto, wire::Embarcador_Enumeradores::SituacaoCanhoto, soap::kNoMark, "")

// Carries a receipt as two strings, the content in Arquivo and the extension in Extensao. No field
// names an invoice, a key or a protocol, so the link to the invoice has to come from somewhere
// outside this type, and code that stores or queues the value must keep that link beside it. The
// type does not fix the text encoding of Arquivo, nor whether Extensao includes the leading dot;
// code on either side has to agree on both. It is also distinct from Canhoto and CanhotoAvulso:
// the three lists have no field name that is common to all of them.
#define WIRE_FIELDS_Embarcador_NFe_CanhotoNotaFiscal(X)  \
    X(VALUE, Arquivo, soap::String, soap::kNoMark, "")   \
    X(VALUE, Extensao, soap::String, soap::kNoMark, "")

// Identifies an invoice by key together with its state. Both enumerations come from the
// Embarcador_Enumeradores namespace, so that alias is the only wire:: name this list needs. Note
// the spelling StatusNfe in the type: C++ names are case sensitive, and the alias has to declare
// it exactly so, although the field beside it is written ChaveNFe. NumeroFatura is text and may
// hold letters or leading zeros. The corresponding key on the full invoice is the field Chave, so
// code that copies between the two types cannot rely on equal field names.
#define WIRE_FIELDS_Embarcador_NFe_NotaFiscalChave(X)                                                             \
    X(VALUE, ChaveNFe, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, NumeroFatura, soap::String, soap::kNoMark, "")                                                       \
    X(VALUE, Status, wire::Embarcador_Enumeradores::StatusNfe, soap::kNoMark, "")                                 \
    X(VALUE, TipoNotaFiscalIntegrada, wire::Embarcador_Enumeradores::TipoNotaFiscalIntegrada, soap::kNoMark, "")

// Pairs a token with the same TipoNotaFiscalIntegrada enumeration that NotaFiscalChave uses, so
// both types classify an invoice with one set of values. AverbacaoNF comes from the
// Embarcador_Carga namespace, not from Embarcador_NFe, and a contract that expands this list
// therefore needs three things: that alias, the Embarcador_Enumeradores alias and the soap types.
// The list holds neither an invoice number nor a key, so Token is the only plain text by which a
// receiver can tell one value from another. The field itself puts no limit on its length or form.
#define WIRE_FIELDS_Embarcador_NFe_TokenNF(X)                                                                     \
    X(OBJECT, AverbacaoNF, wire::Embarcador_Carga::Averbacao, soap::kNoMark, "")                                  \
    X(VALUE, TipoNotaFiscalIntegrada, wire::Embarcador_Enumeradores::TipoNotaFiscalIntegrada, soap::kNoMark, "")  \
    X(VALUE, Token, soap::String, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.Embarcador.Documentos

#define WIRE_FIELDS_Embarcador_Documentos_Documentacao(X)                                                                   \
    X(VALUE, CPFOperadorCarga, soap::String, soap::kNoMark, "")                                                             \
    X(VALUE, CargaIMO, soap::Boolean, soap::kNoMark, "")                                                                    \
    X(VALUE, DataGeracao, soap::String, soap::kNoMark, "")                                                                  \
    X(VALUE, EmailOperadorCarga, soap::String, soap::kNoMark, "")                                                           \
    X(VALUE, EmailOperadorTrakingDocumentacao, soap::String, soap::kNoMark, "")                                             \
    X(VALUE, NomeOperadorCarga, soap::String, soap::kNoMark, "")                                                            \
    X(OBJECT, PortoDestino, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                                               \
    X(OBJECT, PortoOrigem, wire::Embarcador_Carga::Porto, soap::kNoMark, "")                                                \
    X(VALUE, Protocolo, soap::Int64, soap::kNoMark, "")                                                                     \
    X(VALUE, SituacaoTrackingDocumentacao, wire::Embarcador_Enumeradores::SituacaoTrackingDocumentacao, soap::kNoMark, "")  \
    X(VALUE, TipoIMO, wire::Embarcador_Enumeradores::TipoIMO, soap::kNoMark, "")                                            \
    X(VALUE, TipoTrackingDocumentacao, wire::Embarcador_Enumeradores::TipoTrackingDocumentacao, soap::kNoMark, "")          \
    X(OBJECT, Viagem, wire::Embarcador_Carga::Viagem, soap::kNoMark, "")

// The single field is Int64, as is Protocolo in the Documentacao list above, whereas the invoice
// and the receipt declare a Protocolo of type Integer. Keep the wider type when passing these
// values on: 3,000,000,000 fits in 64 bits but exceeds 2,147,483,647, the largest signed 32-bit
// number, and would be damaged by a narrower variable. The list has just one row, yet it still
// goes through X like the others, so the same contract macro can expand it. A second row would
// have to be added in ordinal position, with a backslash at the end of the line before it.
#define WIRE_FIELDS_Embarcador_Documentos_Protocolos(X)  \
    X(VALUE, Protocolo, soap::Int64, soap::kNoMark, "")

// ---- Dominio.ObjetosDeValor.WebService.NFe

#define WIRE_FIELDS_WebService_NFe_DadosNotaFiscal(X)                        \
    X(VALUE, Chave, soap::String, soap::kNoMark, "")                         \
    X(VALUE, CodigoIntegracaoDestinatario, soap::String, soap::kNoMark, "")  \
    X(VALUE, CodigoIntegracaoEmitente, soap::String, soap::kNoMark, "")      \
    X(VALUE, Numero, soap::Integer, soap::kNoMark, "")                       \
    X(VALUE, NumeroCarga, soap::String, soap::kNoMark, "")                   \
    X(VALUE, Serie, soap::String, soap::kNoMark, "")
