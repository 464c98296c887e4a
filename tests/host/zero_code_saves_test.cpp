// quelm-host run on a fresh demo database: the codes whose 0 names no row,
// each typed in its own form. A made-up code is refused; 0 saves, is stored
// as no row at all (the column is null, so the row keeps to its references)
// and the form shows none when the row is opened again. A row of a file
// made before the references were declared may still hold such a 0: it
// opens showing none and saves, the 0 stored as none.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/host_database.h"
#include "support/host_program.h"
#include "support/older_file_rows.h"
#include "support/scoped_module_config.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;

// How a form is reached from the host's main window and left again.
struct FormPath {
    const char* open;    // to the row, in the form that edits it
    const char* save;    // saves the row and goes back to the main window
    const char* reopen;  // to the saved row again
    const char* leave;   // back to the main window, nothing changed
};

// Order 10 of company 2 (no invoices yet), in the order detail.
const FormPath kOrderDetail = {
    "click B_OrdemVendaExportacao\n"
    "text DBLookupComboBox1 \"( 02) FRIGORIFICO VALE VERDE S/A - FILIAL ROLIM\"\n"
    "row grdOVDBTableView1 2\n"
    "click B_Altera\n"
    "expect DBEdit1.Text \"CHINA - CONTRAFILE - ROLIM ABR/26\"\n",
    "click B_Grava\nclick B_Sair\n",
    nullptr,
    "click B_Sair\nclick B_Sair\n",
};

// Container 10 of order 7 (company 3), in the container editor.
const FormPath kContainerEditor = {
    "click B_OrdemVendaExportacao\n"
    "text DBLookupComboBox1 \"( 03) CARNES SERRA AZUL LTDA\"\n"
    "row grdOVDBTableView1 1\n"
    "click B_Altera\n"
    "click TabInvoices\n"
    "row DTVInvoice 1\n"
    "key DTVInvoice Right\n"
    "row DTVContainer 1\n"
    "click b_modifica\n"
    "expect DBEdit1.Text \"OAZU 582210-4\"\n",
    "click B_Grava\nclick B_Sair\nclick B_Sair\n",
    nullptr,
    "click B_Sair\nclick B_Sair\nclick B_Sair\n",
};

// A new purchase order of order 6 (company 3, which opens its purchase
// orders from the export order), in the purchase order detail.
const FormPath kPurchaseOrderDetail = {
    "sql UPDATE QUELM_VEN.PARAMETRO_EXPORTACAO SET INFORMAR_ORDEM_COMPRA = 0 WHERE CODIGO_EMPRESA = 3\n"
    "click B_OrdemVendaExportacao\n"
    "text DBLookupComboBox1 \"( 03) CARNES SERRA AZUL LTDA\"\n"
    "row grdOVDBTableView1 2\n"
    "click B_Altera\n"
    "expect DBEdit1.Text \"CHINA - COSTELA E PATINHO\"\n"
    "click tabOrdemCompra\n"
    "click b_IncluirOrdemCompra\n"
    "click tabCondicoesComerciais\n"
    "text edtPrevisaoEntrega 31/12/2099\n",
    "click B_Grava\nclick B_Sair\nclick B_Sair\n",
    "click B_OrdemVendaExportacao\n"
    "text DBLookupComboBox1 \"( 03) CARNES SERRA AZUL LTDA\"\n"
    "row grdOVDBTableView1 2\n"
    "click B_Altera\n"
    "click tabOrdemCompra\n"
    "row cxgOrdemCompraTB 1\n"
    "click b_AlteraOrdemCompra\n",
    "click B_Sair\nclick B_Sair\nclick B_Sair\n",
};

struct ZeroCode {
    const char* column;       // what is stored, for the trace
    const FormPath& form;
    const char* page;         // the page that shows the code ("" when on view)
    const char* edit;         // the code's edit
    const char* description;  // the control that shows what the code names
    const char* refusal;      // how the made-up code 9999 is refused
    const char* stored;       // the saved row's column
    // What the description reads when the row opens again with no code
    // (nullptr: the form proposes a code of its own then).
    const char* shownAgain;
};

const char* const kDestinationRefusal =
    "answer OK\nkey dbedtDestinoAbate Tab\nexpect message \"Destino não cadastrado ou inativo!\"\n";

