#include "tests/tools/server/server_test.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "framework/vo/error.h"
#include "platform/data/json.h"

namespace server {
namespace {

std::size_t collect(char* data, std::size_t, std::size_t size, void* body) {
    static_cast<std::string*>(body)->append(data, size);
    return size;
}

std::string nextSessionId() {
    static int sSessions = 0;
    return fmt::format("{:a>40}", ++sSessions);
}

/// Each has one content, of the puzzles "0_0" to "0_49".
Catalogue catalogue() {
    const std::vector<ol::ContentEntry> oneContent{{.id = "content"}};
    return {std::make_shared<ol::Package>(ol::Package{.id = "easy", .level = 1, .contents = oneContent}),
            std::make_shared<ol::Package>(ol::Package{.id = "hard", .level = 6, .contents = oneContent}),
            std::make_shared<ol::Package>(
                ol::Package{.id = "locked", .lock = true, .cost = 300, .contents = oneContent})};
}

MATCHER_P(hasErrorCode, code, "") {
    *result_listener << "which is " << toJson(arg);
    const auto error = fromValue<VO_Error>(arg);
    return error && error->code == static_cast<int>(code);
}

}  // namespace

HttpResponse fetch(const HttpRequest& request) {
    const std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> headers(nullptr, curl_slist_free_all);
    for (const std::string& header : request.headers) {
        headers.reset(curl_slist_append(headers.release(), header.c_str()));
    }

    HttpResponse response;
    curl_easy_setopt(curl.get(), CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_INTERFACE, request.from.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, collect);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    if (request.body) {
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, request.body->data());
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size()));
    } else {
        curl_easy_setopt(curl.get(), CURLOPT_NOBODY, 1L);
    }
    if (curl_easy_perform(curl.get()) == CURLE_OK) {
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &response.status);
    }
    return response;
}

HandClient::HandClient(int port, const char* from, int window)
    : mSocket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (window > 0) setsockopt(mSocket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &source.sin_addr);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
    inet_pton(AF_INET, HttpServer::HOST, &address.sin_addr);
    // The port is chosen with the server's address at connect, so that the tests' thousands of connections
    // in parallel do not run out of the ports that a bind alone may take.
    const int late = 1;
    setsockopt(mSocket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    if (bind(mSocket, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0 ||
        connect(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        throw std::runtime_error(fmt::format("Cannot connect to the server: {}", std::strerror(errno)));
    }
}

HandClient::~HandClient() {
    if (mSocket >= 0) close(mSocket);
}

bool HandClient::send(std::string_view text) const {
    return ::send(mSocket, text.data(), text.size(), MSG_NOSIGNAL) == std::ssize(text);
}

bool HandClient::isClosed() const {
    std::array<char, 4096> answer{};
    pollfd readable{.fd = mSocket, .events = POLLIN};
    while (poll(&readable, 1, 0) == 1) {
        if (recv(mSocket, answer.data(), answer.size(), MSG_DONTWAIT) <= 0) return true;
    }
    return false;
}

std::string packetOf(const std::vector<RemotingCall>& calls) {
    // A packet of one call is its version, no headers, the count of calls, and the call.
    constexpr std::size_t COUNT_AT = 4;
    constexpr std::size_t FIRST_CALL = 6;
    std::string packet;
    for (const RemotingCall& call : calls) {
        const std::string one(asText(encodeRemotingCall(call)));
        packet += packet.empty() ? one : one.substr(FIRST_CALL);
    }
    packet[COUNT_AT] = static_cast<char>(calls.size() >> 8);
    packet[COUNT_AT + 1] = static_cast<char>(calls.size() & 0xff);
    return packet;
}

Client::Client(const test::TestServer& server, std::string device, std::string from)
    : device(std::move(device)),
      from(std::move(from)),
      sessionId(nextSessionId()),
      mGatewayUrl(server.gatewayUrl()) {}

RemotingAnswer Client::send(const std::string& target, Value::Array arguments,
                            std::vector<RemotingHeader> headers) const {
    const Bytes packet = encodeRemotingCall({target, "/1", std::move(arguments), std::move(headers)});
    const HttpResponse response =
        fetch({.url = fmt::format("{}?SID={}&version=production", mGatewayUrl, sessionId),
               .body = std::string(asText(packet)),
               .from = from});
    EXPECT_EQ(response.status, 200) << target;
    return decodeRemotingAnswers(asBytes(response.body)).at(0);
}

Value Client::call(const std::string& target, Value::Array arguments) const {
    const RemotingAnswer answer = send(target, std::move(arguments));
    EXPECT_FALSE(answer.fault) << toJson(answer.body);
    return answer.body;
}

Value Client::change(const std::string& changeId, const std::string& target, Value::Array arguments) const {
    const RemotingAnswer answer = send(target, std::move(arguments), {{"changeId", false, changeId}});
    EXPECT_FALSE(answer.fault) << toJson(answer.body);
    return answer.body;
}

Value Client::registerEmail(const std::string& name) {
    return logIn("PlayerServices.registerEmail",
                 {GAME_ID, name, name + "@example.test", PASSWORD, "firstname", "las_name", name});
}

Value Client::registerFacebook(const std::string& socialId, const std::string& name) {
    return logIn("PlayerServices.registerFacebook", {GAME_ID, nullptr, socialId, "", "First", "Last", name});
}

Value Client::loginEmail(const std::string& email, const std::string& password) {
    return logIn("PlayerServices.loginEmail", {GAME_ID, email, password});
}

Value Client::authenticate(const std::string& username) {
    return logIn("PlayerServices.authenticate", {GAME_ID, username});
}

GameInitReply Client::init(const Value& ledger) {
    auto reply = ask<GameInitReply>("GameServices.init", {GAME_ID, idx, ledger});
    account = reply.account->idx;
    return reply;
}

Value Client::logIn(const std::string& target, Value::Array arguments) {
    arguments.insert(arguments.end(), {DEVICE_TYPE, device, nullptr});
    const Value answer = call(target, std::move(arguments));
    if (const auto player = fromValue<VO_Player>(answer)) idx = player->idx;
    return answer;
}

testing::Matcher<Value> isRefused(ErrorCode code) {
    return hasErrorCode(code);
}

ServerTest::ServerTest(HttpBounds bounds, HashCost hashCost, Quotas quotas)
    : mServer(catalogue(), bounds, hashCost, quotas) {}

Client ServerTest::join(const std::string& name) {
    Client client(mServer, "device of " + name);
    client.registerEmail(name);
    client.init();
    return client;
}

}  // namespace server
