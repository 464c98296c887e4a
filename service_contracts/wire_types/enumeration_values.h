#pragma once
// The value lists of the enumerations that the cargo integration service and
// the fiscal-document services (load invoice, transport document, cargo
// manifest) share, one list per enumeration, named after its XML name:
//   WIRE_VALUES_<XmlName>(X)   X(Identifier, "wire name") per value, ordinal 0 first.
// A contract declares the enumeration in its own scope under its own name:
//   QUELM_SOAP_ENUM_OF(UnidadeMedida2, WIRE_VALUES_UnidadeMedida)         (header)
//   QUELM_SOAP_DEFINE_ENUM_OF(UnidadeMedida2, WIRE_VALUES_UnidadeMedida)  (source)
// Identifiers are ASCII; the wire names keep the service's letters (UTF-8).

// ---- Dominio.Enumeradores
#define WIRE_VALUES_FormaAverbacaoCTE(X)                     \
    X(Definitiva, "Definitiva") X(Provisoria, "Provisoria")
#define WIRE_VALUES_OpcaoSimNao(X)                 \
    X(Nao, "Nao") X(Sim, "Sim") X(Todos, "Todos")
#define WIRE_VALUES_StatusAverbacaoCTe(X)                                                                    \
    X(Pendente, "Pendente") X(Sucesso, "Sucesso") X(Cancelado, "Cancelado") X(Enviado, "Enviado")            \
    X(AgEmissao, "AgEmissao") X(AgCancelamento, "AgCancelamento") X(Rejeicao, "Rejeicao") X(Todos, "Todos")
#define WIRE_VALUES_StatusMDFe(X)                                                                  \
    X(Todos, "Todos") X(EmDigitacao, "EmDigitacao") X(Pendente, "Pendente") X(Enviado, "Enviado")  \
    X(Autorizado, "Autorizado") X(EmEncerramento, "EmEncerramento") X(Encerrado, "Encerrado")      \
    X(EmCancelamento, "EmCancelamento") X(Cancelado, "Cancelado") X(Rejeicao, "Rejeicao")          \
    X(EmitidoContingencia, "EmitidoContingencia")                                                  \
    X(AguardandoCompraValePedagio, "AguardandoCompraValePedagio")                                  \
    X(EventoInclusaoMotoristaEnviado, "EventoInclusaoMotoristaEnviado")
// Producao is 1 and Homologacao is 2, so a nonzero test tells only that an environment was chosen,
// not which one.
#define WIRE_VALUES_TipoAmbiente(X)                                            \
    X(Nenhum, "Nenhum") X(Producao, "Producao") X(Homologacao, "Homologacao")
// The type of the Tipo field in DadosAverbacao. There is no neutral entry: ordinal 0 already means
// Autorizacao.
#define WIRE_VALUES_TipoAverbacaoCTe(X)                            \
    X(Autorizacao, "Autorizacao") X(Cancelamento, "Cancelamento")
#define WIRE_VALUES_TipoCTE(X)                                                                   \
    X(Todos, "Todos") X(Normal, "Normal") X(Complemento, "Complemento") X(Anulacao, "Anulacao")  \
    X(Substituto, "Substituto")
// Ordinal 1 is CTe here but NF in TipoDocumentoCTe, although both lists start with NFe at 0.
#define WIRE_VALUES_TipoDocumentoAnulacao(X)         \
    X(NFe, "NFe") X(CTe, "CTe") X(CTouNF, "CTouNF")
#define WIRE_VALUES_TipoDocumentoAverbacao(X)                        \
    X(Conhecimento, "Conhecimento") X(OrdemServico, "OrdemServico")
#define WIRE_VALUES_TipoDocumentoCTe(X)            \
    X(NFe, "NFe") X(NF, "NF") X(Outros, "Outros")
#define WIRE_VALUES_TipoImpressao(X)               \
    X(Retrato, "Retrato") X(Paisagem, "Paisagem")
// ModalidadePagamentoFrete repeats these three entries at the same ordinals and adds NaoDefinido
// at 3. Numbers 0 to 2 agree between the two; 3 has no counterpart here. The underscore in A_Pagar
// belongs to the wire name.
#define WIRE_VALUES_TipoPagamento(X)                           \
    X(Pago, "Pago") X(A_Pagar, "A_Pagar") X(Outros, "Outros")
#define WIRE_VALUES_TipoPessoa(X)                \
    X(Fisica, "Fisica") X(Juridica, "Juridica")
#define WIRE_VALUES_TipoPropostaFeeder(X)                                              \
    X(Mercosul, "Mercosul") X(Alianca, "Alianca") X(HSBR, "HSBR") X(Outros, "Outros")
// Outros closes the list at 2, so a new owner kind placed before it would change its number.
#define WIRE_VALUES_TipoProprietarioVeiculo(X)                                               \
    X(TACAgregado, "TACAgregado") X(TACIndependente, "TACIndependente") X(Outros, "Outros")
#define WIRE_VALUES_TipoRateioProdutos(X)                  \
    X(Nenhum, "Nenhum") X(Peso, "Peso") X(Valor, "Valor")
// The first four parties are the same as in TipoTomador, but one lower, because that list opens
// with NaoInformado: Remetente is 0 here and 1 there, Destinatario is 3 here and 4 there.
#define WIRE_VALUES_TipoSeguro(X)                                                                          \
    X(Remetente, "Remetente") X(Expedidor, "Expedidor") X(Recebedor, "Recebedor")                          \
    X(Destinatario, "Destinatario") X(Emitente_CTE, "Emitente_CTE") X(Tomador_Servico, "Tomador_Servico")
// Compare with TipoServicoCarga and TipoServicoMultimodal before converting. Redespacho is 2 here,
// 3 in the first and 6 in the second, and subcontracting is spelled SubContratacao, SubContratada
// and Subcontratacao in turn.
#define WIRE_VALUES_TipoServico(X)                                                                 \
    X(Normal, "Normal") X(SubContratacao, "SubContratacao") X(Redespacho, "Redespacho")            \
    X(RedIntermediario, "RedIntermediario") X(ServVinculadoMultimodal, "ServVinculadoMultimodal")  \
    X(TransporteDePessoas, "TransporteDePessoas") X(TransporteDeValores, "TransporteDeValores")    \
    X(ExcessoDeBagagem, "ExcessoDeBagagem")
