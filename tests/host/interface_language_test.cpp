// The session's interface language chosen on quelm-host's command line
// (--language): the screens a user works speak it, while what is saved and
// printed stays the same in every language.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "support/file_content.h"
#include "support/host_program.h"
#include "support/pdf_tools.h"
#include "support/scoped_env.h"
#include "support/scratch_folder.h"

namespace quelm::host {
namespace {

using namespace quelm::testing_support;
namespace fs = std::filesystem;

// What the translated forms show in one language.
struct LanguageTexts {
    std::optional<std::string> option;  // the value of --language; none: the option left out
    // The browse form's commands (buttons and menu items).
    std::string novo, altera, exclui, localiza, filtro, sair;
    // The record editor's menu of child rows and its two questions.
    std::string adiciona, excluiChild, deleteQuestion, closeQuestion;
    // The print dialog's commands and hints.
    std::string visualiza, imprime, visualizaHint, imprimeHint, sairHint;
};

// Initialised by position, so the texts must keep the order of the struct's members. "&Exclui"
// appears twice because the browse form's command and the child row menu's command are separate
// members, which differ in other languages' tables only if their texts do.
const LanguageTexts kPortuguese{std::nullopt,
                                "&Novo", "&Altera", "&Exclui", "&Localiza", "&Filtro", "&Sair",
                                "&Adiciona", "&Exclui", "Deseja excluir registro?",
                                "Dados alterados. Deseja gravar o registro?",
                                "&Visualiza", "&Imprime", "Exibir o relatório em vídeo", "Imprimir o relatório",
                                "Fechar a janela"};

// Pairs the Portuguese texts with an explicit option, so that "--language 1" is held to the same
// screens as leaving the option out.
LanguageTexts portugueseAs(std::string option) {
    LanguageTexts texts = kPortuguese;
    texts.option = std::move(option);
    return texts;
}

const LanguageTexts kSpanish{"2",
                             "&Nuevo", "&Edita", "&Borra", "En&contra", "&Filtro", "&Salir",
                             "&Añade", "&Borra", "Desea borrar el registro?", "Desea gravar el registro?",
                             "&Ver", "&Imprime", "Vea el informe en video", "Imprimir el informe",
                             "Cierre la ventana"};

const LanguageTexts kEnglish{"3",
                             "&New", "&Edit", "&Delete", "&Find", "&Filter", "E&xit",
                             "&Adds", "&Delete", "Do you delete record?", "Do you save record?",
                             "&View", "&Print", "View the report on video", "Print the report",
                             "Close the window"};

// Quotes inside the text are not escaped, so a text passed here must not contain a double quote.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The user's session: the order list, the Hong Kong order's detail with its
// print dialog (the order report printed), the register of bank notes with
// a new note saved through its editor and a delete declined, the order's
// consignee changed and saved through the question on leaving. Texts the
// forms have no translation for (the commands of the forms' own, the forms'
// captions) read in Portuguese in every language.
std::string sessionScript(const LanguageTexts& t) {
    std::string s;
    // Both helpers append to s: line adds one command with its line break, and expect builds on
    // it. With "B_Sair.Caption" and "&Salir", expect writes: expect B_Sair.Caption "&Salir".
    auto line = [&s](const std::string& text) { s += text + "\n"; };
    auto expect = [&line](const std::string& property, const std::string& value) {
        line("expect " + property + " " + quoted(value));
    };
    line("click B_OrdemVendaExportacao");
    expect("F_OrdemVendaExportacao.Caption", "Ordem Venda de Exportação");
    // Each of these commands exists as a button and as a menu item, and both must carry the same
    // caption. The first element names std::tuple so that its type can be deduced; the braced ones
    // after it are converted to that type.
    for (const auto& [button, item, caption] : {std::tuple{"B_Novo", "Novo1", t.novo}, {"B_Altera", "Altera1", t.altera},
                                                {"B_Exclui", "Exclui1", t.exclui}, {"B_Filtro", "Filtro1", t.filtro},
                                                {"B_Sair", "Sair1", t.sair}}) {
        expect(std::string(button) + ".Caption", caption);
        expect(std::string(item) + ".Caption", caption);
    }
    expect("B_Localiza.Caption", t.localiza);
    expect("B_Pesquisa_Principal.Caption", "&Pesquisa");
    expect("B_LocalizaInvoice.Caption", "Pes&quisa Avançada");

    line("text DBLookupComboBox1 \"( 03) CARNES SERRA AZUL LTDA\"");
    line("row grdOVDBTableView1 1");
    line("click B_Altera");
    // Confirms which order the detail opened. If the list came up in another order, the script
    // would stop matching here, before the later steps change and save the wrong record.
    expect("DBEdit1.Text", "HONG KONG - MUSCULO");
    expect("B_Novo.Caption", t.novo);
    expect("B_Grava.Caption", "&Grava");
    expect("Sair1.Caption", t.sair);

    line("click B_Imprimir");
    expect("F_OrdemVendaImpressao.Caption", "Impressão Ordem Venda Exportação");
    expect("B_Visualiza.Caption", t.visualiza);
    expect("B_Visualiza.Hint", t.visualizaHint);
    expect("B_Imprime.Caption", t.imprime);
    expect("B_Imprime.Hint", t.imprimeHint);
    expect("B_Sair.Caption", t.sair);
    expect("B_Sair.Hint", t.sairHint);
    // This print produces the PDF that the test later converts to text and compares between
    // languages.
    line("click B_Imprime");
    line("click B_Sair");

    line("click TabDados");
    line("click tabDadosBancarios");
    line("click btnBankNotes");
    expect("F_OrdemVendaExportacaoObservacaoBanco.Caption", "Observação Banco Exportação");
    line("click B_Novo");
    expect("F_OrdemVendaExportacaoObservacaoBancoDetalhe.Caption", "Detalhes Observação Banco Exportação");
    expect("Novo1.Caption", t.novo);
    expect("Grava1.Caption", "&Grava");
    expect("Sair1.Caption", t.sair);
    expect("Adiciona1.Caption", t.adiciona);
    expect("Modifica1.Caption", "&Modifica");
    expect("Exclui1.Caption", t.excluiChild);
    line("search 237");
    line("click btnBank");
    line("text memNote \"BANCO BRADESCO S.A. - AG. 3391 BARRETOS/SP\"");
    line("click B_Grava");
    // The answer comes before the click that raises the question, and it names the question's text
    // in the session's language. The deletion is declined, so the note saved just above is still
    // there when the rows are read.
    line("answer No " + quoted(t.deleteQuestion));
    line("click B_Exclui");
    line("click B_Sair");

    line("click tabNegociacao");
    // 101 is the key of the consignee picked here. It is looked for again in the saved order row
    // after the session.
    line("search 101");
    line("click b_consignatario");
    expect("dbeConsignatario.Text", "SHANGHAI HUAXIN FOOD IMPORT CO LTD");
    // Prepared ahead of the click on B_Sair: leaving with changed data brings up the question, and
    // Yes is what saves the new consignee.
    line("answer Yes " + quoted(t.closeQuestion));
    line("click B_Sair");
    line("click B_Sair");
    return s;
}

// What the session left in the database: the order it saved, the bank
// notes, the order's integration queue rows.
const char* const kSavedRows[] = {
    "SELECT * FROM QUELM_VEN.ORDEM_VENDA WHERE ID_ORDEM_VENDA = 7",
    "SELECT * FROM QUELM_VEN.ORDEM_VENDA_OBS_BANCO ORDER BY ID_ORDEM_VENDA_OBS_BANCO",
    "SELECT CHAVE, TABELA, TIPO_TRANSACAO FROM QUELM_VEN.INTEGRACAO_ZOZU ORDER BY ID_INTEGRACAO_ZOZU",
};

// Runs the host program as a child process against copies of one demo database. The child inherits
// QUELM_CONFIG through the environment, so it reads the module.ini in this test's scratch folder.
class InterfaceLanguage : public ::testing::Test {
protected:
    InterfaceLanguage() : config_("QUELM_CONFIG", (folder_ / "module.ini").string()) {}

