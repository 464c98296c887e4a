#include "platform/core/user_temp_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/exceptions.h"

namespace quelm {

namespace {

std::filesystem::path SystemTemp() {
    std::error_code error;
    std::filesystem::path temp = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : temp;
}

[[noreturn]] void Refuse(const std::string& folder, const std::string& reason) {
    throw Exception("A pasta temporária " + folder + " não pode ser usada: " + reason);
}

}  // namespace

std::string UserTempFolder() {
    const std::string folder = (SystemTemp() / ("QUELM-" + std::to_string(getuid()))).string();
    if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) Refuse(folder, std::strerror(errno));
    struct stat info {};
    if (lstat(folder.c_str(), &info) != 0) Refuse(folder, std::strerror(errno));
    if (S_ISLNK(info.st_mode)) Refuse(folder, "é um link simbólico");
    if (!S_ISDIR(info.st_mode)) Refuse(folder, "não é uma pasta");
    if (info.st_uid != getuid()) Refuse(folder, "pertence a outro usuário");
    if ((info.st_mode & 0777) != 0700 && chmod(folder.c_str(), 0700) != 0) Refuse(folder, std::strerror(errno));
    return folder + "/";
}

}  // namespace quelm
