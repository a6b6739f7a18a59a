// Runs one attack on a local game server while an honest player makes cheap calls, and prints what the
// player and the server went through. Every source is a loopback address, and every loop ends with the run.

#include <CLI/CLI.hpp>
#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>

#include "game/engine/package.h"
#include "platform/data/remoting.h"

namespace {

using namespace platform;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr const char* GATEWAY = "/vantrel.gateway.php";
constexpr const char* HONEST_ADDRESS = "127.0.0.1";
constexpr const char* PASSWORD = "5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8";
constexpr int GAME_ID = 2;
constexpr int DEVICE_TYPE = 1;
/// The game gives up on an answer after this long.
constexpr Seconds ANSWER_LIMIT = 5s;
constexpr int WRONG_LOGIN = 4;

int gPort = 0;
/// What the attack has done: connections opened, packets sent, or calls answered.
std::atomic<int> gAttacks = 0;

std::string sourceAddress(int number) {
    return fmt::format("127.0.0.{}", number + 2);
}

std::string newSessionId() {
    static std::mutex sMutex;
    static std::mt19937_64 sRandom(std::random_device{}());
    const std::scoped_lock lock(sMutex);
    return fmt::format("{:016x}{:016x}{:08x}", sRandom(), sRandom(), static_cast<std::uint32_t>(sRandom()));
}

/// A connection from a loopback address, with a receive buffer of `window` bytes unless it is 0; -1 when
/// it could not be made.
int connectFrom(const std::string& from, int window = 0) {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (window > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    const int late = 1;
    setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    sockaddr_in server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(gPort))};
    inet_pton(AF_INET, HONEST_ADDRESS, &server.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        connect(socket, reinterpret_cast<sockaddr*>(&server), sizeof server) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

bool sendAll(int socket, std::string_view text) {
    while (!text.empty()) {
        const ssize_t sent = send(socket, text.data(), text.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        text.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

/// Whether the server has closed the connection, waiting at most `wait` for it.
bool isClosed(int socket, std::chrono::milliseconds wait) {
    pollfd polled{.fd = socket, .events = POLLIN};
    if (poll(&polled, 1, static_cast<int>(wait.count())) <= 0) return false;
    char bit = 0;
    return recv(socket, &bit, 1, MSG_DONTWAIT) <= 0;
}

std::string request(const std::string& sessionId, std::string_view body, std::size_t declared) {
    return fmt::format(
        "POST {}?SID={} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/x-amf\r\nContent-Length: "
        "{}\r\nConnection: close\r\n\r\n{}",
        GATEWAY, sessionId, declared, body);
}

std::string packetOf(const std::vector<RemotingCall>& calls) {
    // A packet of one call is its version, no headers, the count of calls, and the call.
    constexpr std::size_t COUNT_AT = 4;
    constexpr std::size_t FIRST_CALL = 6;
    std::string packet;
    for (std::size_t at = 0; at < calls.size(); ++at) {
        RemotingCall call = calls[at];
        call.responseId = fmt::format("/{}", at + 1);
        const std::string one(asText(encodeRemotingCall(call)));
        packet += packet.empty() ? one : one.substr(FIRST_CALL);
    }
    packet[COUNT_AT] = static_cast<char>(calls.size() >> 8);
    packet[COUNT_AT + 1] = static_cast<char>(calls.size() & 0xff);
    return packet;
}

/// The answers to a packet, or nothing when none came within `limit`.
std::optional<std::vector<RemotingAnswer>> exchange(const std::string& from, const std::string& sessionId,
                                                    const std::string& packet, Seconds limit = 30s) {
    const int socket = connectFrom(from);
    if (socket < 0) return std::nullopt;
    const Clock::time_point giveUp = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    std::string reply;
    bool whole = sendAll(socket, request(sessionId, packet, packet.size()));
    std::array<char, 64 * 1024> chunk{};
    while (whole) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now());
        pollfd polled{.fd = socket, .events = POLLIN};
        if (left <= 0ms || poll(&polled, 1, static_cast<int>(left.count())) <= 0) whole = false;
        const ssize_t read = whole ? recv(socket, chunk.data(), chunk.size(), 0) : 0;
        if (read <= 0) break;
        reply.append(chunk.data(), static_cast<std::size_t>(read));
    }
    close(socket);
    const std::size_t bodyStart = reply.find("\r\n\r\n");
    if (!whole || !reply.starts_with("HTTP/1.1 200") || bodyStart == std::string::npos) return std::nullopt;
    try {
        return decodeRemotingAnswers(asBytes(std::string_view(reply).substr(bodyStart + 4)));
    } catch (const DataError&) {
        return std::nullopt;
    }
}

/// The first answer's body, or null.
Value ask(const std::string& from, const std::string& sessionId, const RemotingCall& call) {
    const auto answers = exchange(from, sessionId, packetOf({call}));
    return answers && !answers->empty() ? answers->front().body : Value();
}

struct Player {
    std::string from;
    std::string name;
    std::string device;
    std::string sessionId = newSessionId();
    double idx = 0;
    double account = 0;

    std::string email() const { return name + "@example.test"; }

    void registerEmail() {
        idx = ask(from, sessionId,
                  {"PlayerServices.registerEmail",
                   "/1",
                   {GAME_ID, name, email(), PASSWORD, "First", "Last", name, DEVICE_TYPE, device}})["idx"]
                  .toNumber()
                  .value_or(0);
        account = ask(from, sessionId, {"GameServices.init", "/1", {GAME_ID, idx, Value()}})["account"]["idx"]
                      .toNumber()
                      .value_or(0);
        if (account == 0) throw std::runtime_error("The server let no player in");
    }
};

Player newPlayer(const std::string& role, const std::string& from) {
    const std::string name = fmt::format("{}{}", role, newSessionId().substr(0, 10));
    Player player{.from = from, .name = name, .device = "device of " + name};
    player.registerEmail();
    return player;
}

/// Keeps `count` connections that `open` makes, each opened again once the server cuts it.
void keepOpen(int count, const std::function<int(int)>& open, const std::atomic<bool>& stop) {
    std::vector<int> sockets(static_cast<std::size_t>(count), -1);
    while (!stop) {
        for (std::size_t at = 0; at < sockets.size(); ++at) {
            if (sockets[at] >= 0 && !isClosed(sockets[at], 0ms)) continue;
            if (sockets[at] >= 0) close(sockets[at]);
            sockets[at] = open(static_cast<int>(at));
            gAttacks += sockets[at] >= 0;
        }
        std::this_thread::sleep_for(50ms);
    }
    for (const int socket : sockets) {
        if (socket >= 0) close(socket);
    }
}

using Attack = std::function<void(const std::atomic<bool>& stop)>;

Attack heldHeads() {
    return [](const std::atomic<bool>& stop) {
        keepOpen(
            8,
            [](int at) {
                const int socket = connectFrom(sourceAddress(at % 4));
                if (socket >= 0) sendAll(socket, request(newSessionId(), "", 8 << 20));
                return socket;
            },
            stop);
    };
}

Attack idleConnections() {
    return [](const std::atomic<bool>& stop) {
        keepOpen(
            512, [](int at) { return connectFrom(sourceAddress(at % 16)); }, stop);
    };
}

/// 512 connections over 16 addresses, each sending its body a byte a second, and opened again when cut.
Attack tricklingBodies() {
    return [](const std::atomic<bool>& stop) {
        std::vector<int> sockets(512, -1);
        while (!stop) {
            for (std::size_t at = 0; at < sockets.size(); ++at) {
                if (sockets[at] >= 0 && !sendAll(sockets[at], "x")) {
                    close(sockets[at]);
                    sockets[at] = -1;
                }
                if (sockets[at] >= 0) continue;
                sockets[at] = connectFrom(sourceAddress(static_cast<int>(at % 16)));
                if (sockets[at] >= 0) gAttacks += sendAll(sockets[at], request(newSessionId(), "", 100000));
            }
            for (int wait = 0; wait < 10 && !stop; ++wait) std::this_thread::sleep_for(100ms);
        }
        for (const int socket : sockets) {
            if (socket >= 0) close(socket);
        }
    };
}

void inThreads(int count, const std::function<void(int)>& run) {
    std::vector<std::jthread> threads;
    for (int at = 0; at < count; ++at) threads.emplace_back(run, at);
}

Attack passwordChecks(const Player& honest) {
    return [name = honest.name](const std::atomic<bool>& stop) {
        inThreads(100, [&](int at) {
            const std::string from = sourceAddress(at % 50);
            while (!stop) {
                std::vector<RemotingCall> calls;
                for (int call = 0; call < 16; ++call) {
                    const std::string email = newSessionId() + "@example.test";
                    calls.push_back({"PlayerServices.registerEmail",
                                     "",
                                     {GAME_ID, name, email, PASSWORD, "", "", name, DEVICE_TYPE, email}});
                }
                gAttacks += exchange(from, newSessionId(), packetOf(calls)).has_value();
            }
        });
    };
}

Attack closingSlowPackets() {
    const Player mallory = newPlayer("mallory", sourceAddress(0));
    RemotingCall login{
        "PlayerServices.loginEmail", "", {GAME_ID, mallory.email(), PASSWORD, DEVICE_TYPE, mallory.device}};
    const std::string packet = packetOf(std::vector(16, login));
    return [=](const std::atomic<bool>& stop) {
        while (!stop) {
            for (int at = 0; at < 256; ++at) {
                const int socket = connectFrom(sourceAddress(at % 8));
                if (socket < 0) continue;
                gAttacks += sendAll(socket, request(newSessionId(), packet, packet.size()));
                close(socket);
            }
            for (int wait = 0; wait < 50 && !stop; ++wait) std::this_thread::sleep_for(100ms);
        }
    };
}

/// An offline ledger of 200,000 small results.
Value hugeLedger() {
    Value::Members packages;
    for (int package = 0; package < 40; ++package) {
        Value::Members results;
        for (int puzzle = 0; puzzle < 5000; ++puzzle) {
            results.emplace(fmt::format("{}_{}", puzzle / 50, puzzle % 50),
                            fmt::format(R"({{"bestMoveCount":{},"flow":7}})", package * 5000 + puzzle));
        }
        packages.emplace(fmt::format("package{}", package), Value::object(std::move(results)));
    }
    return Value::object({{"level", Value::object(std::move(packages))}});
}

/// The game's own package list, in the assets beside this program's folder.
std::vector<ol::PackagePtr> shippedPackages() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    std::ifstream file(program.parent_path().parent_path() / "assets" / ol::PACKAGE_LIST_URL,
                       std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(file), {}};
    return ol::readPackageList(asBytes(stored));
}

/// The largest ledger that the game could send: every package bought, and a result of 256 bytes for each of
/// its puzzles. Each differs, since an answer names a text that it has sent already by its place.
Value largestLedger() {
    constexpr std::string_view AROUND = R"({"bestMoveCount":1,"pad":""})";
    int made = 0;
    const auto record = [&] {
        return fmt::format(R"({{"bestMoveCount":1,"pad":"{:x>{}}"}})", ++made, 256 - AROUND.size());
    };
    Value::Members items;
    Value::Members levels;
    for (const ol::PackagePtr& package : shippedPackages()) {
        if (package->lock) items.emplace(package->id, 1);
        Value::Members results;
        for (std::size_t content = 0; content < package->contents.size(); ++content) {
            for (int puzzle = 0; puzzle < ol::PUZZLES_PER_CONTENT; ++puzzle)
                results.emplace(fmt::format("{}_{}", content, puzzle), record());
        }
        levels.emplace(package->id, Value::object(std::move(results)));
    }
    return Value::object(
        {{"items", Value::object(std::move(items))}, {"level", Value::object(std::move(levels))}});
}

Attack hugeLedgers() {
    std::vector<Player> senders;
    for (int at = 0; at < 4; ++at) senders.push_back(newPlayer("ledger", sourceAddress(at)));
    auto packets = std::make_shared<std::vector<std::string>>();
    const Value ledger = hugeLedger();
    for (const Player& sender : senders) {
        packets->push_back(packetOf({{"GameServices.init", "", {GAME_ID, sender.idx, ledger}}}));
    }
    fmt::print("each ledger takes {:.2f} MiB\n", static_cast<double>(packets->front().size()) / (1 << 20));
    return [=](const std::atomic<bool>& stop) {
        inThreads(8, [&](int at) {
            const Player& sender = senders[static_cast<std::size_t>(at % 4)];
            while (!stop) {
                const std::string& packet = (*packets)[static_cast<std::size_t>(at % 4)];
                gAttacks += exchange(sender.from, sender.sessionId, packet).has_value();
            }
        });
    };
}

/// Whether the server has cut the connection off, whatever it has sent that is still unread.
bool isCutOff(int socket) {
    pollfd polled{.fd = socket, .events = POLLRDHUP};
    return poll(&polled, 1, 0) > 0 && (polled.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// 40 connections from 20 addresses, logged in as a player with every result of the game, each asking for
/// two answers of some 3 MiB in a packet and reading none; each is opened again when cut, or after 11 s.
Attack unreadAnswers() {
    Player reader = newPlayer("reader", sourceAddress(0));
    ask(reader.from, reader.sessionId, {"GameServices.init", "", {GAME_ID, reader.idx, largestLedger()}});
    // A device keeps its newest 4 sessions.
    std::vector<std::string> sessions;
    for (int at = 0; at < 20; ++at) {
        const std::string sessionId = newSessionId();
        const std::string device = fmt::format("{} {}", reader.device, at / 4);
        ask(sourceAddress(at), sessionId,
            {"PlayerServices.loginEmail", "", {GAME_ID, reader.email(), PASSWORD, DEVICE_TYPE, device}});
        sessions.push_back(sessionId);
    }
    const RemotingCall init{"GameServices.init", "", {GAME_ID, reader.idx, Value()}};
    const std::string packet = packetOf({init, init});
    const auto answers = exchange(sourceAddress(0), sessions.front(), packet);
    fmt::print(
        "each answer takes {:.2f} MiB\n",
        answers ? static_cast<double>(asText(encodeRemotingAnswers(*answers)).size()) / (1 << 20) : 0.0);
    return [=](const std::atomic<bool>& stop) {
        constexpr int SMALL_WINDOW = 4096;
        std::vector<std::pair<int, Clock::time_point>> sockets(40, {-1, {}});
        while (!stop) {
            for (std::size_t at = 0; at < sockets.size(); ++at) {
                auto& [socket, opened] = sockets[at];
                if (socket >= 0 && !isCutOff(socket) && Clock::now() - opened < 11s) continue;
                if (socket >= 0) close(socket);
                socket = connectFrom(sourceAddress(static_cast<int>(at % 20)), SMALL_WINDOW);
                opened = Clock::now();
                if (socket >= 0)
                    gAttacks += sendAll(socket, request(sessions[at % 20], packet, packet.size()));
            }
            std::this_thread::sleep_for(50ms);
        }
        for (const auto& [socket, opened] : sockets) {
            if (socket >= 0) close(socket);
        }
    };
}

/// The server's resident memory, in MiB.
double residentMiB(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

struct Figures {
    Seconds worstDuring{};
    Seconds worstJustAfter{};
    Seconds worstAfter{};
    int failed = 0;
    double memoryBefore = 0;
    double memoryPeak = 0;
    double memoryAfter = 0;
};

/// Runs the attack for `length` while the honest player calls, then watches the player for 10 s more.
Figures measure(const Player& honest, const Attack& attack, Seconds length, int pid) {
    Figures figures{.memoryBefore = residentMiB(pid)};
    std::atomic<bool> stop = false;
    std::atomic<bool> done = false;
    std::jthread attacker([&] { attack(stop); });
    const Clock::time_point start = Clock::now();
    const Clock::time_point end = start + std::chrono::duration_cast<Clock::duration>(length);
    std::jthread sampler([&] {
        while (!done) {
            figures.memoryPeak = std::max(figures.memoryPeak, residentMiB(pid));
            std::this_thread::sleep_for(100ms);
        }
    });
    const RemotingCall cheap{"AccountServices.getAccount", "", {GAME_ID, honest.account}};
    const std::string packet = packetOf({cheap});
    std::this_thread::sleep_for(500ms);
    for (Clock::time_point called = Clock::now(); called < end + 10s; called = Clock::now()) {
        if (called >= end && !stop) stop = true;
        const auto answers = exchange(honest.from, honest.sessionId, packet, ANSWER_LIMIT);
        const Seconds took = Clock::now() - called;
        Seconds& worst = called < end                  ? figures.worstDuring
                         : called < end + ANSWER_LIMIT ? figures.worstJustAfter
                                                       : figures.worstAfter;
        worst = std::max(worst, took);
        if (!answers || answers->empty() || answers->front().fault) ++figures.failed;
        std::this_thread::sleep_for(100ms);
    }
    done = true;
    figures.memoryAfter = residentMiB(pid);
    return figures;
}

/// Sends 200 wrong passwords for the player in a minute, from 10 addresses in turn, and counts those checked.
void guess(const Player& owner) {
    int checked = 0;
    for (int at = 0; at < 200; ++at) {
        const std::string from = sourceAddress(at % 10);
        const Value answer = ask(from, newSessionId(),
                                 {"PlayerServices.loginEmail",
                                  "",
                                  {GAME_ID, owner.email(), "wrong", DEVICE_TYPE, "stranger on " + from}});
        checked += answer["code"].toNumber() == WRONG_LOGIN;
        std::this_thread::sleep_for(300ms);
    }
    fmt::print("guesses checked: {} of 200 in a minute from 10 addresses\n", checked);
}

double databaseMiB(const std::string& path) {
    double bytes = 0;
    for (const char* suffix : {"", "-wal"}) {
        std::error_code error;
        bytes += static_cast<double>(std::filesystem::file_size(path + suffix, error));
        if (error) continue;
    }
    return bytes / 1048576;
}

/// The number of a new player with a social id of his own, whom the session has logged in; nothing when the
/// server refuses him.
std::optional<double> newSocialPlayer(const std::string& from, const std::string& sessionId) {
    const std::string id = newSessionId();
    return ask(from, sessionId,
               {"PlayerServices.registerFacebook",
                "",
                {GAME_ID, Value(), id, "", "First", "Last", "Row", DEVICE_TYPE, id}})["idx"]
        .toNumber();
}

/// Makes players, and stores results for them, as fast as the server takes them from one address.
void makeRows(const std::string& database, Seconds length) {
    const double before = databaseMiB(database);
    std::atomic<bool> stop = false;
    std::atomic<int> players = 0;
    std::atomic<int> stored = 0;
    {
        std::jthread timer([&] {
            std::this_thread::sleep_for(length);
            stop = true;
        });
        inThreads(4, [&](int) {
            const std::string from = sourceAddress(0);
            const std::string results =
                fmt::format(R"({{"0_0":{{"pad":"{}"}}}})", std::string(127 * 1024, 'x'));
            while (!stop) {
                const std::string sessionId = newSessionId();
                const std::optional<double> idx = newSocialPlayer(from, sessionId);
                if (!idx) continue;
                ++players;
                const Value init = ask(from, sessionId, {"GameServices.init", "", {GAME_ID, *idx, Value()}});
                const double account = init["account"]["idx"].toNumber().value_or(0);
                for (int package = 0; package < 4 && !stop; ++package) {
                    const Value stores = ask(
                        from, sessionId,
                        {"AccountServices.updateData",
                         "",
                         {GAME_ID, account, Value::object({{fmt::format("package{}", package), results}})}});
                    stored += stores.truthy() && !stores.isObject();
                }
            }
        });
    }
    const double after = databaseMiB(database);
    fmt::print(
        "in {:.0f} s: {} players, {} stored results, the database grew by {:.1f} MiB ({:.1f} MiB an hour)\n",
        length.count(), players.load(), stored.load(), after - before,
        (after - before) * 3600 / length.count());
}

/// Makes new players from 8 addresses as fast as the server takes them, each with the largest ledger.
void makeLargestResults(const std::string& database, Seconds length) {
    const double before = databaseMiB(database);
    const Value ledger = largestLedger();
    std::atomic<bool> stop = false;
    std::atomic<int> players = 0;
    {
        std::jthread timer([&] {
            std::this_thread::sleep_for(length);
            stop = true;
        });
        inThreads(8, [&](int at) {
            const std::string from = sourceAddress(at);
            while (!stop) {
                const std::string sessionId = newSessionId();
                const std::optional<double> idx = newSocialPlayer(from, sessionId);
                if (!idx) {
                    std::this_thread::sleep_for(1s);
                    continue;
                }
                players +=
                    ask(from, sessionId, {"GameServices.init", "", {GAME_ID, *idx, ledger}}).isObject();
            }
        });
    }
    const double after = databaseMiB(database);
    fmt::print(
        "in {:.0f} s: {} players with the largest ledger, the database grew by {:.1f} MiB ({:.1f} MiB "
        "an hour)\n",
        length.count(), players.load(), after - before, (after - before) * 3600 / length.count());
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Runs one attack on a local game server from loopback addresses, and measures it.");
    std::string attack;
    int pid = 0;
    double seconds = 20;
    std::string database;
    app.add_option("--port", gPort, "The server's port")->required();
    app.add_option("--pid", pid, "The server's process, whose memory is watched");
    app.add_option("--db", database, "The server's database, for rows");
    app.add_option("--seconds", seconds, "How long the attack goes on")->capture_default_str();
    app.add_option("attack", attack,
                   "heads, passwords, closing, ledgers, idle, trickle, unread, rows, results or guesses")
        ->required();
    CLI11_PARSE(app, argc, argv);

    try {
        const Player honest = newPlayer("honest", HONEST_ADDRESS);
        if (attack == "guesses") return guess(honest), EXIT_SUCCESS;
        if (attack == "rows") return makeRows(database, Seconds(seconds)), EXIT_SUCCESS;
        if (attack == "results") return makeLargestResults(database, Seconds(seconds)), EXIT_SUCCESS;

        const std::map<std::string, std::function<Attack()>> attacks = {
            {"heads", heldHeads},
            {"idle", idleConnections},
            {"trickle", tricklingBodies},
            {"passwords", [&] { return passwordChecks(honest); }},
            {"closing", closingSlowPackets},
            {"ledgers", hugeLedgers},
            {"unread", unreadAnswers},
        };
        const auto found = attacks.find(attack);
        if (found == attacks.end()) throw std::runtime_error("No such attack: " + attack);
        const Figures figures = measure(honest, found->second(), Seconds(seconds), pid);
        const auto ms = [](Seconds time) { return static_cast<int>(time.count() * 1000); };
        fmt::print(
            "{} ({} done): the honest player's worst call {} ms during, {} ms in the first 5 s after, {} ms "
            "later; {} calls failed; memory {:.0f} MiB before, {:.0f} MiB at the peak, {:.0f} MiB after\n",
            attack, gAttacks.load(), ms(figures.worstDuring), ms(figures.worstJustAfter),
            ms(figures.worstAfter), figures.failed, figures.memoryBefore, figures.memoryPeak,
            figures.memoryAfter);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel-server-attacks: {}\n", error.what());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
