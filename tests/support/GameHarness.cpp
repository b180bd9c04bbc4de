/*
 * Starts a headless host with both the art and the game classes registered, and turns failed
 * lookups, taps and screenshots into test failures that carry the host's reason. The lookups, taps
 * and screenshots record a non-fatal failure, so the test runs on. A failed start or a failed
 * typed lookup aborts the whole process instead.
 */
#include "tests/support/GameHarness.h"

#include <gtest/gtest.h>

#include "art/Art.h"
#include "shell/Game.h"
#include "stage/AssetLibrary.h"

namespace testsupport {

namespace {

host::HeadlessOptions optionsOf(int width, int height, uint64_t seed, std::string rootKey, bool photos)
{
    host::HeadlessOptions o;
    o.width = width;
    o.height = height;
    o.seed = seed;
    o.rootKey = std::move(rootKey);
    o.photosSupported = photos;
    return o;
}

void registerAll(stage::AssetLibrary& library)
{
    art::registerArt(library);
    poppet::registerGame(library);
}

}  // namespace

GameHarness::GameHarness(int width, int height, uint64_t seed, std::string rootKey, bool photosSupported)
    : m_host(optionsOf(width, height, seed, std::move(rootKey), photosSupported), registerAll)
{
    std::string why;
    if (!m_host.start(&why)) {
        // ADD_FAILURE does not leave the constructor, so the abort keeps a test from running on a
        // host that never started.
        ADD_FAILURE() << why;
        std::abort();
    }
}

stage::Node* GameHarness::find(std::string_view path)
{
    std::string why;
    stage::Node* node = m_host.find(path, &why);
    if (!node) ADD_FAILURE() << "no node at " << path << ": " << why;
    return node;
}

void GameHarness::requireFound(bool found, std::string_view path)
{
    if (found) return;
    ADD_FAILURE() << "no node of the wanted kind at " << path;
    // get() dereferences its pointer right after this call, so returning on a failed lookup or
    // cast is not an option.
    std::abort();
}

bool GameHarness::tapNode(std::string_view path)
{
    std::string why;
    bool ok = m_host.tapNode(path, &why);
    if (!ok) ADD_FAILURE() << why;
    return ok;
}

stage::Point GameHarness::pointOf(std::string_view path)
{
    stage::Node* node = find(path);
    // find() has already recorded the failure; the caller gets a default point.
    if (!node) return {};
    auto p = m_host.pointTargeting(*node);
    if (!p) ADD_FAILURE() << "no point targets " << path;
    return p.value_or(stage::Point{});
}

void GameHarness::shot(const std::string& file)
{
    std::string why;
    if (!m_host.shot(file, &why)) ADD_FAILURE() << "cannot write " << file << ": " << why;
}

}  // namespace testsupport
