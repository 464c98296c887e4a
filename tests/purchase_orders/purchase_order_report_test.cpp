// The purchase order document of the sending form, rendered to PDF and read
// back as text: its blocks, totals and masks, the closing block, captions by
// currency, country, chart of accounts and language, the column rules, and
// the marking of the rendered orders as sent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "foundation/data_module_library.h"
#include "foundation/print/report_preview_form.h"
#include "foundation/xe/preview_xe.h"
#include "platform/report/report_items.h"
#include "purchase_order_fixture.h"
#include "purchase_orders/purchase_order_send_form.h"
#include "support/pdf_tools.h"
#include "support/scratch_folder.h"

namespace quelm::purchase_orders::testing_support {
namespace {

using quelm::testing_support::pdfPageCount;
using quelm::testing_support::pdfPageText;
using quelm::testing_support::ScratchFolder;

// Saved, cleared and restored together. The position in this array ties a column to its entry in
// savedConfig_, so a column a test changes through setConfig belongs here, or its value outlives
// the test.
constexpr const char* kConfigColumns[] = {"PLANO_CONTAS_UNIFICADO", "UTILIZA_GRUPO_CONTAS", "CODIGO_PAIS_EMPRESA",
                                          "MASCARA_CNPJ"};

// Orders of 2025 (the newer connection's selection key 1 holds 201, 202 and 203):
//   201  REAL, freight CIF, two items in UN (one without IPI percentage),
//        requisitions on its first item, instalments, observation, two
//        approvals in the workflow history;
//   202  DOLAR, freight FOB, items in UN and RL;
//   203  REAL, freight "A Retirar", one item.
class PurchaseOrderReportTest : public PurchaseOrderTest {
protected:
    // The order matters: the base fixture comes first, then the connection the SQL below runs on.
    // The configuration is saved before any test can change it, and the report rows go in last.
    void SetUp() override {
        PurchaseOrderTest::SetUp();
        database().prepare();  // the sending form works on the tests' connection holder
        saveConfig();
        loadReportRows();
    }

    // The form goes first, while the connection and data it was opened on still exist. The base
    // tear-down comes last because restoreConfig still runs SQL. The language is shared by the
    // whole program, so it goes back to Portuguese for whichever test runs next.
    void TearDown() override {
        form_.reset();
        restoreConfig();
        setLanguage(foundation::Language::Portuguese);
        PurchaseOrderTest::TearDown();
    }

    static void execute(const std::string& sql) { database().session().execute(sql); }

    // Brings the configuration to a known state in which the listed columns are NULL, so a test
    // starts from the default behaviour whatever the database held. Neither the reads nor the
    // updates have a WHERE clause, which suits a table of a single row.
    void saveConfig() {
        // With an empty table the later UPDATEs would touch nothing and setConfig would have no
        // effect, so a row is added and remembered for removal.
        configAdded_ = scalar("SELECT COUNT(*) FROM QUELM.CONFIG_QUELM") == "0";
        if (configAdded_) execute("INSERT INTO QUELM.CONFIG_QUELM (MOEDA_NACIONAL) VALUES (1)");
        for (const char* column : kConfigColumns) {
            // Each value is read before the next statement clears it. The push order is the array
            // order, which restoreConfig relies on.
            savedConfig_.push_back(scalar(std::string("SELECT ") + column + " FROM QUELM.CONFIG_QUELM"));
            execute(std::string("UPDATE QUELM.CONFIG_QUELM SET ") + column + " = NULL");
        }
    }

    // Undoes saveConfig in one of two ways: a row that was added is deleted, otherwise the saved
    // values are written back column by column.
    void restoreConfig() {
        if (configAdded_) {
            execute("DELETE FROM QUELM.CONFIG_QUELM");
            return;
        }
        // The loop runs over what was saved, not over the column list, so a column that was never
        // read is not overwritten. The value is bound as a parameter, so quotes in it need no
        // escaping, and an empty string goes back as NULL.
        for (size_t i = 0; i < savedConfig_.size(); ++i)
            database().session().execute(std::string("UPDATE QUELM.CONFIG_QUELM SET ") + kConfigColumns[i] + " = :V",
                                         {{"V", savedConfig_[i].empty() ? Variant::null() : Variant(savedConfig_[i])}});
    }

    // The text goes unchanged after SET, so it may hold several assignments separated by commas,
    // and string values must bring their own quotes.
    static void setConfig(const std::string& assignment) { execute("UPDATE QUELM.CONFIG_QUELM SET " + assignment); }

    // Does nothing while the library data module does not exist. A form made earlier keeps its
    // captions, so reset form_ after a change of language.
    static void setLanguage(foundation::Language language) {
        if (foundation::DataModule_Library) foundation::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(language);
    }

    // Inserts an approved, unsent order of 2025 whose sequence number is 90000 plus its number, so
    // 201 becomes 90201, the key its workflow history rows use. The fixed dates carry the lead
    // time checks: issued on 01/03, approved on 03/03 at 10:30, forecast for 21/03.
    static void order(int numero, int indice, const char* frete, const std::string& extra = "") {
        execute("INSERT INTO QUELM_MAT.ORDEM_COMPRA (SEQUENCIAL_ORDEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "NUMERO_ORDEM, DATA_EMISSAO, CODIGO_EMPRESA, CODIGO_FORNECEDOR, CODIGO_INDICE, "
                "ID_CATEGORIA_COMPRA_DIRETA, SEQUENCIAL_LOCAL_ENTREGA, SEQUENCIAL_TRANSPORTADORA, TIPO_FRETE, "
                "DIRETA, WORKFLOW, ENVIADA, ORIGEM, APROVADO, DATA_APROVADO, PREVISAO_ENTREGA, USUARIO_CRIACAO, "
                "ID_CONDICAO_PAGAMENTO_COMPRA, TIPO_DESCONTO) VALUES (" +
                std::to_string(90000 + numero) + ", 2025, " + std::to_string(numero) + ", '2025/" +
                std::to_string(numero) + "', TO_DATE('01/03/2025', 'DD/MM/YYYY'), 1, 401, " + std::to_string(indice) +
                ", 2, 1, 11, '" + frete + "', 1, 0, 0, 'C', 'S', TO_DATE('03/03/2025 10:30', 'DD/MM/YYYY HH24:MI'), "
                "TO_DATE('21/03/2025', 'DD/MM/YYYY'), 'COMPRAS1', 10, 'P')");
        // Applied after the insert, so the extra assignments can set further columns or replace
        // the fixed values above.
        if (!extra.empty())
            execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET " + extra + " WHERE ANO_ORDEM_COMPRA = 2025 AND "
                    "NUMERO_ORDEM_COMPRA = " + std::to_string(numero));
    }

