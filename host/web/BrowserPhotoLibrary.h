// BrowserPhotoLibrary: the photo library of the web build. A saved scene becomes a PNG file that the
// page offers: on a touch device with the browser's share sheet for files, through the sheet (where
// "Save image" puts it in the photos); elsewhere as a download, poppet-YYYYMMDD-HHMMSS.png.
// Permission is granted: the browser asks nothing before a download. The answer comes back as the
// library's Saved or Error event: a share sheet the player dismissed saved nothing, and says so.
#pragma once

#include "stage/Platform.h"

namespace host::web {

class BrowserPhotoLibrary final : public stage::PhotoLibrary {
public:
    BrowserPhotoLibrary();
    ~BrowserPhotoLibrary() override;

    bool supportsAddingImages() const override { return true; }
    stage::PhotoPermission permission() const override { return stage::PhotoPermission::Granted; }
    bool requestPermission() override;
    void addImage(const stage::Surface& image) override;

    // The page's answer to an offer (exported to JavaScript as poppet_picture_answer).
    enum class Answer { Downloaded = 0, Shared = 1, Dismissed = 2, Failed = 3 };
    void answer(Answer a);
};

}  // namespace host::web
