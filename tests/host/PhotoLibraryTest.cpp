// The photo libraries: the in-memory one's permission paths, and the desktop one's files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "host/common/DesktopPhotoLibrary.h"
#include "host/common/MemoryPhotoLibrary.h"
#include "stage/Surface.h"

namespace fs = std::filesystem;

namespace {

struct Answers {
    std::vector<stage::PhotoEvent> events;
    void listen(stage::PhotoLibrary& lib)
    {
        for (auto type : {stage::PhotoEventType::PermissionAnswer, stage::PhotoEventType::Saved,
                          stage::PhotoEventType::Error})
            lib.addListener(type, "record", [this](const stage::PhotoEvent& e) { events.push_back(e); });
    }
};

struct PermissionCase {
    const char* name;
    host::PermissionScript script;
    stage::PhotoPermission before, answer, after;
};

class MemoryPermission : public testing::TestWithParam<PermissionCase> {};

TEST_P(MemoryPermission, AnswersLaterAndKeepsTheGrant)
{
    const auto& c = GetParam();
    host::MemoryPhotoLibrary lib;
    lib.setPermissionScript(c.script);
    Answers answers;
    answers.listen(lib);
    EXPECT_EQ(lib.permission(), c.before);
    EXPECT_TRUE(lib.requestPermission());
    EXPECT_TRUE(answers.events.empty()) << "the answer comes later, not during the request";
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(answers.events[0].permission, c.answer);
    EXPECT_EQ(lib.permission(), c.after);
}

const PermissionCase kPermissions[] = {
    {"granted", host::PermissionScript::Granted, stage::PhotoPermission::Granted, stage::PhotoPermission::Granted,
     stage::PhotoPermission::Granted},
    {"deniedThenGrant", host::PermissionScript::DeniedThenGrant, stage::PhotoPermission::NotDetermined,
     stage::PhotoPermission::Granted, stage::PhotoPermission::Granted},
    {"deniedThenDeny", host::PermissionScript::DeniedThenDeny, stage::PhotoPermission::NotDetermined,
     stage::PhotoPermission::Denied, stage::PhotoPermission::NotDetermined},
};
INSTANTIATE_TEST_SUITE_P(Scripts, MemoryPermission, testing::ValuesIn(kPermissions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MemoryPhotoLibrary, AFailedAddReportsAndTheNextOneSaves)
{
    host::MemoryPhotoLibrary lib;
    Answers answers;
    answers.listen(lib);
    auto image = stage::Surface::create(4, 3);
    lib.failNextAdd("disk full");
    lib.addImage(*image);
    lib.addImage(*image);
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 2u);
    EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Error);
    EXPECT_EQ(answers.events[0].message, "disk full");
    EXPECT_EQ(answers.events[1].type, stage::PhotoEventType::Saved);
    EXPECT_EQ(lib.images().size(), 1u);
}

class DesktopPhotos : public testing::Test {
protected:
    void SetUp() override
    {
        home = fs::temp_directory_path() / ("poppet-home-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }
    fs::path home;
};

TEST_F(DesktopPhotos, SavesPngsUnderUniqueNamesAndNeverOverwrites)
{
    host::DesktopPhotoLibrary lib(home / "Pictures" / "Poppet");
    Answers answers;
    answers.listen(lib);
    auto image = stage::Surface::create(8, 6);
    image->fill(stage::Rgba::fromHex(0x336699));
    ASSERT_TRUE(lib.supportsAddingImages());
    lib.addImage(*image);
    fs::path first = lib.lastSaved();
    lib.addImage(*image);
    fs::path second = lib.lastSaved();
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 2u);
    EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Saved);
    EXPECT_EQ(answers.events[1].type, stage::PhotoEventType::Saved);
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    std::ifstream png(first, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // Nothing but the two pictures is left in the folder (no temporary files).
    int files = 0;
    for (auto& e : fs::directory_iterator(home / "Pictures" / "Poppet")) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

TEST_F(DesktopPhotos, AnUncreatableFolderIsUnsupportedAndAnAddReportsAnError)
{
    std::ofstream(home / "Pictures") << "a file where the folder should be";
    host::DesktopPhotoLibrary lib(home / "Pictures" / "Poppet");
    Answers answers;
    answers.listen(lib);
    EXPECT_FALSE(lib.supportsAddingImages());
    lib.addImage(*stage::Surface::create(2, 2));
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Error);
    EXPECT_FALSE(answers.events[0].message.empty());
}

TEST_F(DesktopPhotos, TheDefaultFolderFollowsTheUsersPicturesDirectory)
{
    const char* oldHome = std::getenv("HOME");
    std::string saved = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(host::DesktopPhotoLibrary::defaultFolder(), home / "Pictures" / "Poppet");
    fs::create_directories(home / ".config");
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(host::DesktopPhotoLibrary::defaultFolder(), home / "Bilder" / "Poppet");
    ::setenv("HOME", saved.c_str(), 1);
}

}  // namespace
