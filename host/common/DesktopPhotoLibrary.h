// DesktopPhotoLibrary: the photo library of the desktop app. Each image becomes a PNG in
// <pictures>/Poppet/ (pictures = the XDG pictures directory, else ~/Pictures), under a name no
// other image has. The whole file is written under a temporary name first and then put under
// its own name without ever replacing an existing file: by renameat2's no-replace rename, else
// (filesystems without it) by a hard link, else (filesystems without hard links, such as some
// network and removable ones) by creating the final name exclusively and writing into it,
// removed again on any failure. Any failure (folder not writable, disk full) arrives as the
// library's Error event with the system's reason; nothing already saved is touched.
// Permission is granted on the desktop.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "host/common/PngBytes.h"
#include "stage/Platform.h"

namespace host {

class DesktopPhotoLibrary final : public stage::PhotoLibrary {
public:
    // The system calls that name and write a picture. Tests replace them to play a
    // filesystem without renameat2 or hard links, or a disk that fills up.
    struct FileCalls {
        // renameat2(..., RENAME_NOREPLACE): 0, or -1 with errno.
        std::function<int(const char* from, const char* to)> renameNoReplace;
        // link(2): 0, or -1 with errno.
        std::function<int(const char* from, const char* to)> link;
        // Every byte to the descriptor; false with the reason.
        std::function<bool(int fd, const Bytes& bytes, std::string* error)> write;
        static FileCalls system();
    };

    // `folder` empty: the Poppet folder under the user's pictures directory.
    explicit DesktopPhotoLibrary(std::filesystem::path folder = {}, FileCalls calls = FileCalls::system());

    // Adding is supported when the folder exists or can be created.
    bool supportsAddingImages() const override;
    stage::PhotoPermission permission() const override { return stage::PhotoPermission::Granted; }
    bool requestPermission() override;
    void addImage(const stage::Surface& image) override;

    const std::filesystem::path& folder() const { return m_folder; }
    const std::filesystem::path& lastSaved() const { return m_lastSaved; }

    // <pictures>/Poppet from XDG_PICTURES_DIR, ~/.config/user-dirs.dirs, else $HOME/Pictures.
    static std::filesystem::path defaultFolder();

private:
    enum class Placed { Done, Taken, Unsupported, Failed };
    bool ensureFolder(std::string* error) const;
    bool save(const stage::Surface& image, std::string* error);
    // Fills a new file: its bytes, then fsync and close; false with the reason.
    bool fill(int fd, const Bytes& png, std::string* error) const;
    // Puts the written temporary file under `target` by one way of the three (0 rename, 1 link,
    // 2 exclusive create).
    Placed place(int way, const std::string& temporary, const std::filesystem::path& target, const Bytes& png,
                 std::string* error) const;

    std::filesystem::path m_folder;
    FileCalls m_calls;
    std::filesystem::path m_lastSaved;
};

}  // namespace host
