// Large objects: a file's bytes written through a parameter or a field,
// read back as bytes and saved to a file.
#include <gtest/gtest.h>

#include "db_fixture.h"
#include "platform/core/exceptions.h"
#include "platform/db/file_bytes.h"
#include "platform/db/update_object.h"

namespace quelm::db::testing {
namespace {

// Sends the bytes of a file into the FOTO column by two routes and checks that they arrive
// unchanged. One route is a parameter of a statement run directly; the other is a field edited
// under cached updates, written by the statement of an update object. Both tests first put the
// bytes in a file, because loadFromFile takes a path.
class LargeObjectsTest : public DbFixture {
protected:
    std::string imageBytes() {
        // The length is given because the literal contains zero bytes; without it the string would
        // end after "BM".
        std::string bytes("BM\0\0\xff\xfe", 6);
        // The cast keeps the low byte, so i = 37 gives 259 - 256 = 3. As 7 is odd, every byte
        // value turns up.
        for (int i = 0; i < 5000; ++i) bytes += static_cast<char>(i * 7);
        return bytes;
    }
};

TEST_F(LargeObjectsTest, FileBytesGoInThroughAParameterAndComeBackThroughAField) {
    std::string bytes = imageBytes();
    std::string source = folder.file("logo.bmp");
    writeFileBytes(source, bytes);

    auto write = query("UPDATE QUELM.CLIENTE SET FOTO = :FOTO WHERE ID_CLIENTE = :ID");
    write->paramByName("FOTO").loadFromFile(source);
    write->paramByName("ID").setAsInteger(1);
    EXPECT_EQ(write->paramByName("FOTO").dataType(), FieldType::Blob);
    write->execSql();

    auto read = query("SELECT FOTO FROM QUELM.CLIENTE WHERE ID_CLIENTE = 1");
    read->open();
    Field& photo = read->fieldByName("FOTO");
    EXPECT_EQ(photo.dataType(), FieldType::Blob);
    EXPECT_EQ(photo.asBytes(), bytes);
    EXPECT_EQ(photo.displayText(), "(BLOB)");
    std::string copy = folder.file("copia.bmp");
    photo.saveToFile(copy);
    EXPECT_EQ(readFileBytes(copy), bytes);

    // A missing file raises an error instead of loading an empty value.
    EXPECT_THROW(write->paramByName("FOTO").loadFromFile(folder.file("nao_existe.bmp")), EInOutError);
}

TEST_F(LargeObjectsTest, AFieldLoadedFromAFileIsModifiedAndWrittenByTheUpdateObject) {
    std::string bytes = imageBytes();
    std::string source = folder.file("anexo.bin");
    writeFileBytes(source, bytes);
    UpdateObject update;
    // OLD_ID_CLIENTE stands for the key as it was read, while FOTO takes the new value.
    update.modifySql().setText("UPDATE QUELM.CLIENTE SET FOTO = :FOTO WHERE ID_CLIENTE = :OLD_ID_CLIENTE");
    auto q = query("SELECT ID_CLIENTE, FOTO FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2");
    q->setCachedUpdates(true);
    q->setUpdateObject(&update);
    q->open();
    EXPECT_TRUE(q->fieldByName("FOTO").isNull());
    q->edit();
    // Entering edit mode does not count as a change; only the load below marks the field.
    EXPECT_FALSE(q->fieldByName("FOTO").modified());
    q->fieldByName("FOTO").loadFromFile(source);
    EXPECT_TRUE(q->fieldByName("FOTO").modified());
    q->post();
    q->applyAndCommitUpdates();
    EXPECT_EQ(committedValue("SELECT FOTO FROM QUELM.CLIENTE WHERE ID_CLIENTE = 2").toString(), bytes);
}

}  // namespace
}  // namespace quelm::db::testing
