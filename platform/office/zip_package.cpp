#include "platform/office/zip_package.h"

#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/core/exceptions.h"
#include "platform/core/output_file.h"

namespace quelm::office {

namespace {

// A fixed date for parts added without one, so that the same parts give the
// same archive (01/01/2026 00:00 UTC).
constexpr std::time_t kDefaultPartDate = 1767225600;

std::string ZipErrorText(zip_error_t& error) {
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

std::string ArchiveErrorText(zip_t* archive) { return zip_error_strerror(zip_get_error(archive)); }

struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct SourceFreer {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};
using Source = std::unique_ptr<zip_source_t, SourceFreer>;

struct FileCloser {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

[[noreturn]] void NotAnArchive(const std::string& origin, const std::string& reason) {
    throw Exception("O arquivo \"" + origin + "\" não é um pacote zip válido: " + reason);
}

[[noreturn]] void TooLarge(const std::string& origin, const std::string& reason) {
    throw ZipPackageTooLarge("O arquivo \"" + origin + "\" não pode ser lido: " + reason);
}

std::string MiB(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MiB"; }

// The part's bytes as they inflate, chunk by chunk. `size` is what the
// archive declares (it must match what arrives); `total` counts the
// package's bytes so far.
std::string ReadPart(zip_t* archive, zip_uint64_t index, zip_uint64_t size, const std::string& origin,
                     const std::string& name, std::uint64_t& total) {
    std::unique_ptr<zip_file_t, FileCloser> file(zip_fopen_index(archive, index, 0));
    if (!file) NotAnArchive(origin, name + ": " + ArchiveErrorText(archive));
    std::string content;
    char chunk[65536];
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), chunk, sizeof chunk);
        if (n < 0) NotAnArchive(origin, name + ": " + zip_error_strerror(zip_file_get_error(file.get())));
        if (n == 0) break;
        const auto got = static_cast<std::uint64_t>(n);
        if (content.size() + got > kMaxZipPartSize)
            TooLarge(origin, "a parte " + name + " passa de " + MiB(kMaxZipPartSize) + " descompactada");
        if (total + got > kMaxZipPackageSize)
            TooLarge(origin, "as partes passam de " + MiB(kMaxZipPackageSize) + " descompactadas");
        content.append(chunk, static_cast<size_t>(got));
        total += got;
    }
    if (content.size() != size) NotAnArchive(origin, name + ": parte truncada");
    return content;
}

}  // namespace

ZipPackage ZipPackage::fromBytes(const std::string& bytes, const std::string& origin) {
    zip_error_t error;
    zip_error_init(&error);
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error));
    if (!source) NotAnArchive(origin, ZipErrorText(error));
    Archive archive(zip_open_from_source(source.get(), ZIP_RDONLY, &error));
    if (!archive) NotAnArchive(origin, ZipErrorText(error));
    source.release();  // the archive owns it now
    zip_error_fini(&error);

    ZipPackage package;
    std::uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), index, 0, &stat) != 0) NotAnArchive(origin, ArchiveErrorText(archive.get()));
        ZipPart part;
        part.name = stat.name ? stat.name : "";
        part.compressed = !(stat.valid & ZIP_STAT_COMP_METHOD) || stat.comp_method != ZIP_CM_STORE;
        part.modified = (stat.valid & ZIP_STAT_MTIME) ? stat.mtime : kDefaultPartDate;
        const bool folder = !part.name.empty() && part.name.back() == '/';
        if (!folder) part.content = ReadPart(archive.get(), index, stat.size, origin, part.name, total);
        package.parts_.push_back(std::move(part));
    }
    return package;
}

const ZipPart* ZipPackage::find(const std::string& name) const {
    for (const ZipPart& part : parts_)
        if (part.name == name) return &part;
    return nullptr;
}

void ZipPackage::put(const std::string& name, std::string content) {
    for (ZipPart& part : parts_)
        if (part.name == name) {
            part.content = std::move(content);
            return;
        }
    ZipPart part;
    part.name = name;
    part.content = std::move(content);
    part.modified = kDefaultPartDate;
    parts_.push_back(std::move(part));
}

std::string ZipPackage::toBytes() const {
    zip_error_t error;
    zip_error_init(&error);
    Source buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) throw Exception("Não foi possível montar o pacote zip: " + ZipErrorText(error));
    // The archive frees its source when closed; the buffer must outlive it.
    zip_source_keep(buffer.get());
    Archive archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        zip_source_free(buffer.get());
        throw Exception("Não foi possível montar o pacote zip: " + ZipErrorText(error));
    }
    zip_error_fini(&error);
    auto fail = [&](const std::string& what) {
        throw Exception("Não foi possível montar o pacote zip (" + what + "): " + ArchiveErrorText(archive.get()));
    };
    for (const ZipPart& part : parts_) {
        zip_int64_t index = -1;
        if (!part.name.empty() && part.name.back() == '/') {
            index = zip_dir_add(archive.get(), part.name.c_str(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* content = zip_source_buffer(archive.get(), part.content.data(), part.content.size(), 0);
            if (!content) fail(part.name);
            index = zip_file_add(archive.get(), part.name.c_str(), content, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
            if (index < 0) {
                zip_source_free(content);
                fail(part.name);
            }
            if (zip_set_file_compression(archive.get(), static_cast<zip_uint64_t>(index),
                                         part.compressed ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0) != 0)
                fail(part.name);
        }
        if (index < 0) fail(part.name);
        if (zip_file_set_mtime(archive.get(), static_cast<zip_uint64_t>(index), part.modified, 0) != 0)
            fail(part.name);
    }
    if (zip_close(archive.get()) != 0) fail("gravação");
    archive.release();

    std::string bytes;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(buffer.get(), &stat) != 0 || zip_source_open(buffer.get()) != 0)
        throw Exception("Não foi possível ler o pacote zip montado");
    bytes.resize(stat.size);
    zip_uint64_t done = 0;
    while (done < stat.size) {
        const zip_int64_t n = zip_source_read(buffer.get(), bytes.data() + done, stat.size - done);
        if (n <= 0) break;
        done += static_cast<zip_uint64_t>(n);
    }
    zip_source_close(buffer.get());
    if (done != stat.size) throw Exception("Não foi possível ler o pacote zip montado");
    return bytes;
}

std::string ReadWholeFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) throw EInOutError("Não foi possível ler " + path + ": " + std::strerror(errno));
    std::string bytes;
    char chunk[65536];
    for (;;) {
        const ssize_t n = ::read(file, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int error = errno;
            ::close(file);
            throw EInOutError("Não foi possível ler " + path + ": " + std::strerror(error));
        }
        if (n == 0) break;
        bytes.append(chunk, static_cast<size_t>(n));
    }
    ::close(file);
    return bytes;
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
    OutputFile target(path);
    const int file = ::open(target.writtenPath().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (file < 0) throw EInOutError("Não foi possível gravar " + path + ": " + std::strerror(errno));
    bool written = true;
    int error = 0;
    for (size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(file, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            error = errno;
            written = false;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (::close(file) != 0 && written) {
        error = errno;
        written = false;
    }
    if (!written) throw EInOutError("Não foi possível gravar " + path + ": " + std::strerror(error));
    target.commit();
}

}  // namespace quelm::office
