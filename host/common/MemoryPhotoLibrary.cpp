/*
 * Plays a photo library in memory, with permission answers and failures that a test can set up
 * beforehand. setPermissionScript fixes the current permission and the answer to come,
 * requestPermission delivers that answer, and addImage keeps the encoded picture; both report
 * through posted events.
 */
#include "host/common/MemoryPhotoLibrary.h"

namespace host {

void MemoryPhotoLibrary::setPermissionScript(PermissionScript script)
{
    switch (script) {
    case PermissionScript::Granted:
        m_permission = m_answer = stage::PhotoPermission::Granted;
        break;
    case PermissionScript::DeniedThenGrant:
        // The permission stays undetermined until a request is made; m_answer holds what that
        // request will bring.
        m_permission = stage::PhotoPermission::NotDetermined;
        m_answer = stage::PhotoPermission::Granted;
        break;
    case PermissionScript::DeniedThenDeny:
        m_permission = stage::PhotoPermission::NotDetermined;
        m_answer = stage::PhotoPermission::Denied;
        break;
    }
}

bool MemoryPhotoLibrary::requestPermission()
{
    ++m_requests;
    // A user who denies is asked again on the next request and denies again; one who grants
    // stays granted.
    if (m_answer == stage::PhotoPermission::Granted) m_permission = stage::PhotoPermission::Granted;
    post({stage::PhotoEventType::PermissionAnswer, m_answer, {}});
    return true;
}

void MemoryPhotoLibrary::addImage(const stage::Surface& image)
{
    if (!m_failNext.empty()) {
        // The exchange empties the message as it is posted, so the next call saves normally. An
        // empty message means that no failure is planned.
        post({stage::PhotoEventType::Error, m_permission, std::exchange(m_failNext, {})});
        return;
    }
    std::string why;
    Bytes png = encodePng(image, &why);
    if (png.empty()) {
        post({stage::PhotoEventType::Error, m_permission, "cannot keep the picture: " + why});
        return;
    }
    // Reached only with a complete PNG, so a failed encoding adds no entry to images().
    m_images.emplace_back(image.width(), image.height(), std::move(png));
    post({stage::PhotoEventType::Saved, m_permission, {}});
}

}  // namespace host

namespace host {

size_t MemoryPhotoLibrary::bytesHeld() const
{
    size_t total = 0;
    for (const SavedPhoto& photo : m_images) total += photo.png().size();
    return total;
}

}  // namespace host
