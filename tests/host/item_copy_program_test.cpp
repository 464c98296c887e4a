// QUELM_VEN.PKG_ORDEM_VENDA.COPIAR_ITENS_ORDEM_VENDA: the items selected
// under key 1 of QUELM.CLAUSULA_IN copied into another order.
#include <gtest/gtest.h>

#include "platform/core/exceptions.h"
#include "support/host_database.h"
#include "support/parent_rows.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// Starts each test with two orders of company 1: order 1 holds items 11, 12 and 13, and order 2 is
// empty and serves as the destination.
class ItemCopy : public ::testing::Test {
protected:
    void SetUp() override {
        session_ = db_.plainSession();
        // The company and the products are written first, because the orders and items inserted
        // below refer to them by key.
        writeParents(*session_, {company(1), product(5), product(6), product(7)});
        for (int order : {1, 2})
            session_->execute("INSERT INTO QUELM_VEN.ORDEM_VENDA (ID_ORDEM_VENDA, CODIGO_EMPRESA) VALUES (:ID, 1)",
                              {{"ID", Variant(order)}});
        const struct { int id; int product; double quantity; double price; const char* name; } items[] = {
            {11, 5, 1000, 7.85, "CONTRAFILE"}, {12, 6, 500, 6.9, "ALCATRA"}, {13, 7, 20, 2.95, "MIUDOS"}};
        for (const auto& item : items)
            session_->execute(
                "INSERT INTO QUELM_VEN.ORDEM_VENDA_ITEM (ID_ORDEM_VENDA_ITEM, ID_ORDEM_VENDA, SEQUENCIAL_PRODUTO, "
                "QUANTIDADE, VALOR_UNITARIO, NOME) VALUES (:ID, 1, :P, :Q, :V, :N)",
                {{"ID", Variant(item.id)}, {"P", Variant(item.product)}, {"Q", Variant(item.quantity)},
                 {"V", Variant(item.price)}, {"N", Variant(item.name)}});
        // New keys start past the fixture's.
        while (scalar(*session_, "SELECT QUELM_VEN.SQ_ORDEM_VENDA_ITEM.NEXTVAL FROM DUAL").toInt64() < 100) {
        }
    }

    // Replaces the whole selection. Without the delete, items chosen by an earlier call in the
    // same test would be copied again.
    void select(std::initializer_list<int> items) {
        session_->execute("DELETE FROM QUELM.CLAUSULA_IN WHERE CHAVE = 1");
        for (int item : items)
            session_->execute("INSERT INTO QUELM.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, :N)", {{"N", Variant(item)}});
    }
    // Takes a Variant rather than an int so that a test can pass Null as the destination.
    void copyInto(const Variant& order) {
        session_->execute("begin quelm_ven.pkg_ordem_venda.copiar_itens_ordem_venda(:p_id_ordem_venda_destino); end;",
                          {{"p_id_ordem_venda_destino", order}});
    }
    // The items of an order: key, product, quantity, price, name.
    std::string itemsOf(int order) {
        // Each item becomes one line of text, with decimals shown with a comma, as in "101 5 1000
        // 7,85 CONTRAFILE". Lines are sorted by product, so two items of the same product have no
        // fixed order between them.
        auto statement = session_->prepare(
            "SELECT ID_ORDEM_VENDA_ITEM || ' ' || SEQUENCIAL_PRODUTO || ' ' || QUANTIDADE || ' ' || VALOR_UNITARIO "
            "|| ' ' || NOME FROM QUELM_VEN.ORDEM_VENDA_ITEM WHERE ID_ORDEM_VENDA = :O ORDER BY SEQUENCIAL_PRODUTO");
        statement->bind("O", Variant(order));
        statement->execute();
        std::string rows;
        while (statement->next()) rows += statement->value(0).toString() + "\n";
        return rows;
    }

    // Declared before session_ so that the session is destroyed first, while the database it
    // belongs to still exists.
    HostDatabase db_;
    std::unique_ptr<sql::Session> session_;
};

TEST_F(ItemCopy, TheSelectedItemsGoToTheDestinationWithNewKeysAndTheSourceStaysAsItWas) {
    const std::string source = itemsOf(1);
    select({11, 13});
    copyInto(Variant(2));
    // SetUp drew sequence values until one reached 100, so the copies of items 11 and 13 get the
    // next two keys, 101 and 102.
    EXPECT_EQ(itemsOf(2), "101 5 1000 7,85 CONTRAFILE\n102 7 20 2,95 MIUDOS\n");
    EXPECT_EQ(itemsOf(1), source);
    // Copying into the order the items come from doubles them.
    select({12});
    copyInto(Variant(1));
    // The third copy takes key 103. Order 1 now holds product 6 twice, as items 12 and 103, so the
    // new line is searched for rather than the whole list compared.
    EXPECT_NE(itemsOf(1).find("103 6 500 6,9 ALCATRA"), std::string::npos);
}

TEST_F(ItemCopy, ACopyThatCannotBeMadeRaisesAndCopiesNothing) {
    struct Case {
        const char* what;
        std::initializer_list<int> selected;
        Variant destination;
        const char* error;
    };
    const Case cases[] = {
        {"no destination", {11}, Variant::null(), "ORA-20001"},
        {"unknown destination", {11}, Variant(99), "ORA-20001"},
        // The first item would be copied before the unknown one is met.
        {"an unknown item", {11, 77}, Variant(2), "ORA-20002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        select(c.selected);
        try {
            copyInto(c.destination);
            // ADD_FAILURE records the failure and goes on, so the checks and cases after it still
            // run; FAIL would leave the test.
            ADD_FAILURE() << "no error";
        } catch (const quelm::EDatabaseError& error) {
            // Position 0 makes this a prefix test: the message must begin with the expected code,
            // whatever text follows.
            EXPECT_EQ(std::string(error.what()).rfind(c.error, 0), 0u) << error.what();
        }
        // The cases share one database, so this also shows that no earlier case left a copy
        // behind. For the third case it means that the copy of item 11 does not remain once item
        // 77 fails.
        EXPECT_EQ(itemsOf(2), "");
    }
}

}  // namespace
}  // namespace quelm::host
