/*
 * Encodes a surface to PNG and stores it as a new file, reporting the outcome as a posted event.
 * addImage calls save, which fills a temporary file through fill and then offers one candidate
 * name after another to place until one is free. place answers with a Placed value that tells save
 * whether to stop, try the next name or try the next way. Renaming, linking and writing go through
 * m_calls, while opening, syncing, closing and unlinking call the system directly. Failure reasons
 * come from errno, so each is read before another call can change it.
 */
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

#include "host/common/FileWrite.h"
#include "host/common/Printable.h"
#include "stage/Surface.h"

namespace host {

namespace fs = std::filesystem;

namespace {

std::string envOr(const char* name, const std::string& fallback)
{
    const char* v = std::getenv(name);
    // A variable set to nothing counts as unset, so the fallback applies to it too.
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
        // The key must stand at the very start of the line, so a line commented out with # does
        // not match.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        // For "$HOME/Pictures" the rest is "/Pictures"; relative_path drops its leading slash,
        // because joining an absolute path to home would discard home.
        if (value.rfind("$HOME", 0) == 0) return home / fs::path(value.substr(5)).relative_path();
        // Any other value must be absolute; a relative or empty one is passed over and the search
        // goes on to later lines.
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

int systemRenameNoReplace(const char* from, const char* to)
{
#ifdef RENAME_NOREPLACE
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
#else
    (void)from;
    (void)to;
    // ENOSYS counts as unsupported, so on a build without the flag save moves on to the hard link.
    errno = ENOSYS;
    return -1;
#endif
}

// The answers of a filesystem that cannot do what was asked (renameat2's flag, hard links),
// as opposed to a real failure.
bool unsupported(int error)
{
    return error == EINVAL || error == ENOSYS || error == EPERM || error == EOPNOTSUPP || error == ENOTSUP;
}

std::string reason() { return std::strerror(errno); }

}  // namespace

DesktopPhotoLibrary::FileCalls DesktopPhotoLibrary::FileCalls::system()
{
    // The order must match the fields of FileCalls: the rename and the link have the same
    // signature, so the compiler would not notice them swapped.
    return {systemRenameNoReplace, ::link, writeAll};
}

DesktopPhotoLibrary::DesktopPhotoLibrary(fs::path folder, FileCalls calls)
    : m_folder(folder.empty() ? defaultFolder() : std::move(folder)), m_calls(std::move(calls))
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
        if (error)
            *error = "cannot create " + printable(m_folder.string(), kMessageLimit) + ": " +
                     (ec ? ec.message() : "not a folder");
        return false;
    }
    return true;
}

// Asking has a side effect: the folder is created if it is not there yet.
bool DesktopPhotoLibrary::supportsAddingImages() const { return ensureFolder(nullptr); }

bool DesktopPhotoLibrary::requestPermission()
{
    // The answer travels as an event, like one from a library that has to ask the user.
    post({stage::PhotoEventType::PermissionAnswer, stage::PhotoPermission::Granted, {}});
    return true;
}

void DesktopPhotoLibrary::addImage(const stage::Surface& image)
{
    std::string error;
    if (save(image, &error))
        post({stage::PhotoEventType::Saved, permission(), {}});
    else
        post({stage::PhotoEventType::Error, permission(), error});
}

bool DesktopPhotoLibrary::fill(int fd, const Bytes& png, std::string* error) const
{
    ::fchmod(fd, 0644);  // mkstemp makes it private; a picture is for the user's viewers too
    bool ok = m_calls.write(fd, png, error);
    // A full disk may show only at fsync or close (network filesystems). A filesystem that
    // cannot sync answers EINVAL, which is no failure of the picture.
    if (ok && ::fsync(fd) != 0 && errno != EINVAL) {
        if (error) *error = reason();
        ok = false;
    }
    // The descriptor is closed even after a failed write or sync, so callers must not use it
    // again. The ok test keeps the first reason from being overwritten by a later one.
    if (::close(fd) != 0 && ok) {
        if (error) *error = reason();
        ok = false;
    }
    return ok;
}

DesktopPhotoLibrary::Placed DesktopPhotoLibrary::place(int way, const std::string& temporary, const fs::path& target,
                                                       const Bytes& png, std::string* error) const
{
    auto answer = [&](int rc) {
        if (rc == 0) return Placed::Done;
        // Taken leaves error untouched, which lets save tell a run of used names from a real
        // failure.
        if (errno == EEXIST) return Placed::Taken;
        if (unsupported(errno)) return Placed::Unsupported;
        if (error) *error = reason();
        return Placed::Failed;
    };
    switch (way) {
    case 0:
        return answer(m_calls.renameNoReplace(temporary.c_str(), target.c_str()));
    case 1: {
        Placed placed = answer(m_calls.link(temporary.c_str(), target.c_str()));
        // A successful link leaves the file with two names, so the temporary one is removed; a
        // rename has already used it up.
        if (placed == Placed::Done) ::unlink(temporary.c_str());
        return placed;
    }
    default: {
        // The last way: the final name made exclusively, so an existing file is never
        // replaced, and written from the bytes in memory.
        int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) return Placed::Taken;
            if (error) *error = reason();
            return Placed::Failed;
        }
        // fill also closes fd, so on failure only the name is left to remove.
        if (!fill(fd, png, error)) {
            ::unlink(target.c_str());  // ours: made by this open
            return Placed::Failed;
        }
        ::unlink(temporary.c_str());
        return Placed::Done;
    }
    }
}

bool DesktopPhotoLibrary::save(const stage::Surface& image, std::string* error)
{
    if (!ensureFolder(error)) return false;
    const std::string where = printable(m_folder.string(), kMessageLimit);
    std::string why;
    Bytes png = encodePng(image, &why);
    if (png.empty()) {
        if (error) *error = "cannot save the picture in " + where + ": " + why;
        return false;
    }
    // Write the whole file under a temporary name first, so a failure (disk full) never leaves
    // a half-written picture under a real name.
    std::string temporary = (m_folder / ".poppet-XXXXXX").string();
    // mkstemp replaces the X's inside the string, so temporary holds the real name from here on.
    // The file sits in the destination folder because neither a rename nor a hard link can cross
    // filesystems.
    int fd = ::mkstemp(temporary.data());
    if (fd < 0) {
        if (error) *error = "cannot write in " + where + ": " + reason();
        return false;
    }
    if (!fill(fd, png, &why)) {
        ::unlink(temporary.c_str());
        if (error) *error = "cannot save the picture in " + where + ": " + why;
        return false;
    }
    const std::string stem = "poppet-" + timestamp();
    // Kept outside the loop: once a way proves unsupported, the following names start at the next
    // one instead of retrying it.
    int way = 0;
    // Pictures saved within the same second share a stem: the first is stem.png, then stem-2.png,
    // stem-3.png and so on up to stem-9999.png.
    for (int n = 1; n < 10000; ++n) {
        fs::path target = m_folder / (stem + (n == 1 ? "" : "-" + std::to_string(n)) + ".png");
        Placed placed = place(way, temporary, target, png, &why);
        while (placed == Placed::Unsupported && way < 2) placed = place(++way, temporary, target, png, &why);
        if (placed == Placed::Done) {
            m_lastSaved = target;
            return true;
        }
        // Only a taken name is worth another number; a real failure would meet the next name as
        // well.
        if (placed != Placed::Taken) break;
    }
    if (why.empty()) why = "every name is taken";
    ::unlink(temporary.c_str());
    if (error) *error = "cannot save the picture in " + where + ": " + why;
    return false;
}

}  // namespace host
