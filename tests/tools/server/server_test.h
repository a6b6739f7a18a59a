#pragma once

#include <gmock/gmock.h>

#include "framework/vo/replies.h"
#include "tests/support/server/test_server.h"

namespace server {

inline constexpr int GAME_ID = 2;
inline constexpr int DEVICE_TYPE = 1;
inline constexpr const char* PASSWORD = "5baa61e4c9b93f3f0682250b6cf8331b7ee68fd8";

struct HttpRequest {
    std::string url;
    /// Nothing makes it a HEAD request, and a body a POST.
    std::optional<std::string> body;
    std::vector<std::string> headers = {"Content-Type: application/x-amf"};
    /// A server that stalls fails the test instead of holding it up.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    /// The loopback address that it comes from.
    std::string from = "127.0.0.1";
};

struct HttpResponse {
    /// 0 when no answer came.
    long status = 0;
    std::string body;
};

HttpResponse fetch(const HttpRequest& request);

/// A client that writes its request by hand, as slowly as it likes, on a connection to the loopback port.
class HandClient {
public:
    /// `window`, unless it is 0, is the size of its receive buffer, so that an answer that it does not read
    /// stays with the server rather than in the system's buffers.
    explicit HandClient(int port, const char* from = "127.0.0.1", int window = 0);
    HandClient(HandClient&& other) noexcept : mSocket(std::exchange(other.mSocket, -1)) {}
    HandClient& operator=(HandClient&&) = delete;
    ~HandClient();

    /// False once the server has closed the connection.
    bool send(std::string_view text) const;
    /// Whether the server has closed the connection, after whatever it said last.
    bool isClosed() const;

private:
    int mSocket;
};

/// One remoting packet of all the calls.
std::string packetOf(const std::vector<RemotingCall>& calls);

/// One run of the game on one device, which talks to the server over HTTP.
class Client {
public:
    Client(const test::TestServer& server, std::string device, std::string from = "127.0.0.1");

    RemotingAnswer send(const std::string& target, Value::Array arguments,
                        std::vector<RemotingHeader> headers = {}) const;
    /// The result, which may be a `VO_Error`; a fault fails the test.
    Value call(const std::string& target, Value::Array arguments = {}) const;
    /// The result of a call that carries the id of its change.
    Value change(const std::string& changeId, const std::string& target, Value::Array arguments) const;

    /// Throws when the result is not a `T`.
    template <class T>
    T ask(const std::string& target, Value::Array arguments) const {
        return fromValue<T>(call(target, std::move(arguments))).value();
    }

    /// The address is `name` at example.test.
    Value registerEmail(const std::string& name);
    Value registerFacebook(const std::string& socialId, const std::string& name);
    Value loginEmail(const std::string& email, const std::string& password = PASSWORD);
    Value authenticate(const std::string& username);
    GameInitReply init(const Value& ledger = {});

    MatchListReply matches() const { return ask<MatchListReply>("MatchServices.getMatches", {idx}); }
    double credit() const { return ask<VO_Account>("AccountServices.getAccount", {GAME_ID, account}).credit; }

    std::string device;
    std::string from;
    std::string sessionId;
    /// The player of the last login, and the account of the last `init`.
    double idx = 0;
    double account = 0;

private:
    Value logIn(const std::string& target, Value::Array arguments);

    std::string mGatewayUrl;
};

testing::Matcher<Value> isRefused(ErrorCode code);

/// A server with the packages "easy" (level 1), "hard" (level 6) and "locked" (300 Rings), each of 50
/// puzzles.
class ServerTest : public testing::Test {
protected:
    /// The starting balance and the first daily bonus.
    static constexpr double FIRST_CREDIT = 110;

    explicit ServerTest(HttpBounds bounds = {}, HashCost hashCost = HashCost::Minimal,
                        Quotas quotas = test::TestServer::ROOMY);

    /// A new player who has registered by e-mail and gone online.
    Client join(const std::string& name);

    test::TestServer mServer;
};

}  // namespace server