    // Every run reuses stdout.txt and stderr.txt in the scratch folder. That is harmless to
    // earlier results, because a ProcessResult holds the texts themselves and not the files.
    ProcessResult run(const std::vector<std::string>& arguments) { return runHost(arguments, folder_.path()); }

    // A fresh copy of the demo database, made once for the test.
    fs::path freshDatabase(const std::string& name) {
        const fs::path demo = folder_ / "demo.db";
        // The demo database is built by the first call and found by the later ones in the same
        // test. The configuration is extended in the same branch, so the print section is added
        // only once.
        if (!fs::exists(demo)) {
            const ProcessResult created = run({"demo-db", "--day", "31/03/2026", "--db", demo.string()});
            if (created.exitCode != 0) throw std::runtime_error(created.err);
            // Append mode keeps whatever module.ini already holds. The section sends the printed
            // report to one fixed PDF file in the scratch folder.
            std::ofstream(folder_ / "module.ini", std::ios::app) << "\n[print]\npdf_file=" << printed().string() << "\n";
        }
        const fs::path copy = folder_ / name;
        // Overwriting lets a test ask for the same name again and start from the unchanged demo
        // data.
        fs::copy_file(demo, copy, fs::copy_options::overwrite_existing);
        return copy;
    }
    fs::path printed() const { return folder_ / "ordem_venda.pdf"; }

