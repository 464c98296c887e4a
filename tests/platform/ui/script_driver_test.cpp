// The script driver: a sample script drives a small order form end to end,
// and every kind of failure names its line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "memory_dataset.h"
#include "platform/core/format.h"
#include "platform/core/format_settings.h"
#include "platform/ui/ui.h"

namespace quelm::ui {
namespace {

using testing::MemoryDataset;

// The self-closing notice: its timer presses OK 3 s after it is shown.
class NoticeForm : public Form {
public:
    explicit NoticeForm(Component* owner) : Form(owner, "F_Notice") {
        panel = &create<Panel>(*this, this, "Panel1");
        auto& ok = create<SpeedButton>(*this, this, "SpeedButton1");
        ok.onClick = [this](Component*) { setModalResult(ModalResult::Ok); };
        auto& timer = make<Timer>("Timer2");
        timer.setInterval(3000);
        // The timer is off until onShow enables it, so that the three seconds count from showing
        // the form and not from building it.
        timer.setEnabled(false);
        // The captures refer to the components themselves, not to the constructor's local names,
        // so they stay valid after it returns.
        timer.onTimer = [&timer, &ok](Component*) {
            // Switched off before the click, so the timer fires once per showing. The next onShow
            // turns it on again.
            timer.setEnabled(false);
            ok.click();
        };
        onShow = [&timer](Component*) { timer.setEnabled(true); };
    }
    Panel* panel;
};

// Edits the current row of a dataset it is given. Grava checks the input, posts, shows the notice
// and closes with Ok; Sair closes without posting and leaves the open insert for the caller to
// cancel. The dataset and the notice are held as plain pointers and must outlive the handlers that
// use them.
class OrderEditor : public Form {
public:
    OrderEditor(Component* owner, MemoryDataset* orders, NoticeForm* notice) : Form(owner, "F_OrderEditor") {
        setKeyPreview(true);
        auto& cliente = create<DBEdit>(*this, this, "edtCliente");
        cliente.setDataSource(orders);
        cliente.setDataField("CLIENTE");
        auto& qtd = create<DBEdit>(*this, this, "edtQtd");
        qtd.setDataSource(orders);
        qtd.setDataField("QTD");
        auto& urgente = create<DBCheckBox>(*this, this, "chkUrgente");
        urgente.setDataSource(orders);
        urgente.setDataField("URGENTE");
        // The box writes "S" or "N" into URGENTE, which is the form in which the rows are printed.
        urgente.setValueChecked("S");
        urgente.setValueUnchecked("N");
        auto& grava = create<SpeedButton>(*this, this, "B_Grava");
        auto& sair = create<SpeedButton>(*this, this, "B_Sair");
        auto& menu = make<PopupMenu>("PopupMenu1");
        setPopupMenu(&menu);
        // The menu items click the buttons, so a shortcut runs the same checks as the button
        // itself.
        menu.addItem(*this, "Grava1", "&Grava", "Ctrl+S").onClick = [&grava](Component*) { grava.click(); };
        menu.addItem(*this, "Sair1", "&Sair", "Esc").onClick = [&sair](Component*) { sair.click(); };

        cliente.onExit = [&cliente](Component*) {
            // Trimming makes a name of blanks count as empty. Abort then throws a silent
            // exception, so whatever made the control lose focus goes no further.
            if (Trim(cliente.text()).empty()) {
                messageBox("Informe o cliente!", ".:: Advertência ::.", MessageKind::Warning);
                Abort();
            }
        };
        grava.onClick = [this, orders, notice, &qtd](Component*) {
            // Leaving the active control comes first: it hands typed text to the dataset and runs
            // the client check. Otherwise the quantity read below could be the old one.
            setActiveControl(nullptr);
            // A null or unreadable quantity becomes 0, so a blank field is refused together with
            // zero and negative numbers, while 12 passes.
            if (orders->value(orders->recNo(), "QTD").toInt64Def(0) <= 0) {
                messageBox("A quantidade deve ser maior que zero!", ".:: Advertência ::.", MessageKind::Warning);
                // The focus has to move before Abort, which throws. The post below is then not
                // reached and the row stays in insert state with its values.
                qtd.setFocus();
                Abort();
            }
            // The row is saved before the notice opens, and the editor gets its result only once
            // the notice has closed.
            orders->post();
            notice->panel->setCaption("Pedido gravado!");
            notice->showModal();
            setModalResult(ModalResult::Ok);
        };
        sair.onClick = [this](Component*) { close(); };
        onKeyPress = [this](Component*, char32_t& key) {
            applyEnterRule(*this, key, EnterRule{[](const Control& c) { return is<Memo>(&c); }, false, false});
        };
    }
};

// Owns the dataset, the notice and the editor, and ties them together. Novo appends a blank row
// and runs the editor on it; Exclui asks first and then deletes the current row. Both end by
// recomputing the total.
class OrderList : public Form {
public:
    explicit OrderList(Component* owner) : Form(owner, "F_Orders") {
        orders = &make<MemoryDataset>("Q_Orders", std::vector<FieldInfo>{{"CLIENTE", "Cliente"},
                                                                         {"QTD", "Qtd", FieldKind::Integer},
                                                                         {"URGENTE", "Urgente"}});
        // The tests rely on this single row: the grid starts with a row count of 1 and the total
        // with 5.
        orders->addRow({Variant("Casa Norte"), Variant(5), Variant("N")});
        notice = &make<NoticeForm>();
        // Made last because it takes pointers to both the dataset and the notice.
        editor = &make<OrderEditor>(orders, notice);
        auto& grid = create<DBGrid>(*this, this, "DBGrid1");
        grid.setDataSource(orders);
        auto& total = create<Label>(*this, this, "lblTotal");
        auto& novo = create<SpeedButton>(*this, this, "B_Novo");
        auto& exclui = create<SpeedButton>(*this, this, "B_Exclui");
        auto& menu = make<PopupMenu>("PopupMenu1");
        setPopupMenu(&menu);
        menu.addItem(*this, "Novo1", "&Novo", "Ins").onClick = [&novo](Component*) { novo.click(); };
        menu.addItem(*this, "Exclui1", "&Exclui", "Ctrl+Del").onClick = [&exclui](Component*) { exclui.click(); };

        auto showTotal = [this, &total] {
            long sum = 0;
            // Null quantities count as 0. With rows of 5 and 12 the caption reads "Total: 17".
            for (int r = 0; r < orders->recordCount(); ++r) sum += long(orders->value(r, "QTD").toInt64Def(0));
            total.setCaption("Total: " + IntToStr(sum));
        };
        // The helper is captured by value because it is a local of the constructor. What it holds,
        // the form and the label, lives on.
        novo.onClick = [this, showTotal](Component*) {
            // The row must exist before the editor opens, since the bound controls work on the
            // current row.
            orders->append();
            editor->showModal();
            // After a successful Grava the dataset is browsing and nothing happens here. After
            // Sair it is still inserting, and cancelling removes the blank row.
            if (orders->isEditing()) orders->cancel();
            showTotal();
        };
        exclui.onClick = [this, showTotal](Component*) {
            // Any answer other than Yes keeps the row.
            if (messageDlg("Deseja excluir registro?", MessageKind::Confirmation, buttons::YesNo) != ModalResult::Yes)
                return;
            orders->deleteRecord();
            showTotal();
        };
        showTotal();
    }
    MemoryDataset* orders;
    NoticeForm* notice;
    OrderEditor* editor;
};

class ScriptDriverTest : public ::testing::Test {
protected:
    // The members below are already initialized when this body runs, so the list exists and can be
    // shown.
    ScriptDriverTest() { list->show(); }