    // The percentage and the ST value come as SQL text, so that "NULL" can be passed as well as a
    // number. The stored total is quantity times unit value without taxes: 100 at 2.5 gives 250,
    // although the document prints 266,50 for that item.
    static void item(int id, int numero, int material, const char* unit, double quantity, double unitValue,
                     const char* ipi, const char* st) {
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA (ID_ITEM_COMPRA, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                "CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, MARCA, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL, "
                "PERCENTUAL_IPI, VALOR_ICMS_ST, APROVADO) VALUES (" +
                std::to_string(id) + ", 2025, " + std::to_string(numero) + ", " + std::to_string(material) + ", '" +
                unit + "', 'KLABIN', " + std::to_string(quantity) + ", " + std::to_string(unitValue) + ", " +
                std::to_string(quantity * unitValue) + ", " + ipi + ", " + st + ", 1)");
    }

    // Clears first and inserts afterwards, so the fixed keys do not collide with rows already in
    // those tables. The two stock accounts are different on purpose: the group itself points to
    // 7701 (11304) and the group's account table to 7702 (11399), so the printed account tells
    // which source was used.
    static void loadReportRows() {
        // The statements run in the order listed, so the deletes must stay ahead of the inserts
        // that reuse their keys. The buyer has one name as an employee and another as an entity,
        // which lets a test see which of the two is printed.
        for (const char* sql : {
                 "DELETE FROM QUELM_MAT.SOLICITACAO_COMPRA", "DELETE FROM QUELM_MAT.ITEM_COMPRA_SOLICITACAO",
                 "DELETE FROM QUELM_MAT.CONDICOES_COMPRA", "DELETE FROM QUELM_MAT.ALCADA",
                 "DELETE FROM QUELM_MAT.ALCADA_ESPECIAL", "DELETE FROM QUELM_GER.HISTORICO_WORKFLOW",
                 "DELETE FROM QUELM_FIN.CIDADE", "DELETE FROM QUELM_MAT.GRUPO_CONTA_CONTABIL",
                 "DELETE FROM QUELM_FIN.INDICE WHERE CODIGO_INDICE = 9",
                 "DELETE FROM QUELM_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO BETWEEN 9201 AND 9209 "
                 "OR USERNAME IN ('COMPRAS1', 'DIRETOR1', 'GERENTE1')",
                 "DELETE FROM QUELM_VEN.ENTIDADE WHERE ID_ENTIDADE = 9201",
                 "INSERT INTO QUELM_FIN.INDICE (CODIGO_INDICE, DESCRICAO, CIFRA) VALUES (9, 'GUARANI', 'G$')",
                 "UPDATE QUELM_FIS.EMPRESA SET CNPJ = '12.345.678/0001-90', INSCRICAO_ESTADUAL = '123.456.789.012', "
                 "ENDERECO = 'RUA DAS INDUSTRIAS', NUMERO = '100', CIDADE = 'BARRETOS', UF = 'SP', "
                 "CEP = '14780-000', TELEFONE = '(17) 3322-1000', FAX = '(17) 3322-1001' WHERE CODIGO_EMPRESA = 1",
                 "UPDATE QUELM_MAT.FORNECEDOR SET CGC = '98.765.432/0001-10', INSCRICAO_ESTADUAL = '111.222.333.444', "
                 "ENDERECO = 'AV. DO PAPEL', NUMERO = '55', CIDADE = 'JUNDIAI', CEP = '13209-500', "
                 "TELEFONE = '(11) 4000-1234', FAX = '(11) 4000-1235', E_MAIL_FORNECEDOR = 'vendas@embsul.com.br', "
                 "NOME_VENDEDOR = 'MARCIA LOPES' WHERE CODIGO_FORNECEDOR = 401",
                 "UPDATE QUELM_VEN.TRANSPORTADORA SET CNPJ = '11222333000181' WHERE SEQUENCIAL_TRANSPORTADORA = 11",
                 "INSERT INTO QUELM_FIN.CIDADE (CODIGO_CIDADE, NOME, UF) VALUES (3505500, 'BARRETOS', 'SP')",
                 "UPDATE QUELM_MAT.LOCAL_ENTREGA SET ENDERECO = 'RODOVIA SP 326 KM 5', BAIRRO = 'DISTRITO', "
                 "CEP = '14781-000', CODIGO_CIDADE = 3505500 WHERE SEQUENCIAL_LOCAL_ENTREGA = 1",
                 "UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET METODO_CALC_PRAZO_ENTREGA_OC = NULL, "
                 "IMPRIME_PRAZO_PGTO_OC = 'D', FORMATO_CONDICAO_PAGAMENTO = 0 WHERE CODIGO_EMPRESA = 1",
                 "INSERT INTO QUELM_VEN.ENTIDADE (ID_ENTIDADE, NOME) VALUES (9201, 'ANA PAULA COMPRAS')",
                 "INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME, ID_ENTIDADE) "
                 "VALUES (9201, 'ANA COMPRADORA', 'COMPRAS1', 9201)",
                 "INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) "
                 "VALUES (9202, 'JOAO REQUISITANTE', 'JOAO')",
                 "INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) "
                 "VALUES (9203, 'CARLOS DIRETOR', 'DIRETOR1')",
                 "INSERT INTO QUELM_RH.FUNCIONARIO (CODIGO_FUNCIONARIO, NOME, USERNAME) "
                 "VALUES (9204, 'LUCIA GERENTE', 'GERENTE1')",
                 "INSERT INTO QUELM_GER.OBJETO_CUSTO (CODIGO_OBJETO_CUSTO, DESCRICAO, ATIVO) VALUES (501, 'EXPEDICAO', 1)",
                 "INSERT INTO QUELM_GER.EMPENHO (CODIGO_EMPENHO, DESCRICAO, ATIVO) VALUES (3001, 'MATERIAL DE EMBALAGEM', 1)",
                 "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
                 "VALUES (7701, 1, 11304, 'ESTOQUE DE EMBALAGENS')",
                 "INSERT INTO QUELM_FIS.CONTA_CONTABIL (CODIGO_CONTA_CONTABIL, CODIGO_EMPRESA, CONTA, DESCRICAO) "
                 "VALUES (7702, 1, 11399, 'ESTOQUES DIVERSOS')",
                 "UPDATE QUELM_MAT.GRUPO SET CONTA_CONTABIL = 7701 WHERE CODIGO_FAMILIA = 1 AND CODIGO_GRUPO = 1",
                 "INSERT INTO QUELM_MAT.GRUPO_CONTA_CONTABIL (ID_GRUPO_CONTA_CONTABIL, CODIGO_FAMILIA, CODIGO_GRUPO, "
                 "CODIGO_EMPRESA, CONTA_ESTOQUE) VALUES (1, 1, 1, NULL, 7702)",
                 "INSERT INTO QUELM_MAT.CONDICOES_COMPRA (CODIGO_EMPRESA, CODIGO_CONDICAO, DESCRICAO) "
                 "VALUES (1, 1, 'PRAZO DE ENTREGA DEVE SER RESPEITADO')",
                 "INSERT INTO QUELM_MAT.CONDICOES_COMPRA (CODIGO_EMPRESA, CODIGO_CONDICAO, DESCRICAO) "
                 "VALUES (1, 2, 'NOTA FISCAL COM O NUMERO DA ORDEM')",
             })
            execute(sql);

        // The header amounts feed the totals block: IPI 12.5 is 5% of the first item's 250. The
        // line break in the observation is there so that a test can see it printed as a blank.
        order(201, 1, "C",
              "FRETE = 50, IPI = 12.5, VALOR_DESCONTOS = 20, VALOR_ACRESCIMOS = 5, "
              "OBSERVACAO = 'ENTREGAR' || CHR(10) || 'NO PERIODO DA MANHA'");
        // Prints as 266,50: 100 x 2.5 = 250, plus 5% IPI (12,50), plus ST 4,00.
        item(92011, 201, 7001, "UN", 100, 2.5, "5", "4");
        // No IPI percentage and no ST, so the printed value is the plain product, 50 x 1.2 =
        // 60,00.
        item(92012, 201, 7002, "UN", 50, 1.2, "NULL", "NULL");
        // Three equal instalments at 30, 60 and 90 days after the forecast date: 21/03 gives
        // 20/04, 20/05 and 19/06/2025.
        for (int i = 0; i < 3; ++i)
            execute("INSERT INTO QUELM_MAT.PAGAMENTO_ORDEM (ID_PAGAMENTO_ORDEM, ANO_ORDEM_COMPRA, NUMERO_ORDEM_COMPRA, "
                    "CODIGO_FORMA_PAGAMENTO, DATA_VENCIMENTO, VALOR_PARCELA) VALUES (" +
                    std::to_string(92010 + i) + ", 2025, 201, " + std::to_string(i + 1) +
                    ", TO_DATE('21/03/2025', 'DD/MM/YYYY') + " + std::to_string(30 * (i + 1)) + ", 120.5)");
        // The two requisitions share out the first item's quantity, 60 + 40 = 100. This one has an
        // observation and the next has none, which the count of observation captions depends on.
        execute("INSERT INTO QUELM_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, CODIGO_MATERIAL, QUANTIDADE, TIPO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
                "CODIGO_FUNCIONARIO, OBSERVACAO, USUARIO) VALUES "
                "(1, 2025, 15, 1, 7001, 60, 2, 501, 3001, 9202, 'URGENTE PARA O EMBARQUE', 'JOAO')");
        execute("INSERT INTO QUELM_MAT.SOLICITACAO_COMPRA (ID_SOLICITACAO_COMPRA, ANO_SOLICITACAO, NUMERO_SOLICITACAO, "
                "CODIGO_EMPRESA, CODIGO_MATERIAL, QUANTIDADE, TIPO, CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, "
                "CODIGO_FUNCIONARIO, USUARIO) VALUES (2, 2025, 16, 1, 7001, 40, 1, 501, 3001, 9202, 'JOAO')");
        // Both links go to item 92011; the second item, 92012, stays without requisitions.
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_SOLICITACAO (ID_ITEM_COMPRA, ID_SOLICITACAO_COMPRA) VALUES (92011, 1)");
        execute("INSERT INTO QUELM_MAT.ITEM_COMPRA_SOLICITACAO (ID_ITEM_COMPRA, ID_SOLICITACAO_COMPRA) VALUES (92011, 2)");
        // The key is the order's sequence number, 90000 + 201, not the order number. The rows
        // carry no time of their own, so the time printed beside the approvers is the order's
        // approval time.
        execute("INSERT INTO QUELM_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, USUARIO, "
                "RESPOSTA) VALUES (1, 2, 90201, 'DIRETOR1', 'A')");
        execute("INSERT INTO QUELM_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, USUARIO, "
                "RESPOSTA) VALUES (2, 2, 90201, 'GERENTE1', 'A')");
        // Answered 'R' where the two before have 'A'; this user is not part of the approval text
        // the tests expect.
        execute("INSERT INTO QUELM_GER.HISTORICO_WORKFLOW (ID_HISTORICO_WORKFLOW, ID_TABELA_BASE, CHAVE, USUARIO, "
                "RESPOSTA) VALUES (3, 2, 90201, 'JOAO', 'R')");

        // Two different units, UN and RL, so that this order has no meaningful total quantity.
        order(202, 2, "F");
        item(92021, 202, 7001, "UN", 10, 3, "0", "0");
        item(92022, 202, 7003, "RL", 2, 40, "0", "0");

        // The plain order: one item, one unit, no taxes. The lead time cases change its approval
        // date, which leaves 201 untouched.
        order(203, 1, "R");
        item(92031, 203, 7004, "BB", 4, 25, "0", "0");

        // The selection is the newer connection's own (each session sees its rows).
        foundation::LimpaClausulaInXE(1);
        // Key 2 is emptied and stays empty, so that opening the report under it can be expected to
        // find nothing.
        foundation::LimpaClausulaInXE(2);
        // All three orders share key 1. A test that passes an order number still expects a single
        // page, while number 0 takes the whole selection.
        for (int numero : {201, 202, 203}) foundation::InsereClausulaInXE(1, Variant(numero));
    }

