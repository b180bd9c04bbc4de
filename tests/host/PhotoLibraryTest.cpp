// The photo libraries: the in-memory one's permission paths, and the desktop one's files.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <unistd.h>

#include "host/common/DesktopPhotoLibrary.h"
#include "host/common/FileWrite.h"
#include "host/common/MemoryPhotoLibrary.h"
#include "stage/Surface.h"

namespace fs = std::filesystem;

namespace {

// Collects what the library sends, in order of arrival. The listeners hold this object's address,
// so it must stay where it is and be alive at each delivery.
struct Answers {
    std::vector<stage::PhotoEvent> events;
    void listen(stage::PhotoLibrary& lib)
    {
        // All three kinds go into one list, so a test that checks its size also rules out a stray
        // event of another kind.
        for (auto type : {stage::PhotoEventType::PermissionAnswer, stage::PhotoEventType::Saved,
                          stage::PhotoEventType::Error})
            lib.addListener(type, "record", [this](const stage::PhotoEvent& e) { events.push_back(e); });
    }
};

// `before` and `after` are what permission() reports around the request, while `answer` is what
// the event carries. The two can differ.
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
    // The request is accepted even where permission is already granted; that case too gets its
    // answer as an event.
    EXPECT_TRUE(lib.requestPermission());
    EXPECT_TRUE(answers.events.empty()) << "the answer comes later, not during the request";
    // Nothing reaches a listener until this call, which is why the list had to be empty above.
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(answers.events[0].permission, c.answer);
    EXPECT_EQ(lib.permission(), c.after);
}

// In the last row the event says Denied, yet permission() reads NotDetermined again afterwards:
// only a grant is kept. The middle row starts from the same state and ends Granted.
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
    // The failure is armed for one add only: the first reports it and the second, with the same
    // picture, goes through.
    lib.failNextAdd("disk full");
    lib.addImage(*image);
    lib.addImage(*image);
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 2u);
    EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Error);
    EXPECT_EQ(answers.events[0].message, "disk full");
    EXPECT_EQ(answers.events[1].type, stage::PhotoEventType::Saved);
    // The failed picture is not kept, so two adds leave one image.
    EXPECT_EQ(lib.images().size(), 1u);
}

// The headless library keeps PNG bytes, not pixels: two hundred saves of a tall phone's
// display take little room (raw, they took 240 MB), and each comes back pixel for pixel.
TEST(MemoryPhotoLibrary, KeepsSavedPicturesCompressed)
{
    host::MemoryPhotoLibrary lib;
    auto image = stage::Surface::create(375, 812);
    image->fill(stage::Rgba::fromHex(0xf2c4a0));
    for (int y = 0; y < 812; y += 7)
        for (int x = 0; x < 375; ++x) image->setPixel(x, y, stage::Rgba::fromHex(0x553322));
    // A half-transparent pixel, on a row without a stripe (4 is no multiple of 7), makes the round
    // trip cover alpha as well as plain colours.
    image->setPixel(3, 4, stage::Rgba{10, 20, 30, 128});
    for (int i = 0; i < 200; ++i) lib.addImage(*image);
    ASSERT_EQ(lib.images().size(), 200u);
    // Raw pixels would take 200 * 375 * 812 * 4 = 243,600,000 bytes. A fiftieth of that is
    // 4,872,000, or 24,360 bytes a picture.
    EXPECT_LT(lib.bytesHeld(), 200u * 375 * 812 * 4 / 50);
    const host::SavedPhoto& last = lib.images().back();
    EXPECT_EQ(last.width(), 375);
    EXPECT_EQ(last.height(), 812);
    auto back = last.decode();
    ASSERT_TRUE(back);
    // The points cover a stripe (rows 0 and 700 are multiples of 7), the half-transparent pixel,
    // and the last pixel of the picture, which has the background colour.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{3, 4}, std::pair{374, 811}, std::pair{100, 700}})
        EXPECT_EQ(back->pixel(x, y), image->pixel(x, y)) << x << "," << y;
}

// Gives each test an empty home folder of its own under the temporary directory and removes it
// afterwards.
class DesktopPhotos : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id and the test's name together keep tests that run side by side in separate
        // processes out of each other's folders.
        home = fs::temp_directory_path() / ("poppet-home-" + std::to_string(::getpid()) + "-" +
                                            testing::UnitTest::GetInstance()->current_test_info()->name());
        // A run that died before TearDown may have left a folder of this name, and old pictures in
        // it would upset the file counts. Removing a path that isn't there is no error.
        fs::remove_all(home);
        fs::create_directories(home);
    }
    void TearDown() override { fs::remove_all(home); }
    fs::path home;
};

