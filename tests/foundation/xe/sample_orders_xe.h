/*
 * Supplies a test table that can be refilled at will and a pair of forms over it, so that a list
 * and its record editor can be driven together. A test resets the rows first, then makes the list
 * form, whose constructor also makes the editor and lends it the list's own data source. Showing
 * the list reopens its query, and the column flags are laid on the dataset after the open, before
 * the base's handler runs. The list's buttons pass its dataset to the editor, so both forms work
 * on one current record.
 */
#pragma once
// The sample pair of the newer-form tests, written as the purchase-order
// forms are: a browse form over QUELM.TESTE_ORDEM_XE (F_TesteOrdemXE, a
// TCF_EntryGridXE, with a table-view grid) whose query also shows a joined
// column and a computed one, kept out of the generated statements with
// SetFlagField; the key (ANO, NUMERO) set with SetFlagKey; and its record
// editor (F_TesteOrdemXEDetalhe, a TCF_DetailGridXE) whose edits are bound
// to the list's data source and which binds the base's form handlers itself.
#include <string>

#include "support/newer_database.h"
#include "foundation/xe/detail_grid_xe.h"
#include "foundation/xe/entry_grid_xe.h"
#include "platform/core/exceptions.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/memo.h"
#include "platform/ui/message_service.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation::testing_support {

using quelm::testing_support::NewerDatabase;

inline constexpr const char* kEnterDescription = "Informe a descrição!";

// The outer join keeps an order whose company is missing, with RAZAO_SOCIAL null. VALOR_DOBRO
// follows VALOR: 10.5 gives 21, and a null value gives null. With the rows below, the order is
// 2024/1, 2024/2, 2025/1.
inline constexpr const char* kSampleOrderXeSql =
    "SELECT O.ANO, O.NUMERO, O.DESCRICAO, O.VALOR, O.CODIGO_EMPRESA, E.RAZAO_SOCIAL,\r\n"
    "       O.VALOR * 2 VALOR_DOBRO\r\n"
    "  FROM QUELM.TESTE_ORDEM_XE O, QUELM_FIS.EMPRESA E\r\n"
    " WHERE E.CODIGO_EMPRESA (+) = O.CODIGO_EMPRESA\r\n"
    " ORDER BY O.ANO, O.NUMERO";

// Creates the test table once and fills it afresh: two orders of 2024, one of 2025.
inline void ResetSampleOrderXe() {
    sql::Session& s = NewerDatabase::instance().session();
    // Work left open by an earlier test is dropped before anything else: Oracle commits on CREATE
    // TABLE, which would make those leftovers permanent.
    if (s.inTransaction()) s.rollback();
    // A static of an inline function is one object for the whole program, so test files that
    // include this header share the flag and do not create the table twice.
    static bool created = false;
    if (!created) {
        s.execute(
            "CREATE TABLE QUELM.TESTE_ORDEM_XE ("
            "  ANO            NUMBER(4) NOT NULL,"
            "  NUMERO         NUMBER(6) NOT NULL,"
            "  DESCRICAO      VARCHAR2(60),"
            "  VALOR          NUMBER(12,2),"
            "  CODIGO_EMPRESA NUMBER(3),"
            "  CONSTRAINT PK_TESTE_ORDEM_XE PRIMARY KEY (ANO, NUMERO))");
        // Set after the statement, so that a CREATE TABLE that throws is tried again at the next
        // reset.
        created = true;
    }
    s.execute("DELETE FROM QUELM.TESTE_ORDEM_XE");
    // Takes out just the two companies inserted below, so that a repeated reset does not duplicate
    // them and other companies stay.
    s.execute("DELETE FROM QUELM_FIS.EMPRESA WHERE CODIGO_EMPRESA IN (1, 2)");
    s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (1, 'Frigorífico Um')");
    s.execute("INSERT INTO QUELM_FIS.EMPRESA (CODIGO_EMPRESA, RAZAO_SOCIAL) VALUES (2, 'Filial Dois')");
    s.execute("INSERT INTO QUELM.TESTE_ORDEM_XE VALUES (2024, 1, 'SAL GROSSO', 10.5, 1)");
    s.execute("INSERT INTO QUELM.TESTE_ORDEM_XE VALUES (2024, 2, 'EMBALAGEM', 20, 2)");
    // NUMERO 1 occurs in both years, so neither key column identifies an order alone. The null
    // VALOR gives tests a row with an empty amount.
    s.execute("INSERT INTO QUELM.TESTE_ORDEM_XE VALUES (2025, 1, 'ETIQUETAS', NULL, 1)");
    // The three flags go back to false at each reset, so a test that needs one of them true must
    // set it after this call.
    NewerDatabase::instance().setRights(false, false, false);
}

// The key and the columns that are not the table's, as every newer list sets them.
inline void SetSampleOrderXeFlags(TCF_Global_FormXE& form, db::Dataset& table) {
    form.SetFlagKey(table, {"ANO", "NUMERO"});
    // TESTE_ORDEM_XE has neither column, so a generated INSERT or UPDATE that named one would
    // fail.
    form.SetFlagField(table, {"RAZAO_SOCIAL", "VALOR_DOBRO"}, db::ProviderFlags());
}

