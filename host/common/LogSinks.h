// Debug log sinks of the hosts: the desktop app prints each line as "log: TEXT" and keeps none.
#pragma once

#include <cstdio>
#include <string_view>

#include "stage/Platform.h"

namespace host {

class PrintLog final : public stage::DebugLog {
public:
    explicit PrintLog(std::FILE* out = stdout) : m_out(out) {}
    void write(std::string_view line) override
    {
        std::fprintf(m_out, "log: %.*s\n", int(line.size()), line.data());
        std::fflush(m_out);
    }

private:
    std::FILE* m_out;
};

}  // namespace host