TEST_F(DesktopPhotos, SavesPngsUnderUniqueNamesAndNeverOverwrites)
{
    // Only the home folder exists at this point; the library has to make both levels below it.
    host::DesktopPhotoLibrary lib(home / "Pictures" / "Poppet");
    Answers answers;
    answers.listen(lib);
    auto image = stage::Surface::create(8, 6);
    image->fill(stage::Rgba::fromHex(0x336699));
    ASSERT_TRUE(lib.supportsAddingImages());
    lib.addImage(*image);
    // The path is read straight after the add, because the next add replaces it. It is there
    // before deliverPending: the file is written by the add, and only the event waits.
    fs::path first = lib.lastSaved();
    lib.addImage(*image);
    fs::path second = lib.lastSaved();
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 2u);
    EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Saved);
    EXPECT_EQ(answers.events[1].type, stage::PhotoEventType::Saved);
    // Both saves usually fall within the same second, so a name made from the time alone would
    // clash.
    EXPECT_NE(first, second);
    EXPECT_TRUE(fs::exists(first));
    EXPECT_TRUE(fs::exists(second));
    std::ifstream png(first, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file starts with the byte 0x89 and then the letters PNG, hence the comparison from the
    // second byte.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    // Nothing but the two pictures is left in the folder (no temporary files).
    int files = 0;
    // The iterator also returns names that begin with a dot, so a hidden temporary file would be
    // counted.
    for (auto& e : fs::directory_iterator(home / "Pictures" / "Poppet")) files += e.is_regular_file();
    EXPECT_EQ(files, 2);
}

TEST_F(DesktopPhotos, AnUncreatableFolderIsUnsupportedAndAnAddReportsAnError)
{
    // A plain file in the place of a parent folder stops the folder's creation whatever rights the
    // user has. The stream is a temporary, so the file is closed before the library looks.
    std::ofstream(home / "Pictures") << "a file where the folder should be";
    host::DesktopPhotoLibrary lib(home / "Pictures" / "Poppet");
    Answers answers;
    answers.listen(lib);
    EXPECT_FALSE(lib.supportsAddingImages());
    // An add is still allowed on an unsupported library: it gives one Error event with a message.
    lib.addImage(*stage::Surface::create(2, 2));
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 1u);
    EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Error);
    EXPECT_FALSE(answers.events[0].message.empty());
}

