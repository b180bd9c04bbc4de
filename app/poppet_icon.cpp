// poppet-icon: renders the application's icon (app/icon/AppIcon.h) into a hicolor theme tree,
// at build time, so that no icon is kept as a binary file in the sources.
//   poppet-icon OUTDIR NAME      writes OUTDIR/<N>x<N>/apps/NAME.png for every hicolor size N
//   poppet-icon --size N OUT.png writes one size
// Bad arguments: one line on standard error, exit 2; a file that cannot be written: exit 1.
#include <cctype>
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "app/icon/AppIcon.h"
#include "host/common/FileWrite.h"
#include "host/common/Printable.h"
#include "stage/Surface.h"

namespace {

constexpr const char* kUsage = "poppet-icon OUTDIR NAME | poppet-icon --size N OUT.png";

int usageError(const std::string& message)
{
    std::cerr << "poppet-icon: " << message << " (usage: " << kUsage << ")\n";
    return 2;
}

int write(int size, const std::filesystem::path& file)
{
    auto icon = appicon::render(size);
    if (!icon) {
        std::cerr << "poppet-icon: the art has no doll\n";
        return 1;
    }
    std::string why;
    if (!host::writePngFile(file.string(), *icon, &why)) {
        std::cerr << "poppet-icon: cannot write " << host::printable(file.string(), host::kMessageLimit) << ": " << why
                  << '\n';
        return 1;
    }
    return 0;
}

// A file name of letters, digits, dots, dashes and underscores: NAME ends up in a path.
bool plainName(std::string_view name)
{
    if (name.empty() || name[0] == '.' || name[0] == '-') return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_')) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string_view(argv[1]) == "--size") {
        const std::string_view text = argv[2];
        int size = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
        if (ec != std::errc() || end != text.data() + text.size() || size < 1 || size > 1024)
            return usageError("--size wants a number from 1 to 1024");
        return write(size, argv[3]);
    }
    if (argc != 3) return usageError(argc < 3 ? "too few arguments" : "too many arguments");
    const std::string_view name = argv[2];
    if (!plainName(name)) return usageError("NAME wants letters, digits, dots, dashes and underscores");
    for (int size : appicon::kHicolorSizes) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(argv[1]) / dim / "apps";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) {
            std::cerr << "poppet-icon: cannot create " << host::printable(folder.string(), host::kMessageLimit) << ": "
                      << ec.message() << '\n';
            return 1;
        }
        if (int code = write(size, folder / (std::string(name) + ".png")); code != 0) return code;
    }
    return 0;
}
