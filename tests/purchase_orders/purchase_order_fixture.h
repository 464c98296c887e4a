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

    static void resetData() {
        sql::Session& s = database().session();
        if (s.inTransaction()) s.rollback();
        for (const char* table :
             {"QUELM_MAT.ORDEM_COMPRA", "QUELM_MAT.ITEM_COMPRA", "QUELM_MAT.CATEGORIA_COMPRA_DIRETA",
              "QUELM_MAT.LOCAL_ENTREGA", "QUELM_MAT.FORNECEDOR", "QUELM_VEN.TRANSPORTADORA",
              "QUELM_MAT.PARAMETRO_MATERIAIS", "QUELM_MAT.NOTA_ENTRADA_PARAMETROS", "QUELM.USUARIO_EMPRESA",
              "QUELM_MAT.NOTA_ENTRADA_OCORRENCIA", "QUELM_MAT.NOTA_ENTRADA_OCORR_ITEM",
              "QUELM_MAT.NOTA_ENTRADA_OCORR_LOG", "QUELM_MAT.OCORRENCIAS_COMPRAS",
              "QUELM_MAT.NOTA_ENTRADA_DIVERGENCIA"})
            s.execute(std::string("DELETE FROM ") + table);
        s.execute("DELETE FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 3)");
        s.execute("DELETE FROM QUELM_FIN.INDICE WHERE CODIGO_INDICE IN (1, 2)");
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