    // Made on first use, so a test can change the language or configuration beforehand. The
    // reference is valid until form_ is reset; the next call then makes a new form.
    TF_OrdemCompraDiretaEnviar& form() {
        if (!form_) form_ = ui::makeForm<TF_OrdemCompraDiretaEnviar>();
        return *form_;
    }

    // The orders rendered to a PDF file: the text of each page.
    std::vector<std::string> render(double numero = 0, int chave = 1) {
        // Opening the report reads the rows again, so changes made by SQL since the last call show
        // up without a new form.
        form().AbreRelatorio(chave, numero, 2025);
        // The same file name serves every call, so a later render replaces the earlier file; the
        // page texts are copied out before returning.
        const std::string path = (folder_ / "ORDEM_COMPRA.PDF").string();
        form().ImprimeArquivoPdf(path);
        std::vector<std::string> pages;
        // PDF pages count from 1 here, unlike the preview's document, whose pages count from 0.
        for (int page = 1, count = pdfPageCount(path); page <= count; ++page) pages.push_back(pdfPageText(path, page));
        return pages;
    }
    // Uses EXPECT because gtest's ASSERT macros need a function returning void. With no pages it
    // returns an empty text, so front() is not called on an empty vector and the caller's checks
    // fail with a readable message.
    std::string renderOne(double numero) {
        const auto pages = render(numero);
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? std::string() : pages.front();
    }