// Edits the list's current record through the data source it is given, which belongs to the list
// and must outlive the edits. The five DBEdits are bound to it; the memo and the item grid get no
// source in this constructor.
class TF_SampleOrderXEDetail : public TCF_DetailGridXE {
public:
    TF_SampleOrderXEDetail(Component* owner, data_controls::LinkedDataSource& source)
        : TCF_DetailGridXE(owner, "F_TesteOrdemXEDetalhe"),
          edtAno(boundEdit("edtAno", "ANO", source)),
          edtNumero(boundEdit("edtNumero", "NUMERO", source)),
          edtDescricao(boundEdit("edtDescricao", "DESCRICAO", source)),
          edtValor(boundEdit("edtValor", "VALOR", source)),
          edtEmpresa(boundEdit("edtEmpresa", "CODIGO_EMPRESA", source)),
          memObservacao(ui::create<ui::Memo>(*this, this, "memObservacao")),
          grdItens(ui::create<ui::GridControl>(*this, this, "grdItens")),
          tvItens(make<ui::TableView>("tvItens")) {
        setCaption("Ordem de Teste");
        grdItens.addLevel(*this, "grdItensLevel1", tvItens);
        setActiveControl(&edtAno);
        // The base binds no form event: the descendant binds the base's handlers.
        onCreate = [this](Component* sender) { FormCreate(sender); };
        onShow = [this](Component* sender) { FormShow(sender); };
        onActivate = [this](Component* sender) { FormActivate(sender); };
        onClose = [this](Component* sender, ui::CloseAction& action) { FormClose(sender, action); };
        Novo1.onClick = [this](Component* sender) { Novo1Click(sender); };
        Grava1.onClick = [this](Component* sender) { Grava1Click(sender); };
        Sair1.onClick = [this](Component* sender) { Sair1Click(sender); };
    }

    ui::DBEdit& edtAno;
    ui::DBEdit& edtNumero;
    ui::DBEdit& edtDescricao;
    ui::DBEdit& edtValor;
    ui::DBEdit& edtEmpresa;
    ui::Memo& memObservacao;
    ui::GridControl& grdItens;
    ui::TableView& tvItens;

private:
    // Called from the member initialisers, when the base is complete but this class's later
    // members are not, so it must not touch those.
    ui::DBEdit& boundEdit(const char* name, const char* field, data_controls::LinkedDataSource& source) {
        auto& box = ui::create<ui::DBEdit>(*this, this, name);
        box.setDataSource(&source);
        box.setDataField(field);
        return box;
    }
};

class TF_SampleOrderXE : public TCF_EntryGridXE {
public:
    // The editor can take dsMainTable in the initialiser list because that source belongs to the
    // base, which is already built.
    explicit TF_SampleOrderXE(Component* owner)
        : TCF_EntryGridXE(owner, "F_TesteOrdemXE"),
          grdOrdens(ui::create<ui::GridControl>(*this, this, "grdOrdens")),
          tvOrdens(make<ui::TableView>("tvOrdens")),
          F_TesteOrdemXEDetalhe(ui::createForm<TF_SampleOrderXEDetail>(*this, dsMainTable)) {
        setCaption("Ordens de Teste");
        grdOrdens.addLevel(*this, "grdOrdensLevel1", tvOrdens);
        tvOrdens.setDataSource(&dsMainTable);
        // CODIGO_EMPRESA and VALOR_DOBRO are fetched but get no column. Column names are the
        // view's name plus the field, as in tvOrdensANO.
        for (const char* field : {"ANO", "NUMERO", "DESCRICAO", "VALOR", "RAZAO_SOCIAL"})
            tvOrdens.addColumn(*this, std::string("tvOrdens") + field, field);
        PrintGrid.view = &tvOrdens;
        MainTable.sql().setText(kSampleOrderXeSql);
        // The query reads two tables, so the one that generated statements write to has to be
        // named.
        MainTable.updateTableName = "QUELM.TESTE_ORDEM_XE";
        // The warning comes first because Abort() leaves the handler and stops the post.
        MainTable.beforePost = [](db::Dataset& table) {
            if (table.fieldByName("DESCRICAO").isNull()) {
                ui::messageDlg(kEnterDescription, ui::MessageKind::Warning);
                Abort();
            }
        };
        btnNovo.onClick = [this](Component*) { F_TesteOrdemXEDetalhe.NovoRegistro(MainTable); };
        btnAltera.onClick = [this](Component*) { F_TesteOrdemXEDetalhe.AlteraRegistro(MainTable); };
        btnExclui.onClick = [this](Component*) { F_TesteOrdemXEDetalhe.ExcluiRegistro(MainTable, true); };
        btnImprime.onClick = [this](Component*) { PrintGrid.Preview(); };
        // The menu entries click the buttons instead of calling the editor, so the action is
        // written once and a handler replaced on a button also serves the menu.
        Novo1.onClick = [this](Component*) { btnNovo.click(); };
        Altera1.onClick = [this](Component*) { btnAltera.click(); };
        Exclui1.onClick = [this](Component*) { btnExclui.click(); };
    }
    // Runs before the base is destroyed, so a post during the base's teardown cannot bring up the
    // description warning.
    ~TF_SampleOrderXE() override { MainTable.beforePost = nullptr; }

    ui::GridControl& grdOrdens;
    ui::TableView& tvOrdens;
    TF_SampleOrderXEDetail& F_TesteOrdemXEDetalhe;

    void FormShow(Component* Sender) override {
        // Closing first makes open() run the query again, so that a list shown a second time reads
        // the present rows. The base's handler comes last and finds the dataset open.
        MainTable.close();
        MainTable.open();
        TCF_EntryGridXE::FormShow(Sender);
    }
    void MainTableAfterOpen(db::Dataset& DataSet) override {
        // The flags go on before the base's handler, so that it already sees the key and the
        // excluded columns.
        SetSampleOrderXeFlags(*this, DataSet);
        TCF_EntryGridXE::MainTableAfterOpen(DataSet);
    }
};

}  // namespace quelm::foundation::testing_support
