#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "platform/runtime/files.h"
#include "tools/server/net/http_server.h"

namespace server {
namespace {

constexpr int HIGHEST_PORT = 65535;
/// Blocks of at least this size are mapped from the system and given back when freed. Without a fixed size
/// the allocator raises it to the largest block freed so far, and then keeps the room of every large answer
/// that it has sent.
constexpr int LARGE_BLOCK = 1 << 20;

/// The game's own package list, in the assets beside this program's folder.
std::string shippedPackageList() {
    const auto program = std::filesystem::read_symlink("/proc/self/exe");
    return program.parent_path().parent_path() / "assets" / ol::PACKAGE_LIST_URL;
}

void serveUntilSignalled(GatewaySettings settings, int port) {
    // Blocked before any thread starts, so that they all inherit the mask.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stopSignals, signal);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    Gateway gateway(std::move(settings));
    const HttpServer http(gateway, port);
    fmt::print("Vantrel's local game server listens on http://{}:{}\n", HttpServer::HOST, http.port());
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

int run(int argc, char** argv) {
    int port = HttpServer::DEFAULT_PORT;
    std::string database;
    std::string packageList = shippedPackageList();

    CLI::App app("Vantrel's local game server: a stand-in for development, on the loopback interface only.");
    app.add_option("--port", port, "The port; 0 takes a free one")
        ->check(CLI::Range(HttpServer::ANY_PORT, HIGHEST_PORT))
        ->capture_default_str();
    app.add_option("--db", database, "The database file, which is made when missing")->required();
    app.add_option("--packages", packageList,
                   "The package list, for rewards and prices; by default the game's");
    CLI11_PARSE(app, argc, argv);

    // The database is for its user's eyes only.
    umask(S_IRWXG | S_IRWXO);
    mallopt(M_MMAP_THRESHOLD, LARGE_BLOCK);
    serveUntilSignalled({.databasePath = database, .catalogue = ol::readPackageList(readFile(packageList))},
                        port);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace server

int main(int argc, char** argv) {
    try {
        return server::run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantrel-server: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
