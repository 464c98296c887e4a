// The direct purchase order detail: the header lookups with their search
// dialogs and refusals, the read-only display of orders past "Pendente" and
// for a user without the update right, the rights on new and delete, and
// the divergences tab.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_messages.h"

namespace quelm::purchase_orders {
namespace {

using testing_support::database;
using testing_support::PurchaseOrderTest;

using DetailTest = PurchaseOrderTest;

// Joins five header columns of order 101 into one text, so a test compares them all at once. NVL
// turns a missing carrier into "-": the unchanged order reads "401|2|1|1|-", and the order saved
// by the lookup test reads "402|3|2|2|11".
std::string order101() {
    return database().scalar(
        "SELECT CODIGO_FORNECEDOR || '|' || ID_CATEGORIA_COMPRA_DIRETA || '|' || CODIGO_INDICE || '|' || "
        "SEQUENCIAL_LOCAL_ENTREGA || '|' || NVL(TO_CHAR(SEQUENCIAL_TRANSPORTADORA), '-') "
        "FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 101");
}

TEST_F(DetailTest, LookupsFillTheirDescriptionsAndRefuseUnknownCodesKeepingTheFocus) {
    // Gives supplier 402 a known name, so the caption expected after the F3 search can only come
    // from reading this row.
    database().session().execute("UPDATE QUELM_MAT.FORNECEDOR SET RAZAO_SOCIAL = 'QUIMICA LIMPA SA' "
                                 "WHERE CODIGO_FORNECEDOR = 402");
    // Commercial terms the save accepts: no items and no total, a forecast.
    database().session().execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET VALOR_TOTAL = 0, "
                                 "PREVISAO_ENTREGA = TRUNC(SYSDATE) + 10 WHERE NUMERO_ORDEM_COMPRA = 101");
    // The updates above run before the list opens, so the forms read rows that already hold them.
    // In the script each "answer" or "search" line stands before the key or click that needs it,
    // because the box or dialog is answered while that step is still running.
    openList();
    // Rows 105, 102, 101: the third is the pending order 101.
    run(R"(
row cxGridPrincipalDBTV 3
click btnAltera
expect txtOrdemCompra.Caption 2025/101
expect txtFornecedor.Caption "EMBALAGENS SUL LTDA"
answer OK "ATENÇÃO! Fornecedor não localizado. Por favor verifique."
text edtFornecedor 999
key edtFornecedor Tab
expect F_OrdemCompraDiretaDetalhe.ActiveControl edtFornecedor
expect txtFornecedor.Caption ""
search 402
key edtFornecedor F3
expect txtFornecedor.Caption "QUIMICA LIMPA SA"
answer OK "ATENÇÃO! Categoria (GER - GERAL) não permitida. Por favor verifique."
text edtCategoria GER
key edtCategoria Tab
expect F_OrdemCompraDiretaDetalhe.ActiveControl edtCategoria
expect txtCategoria.Caption ""
answer OK "ATENÇÃO! Categoria não localizada. Por favor verifique."
text edtCategoria XYZ
key edtCategoria Tab
search MAN
click btnCategoria
expect txtCategoria.Caption MANUTENCAO
answer OK "ATENÇÃO! Moeda não localizada. Por favor verifique."
text edtMoeda 77
key edtMoeda Tab
expect txtMoeda.Caption ""
search cancel
click btnMoeda
expect txtMoeda.Caption ""
text edtMoeda 2
key edtMoeda Tab
expect txtMoeda.Caption "(US$) DOLAR"
click tabEntrega
answer OK "ATENÇÃO! Local de Entrega não localizado. Por favor verifique."
text edtLocalEntrega 9
key edtLocalEntrega Tab
expect txtLocalEntrega.Caption ""
text edtLocalEntrega 2
key edtLocalEntrega Tab
expect txtLocalEntrega.Caption PORTARIA
answer OK "ATENÇÃO! Transportadora não localizada. Por favor verifique."
text edtTransportadora 99
key edtTransportadora Tab
search 11
key edtTransportadora F3
expect txtTransportadora.Caption "TRANSPORTES RAPIDO"
click tabObservacao
text edtJustificativa "PECAS DE REPOSICAO"
click B_Grava
)");
    // Traces back to the script: supplier 402 from the F3 search, category id 3 from picking MAN,
    // currency 2 and delivery place 2 typed, carrier 11 from F3. The refused codes 999, GER, XYZ,
    // 77, 9 and 99 left nothing behind.
    EXPECT_EQ(order101(), "402|3|2|2|11");
    // The searches ran their statements on the newer connection.
    const auto& pedidos = services().search.requests();
    // Four dialogs were opened: supplier, category, currency and carrier. Codes typed and left
    // with Tab are looked up without a search request. The size is asserted because the lines
    // below index the list.
    ASSERT_EQ(pedidos.size(), 4u);
    EXPECT_NE(pedidos[0].sql.find("QUELM_MAT.FORNECEDOR"), std::string::npos);
    // The category dialog leaves out ids of 1 and below by this condition, so what it offers is
    // narrower than the table.
    EXPECT_NE(pedidos[1].sql.find("ID_CATEGORIA_COMPRA_DIRETA > 1"), std::string::npos);
    // This is the search the script cancelled: its statement is recorded even though no currency
    // was chosen.
    EXPECT_NE(pedidos[2].sql.find("QUELM_FIN.INDICE"), std::string::npos);
    EXPECT_NE(pedidos[3].sql.find("QUELM_VEN.TRANSPORTADORA"), std::string::npos);
}

TEST_F(DetailTest, OrdersPastPendenteOpenReadOnly) {
    // Two orders are needed because read-only does not settle the close button: both show
    // "&Reabrir", but it is disabled for the rejected order and enabled for the one awaiting
    // receipt.
    openList();
    // 105 is "Reprovado": read-only, close button disabled.
    run(R"(
row cxGridPrincipalDBTV 1
click btnAltera
expect txtSituacao.Caption Reprovado
expect txtSituacao.FontColor Red
expect B_FecharReabrir.Caption &Reabrir
expect B_FecharReabrir.Enabled False
expect edtFornecedor.ReadOnly True
expect edtFornecedor.Color BtnFace
expect btnFornecedor.Enabled False
expect edtJustificativa.ReadOnly True
expect rgFretePorConta.Enabled False
expect B_Adiciona.Enabled False
expect B_Exclui.Enabled False
expect B_Altera.Enabled True
expect DBCkB_Redespacho.Enabled False
click B_Sair
)");
    // Read after B_Sair has closed the detail: the form object is kept, and its flag still tells
    // how the last order was opened.
    EXPECT_FALSE(F_OrdemCompraDiretaDetalhe->permiteAlteracao);
    // 104 (company 3) waits for its receipt: read-only, "&Reabrir" enabled,
    // and no divergences tab for a company without the console.
    run(R"(
text cmbEmpresa "( 03) FRIGORIFICO TRES"
click btnLocaliza
row cxGridPrincipalDBTV 1
click btnAltera
expect txtSituacao.Caption "Aguardando Recebimento"
expect txtSituacao.FontColor Navy
expect B_FecharReabrir.Caption &Reabrir
expect B_FecharReabrir.Enabled True
expect edtMoeda.ReadOnly True
expect tabOcorrenciasDivergencias.TabVisible False
click B_Sair
)");
    // Counts over both visits: opening and leaving a read-only order must not raise a box, not
    // even a question about saving.
    EXPECT_EQ(services().messages.shown().size(), 0u);
}

TEST_F(DetailTest, AUserWithoutTheUpdateRightSeesAPendingOrderReadOnlyAndWritesNothing) {
    // The rights are set before the list opens, so that whatever the forms decide on opening
    // already sees them. Order 101 is pending, which leaves the missing right as the only reason
    // for read-only.
    database().setRights(false, true, false);
    openList();
    run(R"(
row cxGridPrincipalDBTV 3
click btnAltera
expect txtSituacao.Caption Pendente
expect edtFornecedor.ReadOnly True
expect btnFornecedor.Enabled False
expect B_Grava.Enabled False
expect B_Sair.Enabled True
key edtFornecedor Ctrl+F4
)");
    // Closing asked nothing and left the order as it was.
    EXPECT_TRUE(services().messages.shown().empty());
    EXPECT_EQ(order101(), "401|2|1|1|-");
    // The list's dataset must be back in Browse. A row left in Edit after Ctrl+F4 could still be
    // posted by a later step.
    EXPECT_EQ(list().MainTable.state(), db::DatasetState::Browse);
}

TEST_F(DetailTest, NewAndDeleteAreRefusedWithoutTheirRights) {
    database().setRights(true, false, true);
    // The list is kept by reference because the direct calls below hand its MainTable to the
    // editor, as the buttons are disabled and cannot lead there.
    TF_OrdemCompraDireta& list = openList();
    run(R"(
expect btnNovo.Enabled False
expect btnExclui.Enabled False
expect btnAltera.Enabled True
)");
    // The order workspace calls the editor directly: it refuses by itself.
    services().messages.answer(ui::MessageButton::Ok);
    // The answer is queued first, since the box comes up inside the call. EAbort then ends the
    // action after the user has been told, so the caller must not carry on as if a record had been
    // opened.
    EXPECT_THROW(F_OrdemCompraDiretaDetalhe->NovoRegistro(list.MainTable), EAbort);
    services().messages.answer(ui::MessageButton::Ok);
    EXPECT_THROW(F_OrdemCompraDiretaDetalhe->ExcluiRegistro(list.MainTable, true), EAbort);
    // Comparing the whole vector checks the number of boxes, their order and their wording in one
    // step.
    std::vector<std::string> texts;
    for (const auto& box : services().messages.shown()) texts.push_back(box.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"Usuário sem permissão para incluir registros!",
                                                "Usuário sem permissão para excluir registros!"}));
    // Six orders remain, so the refused insert added no row and the refused delete removed none.
    EXPECT_EQ(testing_support::PurchaseOrderTest::scalar("SELECT COUNT(*) FROM QUELM_MAT.ORDEM_COMPRA"), "6");
    // An insert begun before the right was checked would leave the dataset in Insert here.
    EXPECT_EQ(list.MainTable.state(), db::DatasetState::Browse);
}