// The files a folder holds, by name, with their contents.
std::map<std::string, std::string> filesIn(const fs::path& folder)
{
    std::map<std::string, std::string> files;
    for (auto& e : fs::directory_iterator(folder)) {
        std::ifstream in(e.path(), std::ios::binary);
        // The empty braces stand for the end-of-stream iterator, so the whole file is read, zero
        // bytes included.
        files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
}

// A folder on a filesystem without renameat2's no-replace flag and without hard links: both
// calls fail as such filesystems answer, and `write` may be made to fail from its nth call.
struct NoRenameNoLink {
    int writesBeforeFull = -1;  // -1: never full
    // The write call keeps a pointer to this object for its countdown, so the object must outlive
    // the library that is given these calls.
    host::DesktopPhotoLibrary::FileCalls calls()
    {
        // Starting from the system's own calls leaves everything real except the three replaced
        // below.
        auto c = host::DesktopPhotoLibrary::FileCalls::system();
        // The comma expression sets errno first and then yields -1, the way a failed system call
        // reports.
        c.renameNoReplace = [](const char*, const char*) { return errno = EINVAL, -1; };
        c.link = [](const char*, const char*) { return errno = EPERM, -1; };
        c.write = [this](int fd, const host::Bytes& bytes, std::string* error) {
            // With a count of 1 the first write passes and lowers it to 0, and every later one
            // fails. A count of -1 matches neither test, so it never runs out.
            if (writesBeforeFull == 0) {
                if (error) *error = std::strerror(ENOSPC);
                return false;
            }
            if (writesBeforeFull > 0) --writesBeforeFull;
            return host::writeAll(fd, bytes, error);
        };
        return c;
    }
};

// Pictures already saved under the names a save made now would try first.
void takeTheNextNames(const fs::path& folder)
{
    // Taking this second and the next two means that a save starting a little later still meets a
    // used name.
    for (int s = 0; s < 3; ++s) {
        std::time_t t = std::time(nullptr) + s;
        std::tm tm{};
        localtime_r(&t, &tm);
        // A stem is 22 characters, such as poppet-20240131-235959, so 32 bytes hold it with its
        // terminator.
        char stem[32];
        std::strftime(stem, sizeof stem, "poppet-%Y%m%d-%H%M%S", &tm);
        std::ofstream(folder / (std::string(stem) + ".png")) << "an earlier picture";
    }
}

TEST_F(DesktopPhotos, WithoutRenameOrLinksSavesByExclusiveCreateAndNeverOverwrites)
{
    const fs::path folder = home / "Pictures" / "Poppet";
    fs::create_directories(folder);
    takeTheNextNames(folder);
    // Declared before the library because the library calls back into it. From here a plain `fs`
    // means this object, not the namespace alias.
    NoRenameNoLink fs;
    host::DesktopPhotoLibrary lib(folder, fs.calls());
    Answers answers;
    answers.listen(lib);
    auto image = stage::Surface::create(8, 6);
    image->fill(stage::Rgba::fromHex(0x336699));
    lib.addImage(*image);
    lib.addImage(*image);
    lib.deliverPending();
    ASSERT_EQ(answers.events.size(), 2u);
    for (auto& e : answers.events) EXPECT_EQ(e.type, stage::PhotoEventType::Saved) << e.message;
    auto files = filesIn(folder);
    EXPECT_EQ(files.size(), 5u) << "three earlier pictures and two new ones, no temporary files";
    int earlier = 0;
    for (auto& [name, bytes] : files) {
        // An overwritten picture would no longer match this text, so the count would fall below
        // three.
        if (bytes == "an earlier picture") {
            ++earlier;
            continue;
        }
        // On failure cairo returns a surface in an error state, not a null pointer. The status
        // tells whether the file is a whole PNG, and the surface is destroyed in either case.
        cairo_surface_t* png = cairo_image_surface_create_from_png((folder / name).c_str());
        EXPECT_EQ(cairo_surface_status(png), CAIRO_STATUS_SUCCESS) << name;
        EXPECT_EQ(cairo_image_surface_get_width(png), 8) << name;
        cairo_surface_destroy(png);
    }
    EXPECT_EQ(earlier, 3);
}

TEST_F(DesktopPhotos, AFullDiskLeavesNothingBehindAndSaysWhy)
{
    const fs::path folder = home / "Pictures" / "Poppet";
    fs::create_directories(folder);
    std::ofstream(folder / "kept.png") << "an earlier picture";
    for (int writesBeforeFull : {0, 1}) {  // the temporary file, then the final name, fills the disk
        // A new countdown for each pass. With 0 the first write fails; with 1 the temporary file
        // is written, rename and link are refused, and the write under the final name fails.
        NoRenameNoLink fs{writesBeforeFull};
        host::DesktopPhotoLibrary lib(folder, fs.calls());
        Answers answers;
        answers.listen(lib);
        lib.addImage(*stage::Surface::create(4, 4));
        lib.deliverPending();
        ASSERT_EQ(answers.events.size(), 1u);
        EXPECT_EQ(answers.events[0].type, stage::PhotoEventType::Error);
        // Only the tail of the message is fixed: a colon and the system's reason.
        EXPECT_NE(answers.events[0].message.find(": No space left on device"), std::string::npos)
            << answers.events[0].message;
        // Comparing names and contents together shows that no partial picture or temporary file is
        // left and that the earlier file is unchanged. The second pass relies on the first having
        // left the folder like this.
        EXPECT_EQ(filesIn(folder), (std::map<std::string, std::string>{{"kept.png", "an earlier picture"}}))
            << "after " << writesBeforeFull << " writes";
    }
}

TEST_F(DesktopPhotos, TheDefaultFolderFollowsTheUsersPicturesDirectory)
{
    const char* oldHome = std::getenv("HOME");
    // Copied at once, since changing the variable may invalidate the pointer from getenv.
    std::string saved = oldHome ? oldHome : "";
    ::setenv("HOME", home.c_str(), 1);
    ::unsetenv("XDG_CONFIG_HOME");
    // There is no user-dirs.dirs yet, so the folder falls back to Pictures under the home folder.
    EXPECT_EQ(host::DesktopPhotoLibrary::defaultFolder(), home / "Pictures" / "Poppet");
    fs::create_directories(home / ".config");
    // The file holds the literal text $HOME, which the library must expand itself; with
    // XDG_CONFIG_HOME unset the file is looked for under .config.
    std::ofstream(home / ".config" / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
    EXPECT_EQ(host::DesktopPhotoLibrary::defaultFolder(), home / "Bilder" / "Poppet");
    ::setenv("HOME", saved.c_str(), 1);
}

}  // namespace
