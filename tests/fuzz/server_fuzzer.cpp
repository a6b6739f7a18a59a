/*
 * Runs sequences of remote calls against a gateway with an in-memory database and a clock that the
 * test moves. `World` registers three players, then `run` lets the input act as the first two,
 * either through a list of steps or through one raw packet. Each answer is checked for database
 * failures, and at the end the third player's credit must be what it was at the start. A new
 * `World` for each input keeps state from leaking into the next one.
 */
#include "framework/vo/account.h"
#include "tests/fuzz/driver/target.h"
#include "tools/server/net/gateway.h"

namespace fuzz {
namespace {

using namespace server;

/// The players, by their numbers. Inputs act for the first two; the third only looks on.
enum Player { ADA = 1, BO, CY };

constexpr int GAME_ID = 2;
// Keeps long lists from slowing down the run; later steps are ignored.
constexpr std::size_t MOST_STEPS = 24;

bool isOneCall(ByteView packet) {
    const auto calls = attempt(decodeRemotingCalls, packet);
    return calls && calls->size() == 1;
}

/// A new server on which the three are logged in.
class World {
public:
    World() {
        // The order counts: the rest of the code takes the enum's values for the ids that
        // registration gives out, as with `+CY` in `onlookersCredit`.
        for (const auto& [player, name] : {std::pair{ADA, "ada"}, {BO, "bo"}, {CY, "cy"}}) {
            call(player, "PlayerServices.registerEmail",
                 {GAME_ID, name, name + std::string("@example.test"), "password", "", "", name, 1, name});
        }
        mOnlookersCredit = onlookersCredit();
    }

    // Nothing sleeps. The gateway's clock reads `mNow`, so time passes for the server at once.
    void wait(std::chrono::hours time) { mNow += time; }

    /// The result of the packet's last call.
    Value send(Player player, ByteView packet) {
        // Derived from the number alone, so a player keeps one session through all calls: Ada's is
        // forty times '1'.
        const std::string sessionId(40, static_cast<char>('0' + player));
        const std::optional<Bytes> answers =
            attempt([&] { return mGateway.handle({.sessionId = sessionId}, packet); });
        // The gateway may refuse a packet that cannot be read or that does not hold exactly one
        // call. A readable single call must get an answer, even if that is a fault.
        require(answers || !isOneCall(packet), "A call is answered");
        if (!answers) return {};

        Value result;
        for (const RemotingAnswer& answer : decodeRemotingAnswers(*answers)) {
            require(answer.body["faultCode"] != "Server.Processing", "No request makes the database fail");
            result = answer.body;
        }
        return result;
    }

    Value call(Player player, const std::string& target, const Value::Array& arguments) {
        // Mutated arguments may be impossible to encode; such a step is passed over with a null
        // result.
        const auto packet = attempt(encodeRemotingCall, RemotingCall{target, "/1", arguments});
        return packet ? send(player, *packet) : Value();
    }

    bool sparedTheOnlooker() { return onlookersCredit() == mOnlookersCredit; }

private:
    double onlookersCredit() {
        // The session may have run out meanwhile.
        call(CY, "PlayerServices.authenticate", {GAME_ID, "cy", 1, "cy"});
        // `value()` throws when the reply holds no account, so losing access to it counts as a
        // finding too.
        return fromValue<VO_Account>(call(CY, "AccountServices.getAccount", {GAME_ID, +CY})).value().credit;
    }

