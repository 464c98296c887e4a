// Stored files opened for the user: the name they are written under, what
// counts as a program, and the open dialog that loads them.
#include "foundation/stored_file.h"

#include <gtest/gtest.h>

#include "foundation/print/open_dialog.h"
#include "platform/core/exceptions.h"
#include "platform/ui/button.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/edit.h"
#include "platform/ui/form.h"
#include "platform/ui/scripted_services.h"

namespace quelm::foundation {
namespace {

// Checks the path of a stored file to the user: StoredFileName reduces the stored name to one that
// can be written, IsExecutableFile tells programs from documents, and TOpenDialog returns a chosen
// name. The first two work on plain text; the dialog needs ScriptedServices to play the user.
TEST(StoredFile, IsWrittenUnderItsBaseNameOnly) {
    // Both slash kinds separate folders on this platform too: "a/..\b.jpg" gives b.jpg.
    const std::pair<const char*, const char*> names[] = {
        {"etiqueta.jpg", "etiqueta.jpg"}, {"../../x.jpg", "x.jpg"}, {"C:\\Temp\\logo.bmp", "logo.bmp"},
        {"/etc/passwd", "passwd"}, {"a/..\\b.jpg", "b.jpg"}};
    for (const auto& [stored, written] : names) EXPECT_EQ(StoredFileName(stored), written) << stored;
    // When no usable name remains after the last separator, the function raises instead of
    // returning an empty or folder name.
    for (const char* unusable : {"", "..", "dir/", "C:\\", "  "}) EXPECT_THROW(StoredFileName(unusable), Exception) << unusable;
}

TEST(StoredFile, ProgramsScriptsAndLaunchersAreToldByNameAndContent) {
    struct Case {
        const char* name;
        std::string content;
        bool executable;
    };
    // Either sign is enough: setup.EXE counts whatever its content, and photo.jpg counts when it
    // begins with ELF or MZ. The ELF literal is split because the E would otherwise be read as
    // part of the hex escape.
    const Case cases[] = {
        {"label.jpg", "\xff\xd8\xff\xe0JFIF", false},
        {"notes.pdf", "%PDF-1.4", false},
        {"setup.EXE", "anything", true},
        {"run.sh", "echo", true},
        {"start.desktop", "", true},
        {"photo.jpg", "\x7f" "ELF\x02\x01", true},
        {"photo.jpg", "MZ\x90", true},
        {"readme.txt", "#!/bin/sh\n", true},
        {"menu.txt", "[Desktop Entry]\nExec=x", true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsExecutableFile(c.name, c.content), c.executable) << c.name;
}

TEST(OpenDialog, ShowsTheFilterAndReturnsTheNameOrTheCancel) {
    ui::ScriptedServices services;
    EXPECT_EQ(FilterDescriptions("Imagens (*.bmp;*.jpg)|*.bmp;*.jpg|Todos|*.*"),
              (std::vector<std::string>{"Imagens (*.bmp;*.jpg)", "Todos"}));
    TOpenDialog dialog;
    dialog.Filter = "Imagens (*.bmp;*.jpg)|*.bmp;*.jpg";
    // The script is registered before Execute, which does not return until the dialog closes.
    services.modal.expect("OpenDialog", [](ui::Form& form) {
        EXPECT_EQ(form.caption(), "Abrir");
        EXPECT_EQ(form.find<ui::ComboBox>("cbTipoArquivo").text(), "Imagens (*.bmp;*.jpg)");
        form.find<ui::Edit>("edtNomeArquivo").setText("  /tmp/a.jpg ");
        form.find<ui::Button>("btnAbrir").click();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/a.jpg");
    services.modal.expect("OpenDialog", [](ui::Form& form) { form.find<ui::Button>("btnCancelar").click(); });
    // A cancel returns false and keeps the name chosen before.
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.FileName, "/tmp/a.jpg");
}

}  // namespace
}  // namespace quelm::foundation
