#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Seconds = std::chrono::duration<double>;

/// Another program, without its output, for as long as this object lives.
class Process {
public:
    /// The first word is looked for on the path. Throws when it cannot be started.
    explicit Process(std::vector<std::string> command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// Of all its threads together.
    Seconds cpuTime() const;
    /// The most that it has had resident, in MiB.
    double peakMemory() const;

private:
    pid_t mId = 0;
};

}  // namespace bench