// NaoInformado at 0 keeps an unstated payer apart from Outros at 6, which is a stated payer of
// another kind.
#define WIRE_VALUES_TipoTomador(X)                                                               \
    X(NaoInformado, "NaoInformado") X(Remetente, "Remetente") X(Expedidor, "Expedidor")          \
    X(Recebedor, "Recebedor") X(Destinatario, "Destinatario") X(Intermediario, "Intermediario")  \
    X(Outros, "Outros")
// M3 is 0 and M3_ST is 6, two separate units despite the common prefix. Match the whole name: a
// prefix test for M3 would accept both. No entry stands for an unknown unit, so ordinal 0 reads as
// M3.
#define WIRE_VALUES_UnidadeMedida(X)                                                                   \
    X(M3, "M3") X(KG, "KG") X(TON, "TON") X(UN, "UN") X(LT, "LT") X(MMBTU, "MMBTU") X(M3_ST, "M3_ST")

// Nenhum is 0, so any nonzero ordinal names a means of purchase: Cartao 1, Tag 2, Cupom 3.
#define WIRE_VALUES_TipoCompraValePedagio(X) X(Nenhum, "Nenhum") X(Cartao, "Cartao") X(Tag, "Tag") X(Cupom, "Cupom")
// The type of SeguradoraAverbacao in DadosAverbacao. It matches the list of that same name further
// down in every position except ordinal 2.
#define WIRE_VALUES_IntegradoraAverbacao(X)                                                        \
    X(NaoDefinido, "NaoDefinido") X(ATM, "ATM") X(Quorum, "Quorum") X(PortoSeguro, "PortoSeguro")  \
    X(ELT, "ELT") X(Senig, "Senig")
// These five states also occur in StatusMDFe under the same names but other numbers: EmDigitacao
// to Autorizado are 0 to 3 here and 1 to 4 there, and Rejeicao is 4 here but 9 there.
#define WIRE_VALUES_StatusCCe(X)                                                 \
    X(EmDigitacao, "EmDigitacao") X(Pendente, "Pendente") X(Enviado, "Enviado")  \
    X(Autorizado, "Autorizado") X(Rejeicao, "Rejeicao")
// Numbers the kind of a corrected field's value: Texto 0, Inteiro 1, Decimal 2, Selecao 3, Data 4.
#define WIRE_VALUES_TipoCampoCCe(X)                                                                      \
    X(Texto, "Texto") X(Inteiro, "Inteiro") X(Decimal, "Decimal") X(Selecao, "Selecao") X(Data, "Data")
// ---- Dominio.ObjetosDeValor.Embarcador.Enumeradores
#define WIRE_VALUES_AcondicionamentoCarga(X)                                           \
    X(NaoDefinido, "NaoDefinido") X(Paletizado, "Paletizado") X(Estivado, "Estivado")  \
    X(Pendurado, "Pendurado") X(Granel, "Granel") X(Outros, "Outros")
#define WIRE_VALUES_ClassificacaoNFe(X)                                                                \
    X(Todos, "Todos") X(SemClassificacao, "SemClassificacao") X(Revenda, "Revenda")                    \
    X(NaoRevenda, "NaoRevenda") X(NFEletronicos, "NFEletronicos") X(GrandesVolumes, "GrandesVolumes")  \
    X(MateriaPrima, "MateriaPrima") X(Retira, "Retira") X(VM, "VM")
// The week starts on Domingo at 0 and ends on Sabado at 6, the same numbering as tm_wday in the C
// library. ISO 8601 weekday numbers run from Monday as 1 to Sunday as 7, so they need converting:
// ISO 7 becomes 0, while 1 to 6 carry over unchanged.
#define WIRE_VALUES_DiaSemana(X)                                                                           \
    X(Domingo, "Domingo") X(Segunda, "Segunda") X(Terca, "Terca") X(Quarta, "Quarta") X(Quinta, "Quinta")  \
    X(Sexta, "Sexta") X(Sabado, "Sabado")
// The directions are grouped as opposites, Norte and Sul at 1 and 2, Leste and Oeste at 3 and 4.
// Adding one does not turn a quarter circle.
#define WIRE_VALUES_DirecaoViagemMultimodal(X)                                             \
    X(Todos, "Todos") X(Norte, "Norte") X(Sul, "Sul") X(Leste, "Leste") X(Oeste, "Oeste")
// The entries rise from no formal schooling (0) to Doutorado (6), so comparing ordinals also
// compares levels. An entry inserted out of sequence would break such comparisons.
#define WIRE_VALUES_Escolaridade(X)                                                                    \
    X(SemInstrucaoFormal, "SemInstrucaoFormal") X(EnsinoFundamental, "EnsinoFundamental")              \
    X(EnsinoMedio, "EnsinoMedio") X(EnsinoSuperior, "EnsinoSuperior") X(PosGraduacao, "PosGraduacao")  \
    X(Mestrado, "Mestrado") X(Doutorado, "Doutorado")
// The catch-all Outros comes first, at 0, instead of closing the list, so a zero value reads as
// Outros and not as Solteiro (1).
#define WIRE_VALUES_EstadoCivil(X)                                                               \
    X(Outros, "Outros") X(Solteiro, "Solteiro") X(Casado, "Casado") X(Divorciado, "Divorciado")  \
    X(Desquitado, "Desquitado") X(Viuvo, "Viuvo")
#define WIRE_VALUES_FerroviaResponsavel(X)                                     \
    X(FerroviaOrigem, "FerroviaOrigem") X(FerroviaDestino, "FerroviaDestino")
// PagamentoMaritimo has the same three terms one place higher because it starts with NaoDefinido:
// Collect is 0 here and 1 there. A copied number would turn Prepaid (1) into Collect.
#define WIRE_VALUES_FretePrepaid(X)                                                \
    X(Collect, "Collect") X(Prepaid, "Prepaid") X(PrepaidAbroad, "PrepaidAbroad")
// Ordinal 0 is a registered contributor, not an unset value; NaoContribuinte is 2.
#define WIRE_VALUES_IndicadorIE(X)                                                       \
    X(ContribuinteICMS, "ContribuinteICMS") X(ContribuinteIsento, "ContribuinteIsento")  \
    X(NaoContribuinte, "NaoContribuinte")
// Entrega is 2 here but 0 in TipoPedido, while Coleta is 1 in both. A test with Coleta alone would
// not reveal a mix-up of the two.
#define WIRE_VALUES_IndicativoColetaEntrega(X)                                 \
    X(NaoInformado, "NaoInformado") X(Coleta, "Coleta") X(Entrega, "Entrega")
