/*
 * Stands in for the social network without any traffic. Requests for a session, a permission, a
 * graph path or a dialog all go through `reply`, which notes the question in `asked` and posts the
 * answer to the event loop. The public fields hold what the answers are made from, so a test sets
 * them before the game asks.
 */
#pragma once

#include "platform/data/json.h"
#include "platform/runtime/runtime.h"
#include "platform/services/social_network.h"

namespace test {

using namespace platform;

/// A social network that answers what the test has set, and notes what it is asked.
class FakeSocialNetwork final : public SocialNetwork, public Owner {
public:
    /// Provides one to the current run.
    static FakeSocialNetwork& install() {
        const auto network = std::make_shared<FakeSocialNetwork>();
        Runtime::current().provide<SocialNetwork>(network);
        return *network;
    }

    void init(const std::string&, const std::string&) override {}
    void setLogging(bool) override {}
    std::string accessToken() const override { return token; }

    void openSession(const Permissions&, std::function<void(SessionOutcome)> answer) override {
        reply("openSession", answer, consents ? SessionOutcome::Opened : SessionOutcome::Cancelled);
    }
    void reauthorize(const Permissions&, std::function<void(bool)> answer) override {
        reply("reauthorize", answer, consents);
    }
    void requestGraph(std::string_view path, const Value::Members&, std::string_view,
                      Answer answer) override {
        // Any path other than "/me" gets `friends`, and the parameters play no part.
        reply(std::string(path), answer, path == "/me" ? profile : friends);
    }
    void openDialog(std::string_view name, const Value::Members& parameters, Answer answer) override {
        // The name and the parameters share one entry, so a test can check both by comparing a
        // single string.
        reply(std::string(name) + ' ' + toJson(Value::object(parameters)), answer, Value(true));
    }

    std::string token;
    bool consents = true;
    Value profile = parseJson(R"({"id":"55","name":"Ann Lee","first_name":"Ann","last_name":"Lee"})");
    Value friends = parseJson(R"({"data":[{"id":"66","name":"Bob"}]})");
    std::vector<std::string> asked;

private:
    template <class Function, class Result>
    void reply(std::string question, Function answer, Result result) {
        asked.push_back(std::move(question));
        // The result was picked when the question came, so changing `consents` afterwards affects
        // later questions only.
        post(*this, [answer, result] { answer(result); });
    }
};

}  // namespace test
