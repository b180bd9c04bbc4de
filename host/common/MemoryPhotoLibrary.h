// MemoryPhotoLibrary: the photo library of the headless host and the tests. It keeps the saved
// images in memory; its permission is granted, or not granted with the next request answered
// grant or deny on the next tick (the stage delivers posted answers on its tick).
#pragma once

#include <memory>
#include <vector>

#include "stage/Platform.h"
#include "stage/Surface.h"

namespace host {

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
    const std::vector<std::shared_ptr<stage::Surface>>& images() const { return m_images; }
    int permissionRequests() const { return m_requests; }

private:
    bool m_supported;
    stage::PhotoPermission m_permission = stage::PhotoPermission::Granted;
    stage::PhotoPermission m_answer = stage::PhotoPermission::Granted;
    std::string m_failNext;
    std::vector<std::shared_ptr<stage::Surface>> m_images;
    int m_requests = 0;
};

}  // namespace host
