// The bridge between a dataset and the data-aware controls, over a query on
// the embedded database: reading rows, inserting, writing typed text, the
// read-only mode and the script driver's dataset printer.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/exceptions.h"
#include "platform/core/format_settings.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/database.h"
#include "platform/db/provider_flags.h"
#include "platform/db/query.h"
#include "platform/sql/database.h"
#include "platform/ui/dataset_printer.h"
#include "platform/ui/ui.h"
#include "support/scratch_folder.h"

namespace quelm::data_controls {
namespace {

// Counts what the controls are told.
class NoticeCounter : public ui::DataObserver {
public:
    void dataChanged() override { ++dataChanges; }
    void stateChanged() override { ++stateChanges; }
    int dataChanges = 0, stateChanges = 0;
};

class LinkedDataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        database = sql::Database::open(folder.file("quelm.db"));
        host = database->openSession();
        host->execute("CREATE TABLE QUELM.PRODUTO (ID NUMBER(10) NOT NULL PRIMARY KEY, NOME VARCHAR2(30), "
                      "PESO NUMBER(12,3))");
        struct Row {
            int id;
            const char* nome;
            double peso;
        };
        for (const Row& row : {Row{1, "Picanha", 1.5}, Row{2, "Maminha", 2.25}, Row{3, "Fraldinha", 3}})
            host->execute("INSERT INTO QUELM.PRODUTO (ID, NOME, PESO) VALUES (:ID, :NOME, :PESO)",
                          {{"ID", row.id}, {"NOME", row.nome}, {"PESO", row.peso}});
        dataBase = std::make_unique<db::Database>(nullptr, "Database1");
        dataBase->setDatabaseName("Data_Base");
        dataBase->attach(*host);
        query = std::make_unique<db::Query>(nullptr, "Q_Produto");
        query->setDatabaseName("Data_Base");
        query->sql().setText("SELECT ID, NOME, PESO FROM QUELM.PRODUTO ORDER BY ID");
        query->afterScroll = [this](db::Dataset&) { ++scrolls; };
        source.setDataset(query.get());
        source.attach(notices);
        query->open();
        query->fieldByName("ID").providerFlags = db::ProviderFlags::key();
        scrolls = 0;
        notices = {};
    }
    void TearDown() override {
        source.detach(notices);
        source.setDataset(nullptr);
        query.reset();
        dataBase.reset();
        host.reset();
    }

    std::string committedName(int id) {
        auto session = database->openSession();
        auto statement = session->prepare("SELECT NOME FROM QUELM.PRODUTO WHERE ID = " + std::to_string(id));
        statement->execute();
        return statement->next() ? statement->value(0).toString() : "<none>";
    }

    ScopedFormatSettings settings;
    testing_support::ScratchFolder folder;
    std::shared_ptr<sql::Database> database;
    std::unique_ptr<sql::Session> host;
    std::unique_ptr<db::Database> dataBase;
    std::unique_ptr<db::Query> query;
    LinkedDataSource source{nullptr, "DS_Produto"};
    NoticeCounter notices;
    int scrolls = 0;
};

TEST_F(LinkedDataSourceTest, ReadingAnotherRowMovesNothingAndTellsTheControlsNothing) {
    EXPECT_EQ(source.recordCount(), 3);
    EXPECT_EQ(source.recNo(), 0);
    EXPECT_EQ(source.displayText(2, "NOME"), "Fraldinha");
    EXPECT_EQ(source.value(1, "PESO").toDouble(), 2.25);
    EXPECT_EQ(query->recNo(), 1);           // still on the first row
    EXPECT_EQ(scrolls, 0);                  // no scroll event ran
    EXPECT_EQ(notices.dataChanges, 0);      // the controls saw no move
    EXPECT_EQ(source.displayText(7, "NOME"), "");  // no such row
    EXPECT_TRUE(source.value(-1, "NOME").isNull());

    source.moveTo(2);
    EXPECT_EQ(query->fieldByName("ID").asInteger(), 3);
    EXPECT_GT(notices.dataChanges, 0);
    EXPECT_THROW(source.moveTo(3), Exception);

    // Bookmarks name rows while they exist.
    const ui::Bookmark second = source.bookmarkAt(1);
    ASSERT_FALSE(second.empty());
    EXPECT_TRUE(source.gotoBookmark(second));
    EXPECT_EQ(query->fieldByName("NOME").asString(), "Maminha");
    EXPECT_FALSE(source.gotoBookmark("99"));
}

TEST_F(LinkedDataSourceTest, ATableViewTellsOfItsRowsChangingButNotOfTheRowsItReads) {
    auto form = ui::makeForm<ui::Form>("F_Produto");
    auto& grid = ui::create<ui::GridControl>(*form, form.get(), "cxGrid1");
    auto& view = form->make<ui::TableView>("DTVProduto");
    view.setDataSource(&source);
    grid.addLevel(*form, "cxGrid1Level1", view);
    view.addFooterSummary("PESO", ui::SummaryKind::Sum, ",0.000");
    int changes = 0;
    view.onDataChanged = [&](Component* sender) {
        EXPECT_EQ(sender, &view);
        ++changes;
    };
    EXPECT_EQ(view.footerSummaryText(0), "6,750");  // every row read
    EXPECT_EQ(changes, 0);
    query->next();  // another current row
    EXPECT_GT(changes, 0);
    changes = 0;
    query->close();
    query->open();  // read again
    EXPECT_GT(changes, 0);
}