// The digits in a name are not its ordinal. Im01 is 0, Im15 is 14, and Im99 follows directly at
// 15, so the ordinal is the digits minus one up to Im15 and 15 for Im99. Go through the wire name
// when the two-digit code is needed.
#define WIRE_VALUES_InformacaoManuseio(X)                                                            \
    X(Im01, "Im01") X(Im02, "Im02") X(Im03, "Im03") X(Im04, "Im04") X(Im05, "Im05") X(Im06, "Im06")  \
    X(Im07, "Im07") X(Im08, "Im08") X(Im09, "Im09") X(Im10, "Im10") X(Im11, "Im11") X(Im12, "Im12")  \
    X(Im13, "Im13") X(Im14, "Im14") X(Im15, "Im15") X(Im99, "Im99")
// The names pair origin with destination and differ by a single letter, Porto or Porta: PortoPorta
// is 1, PortaPorto 2, PortaPorta 3 and PortoPorto 4. Swapping the middle two reverses the
// direction.
#define WIRE_VALUES_ModalPropostaMultimodal(X)                                                               \
    X(Nenhum, "Nenhum") X(PortoPorta, "PortoPorta") X(PortaPorto, "PortaPorto") X(PortaPorta, "PortaPorta")  \
    X(PortoPorto, "PortoPorto")
// NaoDefinido was given the last place, 3, so zero does not mean undefined here; it means Pago.
#define WIRE_VALUES_ModalidadePagamentoFrete(X)                                              \
    X(Pago, "Pago") X(A_Pagar, "A_Pagar") X(Outros, "Outros") X(NaoDefinido, "NaoDefinido")
#define WIRE_VALUES_ModeloNotaFiscal(X)                              \
    X(NFModelo01Avulsa, "NFModelo01Avulsa") X(Produtor, "Produtor")
// The card is ordinal 0 and the three tag variants follow as 1 to 3, so zero is a real purchase
// mode and not an absent one.
#define WIRE_VALUES_ModoCompraValePedagioTarget(X)                                     \
    X(CartaoTarget, "CartaoTarget") X(PedagioTagViaFacil, "PedagioTagViaFacil")        \
    X(PedagioTagVeloe, "PedagioTagVeloe") X(PedagioTagMoveMais, "PedagioTagMoveMais")
// Unlike FretePrepaid, this list can express that no term was set, through NaoDefinido at 0.
#define WIRE_VALUES_PagamentoMaritimo(X)                                       \
    X(NaoDefinido, "NaoDefinido") X(Collect, "Collect") X(Prepaid, "Prepaid")  \
    X(PrepaidAbroad, "PrepaidAbroad")
#define WIRE_VALUES_ParametroRateioFormula(X)                                                                  \
    X(todos, "todos") X(peso, "peso") X(distancia, "distancia") X(porNotaFiscal, "porNotaFiscal")              \
    X(ValorMercadoria, "ValorMercadoria") X(porCTe, "porCTe") X(porValorCTe, "porValorCTe")                    \
    X(MetroCubico, "MetroCubico") X(porFracionadaTonelada, "porFracionadaTonelada")                            \
    X(porFracionadaMetroCubico, "porFracionadaMetroCubico") X(PesoLiquido, "PesoLiquido") X(Volume, "Volume")
#define WIRE_VALUES_RegimeTributario(X)                                                              \
    X(NaoInformado, "NaoInformado") X(SimplesNacional, "SimplesNacional") X(LucroReal, "LucroReal")  \
    X(LucroPresumido, "LucroPresumido")
// Zero is the completed outcome, Cancelada. EmCancelamento (1) and AguardandoAprovacao (3) are
// still open and CancelamentoRejeitado (2) lies between them, so an ordinal range cannot separate
// open from finished requests.
#define WIRE_VALUES_RetornoSolicitacaoCancelamento(X)                                                \
    X(Cancelada, "Cancelada") X(EmCancelamento, "EmCancelamento")                                    \
    X(CancelamentoRejeitado, "CancelamentoRejeitado") X(AguardandoAprovacao, "AguardandoAprovacao")
// Both waiting states come first: 0 waits for approval and 1 for the carrier's approval. The
// decisions follow as Aprovada (2) and Reprovada (3).
#define WIRE_VALUES_SituacaoAlteracaoPedido(X)                                                       \
    X(AguardandoAprovacao, "AguardandoAprovacao")                                                    \
    X(AguardandoAprovacaoTransportador, "AguardandoAprovacaoTransportador") X(Aprovada, "Aprovada")  \
    X(Reprovada, "Reprovada")
// Eighteen states, 0 to 17, and not in processing order: Autorizada is 0 while EmDigitacao is 7.
// The first three agree with SituacaoNFeSefaz. Anulado (10) and AnuladoGerencialmente (17) are
// separate entries, as are the three signature waits at 11 to 13, for issue, cancellation and
// invalidation, so code that treats a group alike must name each member.
#define WIRE_VALUES_SituacaoCTeSefaz(X)                                                                        \
    X(Autorizada, "Autorizada") X(Cancelada, "Cancelada") X(Denegada, "Denegada") X(Rejeitada, "Rejeitada")    \
    X(Pendente, "Pendente") X(Enviada, "Enviada") X(Inutilizada, "Inutilizada") X(EmDigitacao, "EmDigitacao")  \
    X(EmCancelamento, "EmCancelamento") X(EmInutilizacao, "EmInutilizacao") X(Anulado, "Anulado")              \
    X(AguardandoAssinatura, "AguardandoAssinatura")                                                            \
    X(AguardandoAssinaturaCancelamento, "AguardandoAssinaturaCancelamento")                                    \
    X(AguardandoAssinaturaInutilizacao, "AguardandoAssinaturaInutilizacao")                                    \
    X(AguardandoEmissaoEmail, "AguardandoEmissaoEmail") X(AguardandoNFSe, "AguardandoNFSe")                    \
    X(ContingenciaFSDA, "ContingenciaFSDA") X(AnuladoGerencialmente, "AnuladoGerencialmente")
