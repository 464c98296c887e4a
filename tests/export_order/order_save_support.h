#pragma once
// The save tests' world: order 1 of the fixture made valid (Incoterms FOB,
// proforma P-OK, a buyer, company 2 its only production company with
// nothing distributed to company 1), a save that reports whether it went
// through, and the rows of a statement as text.
#include <functional>

#include "support/order_workspace_fixture.h"
#include "platform/core/exceptions.h"

namespace quelm::export_order::testing_support {

// Order 1 in the default list (newest first: 7, 6, 4, 1).
inline constexpr int kChinaOrderRow = 4;
// Order 4 in the default list.
inline constexpr int kLastDayOrderRow = 3;

class OrderSaveTest : public OrderWorkspaceTest {
protected:
    // Fresh fixture rows with order 1 passing every rule.
    void prepareValidOrder() {
        database().reset();
        sql::Session& s = database().session();
        s.execute("UPDATE QUELM_VEN.ORDEM_VENDA SET ID_INCOTERMS = 1, ID_PROFORMA = 1, CODIGO_COMPRADOR = 20 "
                  "WHERE ID_ORDEM_VENDA = 1");
        s.execute("DELETE FROM QUELM_VEN.ITEM_DISTRIBUICAO_PRODUCAO WHERE ID_ORDEM_VENDA = 1 AND CODIGO_EMPRESA = 1");
    }

    // Clicks "&Grava": true when the save went through, false when it was
    // refused (silent abort) or failed (the error is recorded in lastError).
    bool save(TF_OrdemVendaExportacaoDetalhe& detail) { return press(detail.B_Grava); }

    bool press(ui::SpeedButton& button) {
        return attempt([&button] { button.click(); });
    }

    // Runs action: true when it went through, false when it was refused
    // (silent abort) or failed (the error in lastError).
    bool attempt(const std::function<void()>& action) {
        lastError.clear();
        try {
            action();
            return true;
        } catch (const EAbort&) {
            return false;
        } catch (const std::exception& error) {
            lastError = error.what();
            return false;
        }
    }

    // The China order (order 1 of the first company) in its detail form.
    void withChinaOrder(const std::function<void(TF_OrdemVendaExportacaoDetalhe&)>& body) {
        withChosenDetail(
            [&](TF_OrdemVendaExportacao& list) {
                list.DBLookupComboBox1.setKeyValue(Variant(1));
                list.B_Localiza.click();
                ASSERT_TRUE(list.MainTable.locate("ID_ORDEM_VENDA", Variant(kChinaOrder)));
            },
            body);
    }

    // Every row of the statement, columns joined by ":", rows ended by ";".
    std::string rows(const std::string& sql) {
        auto statement = database().session().prepare(sql);
        statement->execute();
        std::string text;
        while (statement->next()) {
            for (int i = 0; i < statement->columnCount(); ++i)
                text += (i ? ":" : "") + statement->value(i).toString();
            text += ";";
        }
        return text;
    }

    int64_t count(const std::string& sql) { return database().value(sql).toInt64(); }

    std::string lastError;
};

}  // namespace quelm::export_order::testing_support
