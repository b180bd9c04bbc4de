// The poppet-play script: one command per line, blank lines and '#' comments ignored.
//   tick [N] | press X Y | move X Y | release X Y | tap X Y | drag X1 Y1 X2 Y2 [STEPS]
//   tapnode PATH | where PATH | get PATH PROP... | tree [PATH] [DEPTH] | pixel X Y | shot FILE | photos
//   photo FILE [K] | permission granted|denied-then-grant|denied-then-deny
// Output goes to `out`; the first error prints "error: line N: MESSAGE" to `err` and stops,
// and so does a script that cannot be read to its end.
#pragma once

#include <istream>
#include <ostream>

namespace host {

class HeadlessHost;

// Runs the script to its end or its first error. Returns 0, or 2 after an error.
int runScript(HeadlessHost& host, std::istream& script, std::ostream& out, std::ostream& err);

}  // namespace host