    // Declared before the gateway, whose clock reads it, so that it is set by the time the gateway
    // is built. The clock also captures `this`, which ties a `World` to its place: it must not be
    // copied or moved.
    Seconds mNow{1'800'000'000};
    Gateway mGateway{
        {.databasePath = ":memory:",
         .catalogue = {std::make_shared<ol::Package>(ol::Package{.id = "easy", .level = 1}),
                       std::make_shared<ol::Package>(ol::Package{.id = "dear", .lock = true, .cost = 50})},
         .hashCost = HashCost::Minimal,
         .clock = [this] { return mNow; }}};
    double mOnlookersCredit = 0;
};

/// An input is a list of steps, each [caller, hours before it, wire name, arguments...]. One that is no list
/// is Ada's packet.
void run(ByteView input) {
    // Bytes that are not AMF3 become null here, which is no list, and so get their chance as a
    // packet.
    const Value steps = attempt(decodeAmf3, input).value_or(Value());
    // Leaves before a `World` is built, since that costs three registrations.
    if (!steps.isArray() && !attempt(decodeRemotingCalls, input)) return;

    World world;
    if (!steps.isArray()) world.send(ADA, input);
    for (std::size_t i = 0; i < std::min(steps.items().size(), MOST_STEPS); ++i) {
        constexpr std::size_t FIRST_ARGUMENT = 3;
        const Value::Array& step = steps.at(i).items();
        if (step.size() < FIRST_ARGUMENT) continue;
        // An unsigned 16-bit number keeps the clock from running backwards and a single wait
        // within 65535 hours. Anything that does not convert counts as no wait.
        world.wait(std::chrono::hours(fromValue<std::uint16_t>(step[1]).value_or(0)));
        // Any caller but 2 is Ada, so a step cannot act as the onlooker. [2, 30, "X", 5] waits 30
        // hours and then has Bo call X with the single argument 5.
        world.call(step[0] == +BO ? BO : ADA, step[2].text(), {step.begin() + FIRST_ARGUMENT, step.end()});
    }
    // Checked once, after all steps, so the balance is compared whichever call might have changed
    // it.
    require(world.sparedTheOnlooker(), "Nobody changes another's Rings");
}

// Each script is one seed in the step form that `run` reads. Waits add up: in the last script
// `getMatches` comes 30 + 170 = 200 hours after the first call. Arguments that are JSON texts
// themselves are changed from within by the mutator.
constexpr const char* SCRIPTS[] = {
    R"([[1, 0, "PlayerServices.startSession"],
        [1, 0, "PlayerServices.checkUsername", "bo"],
        [1, 0, "PlayerServices.checkEmail", "bo@example.test"],
        [1, 0, "PlayerServices.searchPlayer", 2, "bo", "username"],
        [1, 0, "PlayerServices.sendResetPassword", "ada@example.test"],
        [1, 0, "PlayerServices.authenticate", 2, "ada", 1, "ada", null],
        [2, 0, "PlayerServices.loginEmail", 2, "bo@example.test", "password", 1, "tablet", null]])",
    R"([[1, 0, "MatchServices.startMatchFacebook", 2, 1, "77", "Di", "{\"index\": [0]}"],
        [2, 0, "PlayerServices.registerFacebook", 2, null, "77", "", "Di", "Dee", "Di Dee", 1, "phone", null],
        [2, 0, "PlayerServices.createPlayer", 2, "ed", "78", "", "Ed", "Eddy", "Ed Eddy", 1, "phone", null]])",
    R"([[1, 0, "MatchServices.startMatchEmail", 2, 1, "fay@example.test", "Fay", "{\"index\": [0]}"],
        [2, 0, "PlayerServices.registerEmail", 2, "fay", "fay@example.test", "secret", "", "", "Fay", 1, "phone"],
        [2, 0, "GameServices.init", 2, 4, null]])",
    R"([[1, 0, "GameServices.init", 2, 1,
         {"credits": -5, "items": {"powerup_1": 2}, "level": {"easy": {"0_0": "{\"bestMoveCount\": 5}"}}}],
        [1, 0, "AccountServices.updateData", 2, 1, {"easy": "{\"0_0\": {\"bestMoveCount\": 4}}"}],
        [1, 0, "GameServices.submitScore", 2, "easy", 1, 3],
        [1, 24, "GameServices.init", 2, 1, null]])",
    R"([[1, 0, "AccountServices.updateCredits", 2, 1, 20],
        [1, 0, "AccountServices.update", 2, 1, {"sound_enabled": 0}],
        [1, 0, "AccountServices.buyItem", 2, 1, "dear", 50, 1],
        [1, 0, "AccountServices.consumeItem", 2, 1, "powerup_1", 1],
        [1, 0, "AccountServices.getAccount", 2, 1]])",
    R"([[1, 0, "MatchServices.getBestMatchPlayer", 1],
        [1, 0, "MatchServices.startMatch", 0, 1, 2, "{\"id\": \"easy\", \"index\": [0], \"pindex\": [7]}"],
        [1, 0, "MatchServices.endMatch", 1, 1, "{\"score\": 900, \"credits\": 2, \"timeArray\": [4000]}"],
        [1, 30, "MatchServices.notifyMatch", 2, 1, 2],
        [2, 0, "MatchServices.startMatch", 1, 2, 1, ""],
        [2, 0, "MatchServices.endMatch", 1, 2, "{\"score\": 901, \"powerupsIndex\": {\"1\": \"1\"}}"],
        [1, 0, "MatchServices.completeMatch", 1, 1],
        [2, 170, "MatchServices.getMatches", 2]])",
};

}  // namespace

Target makeTarget() {
    // These two are whole packets instead of step lists, for the branch of `run` that sends the
    // input as it is.
    std::vector<Bytes> seeds{
        encodeRemotingCall({"MatchServices.getMatches", "/1", {+ADA}}),
        encodeRemotingCall(
            {"AccountServices.updateCredits", "/1", {GAME_ID, +ADA, 20}, {{"changeId", false, "c1"}}}),
    };
    for (const char* script : SCRIPTS) seeds.push_back(amf3FromJson(script));
    return {.format = AMF3, .seeds = seeds, .run = run};
}

}  // namespace fuzz
