// The poppet-play script: one command per line, blank lines and '#' comments ignored.
//   tick [N] | press X Y | move X Y | release X Y | tap X Y | drag X1 Y1 X2 Y2 [STEPS]
//   tapnode PATH | where PATH | get PATH PROP... | tree [PATH] [DEPTH] | pixel X Y | shot FILE | photos
//   photo FILE [K] | permission granted|denied-then-grant|denied-then-deny
// Output goes to `out`; the first error prints "error: line N: MESSAGE" to `err` and stops,
// and so does a script that cannot be read to its end. Every line does bounded work: the limits
// below answer anything larger with an error, and the message echoes what it was given cut to a
// readable length with control bytes escaped (host/common/Printable.h).
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>

namespace host {

class HeadlessHost;

// The limits of one line, far above what a real script needs.
struct ScriptLimits {
    static constexpr size_t lineBytes = 65536;     // the length of a line
    static constexpr int ticks = 100000;           // tick N: about 70 minutes of play
    static constexpr int dragSteps = 10000;        // drag ... STEPS
    static constexpr int treeDepth = 1000;         // tree [PATH] DEPTH
    static constexpr double coordinate = 100000;   // |X|, |Y| of a pointer command
};

// Runs the script to its end or its first error. Returns 0, or 2 after an error.
int runScript(HeadlessHost& host, std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace host
