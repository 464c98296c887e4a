#pragma once
// Host database programs: the PL/SQL packages and functions of the host's
// database that the module's SQL calls, written in C++ and registered by name
// with the dialect layer (platform/sql/database.h). Each keeps its
// per-connection state in the calling Session's state().
//
// Registration is process-wide; registering again replaces the programs.

namespace quelm::host {

// Registers every host program below.
void registerHostPrograms();

// QUELM.SET_NLS_PARAMETERS, QUELM.PKG_QUELM.SET_EMPRESA / GET_EMPRESA.
void registerSessionPrograms();
// QUELM.PKG_QUELM.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE.
void registerUserRightsPrograms();
// QUELM.PERMISSAO_EMPRESA.
void registerCompanyPermissionProgram();
// QUELM.PKG_ERRO.MENSAGEM_ERRO.
void registerErrorMessageProgram();
// QUELM_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA / ZERA_INCONSISTENCIA.
void registerAccountingInconsistencyPrograms();
// QUELM_VEN.PKG_NOTA_SAIDA.DATA_FATURAMENTO, QUELM_FRO.DESCRICAO_EQUIPAMENTO,
// QUELM_VEN.PKG_PEDIDO.DATA_PRODUCAO_VALIDADE_CERTF.
void registerPrintingPrograms();
// QUELM_FIN.VALOR_INDICE, QUELM_VEN.NOTAS_PEDIDO.
void registerOrderSearchPrograms();
// QUELM_VEN.PRODUTOS_ORDEM_VENDA, QUELM_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA,
// QUELM_VEN.PESO_BRUTO_PRODUTO.
void registerExportOrderPrograms();
// QUELM_FIN.PKG_MOVIMENTO_CONTRATO_CAMBIO.RETORNA_SALDO_CONTRATO /
// RETORNA_SALDO_INVOICE / RETORNA_SALDO_INVOICE_FINANC / RETORNA_SALDO_APLICACAO.
void registerExchangeContractPrograms();
// QUELM_VEN.PKG_CONTAINER.RATEIO_VALOR_FRETE_MARITIMO / LIBERAR_EXPEDICAO_FATURAMENTO /
// DESFAZER_LIBERAR_EXPED_FAT / COPIAR, QUELM_FIN.PKG_TITULO_PAGAR.VALOR_PAGO.
void registerContainerPrograms();
// QUELM_FIN.PKG_FINANCEIRO.VENCIMENTO_PRORROGADO.
void registerFinancialPrograms();
// QUELM_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS,
// QUELM_GER.PKG_TABELA_RATEIO_ITEM.INCLUIR_DISTRIBUICAO_COMPRA.
void registerCostDistributionPrograms();
// QUELM_MAT.PKG_FORNECEDOR.VERIFICA_PENDENCIA_FORMA_PAGTO.
void registerSupplierPrograms();
// QUELM_VEN.PKG_INVOICE.RATEIO_DESPESAS_INVOICE.
void registerInvoiceExpensePrograms();
// QUELM_MAT.F_CONDICAO_PAGAMENTO, QUELM_MAT.NOME_MATERIAL, QUELM.FORMATA_CNPJ.
void registerPurchaseOrderReportPrograms();
// QUELM_VEN.PKG_ORDEM_VENDA.VALIDA_PRE_PAGTO_FATURAMENTO.
void registerPrePaymentProgram();

// Keys of the session state the programs keep (Session::state()).
// (The language settings live in Session::nls().)
inline constexpr const char* kStateCompany = "EMPRESA";

}  // namespace quelm::host
