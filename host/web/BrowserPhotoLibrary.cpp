/*
 * Turns a surface into PNG bytes in memory and hands them to the page, which shares or downloads
 * them. The outcome returns as a number through the exported function at the end, reaches the live
 * library through a global pointer, and is posted as a Saved or Error event. A download answers
 * before addImage returns, while a share sheet answers later from its promise, so the event, not
 * the return of addImage, tells the outcome.
 */
#include "host/web/BrowserPhotoLibrary.h"

#include <cairo.h>
#include <ctime>
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <string>
#include <vector>

#include "stage/Surface.h"

namespace host::web {

namespace {

BrowserPhotoLibrary* g_library = nullptr;

// The slice copies the PNG out of the heap, since addImage's vector is freed on return while the
// sheet or the download may still be reading the file.
EM_JS(void, offerPicture, (const uint8_t* bytes, int length, const char* name), {
    var fileName = UTF8ToString(name);
    var file = new File([HEAPU8.slice(bytes, bytes + length)], fileName, {type: 'image/png'});
    var answer = function(code) { Module['_poppet_picture_answer'](code); };
    var download = function() {
        try {
            var url = URL.createObjectURL(file);
            var link = document.createElement('a');
            link.href = url;
            link.download = fileName;
            link.style.display = 'none';
            document.body.appendChild(link);
            link.click();
            link.remove();
            // The click starts the download without waiting for it, so the object URL stays valid
            // for a minute before it is released.
            setTimeout(function() { URL.revokeObjectURL(url); }, 60000);
            answer(0);
        } catch (e) {
            answer(3);
        }
    };
    var touch = window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
    if (touch && navigator.canShare && navigator.canShare({files: [file]})) {
        // Closing the sheet rejects with AbortError, which must not fall through to a download the
        // player did not ask for.
        navigator.share({files: [file], title: 'Poppet'}).then(function() { answer(1); }, function(e) {
            if (e && e.name === 'AbortError') answer(2);
            else download();  // the sheet could not open (no user gesture left, say): download instead
        });
    } else {
        download();
    }
});

std::string pictureName()
{
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[48];
    std::strftime(buf, sizeof buf, "poppet-%Y%m%d-%H%M%S.png", &tm);
    return buf;
}

cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length)
{
    auto* out = static_cast<std::vector<uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

BrowserPhotoLibrary::BrowserPhotoLibrary() { g_library = this; }
BrowserPhotoLibrary::~BrowserPhotoLibrary()
{
    // A newer library may have taken the pointer over, and destroying an older one must leave it
    // in place.
    if (g_library == this) g_library = nullptr;
}

bool BrowserPhotoLibrary::requestPermission()
{
    post({stage::PhotoEventType::PermissionAnswer, stage::PhotoPermission::Granted, {}});
    return true;
}

void BrowserPhotoLibrary::addImage(const stage::Surface& image)
{
    std::vector<uint8_t> png;
    cairo_surface_flush(image.cairoSurface());
    cairo_status_t status = cairo_surface_write_to_png_stream(image.cairoSurface(), appendBytes, &png);
    if (status != CAIRO_STATUS_SUCCESS) {
        post({stage::PhotoEventType::Error, permission(), std::string("cannot make the picture: ") + cairo_status_to_string(status)});
        return;
    }
    offerPicture(png.data(), int(png.size()), pictureName().c_str());
}

void BrowserPhotoLibrary::answer(Answer a)
{
    switch (a) {
    case Answer::Downloaded:
    case Answer::Shared:
        post({stage::PhotoEventType::Saved, permission(), {}});
        break;
    case Answer::Dismissed:
        post({stage::PhotoEventType::Error, permission(), "the share sheet was closed without saving"});
        break;
    case Answer::Failed:
        post({stage::PhotoEventType::Error, permission(), "the browser would not take the picture"});
        break;
    }
}

}  // namespace host::web

extern "C" EMSCRIPTEN_KEEPALIVE void poppet_picture_answer(int code)
{
    // An answer may arrive after the library is gone and is then dropped; the range check keeps
    // the cast within Answer's values 0 to 3.
    if (host::web::g_library && code >= 0 && code <= 3)
        host::web::g_library->answer(static_cast<host::web::BrowserPhotoLibrary::Answer>(code));
}
