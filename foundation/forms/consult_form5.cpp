// TF_Consult_Form5: the consultation form: "&Localizar" (which posts a pending
// edit; descendants add the search), "&Detalhes", "&Imprime" and the hidden
// "&Gráfico" for descendants, and the title-click sort.
#include "foundation/forms/consult_form5.h"

#include "foundation/forms/title_sort.h"

namespace quelm::foundation {

TF_Consult_Form5::TF_Consult_Form5(Component* owner, std::string name)
    : TF_Single_Form5(owner, std::move(name)),
      ToolButton1(MakeToolSeparator(*this, ToolBar1, "ToolButton1")),
      B_Localiza(MakeToolButton(*this, ToolBar1, "B_Localiza", "&Localizar", "Localiza um registro")),
      b_detalhe(MakeToolButton(*this, ToolBar1, "b_detalhe", "&Detalhes", "Exibir detalhes do item selecionado")),
      b_imprime(MakeToolButton(*this, ToolBar1, "b_imprime", "&Imprime", "Imprimir os dados da consulta")),
      b_grafico(MakeToolButton(*this, ToolBar1, "b_grafico", "&Gráfico", "Exibir o gráfico da consulta")) {
    B_Sair.setHint("Fechar a janela");
    b_grafico.setVisible(false);
    B_Localiza.onClick = [this](Component* sender) { B_LocalizaClick(sender); };
}

void TF_Consult_Form5::B_LocalizaClick(Component*) { setActiveControl(nullptr); }

void TF_Consult_Form5::CliqueTitulo(Component* Sender, ui::DBGridColumn& Column) {
    if (auto* grid = dynamic_cast<ui::DBGrid*>(Sender)) SortGridByTitle(*grid, Column, WhereMarkerRule::WhenNoSortPart);
}

}  // namespace quelm::foundation