// The numbers do not trace the sequence of a cancellation. Cancelada is 2, yet the waits for
// manifest, transport document and their endorsements are 6 to 9 and FinalizandoCancelamento is
// 11. Reprovada (5) and SolicitacaoReprovada (13) are distinct, so a check for refusal has to
// choose between them or test both.
#define WIRE_VALUES_SituacaoCancelamentoCarga(X)                                                               \
    X(AgConfirmacao, "AgConfirmacao") X(EmCancelamento, "EmCancelamento") X(Cancelada, "Cancelada")            \
    X(RejeicaoCancelamento, "RejeicaoCancelamento") X(Anulada, "Anulada") X(Reprovada, "Reprovada")            \
    X(AgCancelamentoMDFe, "AgCancelamentoMDFe") X(AgCancelamentoAverbacaoMDFe, "AgCancelamentoAverbacaoMDFe")  \
    X(AgCancelamentoCTe, "AgCancelamentoCTe") X(AgCancelamentoAverbacaoCTe, "AgCancelamentoAverbacaoCTe")      \
    X(AgIntegracao, "AgIntegracao") X(FinalizandoCancelamento, "FinalizandoCancelamento")                      \
    X(AgAprovacaoSolicitacao, "AgAprovacaoSolicitacao") X(SolicitacaoReprovada, "SolicitacaoReprovada")
// Two entries speak of receipt: RecebidoFisicamente (3) and RecebidoCliente (7). Extraviado (4)
// lies between them, so "3 or higher" does not mean received.
#define WIRE_VALUES_SituacaoCanhoto(X)                                             \
    X(Todas, "Todas") X(Pendente, "Pendente") X(Justificado, "Justificado")        \
    X(RecebidoFisicamente, "RecebidoFisicamente") X(Extraviado, "Extraviado")      \
    X(EntregueMotorista, "EntregueMotorista") X(EnviadoCliente, "EnviadoCliente")  \
    X(RecebidoCliente, "RecebidoCliente") X(Cancelado, "Cancelado")
// Ordinals 0 to 10 run from NaLogistica to Encerrada, but the later ones break the sequence:
// Cancelada is 11, AgIntegracao 12, EmTransbordo 13 and Anulada 14. Todas is 15 and is followed by
// PermiteCTeManual at 16, so neither end of the list can be taken for the catch-all entry.
#define WIRE_VALUES_SituacaoCarga(X)                                                                     \
    X(NaLogistica, "NaLogistica") X(Nova, "Nova") X(CalculoFrete, "CalculoFrete")                        \
    X(AgTransportador, "AgTransportador") X(AgNFe, "AgNFe") X(PendeciaDocumentos, "PendeciaDocumentos")  \
    X(AgImpressaoDocumentos, "AgImpressaoDocumentos") X(ProntoTransporte, "ProntoTransporte")            \
    X(EmTransporte, "EmTransporte") X(LiberadoPagamento, "LiberadoPagamento") X(Encerrada, "Encerrada")  \
    X(Cancelada, "Cancelada") X(AgIntegracao, "AgIntegracao") X(EmTransbordo, "EmTransbordo")            \
    X(Anulada, "Anulada") X(Todas, "Todas") X(PermiteCTeManual, "PermiteCTeManual")
// Tracks the scanned image, separately from SituacaoCanhoto, which tracks the paper receipt. The
// two share Todas at 0, but cancellation is Cancelada (5) here and Cancelado (8) there.
#define WIRE_VALUES_SituacaoDigitalizacaoCanhoto(X)                                                    \
    X(Todas, "Todas") X(PendenteDigitalizacao, "PendenteDigitalizacao") X(AgAprovocao, "AgAprovocao")  \
    X(Digitalizado, "Digitalizado") X(DigitalizacaoRejeitada, "DigitalizacaoRejeitada")                \
    X(Cancelada, "Cancelada")
// Strings go over the wire exactly as spelled, so keep each letter, including those of SemSitaucao
// and RecibidoDeMRDR. Ordinals 5 to 7 are the steps of discontinuation: intended, in progress,
// done.
#define WIRE_VALUES_SituacaoFilial(X)                                                              \
    X(SemSitaucao, "SemSitaucao") X(RecibidoDeMRDR, "RecibidoDeMRDR")                              \
    X(RequisitoDeCompra, "RequisitoDeCompra") X(PrecoPadraoEstimado, "PrecoPadraoEstimado")        \
    X(ProntoTodosUsuarios, "ProntoTodosUsuarios") X(IntencaoDescontinuar, "IntencaoDescontinuar")  \
    X(EmDescontinuacao, "EmDescontinuacao") X(Descontinuado, "Descontinuado")                      \
    X(DesativadoCriadoComErro, "DesativadoCriadoComErro")
// These three carry the same ordinals as the first three of SituacaoCTeSefaz. That holds in one
// direction only: a value of 3 or more from the longer list has no entry here.
#define WIRE_VALUES_SituacaoNFeSefaz(X)                                            \
    X(Autorizada, "Autorizada") X(Cancelada, "Cancelada") X(Denegada, "Denegada")
// FreteValido (1) is the one successful outcome. Ordinals 2 to 5 each name a reason why no single
// rate applied, and 5 means too many tables matched, not too few.
#define WIRE_VALUES_SituacaoRetornoFreteRota(X)                                                    \
    X(Todos, "Todos") X(FreteValido, "FreteValido") X(TabelaNaoEncontrada, "TabelaNaoEncontrada")  \
    X(NaoEncontrouTipoCarga, "NaoEncontrouTipoCarga")                                              \
    X(NaoEncontrouModeloVeicularCarga, "NaoEncontrouModeloVeicularCarga")                          \
    X(MaisQueUmaTabelaParaRota, "MaisQueUmaTabelaParaRota")
#define WIRE_VALUES_SituacaoTrackingDocumentacao(X)                                        \
    X(Todos, "Todos") X(SemRegistros, "SemRegistros") X(TodosRegistros, "TodosRegistros")
// Partial and full states are not ordered alike: PEParcialGerado (4) comes after PEGerado (2),
// while EXPEXPParcialDistrib (5) comes before Distrib (6). Compare by name when judging progress.
#define WIRE_VALUES_StatusEXP(X)                                                                     \
    X(NaoDefinido, "NaoDefinido") X(AguardandoDistrib, "AguardandoDistrib") X(PEGerado, "PEGerado")  \
    X(EXPCancelada, "EXPCancelada") X(PEParcialGerado, "PEParcialGerado")                            \
    X(EXPEXPParcialDistrib, "EXPEXPParcialDistrib") X(Distrib, "Distrib") X(PVGerado, "PVGerado")
