/*
 * Stands between the game and the world's server and answers each request late, through a timer. A
 * post is counted, passed to the world unless the line loses it, and perhaps spoiled on the way
 * back. The current state decides what is lost, how long it takes and what is spoiled. The dice
 * are shared with the monkey, so the order of the draws is part of what makes a play repeatable.
 */
#include "tests/monkey/bad_line.h"

#include <limits>

#include "platform/data/json.h"

namespace test {
namespace {

using Outcome = HttpResponse::Outcome;

constexpr int OK = 200;
constexpr int NOT_FOUND = 404;
constexpr int SERVER_ERROR = 500;

constexpr int USUAL_MILLISECONDS = 100;
constexpr int SLOW_MILLISECONDS = 5500;
/// One in so many values of a garbled answer is replaced.
constexpr int GARBLING_ODDS = 15;

std::string sessionIdOf(const HttpRequest& request) {
    // Without a '=' the sum npos + 1 wraps to 0, and the whole address is searched. From
    // "?id=12&n=3" this takes "12".
    const std::string query = request.url.substr(request.url.find('=') + 1);
    return query.substr(0, query.find('&'));
}

}  // namespace

void BadLine::setState(State state) {
    mState = state;
    // Partial then breaks a fresh set of methods, even when it follows itself.
    mBrokenMethods.clear();
}

void BadLine::send(const Owner& owner, HttpRequest request, HttpCallback callback) {
    if (request.method == HttpMethod::Post) ++mCallCount;

    const bool flaky = mState == State::Flaky;
    // A lost request never reaches the world, so it changes nothing there.
    const bool lost = mState == State::Down || isBroken(request) || (flaky && mChance.oneIn(10));
    HttpResponse response = lost ? HttpResponse{.outcome = Outcome::Failed} : deliver(request);
    if (flaky && !response.body.empty() && mChance.oneIn(2)) spoil(response);

    Milliseconds delay{1 + mChance.below(mState == State::Slow ? SLOW_MILLISECONDS : USUAL_MILLISECONDS)};
    // An answer that spoil() marked as timed out takes the whole idle time too. The world has
    // served that call, but the game cannot tell.
    if (delay > request.idleTimeout || response.outcome == Outcome::TimedOut) {
        delay = request.idleTimeout;
        response = {.outcome = Outcome::TimedOut};
    }
    setTimeout(owner, delay, [response, callback] { callback(response); });
}

HttpResponse BadLine::deliver(const HttpRequest& request) {
    if (request.method != HttpMethod::Post) return {.status = NOT_FOUND};
    return {.status = OK, .body = mWorld.serve(sessionIdOf(request), request.body)};
}

bool BadLine::isBroken(const HttpRequest& request) {
    if (mState != State::Partial || request.method != HttpMethod::Post) return false;
    const std::string method = decodeRemotingCalls(request.body).at(0).target;
    // The first verdict on a method stands until the next setState(). The dice are thrown even
    // when there is one already.
    return mBrokenMethods.try_emplace(method, mChance.oneIn(3)).first->second;
}

void BadLine::spoil(HttpResponse& response) {
    Bytes& body = response.body;
    switch (mChance.below(8)) {
        case 0: response.outcome = Outcome::TimedOut; return;
        case 1: response.status = SERVER_ERROR; return;
        // The new size is below the old one, so at least one byte is cut off.
        case 2: return body.resize(mChance.below(body.size()));
        case 3: body[mChance.below(body.size())] = static_cast<std::uint8_t>(mChance.next()); return;
        // Cases 4 to 7, so half of all spoiled answers stay well formed and carry odd values.
        default:
            std::vector<RemotingAnswer> answers = decodeRemotingAnswers(body);
            answers.at(0).body = garble(answers.at(0).body);
            body = encodeRemotingAnswers(answers);
    }
}

/// What comes out still decodes, so it reaches the screens. That holds for the JSON inside texts too.
Value BadLine::garble(const Value& value) {
    // Drawn before looking inside, so a whole array or object may be replaced at once.
    if (mChance.oneIn(GARBLING_ODDS)) return oddValue();
    if (value.isArray()) {
        Value::Array items = value.items();
        for (Value& item : items) item = garble(item);
        return items;
    }
    if (value.isObject()) {
        Value::Members members = value.members();
        for (auto& [name, member] : members) member = garble(member);
        return Value::object(members, value.className());
    }
    const auto inner = value.text().starts_with('{') ? fromJson<Value>(value.text()) : std::nullopt;
    return inner ? toJson(garble(*inner)) : value;
}

Value BadLine::oddValue() {
    using Limits = std::numeric_limits<double>;
    return mChance.pick<Value>({nullptr, true, 0, -1, 0.5, 7, 1e10, -1e300, Limits::infinity(),
                                Limits::quiet_NaN(), "", ",", "\xFF\n{0}", std::string(500, 'W'),
                                Value::array(), Value::array({nullptr}), Value::object()});
}

}  // namespace test
