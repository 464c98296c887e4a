#pragma once
// The direct purchase order tests' fixture: the host's test database with
// two companies the user QUELM may work for (1 in reais, 3 in dollars), the
// registries the header looks up, and six orders around the server date:
//
//   number  company  issued        origin  export order  status
//   101     1        today - 5     C                     Pendente (no forecast, no items)
//   102     1        today - 30    C                     Aprovado (forecast, one item)
//   103     1        today - 31    C                     Pendente
//   104     3        today - 2     O       6             Aguardando Recebimento
//   105     1        today         O       7             Reprovado (forecast, one item)
//   106     3        today - 60    O       6             Pendente
//
// The items' registries: materials 7001 (untracked) and 7002 (food-safety
// type 1) of family 1 group 1, 7003 (type 2) of family 1 group 2, 7004 of
// family 2 group 1; supplier 401 with a current homologation for type 1 only,
// 402 with an expired one; approval rules of company 1 (switched off until a
// test turns them on): family 1 group 1 and family 2 group 1 share one rule,
// family 1 group 2 has two different ones, family 2 group 2 none. Payment
// forms of 30, 60 and 90 days and of 0 days; conditions 10 (three items of
// 33.33 %), 11 (an advance of 40 % at 0 days, then 60 % at 60 days; term
// discount 2) and 12 (50 % and 30 %, supplier 401 only).
//
// Global_Library is nil when a test starts, so the list built with the
// connection overload makes its own; the list is freed when the test ends.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "support/newer_database.h"
#include "foundation/global_routines.h"
#include "platform/core/application.h"
#include "platform/core/datetime.h"
#include "platform/core/format.h"
#include "platform/ui/script_driver.h"
#include "purchase_orders/purchase_order_list_form.h"
#include "purchase_orders/purchase_order_detail_form.h"

