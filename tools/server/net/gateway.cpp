/*
 * Answers remoting packets: the target of each call is looked up in a table of methods, and the
 * method found runs in a database transaction under the store's lock. Slow password work is done
 * between two such transactions, with the lock released. After a committed call, the player bound
 * to its session is noted in a map with a lock of its own, so that looking up a player does not
 * wait for the store. Refusals and database errors become answers, so the later calls of a packet
 * are still served.
 */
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
    // Takes an unsigned char because std::isxdigit is undefined for negative values, which a plain
    // char may hold.
    const auto isHexDigit = [](unsigned char character) { return std::isxdigit(character); };
    if (sessionId.size() != SESSION_ID_LENGTH || !std::ranges::all_of(sessionId, isHexDigit)) {
        throw Refusal(ErrorCode::NotLoggedIn, "No session id");
    }
    return fingerprint(sessionId);
}

/// Holds one of a semaphore's places while it lives. There is no waiting for one: a call that would wait is
/// refused at once, so that no worker sits idle behind the passwords of others.
template <class Semaphore>
class Holding {
public:
    // When this throws, the destructor does not run, so a place that was not taken is not
    // released.
    explicit Holding(Semaphore& semaphore) : mSemaphore(semaphore) {
        if (!mSemaphore.try_acquire()) {
            throw Refusal(ErrorCode::TooSoon, "Too many passwords are being checked; try again in a moment");
        }
    }
    // A copy would release the same place twice.
    Holding(const Holding&) = delete;
    Holding& operator=(const Holding&) = delete;
    ~Holding() { mSemaphore.release(); }

private:
    Semaphore& mSemaphore;
};

// An empty value when the call has no such header.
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

// The path is read from mSettings, since the parameter has been moved from by then. This relies on
// mSettings being declared before mDatabase.
Gateway::Gateway(GatewaySettings settings)
    : mSettings(std::move(settings)), mDatabase(mSettings.databasePath) {}

Gateway::Packet::Packet(Gateway& gateway, Caller caller, ByteView request)
    : mGateway(gateway), mCaller(std::move(caller)), mCalls(decodeRemotingCalls(request)) {
    // Checked before any call is served, so a packet that is too long has no effect at all.
    if (mCalls.size() > MOST_CALLS_IN_A_PACKET) throw DataError("Too many calls in one packet");
    mAnswers.reserve(mCalls.size());
}

bool Gateway::Packet::answerNext() {
    // The number of answers is also the index of the next call: with three calls and one answer,
    // mCalls[1] is served, and true is returned as 2 < 3. An empty packet serves nothing and
    // returns false.
    if (mAnswers.size() < mCalls.size())
        mAnswers.push_back(mGateway.answer(mCaller, mCalls[mAnswers.size()]));
    return mAnswers.size() < mCalls.size();
}

Bytes Gateway::handle(const Caller& caller, ByteView request) {
    Packet packet(*this, caller, request);
    while (packet.answerNext()) continue;
    return packet.answers();
}

// Unlike sessionFingerprint, this does not check the form of the id: a malformed one is merely not
// found.
std::optional<Id> Gateway::knownPlayer(std::string_view sessionId) {
    const std::string session = fingerprint(sessionId);
    const std::scoped_lock lock(mSessionsMutex);
    const auto found = mPlayers.find(session);
    if (found == mPlayers.end()) return std::nullopt;
    return found->second;
}

void Gateway::remember(const std::string& session, std::optional<Id> player) {
    const std::scoped_lock lock(mSessionsMutex);
    // Only the map entry goes; its place in the queue stays behind until it reaches the front.
    if (!player) {
        mPlayers.erase(session);
        return;
    }
    // A session already in the map keeps its old place, so the order is that of finding, not of
    // last use.
    if (!mPlayers.insert_or_assign(session, *player).second) return;
    mPlayersFound.push_back(session);
    // The oldest are forgotten, and so are the places of those that went otherwise.
    while (mPlayers.size() > REMEMBERED_SESSIONS || mPlayersFound.size() > 2 * REMEMBERED_SESSIONS) {
        // Every session in the map has a place in the queue, so the queue is not empty here.
        // Erasing one that has already gone from the map does nothing. The second bound caps the
        // queue at 8192 places even when logouts keep the map small.
        mPlayers.erase(mPlayersFound.front());
        mPlayersFound.pop_front();
    }
}

template <class Serve>
auto Gateway::serve(const Caller& caller, const RemotingCall& request, const PasswordOutcome& password,
                    Serve&& serve) {
    // Taken before the transaction and released after it, since locals are destroyed in reverse
    // order. Calls therefore use the database one at a time.
    const std::scoped_lock lock(mMutex);
    Database::Transaction transaction(mDatabase);
    const std::string session = sessionFingerprint(caller.sessionId);
    // A refusal thrown from here leaves before the commit and before the session is remembered.
    auto result = serve({.db = mDatabase,
                         .catalogue = mSettings.catalogue,
                         .hashCost = mSettings.hashCost,
                         .quotas = mSettings.quotas,
                         .now = mSettings.clock(),
                         .session = session,
                         .address = caller.address,
                         .arguments = request.arguments,
                         .changeId = changeIdOf(request),
                         .password = password});
    transaction.commit();
    // Read anew after each committed call, so a method that binds or frees a session need not
    // report it. The store's lock is still held, so no other call can change the binding between
    // the commit and this note.
    remember(session,
             fromValue<Id>(mDatabase.scalar("SELECT player FROM sessions WHERE hash = ?", {session})));
    return result;
}

RemotingAnswer Gateway::answer(const Caller& caller, const RemotingCall& request) {
    const Method* method = std::ranges::find(METHODS, request.target, &Method::wireName);
    if (method == std::end(METHODS)) return fault(request, "Server.MethodNotFound", "No such method");

    try {
        PasswordOutcome password;
        // The first transaction ends, and its lock is released, before work starts. Other calls
        // may be served in between, so what the first step read may have changed when the second
        // runs. A refusal in either step, or in work, ends the call.
        if (method->password) password = work(serve(caller, request, {}, method->password));
        Value result = serve(caller, request, password, method->serve);
        return {.responseId = request.responseId, .body = std::move(result)};
    } catch (const Refusal& refusal) {
        // A refusal is an ordinary result to the client, not a fault.
        return {.responseId = request.responseId, .body = refusal.answer()};
    } catch (const DatabaseError& error) {
        // The details go to the trace only; the client gets a fixed text.
        trace(fmt::format("{} failed: {}", method->wireName, error.what()));
        return fault(request, "Server.Processing", "The database has failed");
    }
}

PasswordOutcome Gateway::work(const PasswordWork& work) {
    const Holding holding(mPasswordWorkers);
    // With a stored hash the password is checked against it; without one a new hash is made. Only
    // the matching field of the outcome is set.
    if (work.storedHash) return {.matches = verifyPassword(*work.storedHash, work.password)};
    return {.hash = hashPassword(work.password, mSettings.hashCost)};
}

}  // namespace server