    // The report belongs to the current form, so what it tells is the state left by the last
    // render; ask before rendering another order.
    report::Report& report() { return form().ppReport1.report(); }
    // The name must be that of an item in the report, because the result is dereferenced directly.
    bool shown(const char* item) { return report().findItem(item)->visible; }

    // Declared before form_, so it is destroyed after it and the folder outlives the form that
    // writes into it.
    ScratchFolder folder_;
    // Null until form() is first called, and again after a reset.
    ui::FormPtr<TF_OrdemCompraDiretaEnviar> form_;
    // True when saveConfig inserted the configuration row itself; restoreConfig then deletes it
    // instead of writing values back.
    bool configAdded_ = false;
    // Entry i belongs to kConfigColumns[i]; an empty string stands for NULL.
    std::vector<std::string> savedConfig_;
};

// A plain byte comparison: accents and case must match exactly, and a caption also matches inside
// a longer one, as "Total:" does in "Sub Total:".
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// True when a line of the text holds the words in this order.
bool LineHas(const std::string& text, const std::vector<std::string>& words) {
    // Cuts the text at line breaks and tries the words on one line at a time, so words spread over
    // two lines do not count. A last line without a break is still examined; an empty text gives
    // false.
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(start, end - start);
        size_t at = 0;
        bool all = true;
        for (const std::string& word : words) {
            // The search goes on from the end of the previous word, so words cannot overlap: {"1",
            // "100"} fails on "100 UN", since after the "1" only "00 UN" is left. Taking the first
            // hit is enough, as it leaves the longest rest for the words that follow. Words match
            // inside longer ones.
            at = line.find(word, at);
            if (at == std::string::npos) {
                all = false;
                break;
            }
            at += word.size();
        }
        if (all) return true;
        start = end + 1;
    }
    return false;
}

