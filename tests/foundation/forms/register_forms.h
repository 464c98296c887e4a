#pragma once
// The sample pair of the form tests: a browse form over QUELM.TESTE_CADASTRO
// (F_TesteCadastro, a TF_EntryGrid5) and its record editor
// (F_TesteCadastroDetalhe, a TF_DetailGrid5), written as the module's own
// list and editor forms are: the editor's edits bound to the list's data
// source, new, change and delete through the editor's entry operations.
#include <string>

#include "foundation/forms/detail_grid5.h"
#include "foundation/forms/entry_grid5.h"
#include "platform/core/exceptions.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/memo.h"
#include "platform/ui/message_service.h"
#include "platform/ui/table_view.h"

namespace quelm::foundation::testing_support {

inline constexpr const char* kEnterName = "Informe o nome!";

class TF_SampleRegisterDetail : public TF_DetailGrid5 {
public:
    TF_SampleRegisterDetail(Component* owner, data_controls::LinkedDataSource& source)
        : TF_DetailGrid5(owner, "F_TesteCadastroDetalhe"),
          DBEdit_ID(boundEdit("DBEdit_ID", "ID", source)),
          DBEdit_NOME(boundEdit("DBEdit_NOME", "NOME", source)),
          DBEdit_DATA(boundEdit("DBEdit_DATA", "DATA", source)),
          DBEdit_VALOR(boundEdit("DBEdit_VALOR", "VALOR", source)),
          Memo_Obs(ui::create<ui::Memo>(*this, this, "Memo_Obs")),
          DBGrid_Itens(ui::create<ui::DBGrid>(*this, this, "DBGrid_Itens")),
          cxGrid_Itens(ui::create<ui::GridControl>(*this, this, "cxGrid_Itens")),
          tvItens(make<ui::TableView>("tvItens")),
          B_Historico(MakeToolButton(*this, ToolBar1, "B_Historico", "&Histórico", "")),
          B_Imprimir(MakeToolButton(*this, ToolBar1, "B_Imprimir", "&Imprimir", "")) {
        setCaption("Cadastro de Teste");
        cxGrid_Itens.addLevel(*this, "cxGrid_ItensLevel1", tvItens);
        B_Imprimir.setEnabled(false);  // a descendant's own state, given back after a read-only showing
        DBEdit_NOME.onExit = [this](Component*) { ++nameExits; };
        setActiveControl(&DBEdit_ID);
    }

    ui::DBEdit& DBEdit_ID;
    ui::DBEdit& DBEdit_NOME;
    ui::DBEdit& DBEdit_DATA;
    ui::DBEdit& DBEdit_VALOR;
    ui::Memo& Memo_Obs;
    ui::DBGrid& DBGrid_Itens;
    ui::GridControl& cxGrid_Itens;
    ui::TableView& tvItens;
    ui::SpeedButton& B_Historico;
    ui::SpeedButton& B_Imprimir;

    int nameExits = 0;  // runs of DBEdit_NOME's exit handler
    int shows = 0;      // runs of the show handler

    void FormShow(Component* Sender) override {
        ++shows;
        TF_DetailGrid5::FormShow(Sender);
    }

private:
    ui::DBEdit& boundEdit(const char* name, const char* field, data_controls::LinkedDataSource& source) {
        auto& box = ui::create<ui::DBEdit>(*this, this, name);
        box.setDataSource(&source);
        box.setDataField(field);
        return box;
    }
};

class TF_SampleRegister : public TF_EntryGrid5 {
public:
    explicit TF_SampleRegister(Component* owner)
        : TF_EntryGrid5(owner, "F_TesteCadastro"),
          DBGrid1(ui::create<ui::DBGrid>(*this, this, "DBGrid1")),
          F_TesteCadastroDetalhe(ui::createForm<TF_SampleRegisterDetail>(*this, DS_MainTable)) {
        setCaption("Cadastro de Teste");
        MainTable.sql().setText(
            "SELECT * FROM (\r\n"
            "SELECT C.ID, C.NOME, C.DATA, C.VALOR\r\n"
            "  FROM QUELM.TESTE_CADASTRO C\r\n"
            " WHERE C.ID < :LIMITE\r\n"
            ")\r\n"
            "/* Clausula WHERE */\r\n"
            "/* Clausula ORDER BY */\r\n"
            "ORDER BY ID");
        UPD_MainTable.modifySql().setText(
            "UPDATE QUELM.TESTE_CADASTRO SET ID = :ID, NOME = :NOME, DATA = :DATA, VALOR = :VALOR "
            "WHERE ID = :OLD_ID");
        UPD_MainTable.insertSql().setText(
            "INSERT INTO QUELM.TESTE_CADASTRO (ID, NOME, DATA, VALOR) VALUES (:ID, :NOME, :DATA, :VALOR)");
        UPD_MainTable.deleteSql().setText("DELETE FROM QUELM.TESTE_CADASTRO WHERE ID = :OLD_ID");
        MainTable.beforePost = [](db::Dataset& table) {
            if (table.fieldByName("NOME").isNull()) {
                ui::messageDlg(kEnterName, ui::MessageKind::Warning);
                Abort();
            }
        };
        DBGrid1.setDataSource(&DS_MainTable);
        DBGrid1.onTitleClick = [this](Component* sender, ui::DBGridColumn& column) { CliqueTitulo(sender, column); };
        Grid = &DBGrid1;
        B_Novo.onClick = [this](Component* sender) { B_NovoClick(sender); };
        DBGrid1.onDblClick = [this](Component* sender) { B_AlteraClick(sender); };
    }
    ~TF_SampleRegister() override { MainTable.beforePost = nullptr; }

    ui::DBGrid& DBGrid1;
    TF_SampleRegisterDetail& F_TesteCadastroDetalhe;

    void FormShow(Component* Sender) override {
        MainTable.paramByName("LIMITE").setAsInteger(1000);
        TF_EntryGrid5::FormShow(Sender);
    }
    virtual void B_NovoClick(Component*) { F_TesteCadastroDetalhe.NovoRegistro(MainTable); }
    void B_AlteraClick(Component*) override { F_TesteCadastroDetalhe.AlteraRegistro(MainTable); }
    void B_ExcluiClick(Component*) override { F_TesteCadastroDetalhe.ExcluiRegistro(MainTable, true); }
};

}  // namespace quelm::foundation::testing_support