TEST_F(DetailTest, TheDivergencesTabShowsTheOrdersOccurrencesAndTheirLog) {
    sql::Session& s = database().session();
    // The kind of occurrence and the divergence come first, because the occurrence items further
    // down name both by id 1.
    s.execute("INSERT INTO QUELM_MAT.OCORRENCIAS_COMPRAS (ID_OCORRENCIAS_COMPRAS, DESCRICAO, NECESSITA_APROVACAO) "
              "VALUES (1, 'ACEITAR QUANTIDADE', 1)");
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_DIVERGENCIA (ID_NOTA_ENTRADA_DIVERGENCIA, DESCRICAO) "
              "VALUES (1, 'QUANTIDADE DIFERENTE')");
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, ANO_ORDEM_COMPRA, "
              "NUMERO_ORDEM_COMPRA, SITUACAO_OCORRENCIA) VALUES (1, 2025, 102, 'A')");
    // A second occurrence, on order 101, serves as a counterexample: if the tab did not filter by
    // order, the grid would show two rows instead of one.
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_OCORRENCIA (ID_NOTA_ENTRADA_OCORRENCIA, ANO_ORDEM_COMPRA, "
              "NUMERO_ORDEM_COMPRA, SITUACAO_OCORRENCIA) VALUES (2, 2025, 101, 'P')");
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, "
              "ID_OCORRENCIAS_COMPRAS, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO) "
              "VALUES (1, 1, 1, 1, 'NO', 'N')");
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_OCORR_ITEM (ID_NOTA_ENTRADA_OCORR_ITEM, ID_NOTA_ENTRADA_OCORRENCIA, "
              "ID_OCORRENCIAS_COMPRAS, ID_NOTA_ENTRADA_DIVERGENCIA, TIPO_DIVERGENCIA, SITUACAO) "
              "VALUES (2, 2, 1, 1, 'NF', 'P')");
    // The two log entries lie on different days, so their order by date is settled and the check
    // on the first history row has one right answer.
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, ID_NOTA_ENTRADA_OCORRENCIA, "
              "DATA, USUARIO, DESCRICAO) VALUES (1, 1, TRUNC(SYSDATE) - 2, 'QUELM', 'ABERTA')");
    s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_OCORR_LOG (ID_NOTA_ENTRADA_OCORR_LOG, ID_NOTA_ENTRADA_OCORRENCIA, "
              "DATA, USUARIO, DESCRICAO) VALUES (2, 1, TRUNC(SYSDATE) - 1, 'QUELM', 'ENVIADA PARA APROVACAO')");
    // The list shows orders 105, 102 and 101, so row 2 is order 102, which owns occurrence 1.
    openList();
    run(R"(
row cxGridPrincipalDBTV 2
click btnAltera
expect tabOcorrenciasDivergencias.TabVisible True
click tabOcorrenciasDivergencias
expect cxGridOcorrenciasDBTV.RowCount 1
expect cxGridHistoricoDBTV.RowCount 2
click B_Sair
)");
    // The grids and queries are read straight from the form, which keeps them after B_Sair.
    TF_OrdemCompraDiretaDetalhe& detail = *F_OrdemCompraDiretaDetalhe;
    // Banded, grouped by the occurrence and then its situation.
    EXPECT_EQ(detail.cxGridOcorrenciasDBTV.bands().size(), 4u);
    EXPECT_EQ(detail.cxGridOcorrenciasDBTV.bands()[1].caption, "Ocorrência de Resolução");
    EXPECT_EQ(detail.cxGridHistoricoDBTV.bands()[1].caption, "Estação de Trabalho");
    // Two levels are expected: the outer group carries the occurrence id, the inner one the text
    // of its situation. Each size is asserted before the element is indexed.
    const auto groups = detail.cxGridOcorrenciasDBTV.groups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].valueText, "1");
    ASSERT_EQ(groups[0].children.size(), 1u);
    EXPECT_EQ(groups[0].children[0].valueText, "Aguardando Aprovação");
    EXPECT_EQ(detail.cxGridHistoricoDBTV.groups().size(), 1u);
    // Moves to the first row before any field is read, as the cursor may stand anywhere after the
    // grid has used the query.
    detail.Q_ItensOcorencias.first();
    // Only the format is checked, since the inserts above give this date no value.
    EXPECT_EQ(detail.Q_ItensOcorencias.fieldByName("DATA_CRIACAO").displayFormat, "dd/mm/yyyy");
    // The stored code 'NO' reaches the user as this text. The item of the other order holds 'NF',
    // so picking the wrong row would show.
    EXPECT_EQ(detail.Q_ItensOcorencias.fieldByName("DESCRICAO_TIPO_DIVERGENCIA").asString(),
              "Nota Entrada x Ordem Compra");
    EXPECT_EQ(detail.Q_ItensOcorencias.fieldByName("DESCRICAO_SITUACAO").asString(), "Aguardando Aprovação");
    // The field carries the readable text, not the letter 'A' stored for the occurrence.
    EXPECT_EQ(detail.Q_ItensOcorencias.fieldByName("SITUACAO_OCORRENCIA").asString(), "Aguardando Aprovação");
    EXPECT_EQ(detail.Q_ItensOcorencias.fieldByName("NECESSITA_JUSTIFICATIVA").asInteger(), 0);
    detail.Q_Historico.first();
    // Newest first: yesterday's entry comes before 'ABERTA' of two days ago.
    EXPECT_EQ(detail.Q_Historico.fieldByName("DESCRICAO").asString(), "ENVIADA PARA APROVACAO");
}

}  // namespace
}  // namespace quelm::purchase_orders
