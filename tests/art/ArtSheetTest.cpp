// poppet-artsheet as a reviewer runs it: one labelled sheet per family into the folder given,
// and a one-line error with exit code 2 for a bad command line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kTool = fs::path(POPPET_BINARY_DIR) / "poppet-artsheet";

int run(const std::string& args)
{
    int status = std::system((kTool.string() + " " + args + " >/dev/null 2>&1").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct CommandLineCase {
    const char* name;
    const char* args;
};

const CommandLineCase kBadCommandLines[] = {
    {"noFolder", ""},
    {"twoFolders", "a b"},
    {"anOption", "--help"},
};

class ArtSheetCommandLineTest : public testing::TestWithParam<CommandLineCase> {};

TEST_P(ArtSheetCommandLineTest, RefusedWithExitCodeTwo)
{
    if (!fs::exists(kTool)) GTEST_SKIP() << "build the poppet-artsheet target first";
    EXPECT_EQ(run(GetParam().args), 2);
}

INSTANTIATE_TEST_SUITE_P(Bad, ArtSheetCommandLineTest, testing::ValuesIn(kBadCommandLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ArtSheetTest, WritesOneSheetPerFamily)
{
    if (!fs::exists(kTool)) GTEST_SKIP() << "build the poppet-artsheet target first";
    // A folder of this run's own: other runs of the suite may write sheets at the same time.
    const fs::path out = fs::temp_directory_path() / ("poppet-artsheet-test-" + std::to_string(::getpid()));
    fs::remove_all(out);
    ASSERT_EQ(run(out.string()), 0);
    for (const char* family : {"doll", "shell", "menu", "facePanel", "hairPanel", "wardrobe", "patterns"}) {
        const fs::path sheet = out / (std::string(family) + ".png");
        ASSERT_TRUE(fs::exists(sheet)) << sheet;
        EXPECT_GT(fs::file_size(sheet), 1000u) << sheet;
    }
    fs::remove_all(out);
}

}  // namespace
