// DesktopPhotoLibrary: the photo library of the desktop app. Each image becomes a PNG in
// <pictures>/Poppet/ (pictures = the XDG pictures directory, else ~/Pictures), under a name no
// other image has, written to a temporary file first and then renamed into place without ever
// replacing an existing file. Any failure (folder not writable, disk full) arrives as the
// library's Error event; nothing already saved is touched. Permission is granted on the desktop.
#pragma once

#include <filesystem>
#include <string>

#include "stage/Platform.h"

namespace host {

class DesktopPhotoLibrary final : public stage::PhotoLibrary {
public:
    // `folder` empty: the Poppet folder under the user's pictures directory.
    explicit DesktopPhotoLibrary(std::filesystem::path folder = {});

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
    bool ensureFolder(std::string* error) const;
    std::filesystem::path m_folder;
    std::filesystem::path m_lastSaved;
};

}  // namespace host