TEST_F(LinkedDataSourceTest, ARowBeingInsertedIsTheLastRowAndTheOthersStillRead) {
    source.append();
    EXPECT_TRUE(source.isEditing());
    EXPECT_TRUE(source.isInserting());
    EXPECT_EQ(source.recordCount(), 4);
    EXPECT_EQ(source.recNo(), 3);
    source.setFieldValue("ID", Variant(4));
    source.setFieldText("NOME", "Cupim");
    EXPECT_EQ(source.displayText(3, "NOME"), "Cupim");
    EXPECT_EQ(source.displayText(0, "NOME"), "Picanha");
    EXPECT_EQ(source.value(2, "PESO").toDouble(), 3);
    EXPECT_TRUE(source.bookmarkAt(3).empty());  // none until it is posted
    source.post();
    EXPECT_FALSE(source.isEditing());
    EXPECT_EQ(source.recordCount(), 4);
    EXPECT_EQ(committedName(4), "Cupim");
}

TEST_F(LinkedDataSourceTest, ADataEditWritesItsTypedTextWhenTheRowIsPosted) {
    auto form = ui::makeForm<ui::Form>("F_Produto");
    auto& nome = ui::create<ui::DBEdit>(*form, form.get(), "edtNome");
    nome.setDataSource(&source);
    nome.setDataField("NOME");
    form->show();
    nome.setFocus();
    nome.userType("Picanha Maturada");
    EXPECT_TRUE(query->isEditing());
    query->post();  // the edit's text reaches the field before the post
    EXPECT_EQ(committedName(1), "Picanha Maturada");
    EXPECT_TRUE(source.canModify());
    EXPECT_FALSE(source.fields()[1].readOnly);
}

// A control asks whether its field is there: in any case, as the list of
// fields names it; nothing is there without a dataset.
TEST_F(LinkedDataSourceTest, AFieldIsThereInAnyCaseAsTheFieldListNamesIt) {
    for (const char* name : {"NOME", "nome", "Peso", "NOM", "OUTRO", ""})
        EXPECT_EQ(source.hasField(name), name == std::string("NOME") || name == std::string("nome") ||
                                             name == std::string("Peso"))
            << name;
    source.setDataset(nullptr);
    EXPECT_FALSE(source.hasField("NOME"));
    source.setDataset(query.get());
}

TEST_F(LinkedDataSourceTest, ReadOnlyModeLetsTheControlsMoveButChangeNothing) {
    source.setReadOnly(true);
    EXPECT_FALSE(source.canModify());
    for (const ui::FieldInfo& field : source.fields()) EXPECT_TRUE(field.readOnly) << field.name;

    const std::vector<std::function<void()>> changes = {
        [&] { source.edit(); },
        [&] { source.append(); },
        [&] { source.setFieldText("NOME", "x"); },
        [&] { source.setFieldValue("PESO", Variant(9)); },
        [&] { source.deleteRecord(); },
    };
    for (const auto& change : changes) {
        try {
            change();
            ADD_FAILURE() << "a change went through";
        } catch (const Exception& e) {
            EXPECT_STREQ(e.what(), "Q_Produto: os dados são somente leitura");
        }
    }
    source.post();
    source.cancel();
    EXPECT_EQ(query->state(), db::DatasetState::Browse);
    EXPECT_EQ(query->recordCount(), 3);
    EXPECT_EQ(committedName(1), "Picanha");

    // A row's bookmark is its position; a grid selects and moves.
    auto form = ui::makeForm<ui::Form>("F_Produto");
    auto& grid = ui::create<ui::DBGrid>(*form, form.get(), "DBGrid1");
    grid.setDataSource(&source);
    grid.setMultiSelect(true);
    grid.selectRow(2, true);
    grid.selectRow(0, true);
    EXPECT_EQ(grid.selectedRows(), (std::vector<ui::Bookmark>{"3", "1"}));
    EXPECT_EQ(grid.cellText(1, grid.findColumn("NOME")), "Maminha");
    ASSERT_TRUE(source.gotoBookmark("3"));
    EXPECT_EQ(query->fieldByName("NOME").asString(), "Fraldinha");
    EXPECT_FALSE(source.gotoBookmark("4"));
    EXPECT_FALSE(source.gotoBookmark("x"));
}

TEST_F(LinkedDataSourceTest, TheScriptDriverPrintsAQueryOrItsDataSource) {
    const std::string expected =
        "ID | NOME | PESO\n1 | Picanha | 1,5\n2 | Maminha | 2,25\n3 | Fraldinha | 3\n(3 rows)\n";
    std::ostringstream fromQuery, fromSource;
    ASSERT_TRUE(ui::printDataset(*query, fromQuery));
    EXPECT_EQ(fromQuery.str(), expected);
    db::DataSource plain(nullptr, "DS_Plain");
    plain.setDataset(query.get());
    ASSERT_TRUE(ui::printDataset(plain, fromSource));
    EXPECT_EQ(fromSource.str(), expected);
    EXPECT_EQ(query->recNo(), 1);
}

}  // namespace
}  // namespace quelm::data_controls
