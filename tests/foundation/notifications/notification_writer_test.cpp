// The notification writer: message variables, file sizes as text, and the
// rows of QUELM.notificacao and QUELM.notificacao_anexo each notification
// leaves, all of them or none.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/parent_rows.h"
#include "support/newer_database.h"
#include "foundation/notifications/file_size_text.h"
#include "foundation/notifications/message_variables.h"
#include "foundation/notifications/notify_xe.h"
#include "platform/core/application.h"
#include "platform/core/format_settings.h"
#include "platform/ui/scripted_services.h"

namespace quelm::foundation {
namespace {

using quelm::testing_support::NewerDatabase;

// One instance serves all the tests here, so rows left by one test are visible to the next until
// SetUp clears them.
NewerDatabase& database() { return NewerDatabase::instance(); }

TEST(MessageVariablesTest, TagsReplaceInOrderIgnoringCase) {
    TEntidade entity;
    // The tag list does not exist until the first adicionarTag, so code that reads it must allow
    // for null.
    EXPECT_EQ(entity.ListaTags, nullptr);
    entity.adicionarTag(Variant("<NOME>"), Variant("Açougue Sul"));
    // This value contains the earlier tag <nome>. Tags are applied in list order, so <NOME> has
    // already been handled when this text goes in, and "<nome>/7" survives as it stands.
    entity.adicionarTag(std::make_shared<TTag>(TTag{Variant("<PEDIDO>"), Variant("<nome>/7")}));
    entity.adicionarTag(Variant("<CONDIÇÃO>"), Variant(30));
    // An empty tag is still stored, which makes the count 4, but it has no effect on the message.
    entity.adicionarTag(Variant(""), Variant("nada"));
    ASSERT_NE(entity.ListaTags, nullptr);
    EXPECT_EQ(entity.ListaTags->count(), 4);
    EXPECT_EQ((*entity.ListaTags)[2].text, "<CONDIÇÃO>");
    // Later tags see the text of earlier ones; accents compare without case.
    EXPECT_EQ(SubstituiVariavelMensagem(*entity.ListaTags, "Prezado <nome>, pedido <Pedido> em <condição> dias."),
              "Prezado Açougue Sul, pedido <nome>/7 em 30 dias.");
    EXPECT_EQ(ReplaceIgnoringCase("aAa", "a", "b"), "bbb");
    EXPECT_EQ(ReplaceIgnoringCase("xyz", "", "b"), "xyz");
    EXPECT_EQ(ReplaceIgnoringCase("ÁGUA água", "ÁGUA", "x"), "x x");
}

TEST(FileSizeTextTest, SizesInTheirUnits) {
    // The expected texts carry a decimal comma, which comes from the process-wide format settings.
    formatSettings().decimalSeparator = ',';
    struct Case {
        int64_t bytes;
        const char* text;
    };
    // A unit is left only once its upper limit is exceeded: 1048576 is still "1024 Kb", while one
    // byte more becomes "1 Mb". 1536 / 1024 gives "1,5 Kb", and trailing zeros are dropped. Zero
    // prints no digit at all, just " bytes".
    const Case cases[] = {{-1, "-1 bytes"},         {0, " bytes"},          {1024, "1024 bytes"},
                          {1536, "1,5 Kb"},         {1048576, "1024 Kb"},   {1048577, "1 Mb"},
                          {1610612736, "1,5 Gb"},   {1073741824, "1024 Mb"}, {1073741825, "1 Gb"}};
    for (const Case& c : cases) EXPECT_EQ(FormattedFileSize(c.bytes), c.text) << c.bytes;

    const std::filesystem::path file = std::filesystem::temp_directory_path() / "quelm-tamanho-1536.bin";
    std::ofstream(file, std::ios::binary) << std::string(1536, 'x');
    EXPECT_EQ(TamanhoArquivoBytes(file.string()), 1536);
    EXPECT_EQ(getTamanhoArquivoFormatado(file.string()), "1,5 Kb");
    std::filesystem::remove(file);
    // A file that does not exist gives the size -1 instead of an exception, and the formatter
    // passes that through as "-1 bytes".
    EXPECT_EQ(TamanhoArquivoBytes(file.string()), -1);
    EXPECT_EQ(getTamanhoArquivoFormatado(file.string()), "-1 bytes");
}

// Gives each test empty notification tables, the parent rows they refer to, two attachment files
// on disk and a writer form under scripted services.
class NotificationWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        database().prepare();
        sql::Session& s = database().session();
        // Attachment rows carry the id of their notification, so they are deleted before the
        // notifications.
        s.execute("DELETE FROM QUELM.NOTIFICACAO_ANEXO");
        s.execute("DELETE FROM QUELM.NOTIFICACAO");
        // What the notifications name: the session's company and the process.
        testing_support::writeParents(
            s, {testing_support::company(1),
                {"QUELM.PROCESSO_NOTIFICACAO", {{"ID_PROCESSO_NOTIFICACAO", Variant(3)}}}});
        // The process id in the folder name keeps test programs running at the same time from
        // sharing files.
        folder_ = std::filesystem::temp_directory_path() / ("quelm-anexos-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_);
        // The explicit length keeps the NUL in the middle of the literal. The 14 bytes are 13
        // characters plus the terminating NUL, so a read that stopped at a NUL or treated the file
        // as text would show up in the comparison with the stored attachment.
        std::ofstream(folder_ / "a.pdf", std::ios::binary) << std::string("%PDF-1.4\n\0\xff a", 14);
        std::ofstream(folder_ / "b.pdf", std::ios::binary) << "%PDF-1.4 b";
        services_ = std::make_unique<ui::ScriptedServices>();
        writer_ = &ui::createForm<TF_NotifyXE>(application());
    }
    void TearDown() override {
        // The form is told it is being destroyed and then freed while the services still exist;
        // their failures are read before they are reset.
        writer_->destroying();
        application().free(*writer_);
        EXPECT_TRUE(services_->failures.empty());
        services_.reset();
        // The error_code overload keeps a failed clean-up from throwing out of TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    // Without a path the file is taken from the test folder under the attachment's own name.
    // Passing one lets the stored name differ from the file that is read.
    std::shared_ptr<TAnexo> attachment(const std::string& name, int entity, const std::string& path = {}) {
        const std::string fullPath = path.empty() ? (folder_ / name).string() : path;
        return std::make_shared<TAnexo>(TAnexo{Variant(name), Variant(fullPath), Variant(""), Variant(entity)});
    }
    // A notification about purchase order key, to entity 5.
    std::shared_ptr<TNotificacoes> notification(const std::string& key) {
        auto n = std::make_shared<TNotificacoes>();
        n->chave = Variant(key);
        n->tabela = Variant("QUELM_MAT.ORDEM_COMPRA");
        n->remetente = Variant("compras@quelm.test");
        n->destinatario = Variant("fornecedor@quelm.test");
        n->assunto = Variant("Ordem <CHAVE>");
        n->mensagem = Variant("Segue: <lista_anexo>");
        n->codigoEmpresa = Variant(1);
        n->idProcesso = Variant(3);
        n->Entidade->idEntidade = Variant(5);
        // This value is a decoy: the writer must overwrite it with the names of the attachments it
        // sends. It is the first tag, so tests find it at index 0.
        n->Entidade->adicionarTag(Variant("<LISTA_ANEXO>"), Variant("o chamador escreveu isto"));
        // The lower-case tag has to match "<CHAVE>" in the subject.
        n->Entidade->adicionarTag(Variant("<chave>"), Variant(key));
        return n;
    }
    int64_t count(const std::string& table) {
        return std::stoll(database().scalar("SELECT COUNT(*) FROM " + table));
    }

    std::filesystem::path folder_;
    std::unique_ptr<ui::ScriptedServices> services_;
    TF_NotifyXE* writer_ = nullptr;
};

TEST_F(NotificationWriterTest, WritesTheRowAndTheEntitysAttachments) {
    auto n = notification("77");
    // Entity 0 means the attachment goes with any entity, so a.pdf is sent to entity 5. The next
    // one belongs to entity 7 and must be left out of both the table and the list of names.
    n->ListaAnexos.addObject("a.pdf", attachment("a.pdf", 0));
    n->ListaAnexos.addObject("b.pdf", attachment("b.pdf", 7));
    NotificationList list;
    list.addObject("77", n);
    // Drawing a value here fixes the id to expect: the writer's own draw must give before + 1.
    // This holds as long as nothing else uses the sequence in between.
    const int64_t before = std::stoll(database().scalar("SELECT QUELM.SQ_NOTIFICACAO.NEXTVAL FROM DUAL"));

    EXPECT_TRUE(writer_->notificar(list));

    // The columns are joined into one string so that a single comparison covers the row. Both tags
    // have been replaced: "Ordem <CHAVE>" became "Ordem 77" and "<lista_anexo>" became "a.pdf".
    EXPECT_EQ(database().scalar(
                  "SELECT ID_NOTIFICACAO || '|' || ID_PROCESSO_NOTIFICACAO || '|' || USUARIO_CRIACAO || '|' || TIPO || "
                  "'|' || REMETENTE || '|' || DESTINATARIO || '|' || ASSUNTO || '|' || MENSAGEM || '|' || ENVIADO || "
                  "'|' || TABELA || '|' || CHAVE || '|' || CODIGO_EMPRESA FROM QUELM.NOTIFICACAO"),
              std::to_string(before + 1) +
                  "|3|QUELM|E|compras@quelm.test|fornecedor@quelm.test|Ordem 77|Segue: a.pdf|0|QUELM_MAT.ORDEM_COMPRA|77|1");
    // Equality with TRUNC(SYSDATE) holds only if the creation date is stored without a time of
    // day.
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO WHERE DATA_CRIACAO = TRUNC(SYSDATE)"), "1");
    // The caller's "<LISTA_ANEXO>" value was replaced by the names.
    EXPECT_EQ((*n->Entidade->ListaTags)[0].object->valor.toString(), "a.pdf");
    // Only the entity's attachment, with the file's bytes.
    EXPECT_EQ(count("QUELM.NOTIFICACAO_ANEXO"), 1);
    auto statement = database().session().prepare(
        "SELECT ID_NOTIFICACAO, NOME_ARQUIVO, ANEXO FROM QUELM.NOTIFICACAO_ANEXO");
    statement->execute();
    ASSERT_TRUE(statement->next());
    EXPECT_EQ(statement->value(0).toInt64(), before + 1);
    EXPECT_EQ(statement->value(1).toString(), "a.pdf");
    EXPECT_EQ(statement->value(2).toString(), std::string("%PDF-1.4\n\0\xff a", 14));
    EXPECT_TRUE(services_->messages.shown().empty());
    EXPECT_FALSE(database().connection().inTransaction());
}

// Each notification stands or falls alone: the second fails, yet the first stays written and the
// third is still processed, while the overall result is false.
TEST_F(NotificationWriterTest, AMissingAttachmentWritesNothingOfItsNotification) {
    auto first = notification("1");
    first->ListaAnexos.addObject("a.pdf", attachment("a.pdf", 5));
    auto second = notification("2");
    // The readable file comes before the missing one, so a writer that stored attachments as it
    // went would leave this row behind.
    second->ListaAnexos.addObject("a.pdf", attachment("a.pdf", 0));
    second->ListaAnexos.addObject("sumiu.pdf", attachment("sumiu.pdf", 5));
    auto third = notification("3");
    NotificationList list;
    list.addObject("1", first);
    list.addObject("2", second);
    list.addObject("3", third);
    // The answer is queued beforehand because the error box is shown inside notificar.
    services_->messages.answer(ui::MessageButton::Ok);

    EXPECT_FALSE(writer_->notificar(list));

    EXPECT_EQ(count("QUELM.NOTIFICACAO"), 2);
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO WHERE CHAVE IN ('1', '3')"), "2");
    EXPECT_EQ(database().scalar("SELECT COUNT(*) FROM QUELM.NOTIFICACAO_ANEXO A, QUELM.NOTIFICACAO N "
                                "WHERE A.ID_NOTIFICACAO = N.ID_NOTIFICACAO AND N.CHAVE = '1'"),
              "1");
    // The total of 1 is the first notification's attachment, which proves that nothing of the
    // second one's a.pdf remains.
    EXPECT_EQ(count("QUELM.NOTIFICACAO_ANEXO"), 1);
    ASSERT_EQ(services_->messages.shown().size(), 1u);
    const ui::MessageBox& box = services_->messages.shown()[0];
    EXPECT_EQ(box.kind, ui::MessageKind::Error);
    // rfind with position 0 matches only at the start, so this checks the prefix of the message.
    EXPECT_EQ(box.text.rfind("Erro ao gerar Notificação. Erro: ", 0), 0u) << box.text;
    EXPECT_NE(box.text.find("sumiu.pdf"), std::string::npos) << box.text;
    EXPECT_FALSE(database().connection().inTransaction());
}

TEST_F(NotificationWriterTest, AFailedAttachmentInsertRollsTheNotificationBack) {
    auto n = notification("9");
    n->ListaAnexos.addObject("a.pdf", attachment("a.pdf", 0));
    // A name longer than the column takes: the database refuses the row.
    n->ListaAnexos.addObject("longo", attachment(std::string(300, 'n') + ".pdf", 0, (folder_ / "b.pdf").string()));
    NotificationList list;
    list.addObject("9", n);
    services_->messages.answer(ui::MessageButton::Ok);

    EXPECT_FALSE(writer_->notificar(list));

    EXPECT_EQ(count("QUELM.NOTIFICACAO"), 0);
    EXPECT_EQ(count("QUELM.NOTIFICACAO_ANEXO"), 0);
    ASSERT_EQ(services_->messages.shown().size(), 1u);
    // A failure while storing an attachment has its own prefix, unlike the missing file in the
    // test above.
    EXPECT_EQ(services_->messages.shown()[0].text.rfind("Erro ao gerar Anexo Notificação. Erro: ", 0), 0u)
        << services_->messages.shown()[0].text;
}

// No tag was ever added here, so the tag list is still null and the placeholders must reach the
// table unchanged. A company code that was not set is stored as NULL.
TEST_F(NotificationWriterTest, WithoutTagsTheTextsStayAndAnEmptyListIsNoSuccess) {
    auto n = std::make_shared<TNotificacoes>();
    n->chave = Variant("5");
    n->assunto = Variant("Assunto <LISTA_ANEXO>");
    n->mensagem = Variant("Corpo <chave>");
    n->ListaAnexos.addObject("a.pdf", attachment("a.pdf", 0));
    NotificationList list;
    list.addObject("5", n);
    EXPECT_TRUE(writer_->notificar(list));
    EXPECT_EQ(database().scalar("SELECT ASSUNTO || '|' || MENSAGEM || '|' || NVL(TO_CHAR(CODIGO_EMPRESA), 'nulo') "
                                "FROM QUELM.NOTIFICACAO"),
              "Assunto <LISTA_ANEXO>|Corpo <chave>|nulo");
    EXPECT_EQ(count("QUELM.NOTIFICACAO_ANEXO"), 1);
    // With nothing to write the result is false, so callers cannot read false as proof that an
    // error was shown.
    EXPECT_FALSE(writer_->notificar(NotificationList()));
}

}  // namespace
}  // namespace quelm::foundation
