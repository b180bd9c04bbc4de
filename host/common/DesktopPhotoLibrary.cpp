#include "host/common/DesktopPhotoLibrary.h"

#include <cerrno>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "stage/Surface.h"

namespace host {

namespace fs = std::filesystem;

namespace {

std::string envOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    return v && *v ? std::string(v) : fallback;
}

// XDG_PICTURES_DIR="$HOME/Pictures" in user-dirs.dirs; "" when absent.
fs::path picturesFromUserDirs(const fs::path& home)
{
    fs::path config = envOr("XDG_CONFIG_HOME", (home / ".config").string());
    std::ifstream in(config / "user-dirs.dirs");
    std::string line;
    const std::string key = "XDG_PICTURES_DIR=";
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.rfind("$HOME", 0) == 0) return home / fs::path(value.substr(5)).relative_path();
        if (!value.empty() && value.front() == '/') return value;
    }
    return {};
}

std::string timestamp()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// Moves `from` to `to` only if `to` does not exist. False with errno set otherwise.
bool renameNoReplace(const fs::path& from, const fs::path& to)
{
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
#endif
    // Filesystems without renameat2: a hard link fails on an existing name as well.
    if (::link(from.c_str(), to.c_str()) != 0) return false;
    ::unlink(from.c_str());
    return true;
}

}  // namespace

DesktopPhotoLibrary::DesktopPhotoLibrary(fs::path folder)
    : m_folder(folder.empty() ? defaultFolder() : std::move(folder))
{
}

fs::path DesktopPhotoLibrary::defaultFolder()
{
    fs::path home = envOr("HOME", ".");
    fs::path pictures = picturesFromUserDirs(home);
    if (pictures.empty()) pictures = home / "Pictures";
    return pictures / "Poppet";
}

bool DesktopPhotoLibrary::ensureFolder(std::string* error) const
{
    std::error_code ec;
    fs::create_directories(m_folder, ec);
    if (ec || !fs::is_directory(m_folder)) {
        if (error) *error = "cannot create " + m_folder.string() + ": " + (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

bool DesktopPhotoLibrary::supportsAddingImages() const { return ensureFolder(nullptr); }

bool DesktopPhotoLibrary::requestPermission()
{
    post({stage::PhotoEventType::PermissionAnswer, stage::PhotoPermission::Granted, {}});
    return true;
}

void DesktopPhotoLibrary::addImage(const stage::Surface& image)
{
    std::string error;
    if (!ensureFolder(&error)) {
        post({stage::PhotoEventType::Error, permission(), error});
        return;
    }
    // Write the whole file under a temporary name first, so a failure (disk full) never leaves
    // a half-written picture under a real name.
    std::string tmp = (m_folder / ".poppet-XXXXXX").string();
    int fd = ::mkstemp(tmp.data());
    if (fd < 0) {
        post({stage::PhotoEventType::Error, permission(), "cannot write in " + m_folder.string() + ": " + std::strerror(errno)});
        return;
    }
    ::fchmod(fd, 0644);  // mkstemp makes it private; a picture is for the user's viewers too
    ::close(fd);
    if (!image.writePng(tmp, &error)) {
        ::unlink(tmp.c_str());
        post({stage::PhotoEventType::Error, permission(), "cannot save the picture: " + error});
        return;
    }
    const std::string stem = "poppet-" + timestamp();
    for (int n = 1; n < 10000; ++n) {
        fs::path target = m_folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        if (renameNoReplace(tmp, target)) {
            m_lastSaved = target;
            post({stage::PhotoEventType::Saved, permission(), {}});
            return;
        }
        if (errno != EEXIST) break;
    }
    std::string why = std::strerror(errno);
    ::unlink(tmp.c_str());
    post({stage::PhotoEventType::Error, permission(), "cannot name the picture in " + m_folder.string() + ": " + why});
}

}  // namespace host
