#pragma once
// TF_OrdemVendaExportacaoDetalheContainer ("Detalhes Container"): the
// container editor, a record editor of one row of the order detail's
// Q_Container. The detail creates it once with itself and opens it with
// NovoRegistro for a new container or AlteraRegistro for the current one;
// "&Grava" posts the row into Q_Container, which runs the container rows'
// defaults and checks, and writes it with what follows it (set by the
// detail as this editor's OnCommit) in one transaction: a refused or failed
// save writes nothing and leaves the editor in edit with what was typed.
//
// This editor holds the container's header fields and its own product rows
// (Q_ContainerProduto, the rows of one container), which the detail fills
// from a storage remittance note.
#include <string>

#include "foundation/container_product_rows.h"
#include "foundation/forms/detail_grid5.h"
#include "platform/data_controls/linked_data_source.h"
#include "platform/db/query.h"
#include "platform/db/update_object.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/radio.h"

namespace quelm::export_shipment {

class TF_OrdemVendaExportacaoDetalheContainer : public foundation::TF_DetailGrid5,
                                                 public foundation::ContainerProductRows {
public:
    explicit TF_OrdemVendaExportacaoDetalheContainer(Component* owner = nullptr,
                                                      std::string name = "F_OrdemVendaExportacaoDetalheContainer");
    ~TF_OrdemVendaExportacaoDetalheContainer() override;

    ui::DBEdit& DBEdit1;               // NUMERO_CONTAINER
    ui::DBRadioGroup& rgTipoEstufagem; // DESC_TIPO_ESTUFAGEM: "Local", "Armazem", "Ambos"
    ui::DBEdit& DBEdit2;               // ID_ARMAZEM_EXPORTACAO
    ui::DBEdit& DBEdit3;               // SEQUENCIAL_NOTA_REMESSA
    ui::DBEdit& DBEdit4;               // SEQUENCIAL_TRANSPORTADORA
    ui::DBEdit& DBEdit5;               // PLACA_VEICULO
    ui::DBEdit& DBEdit6;               // LACRE
    ui::DBRadioGroup& rgCambio;        // CAMBIO: "Negociado" N, "Movimentação Índice" M
    ui::DBEdit& DBEdit7;               // DATA_TAXA_CAMBIO
    ui::DBEdit& DBEdit8;               // VALOR_TAXA_CAMBIO
    ui::DBEdit& DBEdit9;               // VALOR_FRETE
    ui::DBEdit& DBEdit10;              // EXPORTACAO_INDIRETA
    ui::DBEdit& DBEdit11;              // CODIGO_FORNECEDOR_IND
    // Panel1 (the header), the products' b_adiciona and b_exclui, the
    // lists' pages TabSheet2 to TabSheet4 and tabShiping: found by name.
    // The edited container (its dataset is the MainTable an entry operation gives).
    data_controls::LinkedDataSource& DS_Container;
    // The container's product rows (:id_container); a new row takes its id
    // from QUELM_VEN.SQ_CONTAINER_PRODUTO.
    db::Query& Q_ContainerProduto;
    db::UpdateObject& Upd_ContainerProdutoDetalhe;

    // The data controls are bound to MTable, then the base's operation.
    void NovoRegistro(db::Query& MTable) override;
    void AlteraRegistro(db::Query& MTable) override;

    db::Query& openContainerProducts(const Variant& containerId) override;
    // VALOR_TOTAL and VALOR_TOTAL_FOB of the row being inserted or edited:
    // the shipped weight (weight rows) or quantity, the ordered quantity when
    // none was shipped, times the price and the FOB price, rounded to 2.
    void CalculaTotalProduto() override;
};

// The global instance (created by the order detail, freed with it).
extern TF_OrdemVendaExportacaoDetalheContainer* F_OrdemVendaExportacaoDetalheContainer;

}  // namespace quelm::export_shipment