    // Declared before config_, whose initialiser needs the folder's path.
    ScratchFolder folder_;
    ScopedEnv config_;
};

TEST_F(InterfaceLanguage, TheScreensSpeakTheSessionsLanguageAndTheSavesAndPrintsAreTheSame) {
    // What one session leaves behind: the text of its printed report, and one output per statement
    // of kSavedRows, in the order of that array.
    struct Outcome {
        std::string report;
        std::vector<std::string> rows;
    };
    // Results are collected by label first and compared after the loop, with the run without the
    // option as the reference.
    std::map<std::string, Outcome> outcomes;
    for (const LanguageTexts& texts : {kPortuguese, portugueseAs("1"), kSpanish, kEnglish}) {
        const std::string label = texts.option.value_or("none");
        SCOPED_TRACE("--language " + label);
        const fs::path database = freshDatabase("language-" + label + ".db");
        const fs::path script = folder_ / ("session-" + label + ".script");
        writeFile(script.string(), sessionScript(texts));
        std::vector<std::string> arguments{"run", "--db", database.string(), "--script", script.string()};
        // The option goes in right after the "run" command, ahead of --db. Without an option the
        // arguments stay as they are, which tests the default.
        if (texts.option) arguments.insert(arguments.begin() + 1, {"--language", *texts.option});
        // All languages print to the same path. If the previous report stayed there, a session
        // that printed nothing would still pass the check that the file exists.
        fs::remove(printed());

        const ProcessResult result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        ASSERT_TRUE(fs::exists(printed()));
        // Indexing creates the entry for this label; the reference stays valid because std::map
        // does not move its elements.
        Outcome& outcome = outcomes[label];
        // The final "-" makes pdftotext write to standard output. Comparing the extracted text,
        // with its layout kept, leaves out differences in the PDF that do not show in the text.
        outcome.report = runProgram({"pdftotext", "-layout", printed().string(), "-"});
        for (const char* statement : kSavedRows) {
            const ProcessResult rows = run({"sql", "--db", database.string(), statement});
            ASSERT_EQ(rows.exitCode, 0) << rows.err;
            outcome.rows.push_back(rows.out);
        }
    }
    const Outcome& portuguese = outcomes.at("none");
    // The session did save: the new note and the consignee chosen.
    EXPECT_NE(portuguese.rows[1].find("AG. 3391 BARRETOS/SP"), std::string::npos) << portuguese.rows[1];
    // Row set 0 is the order itself. The tabs on both sides require 101 to be a whole field, so a
    // longer number such as 1015 does not match.
    EXPECT_NE(portuguese.rows[0].find("\t101\t"), std::string::npos) << portuguese.rows[0];
    EXPECT_NE(portuguese.report.find("HONG KONG"), std::string::npos) << portuguese.report;
    // The report and all three row sets must equal the reference exactly, so a translated text
    // that slipped into saved data or the print would fail here.
    for (const char* label : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("--language ") + label);
        EXPECT_EQ(outcomes.at(label).rows, portuguese.rows);
        EXPECT_EQ(outcomes.at(label).report, portuguese.report);
    }
}

TEST_F(InterfaceLanguage, AValueOtherThanOneTwoOrThreeIsAUsageError) {
    const fs::path database = freshDatabase("refused.db");
    // The script is valid and really exists, so the language value is the only thing left for the
    // program to refuse.
    const fs::path script = folder_ / "never-played.script";
    writeFile(script.string(), "click B_OrdemVendaExportacao\n");
    const fs::path out = folder_ / "print-out";
    // Besides the neighbours 0 and 4, the list holds spellings that a lenient number parser would
    // take as 2 ("2.0", " 2", "02") and a number too large for 32 bits. The empty text is a given
    // value and gets the same refusal, unlike the missing value tested after the loop.
    for (const char* value : {"0", "4", "-1", "x", "", "2.0", " 2", "02", "99999999999"}) {
        SCOPED_TRACE(std::string("--language \"") + value + "\"");
        const std::string refusal = std::string("quelm-host: --language is 1 (Portuguese), 2 (Spanish) or 3 (English), not \"") +
                                    value + "\"\n(quelm-host --help shows the commands)\n";
        const ProcessResult played =
            run({"run", "--db", database.string(), "--language", value, "--script", script.string()});
        EXPECT_EQ(played.exitCode, 2);
        EXPECT_EQ(played.err, refusal);
        // Empty standard output together with status 2 shows that the command ended with the
        // message alone.
        EXPECT_EQ(played.out, "");
        const ProcessResult printedNothing =
            run({"print", "--db", database.string(), "--export", "ex_impressao_certificado_sanitario_pradonel",
                 "--load-list", "5", "--language", value, "--out", out.string()});
        EXPECT_EQ(printedNothing.exitCode, 2);
        EXPECT_EQ(printedNothing.err, refusal);
        // The refusal has to come before the output folder is created.
        EXPECT_FALSE(fs::exists(out));
    }
    // Here --language is the last argument, so nothing follows it to be taken as its value, and
    // the message is a different one.
    const ProcessResult missing = run({"run", "--db", database.string(), "--script", script.string(), "--language"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("--language needs a value"), std::string::npos) << missing.err;

    const ProcessResult help = run({"--help"});
    EXPECT_NE(help.out.find("run --db FILE --script FILE [--language 1|2|3]"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("[--set CONTROL=VALUE ...] [--language 1|2|3]"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("--language N     the session's interface language"), std::string::npos) << help.out;
}

TEST_F(InterfaceLanguage, APrintIsTheSameInEveryLanguage) {
    std::map<std::string, std::pair<std::string, std::string>> prints;  // label: pages shown, printer job
    // The first element is an empty optional, meaning no --language argument; its result is the
    // reference for the other three.
    for (const std::optional<std::string>& option : {std::optional<std::string>{}, {"1"}, {"2"}, {"3"}}) {
        const std::string label = option.value_or("none");
        SCOPED_TRACE("--language " + label);
        const fs::path database = freshDatabase("print-" + label + ".db");
        const fs::path out = folder_ / ("certificate-" + label);
        std::vector<std::string> arguments{"print", "--db", database.string(), "--export",
                                           "ex_impressao_certificado_sanitario_pradonel", "--load-list", "5",
                                           "--certificate-number", "1", "--out", out.string()};
        if (option) arguments.insert(arguments.end(), {"--language", *option});
        const ProcessResult result = run(arguments);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        std::string pages = result.out;
        // The output names the folder, which differs per language: certificate-none in one run,
        // certificate-2 in another. The last occurrence is replaced by a fixed word so that the
        // outputs can be compared. If the path were absent, rfind would return npos and replace
        // would throw, failing the test.
        pages.replace(pages.rfind(out.string()), out.string().size(), "DIR");
        prints[label] = {pages, readFile((out / "print.prn").string())};
    }
    EXPECT_NE(prints.at("none").first.find("==> "), std::string::npos) << prints.at("none").first;
    for (const char* label : {"1", "2", "3"}) {
        SCOPED_TRACE(std::string("--language ") + label);
        // Comparing the pairs checks both the pages shown and the content of the printer job.
        EXPECT_EQ(prints.at(label), prints.at("none"));
    }
}

}  // namespace
}  // namespace quelm::host
