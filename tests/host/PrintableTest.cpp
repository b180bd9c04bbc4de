// Echoed text in error messages: control and non-UTF-8 bytes escaped, UTF-8 kept, long text cut
// at a readable length and never inside a character.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "host/common/Printable.h"

namespace {

// The text is a std::string because one row contains a zero byte, which would end a C string
// early.
struct EchoCase {
    const char* name;
    std::string text;
    size_t limit;
    std::string shown;
};
void PrintTo(const EchoCase& c, std::ostream* os) { *os << c.name; }

class Echo : public testing::TestWithParam<EchoCase> {};

TEST_P(Echo, ShowsTheTextSafely)
{
    EXPECT_EQ(host::printable(GetParam().text, GetParam().limit), GetParam().shown);
}

// The controlBytes row passes its length, 11, so that its zero byte does not end the text. The
// c1ControlEscaped literal is split because the digits of 31m would otherwise join the hex escape.
// In cutAfterAWholeCharacter nine letters and a two-byte character make 11 bytes, yet the
// character is kept whole and only the z gives way to the dots.
const EchoCase kEchoes[] = {
    {"plain", "tapnode a.b", 64, "tapnode a.b"},
    {"controlBytes", std::string("a\0b\x1b[31m\x7f\n\t", 11), 64, "a\\x00b\\x1b[31m\\x7f\\n\\t"},
    {"utf8Kept", "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x91\x97", 64, "caf\xc3\xa9 \xe2\x9c\x93 \xf0\x9f\x91\x97"},
    {"strayContinuation", "a\x80z", 64, "a\\x80z"},
    {"c1ControlEscaped", "\xc2\x9b" "31m\xc2\xa0", 64, "\\xc2\\x9b31m\xc2\xa0"},
    {"overlong", "\xc0\xaf", 64, "\\xc0\\xaf"},
    {"surrogate", "\xed\xa0\x80", 64, "\\xed\\xa0\\x80"},
    {"cutShort", "ok\xe2\x9c", 64, "ok\\xe2\\x9c"},
    {"cut", std::string(100, 'x'), 10, std::string(10, 'x') + "..."},
    {"cutAfterAWholeCharacter", "abcdefghi\xc3\xa9z", 10, "abcdefghi\xc3\xa9..."},
    {"exactlyAtTheLimit", std::string(10, 'x'), 10, std::string(10, 'x')},
};
INSTANTIATE_TEST_SUITE_P(Texts, Echo, testing::ValuesIn(kEchoes), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