const ZeroCode kCodes[] = {
    {"ORDEM_VENDA.CODIGO_CLIENTE", kOrderDetail, "", "DBEdit4", "dbeCliente.Text",
     "key DBEdit4 Tab\nanswer OK\nclick B_Grava\n"
     "expect message kind=Error \"Atenção! O Importador de código 9999 não está cadastrado no Sistema. Verifique! \"\n",
     "SELECT CODIGO_CLIENTE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 10", ""},
    {"ORDEM_VENDA.ID_IDIOMA", kOrderDetail, "", "edtIdioma", "dbeIdioma.Text",
     "answer OK\nkey edtIdioma Tab\nexpect message kind=Error \"Idioma não cadastrado no Sistema!\"\n",
     "SELECT ID_IDIOMA FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 10", ""},
    // The order's show proposes the first of its country's destinations again.
    {"ORDEM_VENDA.ID_DESTINO_ABATE", kOrderDetail, "", "dbedtDestinoAbate", "dbeDestinoAbate.Text",
     kDestinationRefusal, "SELECT ID_DESTINO_ABATE FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 10", nullptr},
    {"CONTAINER.SEQUENCIAL_TRANSPORTADORA", kContainerEditor, "", "DBEdit4", "DBText2.Caption",
     "key DBEdit4 Tab\nanswer OK\nclick B_Grava\n"
     "expect message kind=Error \"Atenção! O Transportadora de código 9999 não está cadastrado no Sistema. "
     "Verifique! \"\n",
     "SELECT SEQUENCIAL_TRANSPORTADORA FROM QUELM_VEN.CONTAINER WHERE ID_CONTAINER = 10", ""},
    {"ORDEM_COMPRA.CODIGO_FORNECEDOR", kPurchaseOrderDetail, "tabItensComprados", "edtFornecedor",
     "txtFornecedor.Caption",
     "answer OK\nkey edtFornecedor Tab\n"
     "expect message kind=Error \"ATENÇÃO! Fornecedor não localizado. Por favor verifique.\"\n",
     "SELECT CODIGO_FORNECEDOR FROM QUELM_MAT.ORDEM_COMPRA WHERE SEQUENCIAL_ORDEM_COMPRA = "
     "(SELECT MAX(SEQUENCIAL_ORDEM_COMPRA) FROM QUELM_MAT.ORDEM_COMPRA)", ""},
    {"ORDEM_COMPRA.CODIGO_INDICE", kPurchaseOrderDetail, "tabItensComprados", "edtMoeda", "txtMoeda.Caption",
     "answer OK\nkey edtMoeda Tab\nexpect message kind=Error \"ATENÇÃO! Moeda não localizada. Por favor verifique.\"\n",
     "SELECT CODIGO_INDICE FROM QUELM_MAT.ORDEM_COMPRA WHERE SEQUENCIAL_ORDEM_COMPRA = "
     "(SELECT MAX(SEQUENCIAL_ORDEM_COMPRA) FROM QUELM_MAT.ORDEM_COMPRA)", "() "},
    {"ORDEM_COMPRA.SEQUENCIAL_LOCAL_ENTREGA", kPurchaseOrderDetail, "tabEntrega", "edtLocalEntrega",
     "txtLocalEntrega.Caption",
     "answer OK\nkey edtLocalEntrega Tab\n"
     "expect message kind=Error \"ATENÇÃO! Local de Entrega não localizado. Por favor verifique.\"\n",
     "SELECT SEQUENCIAL_LOCAL_ENTREGA FROM QUELM_MAT.ORDEM_COMPRA WHERE SEQUENCIAL_ORDEM_COMPRA = "
     "(SELECT MAX(SEQUENCIAL_ORDEM_COMPRA) FROM QUELM_MAT.ORDEM_COMPRA)", ""},
    {"ORDEM_COMPRA.SEQUENCIAL_TRANSPORTADORA", kPurchaseOrderDetail, "tabEntrega", "edtTransportadora",
     "txtTransportadora.Caption",
     "answer OK\nkey edtTransportadora Tab\n"
     "expect message kind=Error \"ATENÇÃO! Transportadora não localizada. Por favor verifique.\"\n",
     "SELECT SEQUENCIAL_TRANSPORTADORA FROM QUELM_MAT.ORDEM_COMPRA WHERE SEQUENCIAL_ORDEM_COMPRA = "
     "(SELECT MAX(SEQUENCIAL_ORDEM_COMPRA) FROM QUELM_MAT.ORDEM_COMPRA)", ""},
};