// Walks the page of order 201 from top to bottom under the cleared configuration: no tax number
// mask, no unified chart, Portuguese captions. The page text is added to the messages so that a
// failure shows what was printed.
TEST_F(PurchaseOrderReportTest, TheOrderDocumentShowsItsBlocksItemsRequisitionsAndTotals) {
    const std::string text = renderOne(201);
    // The buying company, with its tax numbers without separators.
    EXPECT_TRUE(LineHas(text, {"Faturar para:", "FRIGORIFICO UM"})) << text;
    EXPECT_TRUE(LineHas(text, {"Endereço:", "RUA DAS INDUSTRIAS 100"})) << text;
    EXPECT_TRUE(LineHas(text, {"Município:", "14780-000", "BARRETOS - SP"})) << text;
    EXPECT_TRUE(LineHas(text, {"Fone/Fax:", "(17) 3322-1000", "/", "(17) 3322-1001"})) << text;
    // (the text extraction folds runs of blanks: the fields themselves)
    EXPECT_EQ(form().Q_Relatorio.fieldByName("EMP_MUNICIPIO").asString(), "14780-000   BARRETOS - SP");
    EXPECT_EQ(form().Q_Relatorio.fieldByName("EMP_FONE_FAX").asString(), "(17) 3322-1000  /  (17) 3322-1001");
    // Without a configured mask the stored 12.345.678/0001-90 prints as bare digits, while the
    // state registration keeps its dots.
    EXPECT_TRUE(LineHas(text, {"CNPJ / I.E.", "12345678000190", "/", "123.456.789.012"})) << text;
    // The title with the order, and the issue date.
    EXPECT_TRUE(LineHas(text, {"Emissão:", "01/03/2025", "Ordem de Compra Nº", "2025/201"})) << text;
    // The supplier.
    EXPECT_TRUE(LineHas(text, {"Fornecedor:", "401 - EMBALAGENS SUL LTDA"})) << text;
    // The supplier's number loses its separators in the same way as the company's.
    EXPECT_TRUE(LineHas(text, {"CNPJ:", "98765432000110", "I.E.:", "111.222.333.444"})) << text;
    EXPECT_TRUE(LineHas(text, {"Cidade:", "JUNDIAI", "Cep:", "13209-500"})) << text;
    EXPECT_TRUE(LineHas(text, {"Vendedor(a):", "MARCIA LOPES"})) << text;
    EXPECT_TRUE(LineHas(text, {"E-Mail:", "vendas@embsul.com.br"})) << text;
    // Terms: lead time from the issue day, currency, condition and instalments.
    EXPECT_TRUE(LineHas(text, {"Prazo de Entrega:", "20 Dia(s)"})) << text;
    EXPECT_TRUE(LineHas(text, {"Moeda:", "REAL"})) << text;
    EXPECT_TRUE(LineHas(text, {"30/60/90 DIAS"})) << text;
    EXPECT_TRUE(LineHas(text, {"Data Vencimento", "Valor Parcela"})) << text;
    // The first and last of the three instalments are checked: 21/03/2025 plus 30 days and plus 90
    // days.
    EXPECT_TRUE(LineHas(text, {"20/04/2025", "120,50"})) << text;
    EXPECT_TRUE(LineHas(text, {"19/06/2025", "120,50"})) << text;
    // Delivery place with the city of the cities' registry, and the carrier.
    EXPECT_TRUE(LineHas(text, {"Município Entrega:", "BARRETOS"})) << text;
    // The reverse of the other two tax numbers: the carrier's is stored as bare digits and prints
    // with separators, although no mask is configured.
    EXPECT_TRUE(LineHas(text, {"Transportadora:", "TRANSPORTES RAPIDO (CNPJ: 11.222.333/0001-81)"})) << text;
    EXPECT_TRUE(LineHas(text, {"Frete:", "CIF"})) << text;
    // The items: count, quantity, unit, code, brand, material, unit value
    // (four places), IPI, ST and value; the item without IPI shows its value.
    for (const char* title : {"SEQ.", "QTDE", "UND", "COD. INTERNO", "MARCA", "PRODUTO", "VALOR UNITÁRIO", "IPI", "ST",
                              "TOTAL"})
        EXPECT_TRUE(Has(text, title)) << title;
    // The last figure includes the taxes: 250,00 + 12,50 + 4,00 = 266,50.
    EXPECT_TRUE(LineHas(text, {"1", "100", "UN", "7001", "KLABIN", "CAIXA PAPELAO", "2,5000", "5", "4,00", "266,50"}))
        << text;
    // The words jump from the unit value to the total, because this item has neither IPI nor ST to
    // print.
    EXPECT_TRUE(LineHas(text, {"2", "50", "UN", "7002", "KLABIN", "SACO VACUO", "1,2000", "60,00"})) << text;
    // The requisitions of the first item, with their account.
    EXPECT_TRUE(LineHas(text, {"Solicitação:", "2025 / 15", "Quantidade:", "60,00", "Solicitante:", "JOAO REQUISITANTE"}))
        << text;
    // With the chart of accounts settings left NULL the account shows as "Empenho:"; the unified
    // chart puts another caption in its place.
    EXPECT_TRUE(LineHas(text, {"Obj. Custo:", "501 - EXPEDICAO", "Empenho:", "3001 - MATERIAL DE EMBALAGEM"})) << text;
    EXPECT_TRUE(LineHas(text, {"Observação:", "URGENTE PARA O EMBARQUE"})) << text;
    EXPECT_TRUE(LineHas(text, {"Solicitação:", "2025 / 16", "40,00"})) << text;
    // Two observations: the first requisition's (the second has none) and the order's.
    size_t observations = 0;
    // A simple search could not tell two captions from three. A third would mean that the
    // requisition without an observation printed an empty one.
    for (size_t at = text.find("Observação:"); at != std::string::npos; at = text.find("Observação:", at + 1))
        ++observations;
    EXPECT_EQ(observations, 2u) << text;
    // Totals: items 310,00 + IPI 12,50 + ST 4,00 + freight 50,00 - 20,00 + 5,00.
    EXPECT_TRUE(LineHas(text, {"150", "UN"})) << text;
    // Items before taxes: 100 x 2,50 + 50 x 1,20 = 310,00.
    EXPECT_TRUE(LineHas(text, {"Sub Total:", "310,00"})) << text;
    // The freight caption also stands in the terms, beside "CIF"; the amount on the same line
    // picks out the one in the totals.
    EXPECT_TRUE(LineHas(text, {"Frete:", "50,00"})) << text;
    EXPECT_TRUE(LineHas(text, {"IPI:", "12,50"})) << text;
    EXPECT_TRUE(LineHas(text, {"ST:", "4,00"})) << text;
    EXPECT_TRUE(LineHas(text, {"Descontos:", "20,00"})) << text;
    EXPECT_TRUE(LineHas(text, {"Acréscimos:", "5,00"})) << text;
    // 310,00 + 12,50 + 4,00 + 50,00 - 20,00 + 5,00 = 361,50. The amount matters here, since the
    // caption alone would also match the "Sub Total:" line.
    EXPECT_TRUE(LineHas(text, {"Total:", "361,50"})) << text;
    // The observation on one line; the page footer.
    EXPECT_TRUE(LineHas(text, {"Observação:", "ENTREGAR NO PERIODO DA MANHA"})) << text;
    EXPECT_TRUE(LineHas(text, {"OLVAREST Software", "Usuário", "QUELM", "Emissão"})) << text;
    // ... with the day and time of printing as dd/mm/yyyy hh:nn.
    std::smatch printed;
    // The pattern wants blanks straight after the word, so the issue date's caption, which ends in
    // a colon, cannot match. ASSERT stops the test here because the group read next exists only
    // after a match.
    ASSERT_TRUE(std::regex_search(text, printed, std::regex("Emissão +([0-9]{2}/[0-9]{2}/[0-9]{4}) [0-9]{2}:[0-9]{2}\\n")))
        << text;
    // Just the day is compared, since the minute may have moved on since printing.
    EXPECT_EQ(printed[1].str(), FormatDateTime("dd/mm/yyyy", Now()));
}