#define WIRE_VALUES_StatusPedidoEmbarcador(X)                                                          \
    X(Todos, "Todos") X(NaoDefinido, "NaoDefinido") X(Aberto, "Aberto")                                \
    X(BloqueadoPorRegra, "BloqueadoPorRegra") X(BloqueadoPorVerba, "BloqueadoPorVerba")                \
    X(AguardandoSalesForce, "AguardandoSalesForce") X(Liberado, "Liberado") X(Encerrado, "Encerrado")
#define WIRE_VALUES_TipoArea(X)                                \
    X(Raio, "Raio") X(Poligono, "Poligono") X(Ponto, "Ponto")
#define WIRE_VALUES_TipoCalculoCargaFracionada(X)                              \
    X(Nenhum, "Nenhum") X(Tonelada, "Tonelada") X(MetroCubito, "MetroCubito")
// Ordinal 0 is an actual kind, Cancelamento, so a zero cannot signal that no kind was given.
#define WIRE_VALUES_TipoCancelamentoCarga(X)                 \
    X(Cancelamento, "Cancelamento") X(Anulacao, "Anulacao")
// CTeSubcontratacao (3) precedes CTe (4) and begins with the same letters; compare complete names,
// not prefixes.
#define WIRE_VALUES_TipoCanhoto(X)                                                                 \
    X(Todos, "Todos") X(NFe, "NFe") X(Avulso, "Avulso") X(CTeSubcontratacao, "CTeSubcontratacao")  \
    X(CTe, "CTe")
#define WIRE_VALUES_TipoCarroceria(X)                                                            \
    X(NaoAplicavel, "NaoAplicavel") X(Aberta, "Aberta") X(FechadaBau, "FechadaBau")              \
    X(Graneleira, "Graneleira") X(PortaContainer, "PortaContainer") X(Utilitario, "Utilitario")  \
    X(Sider, "Sider") X(Todos, "Todos")
// The last entry is spelled CTEAquaviario, with a capital E, beside CTeRodoviario and
// CTeMultimodal. A case-sensitive search for CTe finds two of the three.
#define WIRE_VALUES_TipoCobrancaMultimodal(X)                                                              \
    X(Nenhum, "Nenhum") X(BLLongoCurso, "BLLongoCurso") X(NotaFiscalServico, "NotaFiscalServico")          \
    X(CTeRodoviario, "CTeRodoviario") X(CTeMultimodal, "CTeMultimodal") X(CTEAquaviario, "CTEAquaviario")
// The ordinals do not rank the roles. The manager entries are at 2, 4, 5 and 6, with Supervisor at
// 3 among them and a second supervisor entry at 8, so a test for a role group has to list its
// members.
#define WIRE_VALUES_TipoComercial(X)                                                                           \
    X(NaoComercial, "NaoComercial") X(Vendedor, "Vendedor") X(Gerente, "Gerente") X(Supervisor, "Supervisor")  \
    X(GerenteNacional, "GerenteNacional") X(GerenteRede, "GerenteRede") X(GerenteArea, "GerenteArea")          \
    X(Promotor, "Promotor") X(SupervisorDanone, "SupervisorDanone")
// Most names here are all capitals, but ValorKM (8) and ValorKMExcedente (9) are mixed case on the
// wire. OUTROS is 7, in mid-list, and INCONSISTENTE is 12, so the catch-all entry does not mark
// the end.
#define WIRE_VALUES_TipoComponenteFrete(X)                                                             \
    X(TODOS, "TODOS") X(ICMS, "ICMS") X(PEDAGIO, "PEDAGIO") X(DESCARGA, "DESCARGA") X(FRETE, "FRETE")  \
    X(ADVALOREM, "ADVALOREM") X(ISS, "ISS") X(OUTROS, "OUTROS") X(ValorKM, "ValorKM")                  \
    X(ValorKMExcedente, "ValorKMExcedente") X(CLIENTE, "CLIENTE") X(PISCONFIS, "PISCONFIS")            \
    X(INCONSISTENTE, "INCONSISTENTE")
// The identifier Poupanca and its wire name differ: the string has a cedilla, which takes two
// bytes in UTF-8, so its eight letters are nine bytes. Save the file as UTF-8, or the bytes will
// no longer match the service's value.
#define WIRE_VALUES_TipoContaBanco(X)                                                          \
    X(Nenhum, "Nenhum") X(Corrente, "Corrente") X(Poupanca, "Poupança") X(Salario, "Salario")
// Fifty-six entries, 0 to 55. Outros is 38 and more types follow it, so it cannot serve as an
// upper bound. Digits in a name are unrelated to its position: Ut4000 is 44 and Ut750 is 45.
// LancamentoDeLinhas (50) has a cedilla in its wire name but not in its identifier. Glp (27) and
// TanqueGlp (47) are separate types.
#define WIRE_VALUES_TipoEmbarcacao(X)                                                                        \
    X(Nenhum, "Nenhum") X(Alvarenga, "Alvarenga") X(Barcaca, "Barcaca")                                      \
    X(BarcacaPropulsada, "BarcacaPropulsada") X(Cargueiro, "Cargueiro") X(CatamaraMisto, "CatamaraMisto")    \
    X(CatamaraPassageiros, "CatamaraPassageiros") X(ChataCargueira, "ChataCargueira")                        \
    X(ChataGraneleira, "ChataGraneleira") X(ChataMista, "ChataMista") X(ChataTanque, "ChataTanque")          \
    X(Empurrador, "Empurrador") X(Estimulacao, "Estimulacao") X(FerryBoat, "FerryBoat") X(Flotel, "Flotel")  \
    X(Flutuante, "Flutuante") X(CabreaGuindaste, "CabreaGuindaste") X(LanchaMista, "LanchaMista")            \
    X(LanchaPassageiros, "LanchaPassageiros") X(LanchaPratico, "LanchaPratico")                              \
    X(ManuseioDeEspias, "ManuseioDeEspias") X(Pesquisa, "Pesquisa") X(Rebocador, "Rebocador")                \
    X(Suprimento, "Suprimento") X(Transbordador, "Transbordador") X(CargaPesada, "CargaPesada")              \
    X(Frigorifico, "Frigorifico") X(Glp, "Glp") X(Graneleiro, "Graneleiro")                                  \
    X(MineroPetroleiro, "MineroPetroleiro") X(MultiProposito, "MultiProposito")                              \
    X(NavioCisterna, "NavioCisterna") X(Passageiros, "Passageiros") X(Petroleiro, "Petroleiro")              \
    X(PortaConteiner, "PortaConteiner") X(TanqueQuimico, "TanqueQuimico") X(RoRo, "RoRo") X(Draga, "Draga")  \
    X(Outros, "Outros") X(Balsa, "Balsa") X(Dsv, "Dsv") X(Swath, "Swath") X(Rov, "Rov") X(Ahts, "Ahts")      \
    X(Ut4000, "Ut4000") X(Ut750, "Ut750") X(Rsv, "Rsv") X(TanqueGlp, "TanqueGlp")                            \
    X(PatrolVessel, "PatrolVessel") X(TanqueGnl, "TanqueGnl") X(LancamentoDeLinhas, "LançamentoDeLinhas")    \
    X(BarcoAMotor, "BarcoAMotor") X(BalsaMotorizada, "BalsaMotorizada") X(Mpsv, "Mpsv")                      \
    X(Pesqueiro, "Pesqueiro") X(Psv, "Psv")
