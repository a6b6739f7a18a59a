/*
 * Makes one random change to a decoded value, so that a mutant still has a form that the encoder
 * can write. `change` walks down from the root through one random child per level until it stops
 * and replaces, removes, adds or alters something there. New material often comes from elsewhere
 * in the same root, which puts plausible values in unexpected places. Text that holds a JSON
 * object is changed as a value of its own.
 */
#include "tests/fuzz/driver/mutator.h"

#include "platform/data/json.h"
#include "tests/fuzz/driver/target.h"

namespace fuzz {
namespace {

using Limits = std::numeric_limits<double>;

// Numbers at which conversions and comparisons tend to break: 0x1p31 - 1 is the largest signed
// 32-bit integer, for example, and 0x1p31 the first that does not fit.
constexpr double ODD_NUMBERS[] = {-1,
                                  0.5,
                                  -0.0,
                                  0x1p28,
                                  0x1p31 - 1,
                                  0x1p31,
                                  -0x1p31,
                                  0x1p53,
                                  0x1p63,
                                  1e300,
                                  Limits::max(),
                                  Limits::infinity(),
                                  Limits::quiet_NaN()};
constexpr int SMALL_NUMBERS = 8;
constexpr std::size_t TEXT_GROWTH = 32;
/// A walk into a value stops at one level in so many.
constexpr int STOP_ODDS = 6;

class Mutator {
public:
    Mutator(const Value& root, Random& chance) : mRoot(root), mChance(chance) {}

    Value change(const Value& value) {
        // One level in 36 is replaced whole, even when it is a list or an object with much below
        // it.
        if (oneIn(STOP_ODDS * STOP_ODDS)) return anyValue();
        // Only filled collections are entered, as `pick` needs at least one element. Empty ones
        // fall through and are replaced by `anyValue`.
        if (!value.items().empty()) return changeItems(value.items());
        if (!value.members().empty()) return Value::object(changeMembers(value.members()), value.className());
        if (oneIn(STOP_ODDS)) return anyValue();
        if (value.isText()) return changeText(value.text());
        if (value.isBoolean()) return !value.truthy();
        if (!value.isNumber()) return anyValue();
        // Half of the time 4 becomes an unrelated number, otherwise 5 or 3.
        return oneIn(2) ? anyNumber() : *value.toNumber() + (oneIn(2) ? 1 : -1);
    }

private:
    bool oneIn(int odds) { return mChance.below(odds) == 0; }

    auto pick(auto& collection) {
        return std::next(std::begin(collection), mChance.below(std::ssize(collection)));
    }

    Value::Array changeItems(Value::Array items) {
        // The list is the method's own copy, so it can be edited in place while the original stays
        // whole.
        const auto item = pick(items);
        if (!oneIn(STOP_ODDS)) {
            *item = change(*item);
        } else if (oneIn(2)) {
            items.erase(item);
        } else {
            items.insert(item, oneIn(2) ? *pick(items) : anyValue());
        }
        return items;
    }

    Value::Members changeMembers(Value::Members members) {
        const auto member = pick(members);
        if (!oneIn(STOP_ODDS)) {
            member->second = change(member->second);
        } else if (oneIn(2)) {
            members.erase(member);
        } else if (const Value donor = anyPart(); !donor.members().empty()) {
            members.insert(*pick(donor.members()));
        } else {
            // The old member stays, so the object then holds its value under a changed name as
            // well.
            members.emplace(changeBytes(member->first), member->second);
        }
        return members;
    }

    std::string changeText(const std::string& text) {
        // The nested text becomes the root of its own mutation, so parts are borrowed from within
        // it. One time in six it is treated as plain bytes, which may break the JSON.
        const std::optional<Value> json = attempt(parseJson, text);
        return json && json->isObject() && !oneIn(STOP_ODDS) ? toJson(mutate(*json, mChance))
                                                             : changeBytes(text);
    }

    static std::string changeBytes(const std::string& text) {
        Bytes bytes = bytesOf(text);
        // Makes room to grow before the mutation, then cuts to the length it reports: 10 bytes get
        // a buffer of 42.
        bytes.resize(text.size() + TEXT_GROWTH);
        bytes.resize(LLVMFuzzerMutate(bytes.data(), text.size(), bytes.size()));
        return std::string(asText(bytes));
    }

    double anyNumber() { return oneIn(2) ? mChance.below(SMALL_NUMBERS) : *pick(ODD_NUMBERS); }

    Value anyPart() {
        Value part = mRoot;
        while (!oneIn(STOP_ODDS)) {
            // The child is copied before the assignment, because it lives inside the `part` that
            // is being overwritten.
            if (!part.items().empty()) part = Value(*pick(part.items()));
            if (!part.members().empty()) part = Value(pick(part.members())->second);
        }
        return part;
    }

    Value anyValue() {
        const Value choices[] = {nullptr,
                                 true,
                                 "",
                                 Bytes{0},
                                 Value::array(),
                                 Value::object(),
                                 anyNumber(),
                                 numberToText(anyNumber())};
        return oneIn(2) ? anyPart() : *pick(choices);
    }

    // Borrowed, not copied: a `Mutator` must not outlive the call to `mutate` that makes it.
    const Value& mRoot;
    Random& mChance;
};

}  // namespace

Value mutate(const Value& root, Random& chance) {
    return Mutator(root, chance).change(root);
}

}  // namespace fuzz
