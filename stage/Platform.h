// The platform services the game sees, behind small interfaces that the hosts provide and
// tests fake: the display, uniform random numbers, the debug log and the photo library.
// Answers of the photo library arrive later as keyed events, delivered by the stage between
// ticks (Stage::tick delivers what was posted before it).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class Surface;

// The display's size is logical: points, the units every layout works in. The renderer draws
// `density()` device pixels per point (3 on a phone whose 1170 x 2532 pixels are 390 x 844
// points), so the frame has width x density by height x density pixels while pointer input,
// hit testing and layout stay in points.
class Display {
public:
    virtual ~Display() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual double density() const { return 1; }
    // Content shown at one unit per pixel, anchored at the top-left corner.
    void setUnscaledTopLeft() { m_unscaledTopLeft = true; }
    bool unscaledTopLeft() const { return m_unscaledTopLeft; }

private:
    bool m_unscaledTopLeft = false;
};

class FixedDisplay final : public Display {
public:
    FixedDisplay(int width, int height, double density = 1) : m_width(width), m_height(height), m_density(density) {}
    int width() const override { return m_width; }
    int height() const override { return m_height; }
    double density() const override { return m_density; }

private:
    int m_width, m_height;
    double m_density;
};

// Uniform numbers in [0, 1).
class Random {
public:
    virtual ~Random() = default;
    virtual double next() = 0;
};

class SeededRandom final : public Random {
public:
    explicit SeededRandom(uint64_t seed = 1) : m_engine(seed) {}
    double next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

// Debug lines, unformatted. The hosts print them; tests read them back.
class DebugLog {
public:
    virtual ~DebugLog() = default;
    virtual void write(std::string_view line) = 0;
};

class CapturedLog final : public DebugLog {
public:
    using Sink = std::function<void(std::string_view)>;
    explicit CapturedLog(Sink sink = {}) : m_sink(std::move(sink)) {}
    void write(std::string_view line) override
    {
        m_lines.emplace_back(line);
        if (m_sink) m_sink(line);
    }
    const std::vector<std::string>& lines() const { return m_lines; }
    void clear() { m_lines.clear(); }

private:
    Sink m_sink;
    std::vector<std::string> m_lines;
};

enum class PhotoPermission { NotDetermined, Denied, Granted };

enum class PhotoEventType {
    PermissionAnswer,  // the answer to requestPermission(); `permission` holds it
    Saved,             // addImage() completed
    Error,             // addImage() failed; `message` says why
};

struct PhotoEvent {
    PhotoEventType type;
    PhotoPermission permission = PhotoPermission::NotDetermined;
    std::string message;
};

// The device's photo library. Listeners are keyed like node listeners; answers are posted by
// the implementation and delivered by deliverPending() (called by the stage on each tick).
class PhotoLibrary {
public:
    using Listener = std::function<void(const PhotoEvent&)>;
    virtual ~PhotoLibrary() = default;

    virtual bool supportsAddingImages() const = 0;
    virtual PhotoPermission permission() const = 0;
    // Asks the user; the answer arrives later as PermissionAnswer. False when the request
    // itself failed (no answer will come).
    virtual bool requestPermission() = 0;
    // Adds a copy of the image; Saved or Error arrives later.
    virtual void addImage(const Surface& image) = 0;

    void addListener(PhotoEventType type, const std::string& key, Listener listener);
    void removeListener(PhotoEventType type, const std::string& key);
    bool hasListener(PhotoEventType type, const std::string& key) const;

    void post(PhotoEvent event) { m_pending.push_back(std::move(event)); }
    size_t pendingCount() const { return m_pending.size(); }
    // Delivers every answer posted before this call, in order.
    void deliverPending() { deliverPending(m_pending.size()); }
    // Delivers the first `count` answers waiting (those posted before a tick began).
    void deliverPending(size_t count);

private:
    struct Entry {
        PhotoEventType type;
        std::string key;
        Listener listener;
    };
    std::vector<Entry> m_listeners;
    std::deque<PhotoEvent> m_pending;
};

// What a stage hands to the game. The host owns the services.
struct Platform {
    Display* display = nullptr;
    Random* random = nullptr;
    DebugLog* log = nullptr;
    PhotoLibrary* photos = nullptr;
};

}  // namespace stage
