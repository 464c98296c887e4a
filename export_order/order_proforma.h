#pragma once
// The proforma of an order: its search statement and the messages of its
// acceptance rules (the rules themselves are the detail form's).
#include <string>

namespace quelm::export_order {

// The proformas of the order's company (:codigo_empresa) that no other
// order uses (the order's current proforma, :id_proforma, and the order
// itself, :id_ordem_venda, not counted), valid or accepted, approved and
// regularized: "Código", "Proforma", "Importador".
std::string ProformaSearchSql();

inline constexpr const char* kProformaProduction =
    "Operação não Permitida! Não é possível alterar a Proforma, pois a Ordem de Venda já está relacionada a uma "
    "Ordem de Produção.";
inline constexpr const char* kProformaNotFound =
    "Atenção! Proforma não localizada no Sistema ou relacionada a uma Ordem de Venda! Por favor, verifique!";
inline constexpr const char* kProformaWithoutImporter =
    "Atenção! Código do Importador não informado na Proforma! Regularize o Cadastro da Proforma antes de prosseguir.";
inline constexpr const char* kProformaWithoutItems =
    "Atenção! Não existem Itens Cadastrados na Proforma! Regularize o Cadastro da Proforma antes de prosseguir.";
inline constexpr const char* kProformaItemWithoutProduct =
    "Atenção! Existem Itens Cadastrados na Proforma com Código do Produto vazio ! Regularize o Cadastro da Proforma "
    "antes de prosseguir.";
inline constexpr const char* kProformaWithoutProductionCompany =
    "Atenção! Deve ser informado a(s) empresa(s) produção na aba Produção! Regularize o Cadastro da Proforma antes "
    "de prosseguir.";
inline constexpr const char* kProformaNotApproved =
    "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada! Por favor, "
    "verifique!";
inline constexpr const char* kProformaNotAccepted =
    "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Aprovada pelo "
    "Cliente (Proforma Aceita)! Por favor, verifique!";
inline constexpr const char* kProformaNotRegularized =
    "A Proforma informada não poderá ser vinculada a essa Ordem de Venda porque não se encontra Regularizada! Por "
    "favor, verifique!";
inline constexpr const char* kCommissionWithInvoices =
    "Não é possivel aterar a comissão de uma ordem de venda que ja gerou invoices!\n"
    "Altere a comissão dentro do detalhe invoice!";

}  // namespace quelm::export_order
