// MemoryPhotoLibrary: the photo library of the headless host and the tests. It keeps the saved
// images in memory as PNG bytes, so that a long scripted session with hundreds of saves stays
// small (a save at 375 x 812 is about a tenth of its raw pixels); its permission is granted, or
// not granted with the next request answered grant or deny on the next tick (the stage delivers
// posted answers on its tick).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/common/PngBytes.h"
#include "stage/Platform.h"
#include "stage/Surface.h"

namespace host {

// One saved picture: its size and its PNG bytes.
class SavedPhoto {
public:
    SavedPhoto(int width, int height, Bytes png) : m_width(width), m_height(height), m_png(std::move(png)) {}
    int width() const { return m_width; }
    int height() const { return m_height; }
    const Bytes& png() const { return m_png; }
    // The picture's pixels, decoded anew on each call.
    std::shared_ptr<stage::Surface> decode() const { return decodePng(m_png); }

private:
    int m_width, m_height;
    Bytes m_png;
};

enum class PermissionScript { Granted, DeniedThenGrant, DeniedThenDeny };

class MemoryPhotoLibrary final : public stage::PhotoLibrary {
public:
    explicit MemoryPhotoLibrary(bool supported = true) : m_supported(supported) {}

    bool supportsAddingImages() const override { return m_supported; }
    stage::PhotoPermission permission() const override { return m_permission; }
    bool requestPermission() override;
    void addImage(const stage::Surface& image) override;

    void setPermissionScript(PermissionScript script);
    // The next addImage fails with this message instead of saving (once).
    void failNextAdd(std::string message) { m_failNext = std::move(message); }
    const std::vector<SavedPhoto>& images() const { return m_images; }
    // The bytes the saved pictures take.
    size_t bytesHeld() const;
    int permissionRequests() const { return m_requests; }

private:
    bool m_supported;
    stage::PhotoPermission m_permission = stage::PhotoPermission::Granted;
    stage::PhotoPermission m_answer = stage::PhotoPermission::Granted;
    std::string m_failNext;
    std::vector<SavedPhoto> m_images;
    int m_requests = 0;
};

}  // namespace host