    // Runs a script and returns the failure text ("" when it passed).
    std::string failureOf(const std::string& script) {
        try {
            // Driver, forms and output are shared by the calls within one test: the rows, the
            // queued state of the forms and the text in out carry over from one script to the
            // next.
            driver.runText(script, "t.script");
        } catch (const ScriptError& e) {
            return e.what();
        }
        return "";
    }

    // The order matters: the driver is built on the two streams, so they come before it, and the
    // list comes last so that it is destroyed while the driver still exists.
    ScopedFormatSettings settings;
    std::ostringstream out, log;
    ScriptDriver driver{out, log};
    FormPtr<OrderList> list = makeForm<OrderList>();
};

TEST_F(ScriptDriverTest, TheSampleScriptDrivesTheOrderFormsEndToEnd) {
    // The path starts from the source directory given by the build, so the test does not depend on
    // the working directory.
    driver.runFile(std::string(QUELM_SOURCE_DIR) + "/tests/platform/ui/scripts/order_entry.script");
    // The script prints twice: once with the new order added, and once after the original row is
    // gone.
    EXPECT_EQ(out.str(),
              "CLIENTE | QTD | URGENTE\n"
              "Casa Norte | 5 | N\n"
              "Frigorífico Sul | 12 | S\n"
              "(2 rows)\n"
              "CLIENTE | QTD | URGENTE\n"
              "Frigorífico Sul | 12 | S\n"
              "(1 row)\n");
    EXPECT_EQ(driver.services().messages.shown().size(), 4u);
    // The editor appears only once, so every box raised before saving was answered within a single
    // editing session.
    EXPECT_EQ(driver.services().modal.shownForms(), (std::vector<std::string>{"F_OrderEditor", "F_Notice"}));
    // The three seconds come from the notice's timer, which closes the notice by clicking its
    // button.
    EXPECT_EQ(driver.services().clock.nowMs(), 3000);
    EXPECT_TRUE(log.str().empty()) << log.str();
}

TEST_F(ScriptDriverTest, FailuresNameTheirLine) {
    struct Case {
        const char* script;
        const char* failure;
    };
    const Case cases[] = {
        {"form F_Orders\nclik B_Novo\n", "t.script line 2: unknown command 'clik'"},
        {"click B_Gravar\n", "t.script line 1: no component 'B_Gravar' on form F_Orders"},
        {"# a comment\n\nclick F_Nothing.B_Novo\n", "t.script line 3: no form 'F_Nothing'"},
        {"expect DBGrid1.RowCount 3\n", "t.script line 1: DBGrid1.RowCount is \"1\", expected \"3\""},
        {"expect DBGrid1.Nothing 3\n", "t.script line 1: 'DBGrid1' has no property 'Nothing'"},
        {"click B_Exclui\n",
         "t.script line 1: unexpected message box [Confirmation] \"Deseja excluir registro?\""},
        {"answer Yes Outra pergunta?\nclick B_Exclui\n",
         "t.script line 2: message box [Confirmation] \"Deseja excluir registro?\" where \"Outra pergunta?\" was "
         "expected"},
        {"click B_Novo\ntext edtCliente abc\n",
         "t.script line 2: the script ended while form F_OrderEditor is shown modally"},
        {"answer Yes\n", "t.script line 1: 1 message box answer(s) were not used"},
        {"key DBGrid1 Ctrl+Nada\n", "t.script line 1: 'Ctrl+Nada' is not a valid key"},
        {"row DBGrid1 9\n", "t.script line 1: DBGrid1 has no row 9"},
        {"text lblTotal abc\n", "t.script line 1: lblTotal does not take text"},
        {"expect message Nada\n", "t.script line 1: no message box was shown (expected \"Nada\")"},
        {"print lblTotal\n", "t.script line 1: no printer knows the dataset 'lblTotal'"},
    };
    for (const Case& c : cases) {
        // Each case gets its own driver, so answers left in a queue by a failed script cannot
        // reach the next case. The list is shared, and none of the cases deletes its row.
        ScriptDriver fresh{out, log};
        std::string failure;
        try {
            fresh.runText(c.script, "t.script");
        } catch (const ScriptError& e) {
            failure = e.what();
        }
        EXPECT_EQ(failure, c.failure) << c.script;
        // Close whatever a failing script left open.
        while (Form* top = screen().topModalForm()) top->setModalResult(ModalResult::Cancel), top->hide();
    }
}

TEST_F(ScriptDriverTest, ErrorsReachingTheHandlerMustBeExpectedButASilentAbortIsNot) {
    auto& fails = create<Button>(*list, list.get(), "B_Falha");
    fails.onClick = [](Component*) { throw EDatabaseError("ORA-00001: unique constraint violated", 1); };
    auto& aborts = create<Button>(*list, list.get(), "B_Aborta");
    aborts.onClick = [](Component*) { Abort(); };
    EXPECT_EQ(failureOf("click B_Aborta\nclick B_Falha\nclick B_Aborta\n"),
              "t.script line 2: unexpected error: ORA-00001: unique constraint violated");
    // The error is held until the following line can claim it, which is why the check comes after
    // the click. When unclaimed, it is reported against the line that raised it, as above.
    EXPECT_EQ(failureOf("click B_Falha\nexpect error ORA-00001: unique constraint violated\nclick B_Aborta\n"), "");
    // A refused user action is a failure of the script, not an error of the program.
    fails.setEnabled(false);
    EXPECT_EQ(failureOf("click B_Falha\n"), "t.script line 1: B_Falha is disabled");
}

TEST_F(ScriptDriverTest, SearchAnswersAndDatasetPrintersPlugIn) {
    auto& find = create<Button>(*list, list.get(), "B_Localiza");
    std::string found;
    find.onClick = [&](Component*) {
        auto answer = searchService().answer({"F_PesquisaGlobal5", "select * from cliente", "CODIGO"});
        // A missing answer and a cancelled one give the same text here, while a real value is kept
        // as typed, leading zeros included.
        found = answer && !answer->cancelled ? answer->value : "<cancelled>";
    };
    ScopedDatasetPrinter printer([](Component& c, std::ostream& o) {
        // Returning false passes the dataset on as unknown to this printer; true means that the
        // output has been written.
        if (c.name() != "Q_Orders") return false;
        o << "custom printer\n";
        return true;
    });
    EXPECT_EQ(failureOf("search 0042\nclick B_Localiza\nprint Q_Orders\n"), "");
    EXPECT_EQ(found, "0042");
    EXPECT_EQ(failureOf("search cancel\nclick B_Localiza\n"), "");
    EXPECT_EQ(found, "<cancelled>");
    // Quotes turn the keyword into plain text: this searches for the word cancel, while the bare
    // word above cancels the search.
    EXPECT_EQ(failureOf("search \"cancel\"\nclick B_Localiza\n"), "");
    EXPECT_EQ(found, "cancel");
    // Only the first of the three scripts prints, so the line appears once.
    EXPECT_EQ(out.str(), "custom printer\n");
}

TEST_F(ScriptDriverTest, AMessageCheckStatesTheBoxKindCaptionAndButtons) {
    // The confirmation of the delete (dialog style: no caption), answered No.
    const std::string confirm = "answer No\nclick B_Exclui\n";
    struct Case {
        const char* check;
        const char* failure;
    };
    const Case cases[] = {
        {"expect message Deseja excluir registro?", ""},
        {"expect message kind=Confirmation caption=\"\" buttons=Yes,No Deseja excluir registro?", ""},
        {"expect message kind=confirmation buttons=yes,no", ""},
        {"expect message buttons=Yes,No \"Deseja excluir registro?\"", ""},
        {"expect message kind=Warning Deseja excluir registro?",
         "t.script line 3: the message box \"Deseja excluir registro?\" is of kind Confirmation, expected Warning"},
        {"expect message caption=Aviso Deseja excluir registro?",
         "t.script line 3: the message box \"Deseja excluir registro?\" has the caption \"\", expected \"Aviso\""},
        {"expect message buttons=No,Yes Deseja excluir registro?",
         "t.script line 3: the message box \"Deseja excluir registro?\" offers Yes,No, expected No,Yes"},
        {"expect message buttons=Yes,Talvez Deseja excluir registro?", "t.script line 3: 'Talvez' is not a message box button"},
        {"expect message kind=Confirmation Outra pergunta?",
         "t.script line 3: the message box showed \"Deseja excluir registro?\", expected \"Outra pergunta?\""},
        // A quoted text is the text, even one that reads like an option.
        {"expect message \"kind=Confirmation\"",
         "t.script line 3: the message box showed \"Deseja excluir registro?\", expected \"kind=Confirmation\""},
    };
    // Answering No keeps the row, so each case starts from the same list.
    for (const Case& c : cases) EXPECT_EQ(failureOf(confirm + c.check + "\n"), c.failure) << c.check;

    // The editor's warning box has a caption of its own.
    EXPECT_EQ(failureOf("click B_Novo\nanswer OK\nkey edtCliente Enter\n"
                        "expect message kind=Warning caption=\".:: Advertência ::.\" buttons=OK Informe o cliente!\n"
                        "click B_Sair\n"),
              "");
}

TEST_F(ScriptDriverTest, ADatasetsStateAndPendingChangesCanBeExpected) {
    // While the editor is in front, the dataset is named with its form because it belongs to the
    // list. The last check shows that leaving the editor made the list cancel the insert.
    EXPECT_EQ(failureOf("expect state Q_Orders Browse\nexpect pending Q_Orders no\n"
                        "click B_Novo\nexpect state F_Orders.Q_Orders Insert\nclick B_Sair\n"
                        "expect state Q_Orders browse\n"),
              "");
    EXPECT_EQ(failureOf("expect state Q_Orders Edit\n"), "t.script line 1: Q_Orders is in state Browse, expected Edit");
    EXPECT_EQ(failureOf("expect pending Q_Orders yes\n"),
              "t.script line 1: Q_Orders holds no pending changes, expected yes");
    EXPECT_EQ(failureOf("expect state lblTotal Browse\n"), "t.script line 1: 'lblTotal' is not a dataset");
    EXPECT_EQ(failureOf("expect state Q_Orders\n"), "t.script line 1: missing the expected state");

    // The dataset layer plugs in what it knows: here, changes held in cache.
    ScopedDatasetStatusReader reader([](Component& c) -> std::optional<DatasetStatus> {
        // An empty result means that the reader does not know the component.
        if (c.name() != "Q_Orders") return std::nullopt;
        // The dataset itself is browsing with nothing pending, so the Edit state and the pending
        // changes expected below can only come from this reader.
        return DatasetStatus{"Edit", true};
    });
    EXPECT_EQ(failureOf("expect state Q_Orders Edit\nexpect pending Q_Orders yes\n"), "");
    EXPECT_EQ(failureOf("expect pending Q_Orders no\n"),
              "t.script line 1: Q_Orders holds pending changes, expected no");
}

TEST_F(ScriptDriverTest, AProgramAddsItsOwnCommands) {
    std::vector<std::string> seen;
    driver.addCommand("Note", [&](ScriptLine& args, std::ostream& o) {
        // Takes the next word of the line and fails with "missing word" if there is none. What is
        // left comes from rest without its quotes, so the first call records "first:a b" and the
        // second, having nothing left, "second:".
        const std::string word = args.required("word");
        // An exception thrown by a command becomes a script failure that carries its line number.
        if (word == "refuse") throw Exception("the note was refused");
        seen.push_back(word + ":" + args.rest());
        o << "noted " << word << "\n";
    });
    EXPECT_EQ(failureOf("note first \"a b\"\nNOTE second\n"), "");
    EXPECT_EQ(seen, (std::vector<std::string>{"first:a b", "second:"}));
    // Checked before the next scripts, which add to the same stream.
    EXPECT_EQ(out.str(), "noted first\nnoted second\n");
    EXPECT_EQ(failureOf("note first\nnote refuse\n"), "t.script line 2: the note was refused");
    EXPECT_EQ(failureOf("note\n"), "t.script line 1: missing word");
    // Command names ignore case, so this one is already taken by "Note" and the next one by the
    // built-in click.
    EXPECT_THROW(driver.addCommand("note", {}), Exception);
    EXPECT_THROW(driver.addCommand("Click", {}), Exception);
}

}  // namespace
}  // namespace quelm::ui