std::string scriptFor(const ZeroCode& code) {
    const std::string edit = code.edit;
    const std::string page = *code.page ? std::string("click ") + code.page + "\n" : std::string();
    // China gets a second destination, so the order's destination can be typed.
    std::string script = "sql INSERT INTO QUELM_PEC.DESTINO_ABATE_PAIS (ID_DESTINO_ABATE, ID_PAIS) VALUES (4, 2)\n";
    script += code.form.open + page;
    script += "text " + edit + " 9999\n" + code.refusal;
    script += "text " + edit + " 0\nkey " + edit + " Tab\nexpect " + code.description + " \"\"\n";
    script += code.form.save;
    script += std::string("sql ") + code.stored + "\nsql row 1 \"\"\n";
    if (!code.shownAgain) return script;
    script += std::string(code.form.reopen ? code.form.reopen : code.form.open) + page;
    script += "expect " + edit + ".Text \"\"\nexpect " + code.description + " \"" + code.shownAgain + "\"\n";
    return script + code.form.leave;
}

TEST(ZeroCode, SavesAsNoneThroughItsFormAndAMadeUpCodeIsRefused) {
    for (const ZeroCode& code : kCodes) {
        SCOPED_TRACE(code.column);
        HostDatabase demo(HostData::Demo);
        ScratchFolder folder;
        ScopedModuleConfig config;
        const std::filesystem::path script = folder / "zero_code.script";
        std::ofstream(script) << scriptFor(code);
        const ProcessResult result =
            runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
        EXPECT_EQ(result.exitCode, 0) << result.err << scriptFor(code);
    }
}

// Rows of an older file that hold 0 in their codes of none: the order's
// importer, language and proforma, the container's carrier. Each opens
// showing its 0 and naming no row, takes a change of another field and
// saves, the 0s stored as none.
TEST(ZeroCode, AnOlderFilesZeroOpensAsNoneAndTheRowStillSaves) {
    const struct {
        const char* what;
        const char* older;   // the row as the older file holds it
        const FormPath& form;
        const char* change;  // typed in another field
        const char* shown;   // what the form shows for the codes
        const char* stored;  // the codes and the changed field afterwards
        const char* expected;
    } cases[] = {
        {"order", "UPDATE QUELM_VEN.ORDEM_VENDA SET CODIGO_CLIENTE = 0, ID_IDIOMA = 0, ID_PROFORMA = 0 "
                  "WHERE ID_ORDEM_VENDA = 10",
         kOrderDetail, "text DBEdit1 \"CHINA - CONTRAFILE - ROLIM MAI/26\"\n",
         "expect DBEdit4.Text 0\nexpect dbeCliente.Text \"\"\nexpect edtIdioma.Text 0\n"
         "expect dbeIdioma.Text \"\"\nexpect edtProforma.Text \"\"\n",
         "SELECT NVL(TO_CHAR(CODIGO_CLIENTE), '-') || NVL(TO_CHAR(ID_IDIOMA), '-') || NVL(TO_CHAR(ID_PROFORMA), '-') "
         "|| ' ' || DESCRICAO FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 10",
         "--- CHINA - CONTRAFILE - ROLIM MAI/26"},
        {"container", "UPDATE QUELM_VEN.CONTAINER SET SEQUENCIAL_TRANSPORTADORA = 0 WHERE ID_CONTAINER = 10",
         kContainerEditor, "text DBEdit1 \"OAZU 582211-0\"\n",
         "expect DBText2.Caption \"\"\n",
         "SELECT NVL(TO_CHAR(SEQUENCIAL_TRANSPORTADORA), '-') || ' ' || NUMERO_CONTAINER FROM QUELM_VEN.CONTAINER "
         "WHERE ID_CONTAINER = 10",
         "- OAZU 582211-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HostDatabase demo(HostData::Demo);
        ScratchFolder folder;
        ScopedModuleConfig config;
        writeAsAnOlderFile(*demo.plainSession(), c.older);
        const std::filesystem::path script = folder / "older_zero_code.script";
        std::ofstream(script) << c.form.open << c.shown << c.change << c.form.save << "sql " << c.stored
                              << "\nsql row 1 \"" << c.expected << "\"\n";
        const ProcessResult result =
            runHost({"run", "--db", demo.file().string(), "--script", script.string()}, folder.path());
        EXPECT_EQ(result.exitCode, 0) << result.err;
    }
}

}  // namespace
}  // namespace quelm::host