namespace quelm::purchase_orders::testing_support {

using quelm::testing_support::kTestServerName;
using quelm::testing_support::NewerDatabase;

inline constexpr const char* kSessionPassword = "segredo-da-sessao-7731";

inline NewerDatabase& database() { return NewerDatabase::instance(); }

class PurchaseOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        database().prepare();
        resetData();
        database().setRights(false, false, false);
        foundation::Global_Library = nullptr;
        driver_ = std::make_unique<ui::ScriptDriver>(out_, log_);
    }

    void TearDown() override {
        if (list_) application().free(*list_);
        list_ = nullptr;
        F_OrdemCompraDireta = nullptr;
        driver_.reset();
        database().prepare();
    }

    // The list as the order workspace builds it, stored in F_OrdemCompraDireta.
    TF_OrdemCompraDireta& openList(const std::string& origin = "C", double salesOrderId = 0, int empresa = 0) {
        list_ = &ui::createForm<TF_OrdemCompraDireta>(application(), kTestServerName, "QUELM", kSessionPassword, "1");
        F_OrdemCompraDireta = list_;
        list_->OrigemOrdemCompra = origin;
        list_->IdOrdemVenda = salesOrderId;
        list_->vCodEmpresa = empresa;
        return *list_;
    }
    TF_OrdemCompraDireta& list() { return *list_; }
    void releaseList() {
        application().free(*list_);
        list_ = nullptr;
    }

    // Runs script lines over the shown list (showing it runs FormShow).
    void run(const std::string& script) {
        if (!list_->visible()) list_->show();
        driver_->runText("form F_OrdemCompraDireta\n" + script, "script");
    }
    ui::ScriptedServices& services() { return driver_->services(); }

    // The numbers of the rows MainTable shows, in order.
    std::vector<int> numbers() {
        std::vector<int> out;
        db::Query& table = list_->MainTable;
        for (table.first(); !table.eof(); table.next()) out.push_back(table.fieldByName("NUMERO_ORDEM_COMPRA").asInteger());
        return out;
    }

    // As the order workspace does: the list's show handler run directly (a
    // period wide enough for fixed dates), the order made current and put in
    // editing; the detail shown (modelessly, so that C++ can act on it) runs
    // its show sequence.
    TF_OrdemCompraDiretaDetalhe& editOrder(int numero) {
        if (!list_) openList();
        list_->FormShow(list_);
        list_->edtDateInicial.setDate(EncodeDate(2000, 1, 1));
        list_->edtDateFinal.setDate(EncodeDate(2099, 12, 31));
        list_->B_LocalizaClick(list_);
        db::Query& table = list_->MainTable;
        if (!table.locate("NUMERO_ORDEM_COMPRA", Variant(numero))) throw std::runtime_error("no order");
        TF_OrdemCompraDiretaDetalhe& detail = *F_OrdemCompraDiretaDetalhe;
        detail.MainTable = &table;
        table.edit();
        if (detail.visible()) detail.hide();
        detail.show();
        return detail;
    }

    // Posts and writes an item as the item editor does: the material's
    // food-safety type as its lookup fills it ("0" and "-" when none), then
    // the items and totals reloaded.
    static void postItem(TF_OrdemCompraDiretaDetalhe& detail, int material, double goods, double ipi = 0,
                         double st = 0) {
        db::Query& items = detail.Q_ItemCompra;
        items.append();
        items.fieldByName("CODIGO_MATERIAL").setAsInteger(material);
        items.fieldByName("QUANTIDADE").setAsFloat(10);
        items.fieldByName("VALOR_UNITARIO").setAsFloat(goods / 10);
        items.fieldByName("VALOR_TOTAL").setAsFloat(goods);
        items.fieldByName("VALOR_IPI").setAsFloat(ipi);
        items.fieldByName("VALOR_ICMS_ST").setAsFloat(st);
        const std::string type = database().scalar(
            "SELECT NVL(M.ID_TIPO_MATERIAL_BRC, 0) || '|' || NVL(T.DESCRICAO, '-') FROM QUELM_MAT.MATERIAL M, "
            "QUELM_MAT.BRC_TIPO_MATERIAL T WHERE T.ID_TIPO_MATERIAL_BRC (+) = M.ID_TIPO_MATERIAL_BRC "
            "AND M.CODIGO_MATERIAL = " + std::to_string(material));
        const size_t bar = type.find('|');
        items.fieldByName("ID_TIPO_MATERIAL_BRC").setAsString(type.substr(0, bar));
        items.fieldByName("DESCRICAO_TIPO_MATERIAL_BRC").setAsString(type.substr(bar + 1));
        items.post();
        items.applyAndCommitUpdates();
        detail.CalculaTotais();
    }

    // The texts of the message boxes shown so far, in order.
    std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (const auto& box : services().messages.shown()) texts.push_back(box.text);
        return texts;
    }

    static std::string scalar(const std::string& sql) { return database().scalar(sql); }
    static TDateTime today() { return DateOf(foundation::GetDataServidorXE()); }
    static std::string dateText(TDateTime value) { return FormatDateTime("dd/mm/yyyy", value); }
    static int currentYear() { return DecodeDate(today()).year; }

    static void insertOrder(int numero, int empresa, int daysBefore, const char* origin, const char* salesOrder,
                            const char* aprovado, int enviada, const char* forecast, bool withItem) {
        sql::Session& s = database().session();
        s.execute("INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                  "NUMERO_ORDEM, DATA_EMISSAO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, "
                  "ID_CATEGORIA_COMPRA_DIRETA, SEQUENCIAL_LOCAL_ENTREGA, TIPO_FRETE, FRETE, DESCONTO, TIPO_DESCONTO, "
                  "ACRESCIMOS, TIPO_ACRESCIMO, DESCONTO2, IPI, VALOR_TOTAL, DIRETA, WORKFLOW, ENVIADA, ORIGEM, "
                  "ID_ORDEM_VENDA, APROVADO, PREVISAO_ENTREGA, USUARIO_CRIACAO) "
                  "VALUES (" + std::to_string(90000 + numero) + ", 2025, " + std::to_string(numero) + ", '2025/" +
                  std::to_string(numero) + "', TRUNC(SYSDATE) - " + std::to_string(daysBefore) + ", " +
                  std::to_string(empresa) + ", 401, " + (empresa == 3 ? "2" : "1") +
                  ", 2, 1, 'C', 0, 0, 'P', 0, 'P', 0, 0, 100, 1, 0, " + std::to_string(enviada) + ", '" + origin +
                  "', " + salesOrder + ", " + aprovado + ", " + forecast + ", 'QUELM')");
        if (withItem)
            s.execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                      "CODIGO_MATERIAL, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL) VALUES (" +
                      std::to_string(80000 + numero) + ", 2025, " + std::to_string(numero) + ", 7001, 10, 10, 100)");
    }

    static void loadItemRegistries(sql::Session& s) {
        const char* const rows[] = {
            "INSERT INTO QUELM_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (1, 'EMBALAGENS')",
            "INSERT INTO QUELM_MAT.FAMILIA (CODIGO_FAMILIA, NOME) VALUES (2, 'LIMPEZA')",
            "INSERT INTO QUELM_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 1, 'CAIXAS')",
            "INSERT INTO QUELM_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (1, 2, 'FILMES')",
            "INSERT INTO QUELM_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (2, 1, 'DETERGENTES')",
            "INSERT INTO QUELM_MAT.GRUPO (CODIGO_FAMILIA, CODIGO_GRUPO, NOME) VALUES (2, 2, 'LUVAS')",
            "INSERT INTO QUELM_MAT.BRC_TIPO_MATERIAL (ID_TIPO_MATERIAL_BRC, DESCRICAO) VALUES (1, 'CONTATO DIRETO')",
            "INSERT INTO QUELM_MAT.BRC_TIPO_MATERIAL (ID_TIPO_MATERIAL_BRC, DESCRICAO) VALUES (2, 'FILME PLASTICO')",
            "INSERT INTO QUELM_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, "
            "CODIGO_GRUPO) VALUES (7001, 'CAIXA PAPELAO', 'UN', 1, 1)",
            "INSERT INTO QUELM_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_MATERIAL_BRC, "
            "CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (7002, 'SACO VACUO', 'UN', 1, 1, 1)",
            "INSERT INTO QUELM_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, ID_TIPO_MATERIAL_BRC, "
            "CODIGO_FAMILIA, CODIGO_GRUPO) VALUES (7003, 'FILME STRETCH', 'RL', 2, 1, 2)",
            "INSERT INTO QUELM_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, "
            "CODIGO_GRUPO) VALUES (7004, 'DETERGENTE', 'BB', 2, 1)",
            "INSERT INTO QUELM_MAT.MATERIAL (CODIGO_MATERIAL, NOME, CODIGO_UNIDADE_MEDIDA, CODIGO_FAMILIA, "
            "CODIGO_GRUPO) VALUES (7005, 'LUVA NITRILICA', 'CX', 2, 2)",
            "INSERT INTO QUELM_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_INICIAL, "
            "DATA_FINAL, SITUACAO) VALUES (1, 401, TRUNC(SYSDATE) - 400, TRUNC(SYSDATE) - 35, 'A')",
            "INSERT INTO QUELM_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_INICIAL, "
            "DATA_FINAL, SITUACAO) VALUES (2, 401, TRUNC(SYSDATE) - 35, TRUNC(SYSDATE) + 330, 'A')",
            "INSERT INTO QUELM_MAT.BRC_HOMOLOG_FORNECEDOR (ID_HOMOLOG_FORNECEDOR, CODIGO_FORNECEDOR, DATA_INICIAL, "
            "DATA_FINAL, SITUACAO) VALUES (3, 402, TRUNC(SYSDATE) - 400, TRUNC(SYSDATE) - 30, 'A')",
            // The expired homologation of 401 covered type 2; the current one covers type 1 only.
            "INSERT INTO QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (ID_HOMOLOG_FORNEC_MATERIAL, ID_HOMOLOG_FORNECEDOR, "
            "ID_TIPO_MATERIAL_BRC) VALUES (1, 1, 2)",
            "INSERT INTO QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (ID_HOMOLOG_FORNEC_MATERIAL, ID_HOMOLOG_FORNECEDOR, "
            "ID_TIPO_MATERIAL_BRC) VALUES (2, 2, 1)",
            "INSERT INTO QUELM_MAT.BRC_HOMOLOG_FORNEC_MATERIAL (ID_HOMOLOG_FORNEC_MATERIAL, ID_HOMOLOG_FORNECEDOR, "
            "ID_TIPO_MATERIAL_BRC) VALUES (3, 3, 1)",
            "INSERT INTO QUELM_GER.ALCADA_WF (ID_ALCADA_WF, CODIGO_EMPRESA, DESCRICAO) VALUES (1, 1, 'COMPRAS')",
            "INSERT INTO QUELM_GER.ALCADA_WF (ID_ALCADA_WF, CODIGO_EMPRESA, DESCRICAO) VALUES (2, 3, 'COMPRAS')",
            "INSERT INTO QUELM_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF_GRUPO, ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "ALCADA_VALOR, NIVEL_1, NIVEL_2) VALUES (1, 1, 1, 1, 5000, 'GERENTE', 'DIRETOR')",
            "INSERT INTO QUELM_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF_GRUPO, ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "ALCADA_VALOR, NIVEL_1, NIVEL_2) VALUES (2, 1, 2, 1, 5000, 'GERENTE', 'DIRETOR')",
            "INSERT INTO QUELM_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF_GRUPO, ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "ALCADA_VALOR, NIVEL_1, NIVEL_2) VALUES (3, 1, 1, 2, 5000, 'GERENTE', 'DIRETOR')",
            "INSERT INTO QUELM_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF_GRUPO, ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "ALCADA_VALOR, NIVEL_1, NIVEL_2) VALUES (4, 1, 1, 2, 5000, 'GERENTE', 'PRESIDENTE')",
            // Company 3's rule for family 2 group 2 is not company 1's.
            "INSERT INTO QUELM_GER.ALCADA_WF_GRUPO (ID_ALCADA_WF_GRUPO, ID_ALCADA_WF, CODIGO_FAMILIA, CODIGO_GRUPO, "
            "ALCADA_VALOR, NIVEL_1) VALUES (5, 2, 2, 2, 100, 'GERENTE')",
            "INSERT INTO QUELM_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (1, 'BOLETO 30', 30)",
            "INSERT INTO QUELM_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (2, 'BOLETO 60', 60)",
            "INSERT INTO QUELM_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO, DIAS) VALUES (3, 'BOLETO 90', 90)",
            "INSERT INTO QUELM_MAT.FORMA_PAGAMENTO (CODIGO_FORMA_PAGAMENTO, DESCRICAO) VALUES (4, 'DEPOSITO')",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, DESCONTO) "
            "VALUES (10, '30/60/90 DIAS', 0)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES (10, 1, 33.33)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES (10, 2, 33.33)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES (10, 3, 33.33)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, DESCONTO) "
            "VALUES (11, 'SINAL E 60 DIAS', 2)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO, GERAR_ADIANTAMENTO) VALUES (11, 4, 40, 1)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES (11, 2, 60)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA (ID_CONDICAO_PAGAMENTO_COMPRA, DESCRICAO, DESCONTO, "
            "CODIGO_FORNECEDOR) VALUES (12, 'METADE E RESTO', 0, 401)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES (12, 1, 50)",
            "INSERT INTO QUELM_MAT.CONDICAO_PAGAMENTO_COMPRA_ITEM (ID_CONDICAO_PAGAMENTO_COMPRA, "
            "CODIGO_FORMA_PAGAMENTO, PERCENTUAL_PAGAMENTO) VALUES (12, 2, 30)",
        };
        for (const char* row : rows) s.execute(row);
    }

    static void resetData() {
        sql::Session& s = database().session();
        if (s.inTransaction()) s.rollback();
        // Every table as the schema leaves it (children and parents at once).
        database().host().emptyTables();
        s.execute("INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (1, 'REAL', 'R$')");
        s.execute("INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (2, 'DOLAR', 'US$')");
        s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) "
                  "VALUES (1, 'FRIGORIFICO UM', 1)");
        s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL, CODIGO_INDICE) "
                  "VALUES (3, 'FRIGORIFICO TRES', 2)");
        s.execute("INSERT INTO QUELM.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('QUELM', 1)");
        s.execute("INSERT INTO QUELM.USUARIO_EMPRESA (USUARIO, CODIGO_EMPRESA) VALUES ('QUELM', 3)");
        s.execute("INSERT INTO QUELM_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) "
                  "VALUES (401, 'EMBALAGENS SUL LTDA')");
        s.execute("INSERT INTO QUELM_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) "
                  "VALUES (402, 'PLASTICOS NORTE LTDA')");
        s.execute("INSERT INTO QUELM_MAT.FORNECEDOR (CODIGO_FORNECEDOR, RAZAO_SOCIAL) "
                  "VALUES (403, 'FILMES OESTE LTDA')");
        s.execute("INSERT INTO QUELM_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO) "
                  "VALUES (1, 'GER', 'GERAL')");
        s.execute("INSERT INTO QUELM_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO, "
                  "SOLICITA_JUSTIFICATIVA, APLICACAO) VALUES (2, 'EMB', 'EMBALAGEM', 0, 'ETIQUETAS')");
        s.execute("INSERT INTO QUELM_MAT.CATEGORIA_COMPRA_DIRETA (ID_CATEGORIA_COMPRA_DIRETA, CODIGO, DESCRICAO, "
                  "SOLICITA_JUSTIFICATIVA, APLICACAO) VALUES (3, 'MAN', 'MANUTENCAO', 1, 'PECAS')");
        s.execute("INSERT INTO QUELM_MAT.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL, LOCAL_DEFAULT) "
                  "VALUES (1, 'ALMOXARIFADO', 1)");
        s.execute("INSERT INTO QUELM_MAT.LOCAL_ENTREGA (SEQUENCIAL_LOCAL_ENTREGA, DESCRICAO_LOCAL, LOCAL_DEFAULT) "
                  "VALUES (2, 'PORTARIA', 0)");
        s.execute("INSERT INTO QUELM_VEN.TRANSPORTADORA (SEQUENCIAL_TRANSPORTADORA, RAZAO_SOCIAL) "
                  "VALUES (11, 'TRANSPORTES RAPIDO')");
        s.execute("INSERT INTO QUELM_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA) VALUES (1, 1)");
        s.execute("INSERT INTO QUELM_MAT.PARAMETRO_MATERIAIS (ID_PARAMETRO_MATERIAIS, CODIGO_EMPRESA) VALUES (3, 3)");
        s.execute("INSERT INTO QUELM_MAT.NOTA_ENTRADA_PARAMETROS (CODIGO_EMPRESA, UTILIZA_CONSOLE_DIVERGENCIA) "
                  "VALUES (1, 1)");
        loadItemRegistries(s);
        // The export orders that purchase orders 104 to 106 are linked to.
        s.execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (6, 3)");
        s.execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (7, 1)");
        insertOrder(101, 1, 5, "C", "NULL", "NULL", 0, "NULL", false);
        insertOrder(102, 1, 30, "C", "NULL", "'S'", 0, "TRUNC(SYSDATE) + 10", true);
        insertOrder(103, 1, 31, "C", "NULL", "NULL", 0, "NULL", false);
        insertOrder(104, 3, 2, "O", "6", "'S'", 1, "TRUNC(SYSDATE) + 10", true);
        insertOrder(105, 1, 0, "O", "7", "'N'", 0, "TRUNC(SYSDATE) + 10", true);
        insertOrder(106, 3, 60, "O", "6", "NULL", 0, "NULL", false);
    }

    std::ostringstream out_, log_;
    std::unique_ptr<ui::ScriptDriver> driver_;
    TF_OrdemCompraDireta* list_ = nullptr;
};

}  // namespace quelm::purchase_orders::testing_support