// The names combine a basis, order or invoice, with grouped or individual issue. By order these
// are 1 and 4, by invoice 2 and 3, and 5 groups invoices across orders, so neither basis forms one
// unbroken range.
#define WIRE_VALUES_TipoEmissaoCTeDocumentos(X)                                          \
    X(NaoInformado, "NaoInformado") X(EmitePorPedidoAgrupado, "EmitePorPedidoAgrupado")  \
    X(EmitePorNotaFiscalAgrupada, "EmitePorNotaFiscalAgrupada")                          \
    X(EmitePorNotaFiscalIndividual, "EmitePorNotaFiscalIndividual")                      \
    X(EmitePorPedidoIndividual, "EmitePorPedidoIndividual")                              \
    X(EmitePorNotaFiscalAgrupadaEntrePedidos, "EmitePorNotaFiscalAgrupadaEntrePedidos")
#define WIRE_VALUES_TipoFavorecidoCIOT(X)                        \
    X(Transportador, "Transportador") X(Motorista, "Motorista")
#define WIRE_VALUES_TipoFilial(X)                                  \
    X(Filial, "Filial") X(Matriz, "Matriz") X(Agencia, "Agencia")
#define WIRE_VALUES_TipoIMO(X)                                                         \
    X(Todos, "Todos") X(ApenasIMO, "ApenasIMO") X(TodosDocumentos, "TodosDocumentos")
// A three-way choice: 0 defers to the default, 1 includes the toll and 2 excludes it. Treating
// nonzero as "include" would get NuncaIncluir backwards.
#define WIRE_VALUES_TipoInclusaoPedagioBaseCalculoICMS(X)                                          \
    X(UsarPadrao, "UsarPadrao") X(SempreIncluir, "SempreIncluir") X(NuncaIncluir, "NuncaIncluir")
// NaoInformada (0) and NaoPossuiIntegracao (1) differ: the first says nothing was stated, the
// second that there is no integration. The rest mixes partners with plain channels such as FTP (3)
// and Email (4). One partner may have several entries told apart by a suffix such as MDFe, so
// match whole names. The list is neither alphabetical nor grouped; sorting it would renumber
// nearly every entry.
#define WIRE_VALUES_TipoIntegracao(X)                                                                          \
    X(NaoInformada, "NaoInformada") X(NaoPossuiIntegracao, "NaoPossuiIntegracao") X(Avior, "Avior")            \
    X(FTP, "FTP") X(Email, "Email") X(Avon, "Avon") X(Natura, "Natura") X(OpenTech, "OpenTech")                \
    X(AngelLira, "AngelLira") X(SemParar, "SemParar") X(BrasilRisk, "BrasilRisk") X(Buonny, "Buonny")          \
    X(NOX, "NOX") X(Carrefour, "Carrefour") X(GoldenService, "GoldenService") X(GPA, "GPA") X(CIOT, "CIOT")    \
    X(BuonnyRNTRC, "BuonnyRNTRC") X(Ortec, "Ortec") X(APIGoogle, "APIGoogle")                                  \
    X(RezarOzedadavorCIOT, "RezarOzedadavorCIOT") X(Magalog, "Magalog") X(MundialRisk, "MundialRisk")          \
    X(DiariaMotoristaProprio, "DiariaMotoristaProprio") X(Piracanjuba, "Piracanjuba") X(OnixSat, "OnixSat")    \
    X(Trafegus, "Trafegus") X(Marfrig, "Marfrig") X(Minerva, "Minerva") X(Sascar, "Sascar")                    \
    X(Logiun, "Logiun") X(InteliPost, "InteliPost") X(GPAMDFe, "GPAMDFe") X(Target, "Target")                  \
    X(Raster, "Raster") X(GPAEscrituracaoCTe, "GPAEscrituracaoCTe") X(RezarOzedadavor, "RezarOzedadavor")      \
    X(MagalogMDFe, "MagalogMDFe") X(Omnilink, "Omnilink") X(Autotrac, "Autotrac")                              \
    X(UnileverFourKites, "UnileverFourKites") X(Digibee, "Digibee") X(Sighra, "Sighra")                        \
    X(Telerisco, "Telerisco") X(Krona, "Krona") X(CargoX, "CargoX") X(BrasilRiskGestao, "BrasilRiskGestao")    \
    X(PH, "PH") X(Infolog, "Infolog") X(Ravex, "Ravex") X(SmartTracking, "SmartTracking")                      \
    X(MagalogEscrituracao, "MagalogEscrituracao") X(Riachuelo, "Riachuelo") X(Boticario, "Boticario")          \
    X(MercadoLivre, "MercadoLivre") X(Repom, "Repom") X(MixTelematics, "MixTelematics")                        \
    X(SaintGobain, "SaintGobain") X(Toledo, "Toledo") X(A52, "A52") X(Intercement, "Intercement")              \
    X(Adagio, "Adagio") X(PagBem, "PagBem") X(Trizy, "Trizy") X(ANTT, "ANTT") X(Qbit, "Qbit") X(AX, "AX")      \
    X(Sefaz, "Sefaz") X(Positron, "Positron") X(Ultragaz, "Ultragaz") X(GVSAT, "GVSAT") X(Kaboo, "Kaboo")      \
    X(SAD, "SAD") X(Correios, "Correios") X(SystemSat, "SystemSat") X(Getrak, "Getrak")                        \
    X(Michelin, "Michelin") X(KuehneNagel, "KuehneNagel") X(Dansales, "Dansales") X(DBTrans, "DBTrans")        \
    X(Emillenium, "Emillenium") X(DTe, "DTe") X(MicDta, "MicDta") X(VTEX, "VTEX") X(TelhaNorte, "TelhaNorte")  \
    X(Vtrack, "Vtrack") X(QualP, "QualP") X(CadastrosMulti, "CadastrosMulti") X(Totvs, "Totvs")                \
    X(Gadle, "Gadle") X(Cobasi, "Cobasi") X(A2, "A2") X(Pamcard, "Pamcard") X(Onetrust, "Onetrust")            \
    X(MarfrigOrdemEmbarque, "MarfrigOrdemEmbarque") X(InforDoc, "InforDoc") X(Sintegra, "Sintegra")            \
    X(Isis, "Isis") X(Magalu, "Magalu") X(GSW, "GSW") X(DPA, "DPA") X(DPACiot, "DPACiot")                      \
    X(CTASmart, "CTASmart") X(Havan, "Havan") X(Frota162, "Frota162") X(Dexco, "Dexco")                        \
    X(Spytruck, "Spytruck") X(Intercab, "Intercab") X(Link, "Link") X(RastreamentoCSX, "RastreamentoCSX")      \
    X(Traffilog, "Traffilog") X(Protheus, "Protheus") X(Unilever, "Unilever") X(NSTech, "NSTech")              \
    X(Simonetti, "Simonetti") X(Marisa, "Marisa") X(Deca, "Deca")
