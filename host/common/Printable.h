// Text from outside (script tokens, command-line arguments, paths) made fit to echo in a one-line
// error message: control bytes and bytes that are not UTF-8 are escaped (\n, \t, \xNN), and
// text longer than a readable length is cut with "..." so that a 10 MB token gives a short line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace host {

// How much of an echoed token a message keeps, and how long a whole message may grow.
constexpr size_t kEchoLimit = 64;
constexpr size_t kMessageLimit = 400;

// `text` with its control and non-UTF-8 bytes escaped, cut after `limit` bytes of the input
// (never inside a UTF-8 sequence) with "..." appended.
std::string printable(std::string_view text, size_t limit = kEchoLimit);

// printable() in single quotes: the form every message uses to echo what it was given.
inline std::string quoted(std::string_view text) { return "'" + printable(text) + "'"; }

}  // namespace host
