/*
 * Starts another program with a clean environment, collects its output in a file, and follows it
 * until it ends. `running` is the one place that learns of a normal end: it reaps the child and
 * keeps the exit code, and `exitCode`, `stop` and the destructor build on it through `eventually`.
 * Processor time and memory are read from the system, so they are to be had only while the program
 * exists.
 */
#include "tests/support/process/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <thread>

#include "platform/runtime/files.h"

namespace test {
namespace {

using namespace std::chrono_literals;

constexpr auto PATIENCE = 120s;
constexpr auto POLL_INTERVAL = 10ms;
constexpr int SIGNAL_BASE = 128;
constexpr const char* OUTPUT_FILE = "output";

}  // namespace

bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + PATIENCE;
    // The condition is asked before the deadline is looked at, so it gets at least one try.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

Process::Process(const Words& command, const Words& variables) {
    // `setpriv` has the kernel send SIGTERM to the child when its parent dies, and `env -i` drops
    // the inherited variables. Each replaces itself with the next command, so `mId` ends up as the
    // id of the program itself.
    Words words{"setpriv", "--pdeathsig", "TERM", "env", "-i", std::string("PATH=") + std::getenv("PATH")};
    for (const std::string name : {"HOME", "XDG_RUNTIME_DIR"}) words.push_back(name + "=" + mHome.path());
    words.insert(words.end(), variables.begin(), variables.end());
    words.insert(words.end(), command.begin(), command.end());
    std::vector<char*> arguments;
    // These pointers lead into `words`, which must not change from here until the spawn.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, (mHome / OUTPUT_FILE).c_str(),
                                     O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    // Both streams share one open file and so one offset; opened separately, they would overwrite
    // each other.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const int error = posix_spawnp(&mId, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error) throw std::runtime_error("Cannot start " + command.at(0));
}

Process::~Process() {
    if (!running()) return;
    // Asked first, so that an X server takes its lock and its socket away.
    ::kill(mId, SIGTERM);
    if (eventually([this] { return !running(); })) return;
    ::kill(mId, SIGKILL);
    ::waitpid(mId, nullptr, 0);
}

std::string Process::output() const {
    return std::string(platform::asText(platform::readFile(mHome / OUTPUT_FILE)));
}

std::chrono::nanoseconds Process::cpuTime() const {
    clockid_t clock{};
    timespec time{};
    if (::clock_getcpuclockid(mId, &clock) != 0 || ::clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("The program has ended");
    }
    return std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec);
}

double Process::peakMemory() const {
    std::ifstream status("/proc/" + std::to_string(mId) + "/status");
    for (std::string word; status >> word;) {
        // The kernel gives the figure in KiB, so 20480 becomes 20.
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes) return kibibytes / 1024;
    }
    throw std::runtime_error("The program has ended");
}

bool Process::running() {
    // A child can be reaped only once, so a known exit code is kept and the id is not waited for
    // again.
    if (int status = 0; !mExitCode && ::waitpid(mId, &status, WNOHANG) == mId) {
        // A program ended by SIGTERM, number 15, gives 128 + 15 = 143.
        mExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : SIGNAL_BASE + WTERMSIG(status);
    }
    return !mExitCode;
}

int Process::exitCode() {
    if (!eventually([this] { return !running(); })) throw std::runtime_error("It does not end:\n" + output());
    return *mExitCode;
}

int Process::stop(int signal) {
    // Once the child is reaped its id may belong to another process, so the signal goes out only
    // while it runs.
    if (running()) ::kill(mId, signal);
    return exitCode();
}

}  // namespace test