// Not interchangeable with the shorter TipoModalMDFe: Rodoviario is 1 in both, but 2 is Aereo here
// and Aquaviario there.
#define WIRE_VALUES_TipoModal(X)                                                                 \
    X(Todos, "Todos") X(Rodoviario, "Rodoviario") X(Aereo, "Aereo") X(Aquaviario, "Aquaviario")  \
    X(Ferroviario, "Ferroviario") X(Dutoviario, "Dutoviario") X(Multimodal, "Multimodal")
#define WIRE_VALUES_TipoModeloVeicularCarga(X)                                                           \
    X(SemModeloVeicular, "SemModeloVeicular") X(Todos, "Todos") X(Geral, "Geral") X(Reboque, "Reboque")  \
    X(Tracao, "Tracao")
#define WIRE_VALUES_TipoMotorista(X)                                 \
    X(Todos, "Todos") X(Proprio, "Proprio") X(Terceiro, "Terceiro")
#define WIRE_VALUES_TipoOperacaoNotaFiscal(X)  \
    X(Entrada, "Entrada") X(Saida, "Saida")
#define WIRE_VALUES_TipoOutroDocumento(X)                                        \
    X(Declaracao, "Declaracao") X(Dutoviario, "Dutoviario") X(Outros, "Outros")
#define WIRE_VALUES_TipoPagamentoCIOT(X)                                                                 \
    X(SemPgto, "SemPgto") X(Cartao, "Cartao") X(Deposito, "Deposito") X(Transferencia, "Transferencia")
// Outro follows Nenhum at 1 and the named relations start at 2 with Pai. The numbers do not
// measure closeness: Esposo is last, at 17.
#define WIRE_VALUES_TipoParentesco(X)                                                                        \
    X(Nenhum, "Nenhum") X(Outro, "Outro") X(Pai, "Pai") X(Mae, "Mae") X(Filhos, "Filhos") X(Irmao, "Irmao")  \
    X(Avo, "Avo") X(Neto, "Neto") X(Tio, "Tio") X(Sobrinho, "Sobrinho") X(Bisavo, "Bisavo")                  \
    X(Bisneto, "Bisneto") X(Primo, "Primo") X(Trisavo, "Trisavo") X(Trineto, "Trineto") X(TioAvo, "TioAvo")  \
    X(SobrinhoNeto, "SobrinhoNeto") X(Esposo, "Esposo")
#define WIRE_VALUES_TipoPedido(X)                                        \
    X(Entrega, "Entrega") X(Coleta, "Coleta") X(Reentrega, "Reentrega")
#define WIRE_VALUES_TipoProbe(X)                                                 \
    X(NaoDefinido, "NaoDefinido") X(Probe, "Probe") X(Termografo, "Termografo")
// The two take-or-pay entries differ in capitals, TakePayFeeder (5) and TAkePayCabotagem (6). The
// strings must keep exactly that form to match on the wire.
#define WIRE_VALUES_TipoPropostaMultimodal(X)                                                  \
    X(Nenhum, "Nenhum") X(CargaFechada, "CargaFechada") X(CargaFracionada, "CargaFracionada")  \
    X(Feeder, "Feeder") X(VAS, "VAS") X(TakePayFeeder, "TakePayFeeder")                        \
    X(TAkePayCabotagem, "TAkePayCabotagem") X(NoShowCabotagem, "NoShowCabotagem")              \
    X(FaturamentoContabilidade, "FaturamentoContabilidade")
#define WIRE_VALUES_TipoPropriedadeContainer(X)              \
    X(Nenhum, "Nenhum") X(Proprio, "Proprio") X(Soc, "Soc")
#define WIRE_VALUES_TipoPropriedadeVeiculo(X)        \
    X(Proprio, "Proprio") X(Terceiros, "Terceiros")
#define WIRE_VALUES_TipoRodado(X)                                                                          \
    X(NaoAplicavel, "NaoAplicavel") X(Truck, "Truck") X(Toco, "Toco") X(CavaloMecanico, "CavaloMecanico")  \
    X(VAN, "VAN") X(Utilitario, "Utilitario") X(Outros, "Outros")
// NormalESubContratada (2) stands for both services at once, so a check for subcontracting has to
// accept 1 and 2. NaoInformado is last, at 8, and a zero means Normal.
#define WIRE_VALUES_TipoServicoCarga(X)                                                                    \
    X(Normal, "Normal") X(SubContratada, "SubContratada") X(NormalESubContratada, "NormalESubContratada")  \
    X(Redespacho, "Redespacho") X(RedespachoIntermediario, "RedespachoIntermediario")                      \
    X(SVMProprio, "SVMProprio") X(SVMTerceiro, "SVMTerceiro") X(Feeder, "Feeder")                          \
    X(NaoInformado, "NaoInformado")
// Third party comes before own here, at 4 and 5, while TipoServicoCarga puts SVMProprio (5) ahead
// of SVMTerceiro (6).
#define WIRE_VALUES_TipoServicoMultimodal(X)                                                 \
    X(Nenhum, "Nenhum") X(Normal, "Normal") X(Subcontratacao, "Subcontratacao")              \
    X(RedespachoIntermediario, "RedespachoIntermediario")                                    \
    X(VinculadoMultimodalTerceiro, "VinculadoMultimodalTerceiro")                            \
    X(VinculadoMultimodalProprio, "VinculadoMultimodalProprio") X(Redespacho, "Redespacho")