// The approval level tables decide which closing block of order 201 is shown. A special level for
// family 1, group 1 with its flag set gives rgCondicaoFE; one for family 2, group 2 leaves the
// general level to give rgCondicaoF; with both flags 0 the approval block rgAprovacao remains.
TEST_F(PurchaseOrderReportTest, ExactlyOneClosingBlockFollowsTheTotals) {
    struct Case {
        const char* name;
        // SQL that fills the level tables, run after both have been emptied.
        std::vector<std::string> levels;
        // The one block expected to be visible; the other two must be hidden.
        const char* block;
    };
    const Case cases[] = {
        {"special conditions", {"INSERT INTO QUELM_MAT.ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_FAMILIA, "
                                "CODIGO_GRUPO, CODIGO_EMPRESA, IMPRIME_CONDICOES) VALUES (1, 1, 1, 1, 1)",
                                "INSERT INTO QUELM_MAT.ALCADA (SEQUENCIAL_ALCADA, CODIGO_EMPRESA, IMPRIME) VALUES (1, 1, 1)"},
         "rgCondicaoFE"},
        {"general conditions only",
         {"INSERT INTO QUELM_MAT.ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_FAMILIA, CODIGO_GRUPO, "
          "CODIGO_EMPRESA, IMPRIME_CONDICOES) VALUES (1, 2, 2, 1, 1)",
          "INSERT INTO QUELM_MAT.ALCADA (SEQUENCIAL_ALCADA, CODIGO_EMPRESA, IMPRIME) VALUES (1, 1, 1)"},
         "rgCondicaoF"},
        {"no conditions",
         {"INSERT INTO QUELM_MAT.ALCADA_ESPECIAL (SEQUENCIAL_ALCADA_ESPECIAL, CODIGO_FAMILIA, CODIGO_GRUPO, "
          "CODIGO_EMPRESA, IMPRIME_CONDICOES) VALUES (1, 1, 1, 1, 0)",
          "INSERT INTO QUELM_MAT.ALCADA (SEQUENCIAL_ALCADA, CODIGO_EMPRESA, IMPRIME) VALUES (1, 1, 0)"},
         "rgAprovacao"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases reuse the same keys and must not see each other's levels, so both tables are
        // emptied before the inserts.
        execute("DELETE FROM QUELM_MAT.ALCADA");
        execute("DELETE FROM QUELM_MAT.ALCADA_ESPECIAL");
        for (const std::string& sql : c.levels) execute(sql);
        const std::string text = renderOne(201);
        // Going through all three names checks the hidden blocks as well as the shown one, after
        // the render that sets their visibility.
        for (const char* block : {"rgCondicaoFE", "rgCondicaoF", "rgAprovacao"})
            EXPECT_EQ(shown(block), std::string(block) == c.block) << block;
        // Both condition blocks print the same heading, numbered conditions and signature line, so
        // one flag serves the checks below. Comparing with it tests presence in two cases and
        // absence in the third.
        const bool conditions = std::string(c.block) != "rgAprovacao";
        EXPECT_EQ(Has(text, "LER COM ATENÇÃO AS CONDIÇÕES GERAIS DE FORNECIMENTO"), conditions) << text;
        EXPECT_EQ(LineHas(text, {"1 - PRAZO DE ENTREGA DEVE SER RESPEITADO"}), conditions) << text;
        EXPECT_EQ(LineHas(text, {"2 - NOTA FISCAL COM O NUMERO DA ORDEM"}), conditions) << text;
        EXPECT_EQ(LineHas(text, {"Data", "Gerente", "Aprovação"}), conditions) << text;
        EXPECT_EQ(Has(text, "Aprovado eletronicamente por:"), !conditions) << text;
        // Every block carries the observation.
        EXPECT_TRUE(LineHas(text, {"Observação:", "ENTREGAR NO PERIODO DA MANHA"})) << text;
        if (!conditions) {
            // Each approver prints as employee name with user name in brackets, found through the
            // history row's user. Both carry the order's approval time, 03/03/2025 10:30.
            EXPECT_TRUE(LineHas(text, {"Aprovado eletronicamente por:",
                                       "CARLOS DIRETOR (DIRETOR1) - 03/03/2025 10:30, LUCIA GERENTE (GERENTE1) - "
                                       "03/03/2025 10:30"}))
                << text;
            EXPECT_FALSE(Has(text, "JOAO (JOAO)")) << "a rejection is no approval";
            // The name comes from the entity linked to the buyer's employee record, not from the
            // record itself, which says ANA COMPRADORA.
            EXPECT_TRUE(LineHas(text, {"Comprador(a):", "ANA PAULA COMPRAS"})) << text;
        }
    }
}

// Renders one order per case and looks for captions that must and must not appear anywhere on the
// page. The cases are independent because the loop undoes the settings of the one before.
TEST_F(PurchaseOrderReportTest, CaptionsFollowCurrencyCountryChartAndLanguage) {
    struct Case {
        const char* name;
        double numero;
        // One SQL statement run before the form is made, or empty when the loaded rows already fit
        // the case.
        std::string setup;
        foundation::Language language;
        std::vector<std::string> present, absent;
    };
    // The two unified chart cases differ in UTILIZA_GRUPO_CONTAS alone: 0 takes the account set on
    // the material group (11304), 1 the one from the group's account table (11399). Country 5860
    // drops the requisitions altogether. Spanish also drops the postal codes and state
    // registrations with their captions, and English keeps the Portuguese texts.
    const Case cases[] = {
        {"dollar", 202, "", foundation::Language::Portuguese, {"Total USD:"}, {"Total GS:"}},
        {"guarani", 201, "UPDATE QUELM_MAT.ORDEM_COMPRA SET CODIGO_INDICE = 9 WHERE NUMERO_ORDEM_COMPRA = 201",
         foundation::Language::Portuguese, {"Total GS:", "Solicitação:"}, {"Total USD:"}},
        {"real", 201, "", foundation::Language::Portuguese, {"Total:", "Empenho:"}, {"Total USD:", "Conta Contábil:"}},
        {"country 5860", 201, "UPDATE QUELM.CONFIG_QUELM SET CODIGO_PAIS_EMPRESA = 5860",
         foundation::Language::Portuguese, {"Total:"}, {"Solicitação:", "Obj. Custo:", "2025 / 15"}},
        {"unified chart", 201, "UPDATE QUELM.CONFIG_QUELM SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_GRUPO_CONTAS = 0",
         foundation::Language::Portuguese, {"Conta Contábil:", "11304 - ESTOQUE DE EMBALAGENS"},
         {"Empenho:", "3001 - MATERIAL"}},
        {"unified chart by company", 201,
         "UPDATE QUELM.CONFIG_QUELM SET PLANO_CONTAS_UNIFICADO = 1, UTILIZA_GRUPO_CONTAS = 1",
         foundation::Language::Portuguese, {"Conta Contábil:", "11399 - ESTOQUES DIVERSOS"}, {"11304"}},
        {"spanish", 201, "", foundation::Language::Spanish,
         {"Facturar a:", "Orden de Compra N º", "Proveedor:", "Dirección:", "RUC:", "Ciudad:", "Contacto:", "Teléfono:",
          "Plazo de Entrega:", "Moneda:", "Forma de Pago:", "Correo:", "Descuentos:", "Acumulaciones:", "Emisión:",
          "Solicitud:", "Cantidad:", "Observación:", "Aprobado electrónicamente por:",
          // Texts the events set stay as they set them.
          "Total:", "Empenho:",
          // The closing block's observation caption is not translated.
          "Observação:"},
         {"I.E.:", "Cep:", "13209-500", "123.456.789.012", "111.222.333.444", "Faturar para:", "Fornecedor:"}},
        {"english", 201, "", foundation::Language::English,
         {"Faturar para:", "Ordem de Compra Nº", "Fornecedor:", "I.E.:", "Cep:", "13209-500", "Solicitação:"},
         {"Proveedor:", "Facturar a:"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the defaults before the case's own setup; done after it, this would wipe the
        // setup out.
        setConfig("CODIGO_PAIS_EMPRESA = NULL, PLANO_CONTAS_UNIFICADO = NULL, UTILIZA_GRUPO_CONTAS = NULL");
        // Undoes the guarani case, which moves order 201 to another currency.
        execute("UPDATE QUELM_MAT.ORDEM_COMPRA SET CODIGO_INDICE = 1 WHERE NUMERO_ORDEM_COMPRA = 201");
        if (!c.setup.empty()) execute(c.setup);
        setLanguage(c.language);
        form_.reset();  // the form takes the language when it is made
        const std::string text = renderOne(c.numero);
        for (const std::string& part : c.present) EXPECT_TRUE(Has(text, part)) << part << "\n" << text;
        for (const std::string& part : c.absent) EXPECT_FALSE(Has(text, part)) << part << "\n" << text;
    }
}

// Several rules that depend on single columns, checked one after another on the same form. The
// mask comes last because it changes how the tax numbers print in every later render.
TEST_F(PurchaseOrderReportTest, ColumnRulesOfLeadTimeUnitsFreightAndTaxNumberMask) {
    // The lead time by the company's calculation method.
    const double daysToForecast = EncodeDate(2025, 3, 21) - today();
    // Both fields are SQL text, hence the quotes inside the method. "DATA_APROVADO" assigns the
    // column to itself and so keeps what the previous case left; the NULL case must therefore stay
    // after the one that counts from the approval. There, 03/03 10:30 to 21/03 is 17.56 days and
    // prints as 18. Without an approval date the count falls back to the issue date, 20 days.
    const struct {
        const char* method;
        const char* approval;
        std::string expected;
    } methods[] = {
        {"NULL", "DATA_APROVADO", "20 Dia(s)"},
        {"'E'", "DATA_APROVADO", "20 Dia(s)"},
        {"'A'", "DATA_APROVADO", "18 Dia(s)"},
        {"'A'", "NULL", "20 Dia(s)"},
        {"'V'", "DATA_APROVADO", FormatFloat("0", std::round(daysToForecast)) + " Dia(s)"},
    };
    for (const auto& m : methods) {
        SCOPED_TRACE(std::string(m.method) + " " + m.approval);
        // The method belongs to company 1, the approval date to the order; both are written before
        // the render reads them.
        execute(std::string("UPDATE QUELM_MAT.PARAMETRO_MATERIAIS SET METODO_CALC_PRAZO_ENTREGA_OC = ") + m.method +
                " WHERE CODIGO_EMPRESA = 1");
        execute(std::string("UPDATE QUELM_MAT.ORDEM_COMPRA SET DATA_APROVADO = ") + m.approval +
                " WHERE NUMERO_ORDEM_COMPRA = 203");
        EXPECT_TRUE(LineHas(renderOne(203), {"Prazo de Entrega:", m.expected}));
    }

    // Freight kinds, and the total quantity only for a single unit.
    const std::string fob = renderOne(202);
    EXPECT_TRUE(LineHas(fob, {"Frete:", "FOB"})) << fob;
    // Asked before order 203 is rendered, since the visibility is that of the last render.
    EXPECT_FALSE(shown("ppDBTotalQuantidade"));
    // Ten UN and two RL are not added up to 12: the column is NULL, and the item that prints it is
    // hidden.
    EXPECT_TRUE(form().Q_Relatorio.fieldByName("TOTAL_QUANTIDADE").isNull());
    const std::string pickup = renderOne(203);
    EXPECT_TRUE(LineHas(pickup, {"Frete:", "A Retirar"})) << pickup;
    // Visible again on the same form, so hiding it for order 202 did not stick.
    EXPECT_TRUE(shown("ppDBTotalQuantidade"));
    EXPECT_TRUE(LineHas(pickup, {"4", "BB"})) << pickup;

    // The configured CNPJ mask on the supplier's and the company's numbers.
    setConfig("MASCARA_CNPJ = '00.000.000/0000-00;0;'");
    const std::string masked = renderOne(201);
    EXPECT_TRUE(LineHas(masked, {"CNPJ:", "98.765.432/0001-10"})) << masked;
    EXPECT_TRUE(LineHas(masked, {"CNPJ / I.E.", "12.345.678/0001-90"})) << masked;
}

// Follows the user's way: find the orders in the list, open the report for the whole selection,
// look at the preview and close it, then check what changed in the database and in the list.
TEST_F(PurchaseOrderReportTest, PreviewedOrdersStartAPageEachAndAreMarkedAsSent) {
    openList();
    list().FormShow(&list());
    // A range wide enough to take in the orders of 2025 whatever dates the form proposes.
    list().edtDateInicial.setDate(EncodeDate(2000, 1, 1));
    list().edtDateFinal.setDate(EncodeDate(2099, 12, 31));
    list().B_LocalizaClick(&list());
    // A reference to the list's own query, not a copy, so the checks after the preview see the row
    // the form has changed.
    db::Query& rows = list().MainTable;
    // Leaves the cursor on order 202, whose status is compared before and after the preview.
    // ASSERT, because without that row the later checks would speak of another order.
    ASSERT_TRUE(rows.locate("NUMERO_ORDEM_COMPRA", Variant(202)));
    ASSERT_EQ(rows.fieldByName("SITUACAO_COMPRA").asString(), "Aprovado");

    // Number 0 stands for no single order: everything selected under key 1 is read.
    form().AbreRelatorio(1, 0, 2025);
    std::vector<std::string> pages;
    // Must be registered before VisualizaRelatorio, because the preview opens and closes within
    // that call. The handler copies the page texts while the document is still there.
    services().modal.expect("CF_PreviewXE", [&](ui::Form& shown) {
        // A cast to a reference throws when the form is of another type, so a wrong window cannot
        // pass unnoticed.
        auto& preview = dynamic_cast<foundation::ReportPreviewForm&>(shown);
        const report::Document& document = preview.ppViewer1.viewer().document();
        for (int page = 0; page < document.pageCount(); ++page) pages.push_back(document.pageText(page));
        // Closes the preview, which lets VisualizaRelatorio return.
        preview.Sair1.click();
    });
    form().VisualizaRelatorio();

    // ASSERT protects the loop below, which indexes three expected numbers by page.
    ASSERT_EQ(pages.size(), 3u);
    const char* numbers[] = {"2025/201", "2025/202", "2025/203"};
    for (size_t i = 0; i < pages.size(); ++i) {
        EXPECT_TRUE(Has(pages[i], numbers[i])) << pages[i];
        // Finding no other order's number on a page shows that a new order starts a new page and
        // none runs over into the next.
        for (size_t other = 0; other < pages.size(); ++other) {
            if (other != i) {
                EXPECT_FALSE(Has(pages[i], numbers[other])) << pages[i];
            }
        }
    }
    for (int numero : {201, 202, 203}) {
        SCOPED_TRACE(numero);
        const std::string where = " FROM QUELM_MAT.ORDEM_COMPRA WHERE ANO_ORDEM_COMPRA = 2025 AND NUMERO_ORDEM_COMPRA = " +
                                  std::to_string(numero);
        // The orders were inserted with 0 here.
        EXPECT_EQ(scalar("SELECT ENVIADA" + where), "1");
        // The sending date is today with the time at midnight, so the day is stored without the
        // hour.
        EXPECT_EQ(scalar("SELECT TO_CHAR(DATA_ENVIO, 'DD/MM/YYYY HH24:MI')" + where), dateText(today()) + " 00:00");
    }
    // The list's current row shows the new status until it is reloaded.
    EXPECT_EQ(rows.fieldByName("NUMERO_ORDEM_COMPRA").asInteger(), 202);
    // The list was not searched again, so the new text was put into the row it already held; it
    // read "Aprovado" before the preview.
    EXPECT_EQ(rows.fieldByName("SITUACAO_COMPRA").asString(), "Aguardando Recebimento");
    // Orders under another key are not read.
    form().AbreRelatorio(2, 0, 2025);
    EXPECT_TRUE(form().Q_Relatorio.isEmpty());
}

// The demo database's approved order of company 1 still to be sent, as the
// newer connection of a workstation on that database reads it.
TEST(DemoPurchaseOrderDocument, TheApprovedOrderToSendPrintsWithItsRequisitionsAndApproval) {
    NewerDatabase::instance().prepare();  // the module bound, the configuration pinned
    // A database of its own with the demo data, registered under the server name that the
    // connection below gives as its DATABASE.
    quelm::testing_support::HostDatabase demo(quelm::testing_support::HostData::Demo);
    demo.registerServer(quelm::testing_support::kTestRolePassword, "QUELM_DEMO_OC");
    // A connection holder for this test alone, put in place of the program's global one so that
    // the form works on the demo database.
    foundation::TGlobal_Library holder;
    holder.DBXConnection.params().setValue("DATABASE", "QUELM_DEMO_OC");
    holder.DBXConnection.params().setValue("USER_NAME", "QUELM");
    holder.DBXConnection.params().setValue("DEFAULT COMPANY", "1");
    foundation::TGlobal_Library* const saved = foundation::Global_Library;
    foundation::Global_Library = &holder;
    // Puts the global holder back on every way out, including the early return of a failed ASSERT.
    // It is declared after holder and so destroyed before it, which keeps the global from pointing
    // at a destroyed object.
    struct Restore {
        foundation::TGlobal_Library* saved;
        ~Restore() { foundation::Global_Library = saved; }
    } restore{saved};

    // The order's year is read from the demo data instead of being fixed, and both the selection
    // and the expected texts build on it.
    const Variant year = quelm::testing_support::scalar(
        demo.hostSession(), "SELECT ANO_ORDEM_COMPRA FROM QUELM_MAT.ORDEM_COMPRA WHERE NUMERO_ORDEM_COMPRA = 4");
    // Comes after the holder has been exchanged, because the selection rows belong to the session
    // that writes them.
    foundation::LimpaClausulaInXE(1);
    foundation::InsereClausulaInXE(1, Variant(4));
    ScratchFolder folder;
    const std::string path = (folder / "ORDEM_COMPRA.PDF").string();
    {
        // The inner block destroys the form before the connection it works on is closed below.
        auto form = ui::makeForm<TF_OrdemCompraDiretaEnviar>();
        form->AbreRelatorio(1, 0, year.toDouble());
        form->ImprimeArquivoPdf(path);
    }
    holder.DBXConnection.close();
    // Page 1 is read next, so the test stops here when the count is not one.
    ASSERT_EQ(pdfPageCount(path), 1);
    const std::string text = pdfPageText(path, 1);
    const std::string order = "Ordem de Compra Nº " + year.toString() + "/4";
    // Each text is searched in the whole page, not tied to a line. The failure message names the
    // missing part and shows the page.
    for (const std::string& part :
         {std::string("FRIGORIFICO VALE VERDE S/A"), order, std::string("CAIXA PAPELAO ONDULADO 20 KG"),
          std::string("Solicitação:"), year.toString() + " / 41", std::string("Obj. Custo:"),
          // The demo works under the unified chart: a stock requisition gives the group's account.
          std::string("Conta Contábil:"), std::string("3101 - EMBALAGENS"), std::string("CAIXAS PARA O EMBARQUE DE ABRIL"),
          std::string("Sub Total:"), std::string("23.950,00"), std::string("Aprovado eletronicamente por:"),
          std::string("PAULO ROBERTO ALVES (QUELM)"), std::string("ENTREGAR EM PALETES DE 500 CAIXAS. RECEBIMENTO"),
          std::string("OLVAREST Software")})
        EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
    // The approval text is expected above, so the conditions heading must be absent: the closing
    // blocks exclude each other.
    EXPECT_EQ(text.find("LER COM ATENÇÃO"), std::string::npos) << "company 1's levels print no conditions";
}

}  // namespace
}  // namespace quelm::purchase_orders::testing_support
