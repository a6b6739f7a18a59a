#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "tests/support/runtime/temp_folder.h"

namespace test {

/// Asks again and again, in real time, until `condition` holds. It gives up only after so long that a
/// loaded machine is no excuse, and tells whether it held.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// Another program, which outlives neither this object nor this process.
class Process {
public:
    using Words = std::vector<std::string>;

    /// Its whole environment is `variables`, each "NAME=value", the search path, and a home of its own.
    explicit Process(const Words& command, const Words& variables = {});
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    pid_t id() const { return mId; }
    /// What it has written so far, to both of its streams.
    std::string output() const;

    /// Of all its threads together.
    std::chrono::nanoseconds cpuTime() const;
    /// The most that it has had resident, in MiB.
    double peakMemory() const;

    bool running();
    /// Waits for its end. As in a shell, a signal gives 128 more than its number. Throws when no end comes.
    int exitCode();
    /// Sends the signal, and gives the exit code.
    int stop(int signal);

private:
    TempFolder mHome;
    pid_t mId = 0;
    std::optional<int> mExitCode;
};

}  // namespace test
