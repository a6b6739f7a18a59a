#include "tools/server/net/gateway.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "platform/runtime/trace.h"
#include "tools/server/services/accounts.h"
#include "tools/server/services/game.h"
#include "tools/server/services/matches.h"
#include "tools/server/services/players.h"

namespace server {
namespace {

constexpr std::size_t SESSION_ID_LENGTH = 40;
/// The game sends one. Thousands of logins in a packet would keep everybody else waiting.
constexpr std::size_t MOST_CALLS_IN_A_PACKET = 16;

struct Method {
    std::string_view wireName;
    Value (*serve)(const Call&);
    /// Tells, under the store's lock, what must be done with a password before `serve`. That work is done
    /// outside the lock, since it takes long.
    PasswordWork (*password)(const Call&) = nullptr;
};

constexpr Method METHODS[] = {
    {"PlayerServices.startSession", players::startSession},
    {"PlayerServices.authenticate", players::authenticate},
    {"PlayerServices.loginEmail", players::loginEmail, players::loginEmailPassword},
    {"PlayerServices.checkUsername", players::checkUsername},
    {"PlayerServices.checkEmail", players::checkEmail},
    {"PlayerServices.registerEmail", players::registerEmail, players::registerEmailPassword},
    {"PlayerServices.registerFacebook", players::registerFacebook},
    {"PlayerServices.createPlayer", players::createPlayer},
    {"PlayerServices.searchPlayer", players::searchPlayer},
    {"PlayerServices.sendResetPassword", players::sendResetPassword},
    {"AccountServices.getAccount", accounts::getAccount},
    {"AccountServices.updateCredits", accounts::updateCredits},
    {"AccountServices.update", accounts::update},
    {"AccountServices.updateData", accounts::updateData},
    {"AccountServices.buyItem", accounts::buyItem},
    {"AccountServices.consumeItem", accounts::consumeItem},
    {"GameServices.init", game::init},
    {"GameServices.submitScore", game::submitScore},
    {"MatchServices.getMatches", matches::getMatches},
    {"MatchServices.getBestMatchPlayer", matches::getBestMatchPlayer},
    {"MatchServices.startMatch", matches::startMatch},
    {"MatchServices.startMatchFacebook", matches::startMatchFacebook},
    {"MatchServices.startMatchEmail", matches::startMatchEmail},
    {"MatchServices.endMatch", matches::endMatch},
    {"MatchServices.completeMatch", matches::completeMatch},
    {"MatchServices.notifyMatch", matches::notifyMatch},
};

std::string sessionFingerprint(std::string_view sessionId) {
    const auto isHexDigit = [](unsigned char character) { return std::isxdigit(character); };
    if (sessionId.size() != SESSION_ID_LENGTH || !std::ranges::all_of(sessionId, isHexDigit)) {
        throw Refusal(ErrorCode::NotLoggedIn, "No session id");
    }
    return fingerprint(sessionId);
}

/// Holds one of a semaphore's places while it lives.
template <class Semaphore>
class Holding {
public:
    explicit Holding(Semaphore& semaphore) : mSemaphore(semaphore) { mSemaphore.acquire(); }
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding() { mSemaphore.release(); }

private:
    Semaphore& mSemaphore;
};

Value changeIdOf(const RemotingCall& request) {
    const auto header = std::ranges::find(request.headers, "changeId", &RemotingHeader::name);
    return header == request.headers.end() ? Value() : header->value;
}

RemotingAnswer fault(const RemotingCall& request, const char* code, const char* text) {
    return {
        .responseId = request.responseId,
        .fault = true,
        .body = Value::object({{"faultCode", code}, {"faultString", text}, {"faultDetail", request.target}})};
}

}  // namespace

Seconds systemTime() {
    return std::chrono::floor<Seconds>(std::chrono::system_clock::now().time_since_epoch());
}

Gateway::Gateway(GatewaySettings settings)
    : mSettings(std::move(settings)), mDatabase(mSettings.databasePath) {}

Bytes Gateway::handle(const Caller& caller, ByteView request) {
    const std::vector<RemotingCall> calls = decodeRemotingCalls(request);
    if (calls.size() > MOST_CALLS_IN_A_PACKET) throw DataError("Too many calls in one packet");

    std::vector<RemotingAnswer> answers;
    answers.reserve(calls.size());
    for (const RemotingCall& call : calls) answers.push_back(answer(caller, call));
    return encodeRemotingAnswers(answers);
}

template <class Serve>
auto Gateway::serve(const Caller& caller, const RemotingCall& request, const PasswordOutcome& password,
                    Serve&& serve) {
    const std::scoped_lock lock(mMutex);
    Database::Transaction transaction(mDatabase);
    auto result = serve({.db = mDatabase,
                         .catalogue = mSettings.catalogue,
                         .hashCost = mSettings.hashCost,
                         .now = mSettings.clock(),
                         .session = sessionFingerprint(caller.sessionId),
                         .address = caller.address,
                         .arguments = request.arguments,
                         .changeId = changeIdOf(request),
                         .password = password});
    transaction.commit();
    return result;
}

RemotingAnswer Gateway::answer(const Caller& caller, const RemotingCall& request) {
    const Method* method = std::ranges::find(METHODS, request.target, &Method::wireName);
    if (method == std::end(METHODS)) return fault(request, "Server.MethodNotFound", "No such method");

    try {
        PasswordOutcome password;
        if (method->password) password = work(serve(caller, request, {}, method->password));
        Value result = serve(caller, request, password, method->serve);
        return {.responseId = request.responseId, .body = std::move(result)};
    } catch (const Refusal& refusal) {
        return {.responseId = request.responseId, .body = refusal.answer()};
    } catch (const DatabaseError& error) {
        trace(fmt::format("{} failed: {}", method->wireName, error.what()));
        return fault(request, "Server.Processing", "The database has failed");
    }
}

PasswordOutcome Gateway::work(const PasswordWork& work) {
    const Holding holding(mPasswordWorkers);
    if (work.storedHash) return {.matches = verifyPassword(*work.storedHash, work.password)};
    return {.hash = hashPassword(work.password, mSettings.hashCost)};
}

}  // namespace server