#define WIRE_VALUES_TipoTipoSubareaCliente(X)                                                            \
    X(Portaria, "Portaria") X(Patio, "Patio") X(Estacionamento, "Estacionamento") X(Balanca, "Balanca")  \
    X(Carregamento, "Carregamento") X(Descarregamento, "Descarregamento")
#define WIRE_VALUES_TipoTrackingDocumentacao(X)                      \
    X(Todos, "Todos") X(Cabotagem, "Cabotagem") X(Feeder, "Feeder")
#define WIRE_VALUES_TipoTrafego(X)                                                                             \
    X(Proprio, "Proprio") X(Mutuo, "Mutuo") X(Rodoferroviario, "Rodoferroviario") X(Rodoviario, "Rodoviario")
// Retornando (1) and AteOrigem (2) are separate choices for where a route ends; PontoMaisDistante
// is 3.
#define WIRE_VALUES_TipoUltimoPontoRoteirizacao(X)                           \
    X(Todos, "Todos") X(Retornando, "Retornando") X(AteOrigem, "AteOrigem")  \
    X(PontoMaisDistante, "PontoMaisDistante")
#define WIRE_VALUES_TipoVeiculo(X)             \
    X(Tracao, "Tracao") X(Reboque, "Reboque")
// Units are spelled out here and abbreviated in UnidadeMedida, and the numbers differ too:
// Quilograma is 0 against KG at 1, Litros 2 against LT at 4. Convert through an explicit table.
#define WIRE_VALUES_UnidadeDeMedidaCTeAereo(X)                                                         \
    X(Quilograma, "Quilograma") X(QuilogramaBruto, "QuilogramaBruto") X(Litros, "Litros") X(TI, "TI")  \
    X(Unidades, "Unidades")
// Revenda is 0 here and 2 in ClassificacaoNFe.
#define WIRE_VALUES_UsoMaterial(X)                                                                       \
    X(Revenda, "Revenda") X(ContinuacaoProcessamento, "ContinuacaoProcessamento") X(Consumo, "Consumo")  \
    X(Imobilizado, "Imobilizado")
#define WIRE_VALUES_Vazio(X)                           \
    X(Todos, "Todos") X(Ida, "Ida") X(Volta, "Volta")

// Masculine forms, Autorizado and Cancelado, where SituacaoNFeSefaz has Autorizada and Cancelada.
// The ordinals agree but the strings do not, so parse each with its own list.
#define WIRE_VALUES_StatusNfe(X) X(Autorizado, "Autorizado") X(Cancelado, "Cancelado")
#define WIRE_VALUES_TipoNotaFiscalIntegrada(X) X(Faturamento, "Faturamento") X(RemessaPallet, "RemessaPallet")
#define WIRE_VALUES_TipoModalMDFe(X) X(Todos, "Todos") X(Rodoviario, "Rodoviario") X(Aquaviario, "Aquaviario")
#define WIRE_VALUES_TipoDocumentoRetorno(X) X(Nenhum, "Nenhum") X(PDF, "PDF") X(XML, "XML") X(Todos, "Todos")
// The type of Responsavel in ApoliceSeguro. With only two entries, a zero names the carrier,
// Transportador, and cannot express "unknown".
#define WIRE_VALUES_ResponsavelSeguro(X)                           \
    X(Transportador, "Transportador") X(Embarcador, "Embarcador")
// The type of SeguradoraAverbacao in ApoliceSeguro; keep it apart from IntegradoraAverbacao, which
// the record around it uses for the field of that name.
#define WIRE_VALUES_SeguradoraAverbacao(X)                                                             \
    X(NaoDefinido, "NaoDefinido") X(ATM, "ATM") X(Bradesco, "Bradesco") X(PortoSeguro, "PortoSeguro")  \
    X(ELT, "ELT") X(Senig, "Senig")
// The type of SituacaoFechamento in DadosAverbacao. After Todas at 0, the states advance in order:
// EmAberto 1, EmFechamento 2, Finalizada 3.
#define WIRE_VALUES_SituacaoAverbacaoFechamento(X)                                                         \
    X(Todas, "Todas") X(EmAberto, "EmAberto") X(EmFechamento, "EmFechamento") X(Finalizada, "Finalizada")
#define WIRE_VALUES_SituacaoDocumento(X)                                                 \
    X(NaoLocalizado, "NaoLocalizado") X(Aprovado, "Aprovado") X(Rejeitado, "Rejeitado")  \
    X(Inconsistente, "Inconsistente")
// An in-progress state can have a higher number than its result: EmFechamento is 4 and Fechado 1,
// EmCancelamento 5 and Cancelado 2. The approval states take 6 to 8.
#define WIRE_VALUES_SituacaoFatura(X)                                                              \
    X(EmAntamento, "EmAntamento") X(Fechado, "Fechado") X(Cancelado, "Cancelado")                  \
    X(Liquidado, "Liquidado") X(EmFechamento, "EmFechamento") X(EmCancelamento, "EmCancelamento")  \
    X(SemRegraAprovacao, "SemRegraAprovacao") X(AguardandoAprovacao, "AguardandoAprovacao")        \
    X(AprovacaoRejeitada, "AprovacaoRejeitada")
// EmNegociacao (5) and Bloqueado (6) come after Quitada (3) and Cancelado (4), so a high ordinal
// does not mean that a title is settled.
#define WIRE_VALUES_StatusTitulo(X)                                                          \
    X(Todos, "Todos") X(EmAberto, "EmAberto") X(Atrazada, "Atrazada") X(Quitada, "Quitada")  \
    X(Cancelado, "Cancelado") X(EmNegociacao, "EmNegociacao") X(Bloqueado, "Bloqueado")
// ---- Dominio.ObjetosDeValor.Enumerador
#define WIRE_VALUES_OrgaoEmissorRG(X)                                                                        \
    X(Nenhum, "Nenhum") X(SSP, "SSP") X(CNH, "CNH") X(MMA, "MMA") X(DIC, "DIC") X(POF, "POF") X(IFP, "IFP")  \
    X(POM, "POM") X(IPF, "IPF") X(SES, "SES") X(MAE, "MAE") X(MEX, "MEX") X(SJS, "SJS") X(SJ, "SJ")          \
    X(SPTC, "SPTC") X(SECC, "SECC") X(SEJUSP, "SEJUSP")
