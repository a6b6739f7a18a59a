#pragma once

#include <deque>
#include <unordered_map>

#include "platform/data/byte_stream.h"
#include "platform/data/read_budget.h"

namespace platform {

/// What becomes of an object that holds no array or object and equals one written earlier. As a reference it
/// costs next to nothing to read, but a reader whose objects can change then has one where there were two.
enum class EqualObjects { Repeated, Referenced };

Bytes encodeAmf3(const Value& value, EqualObjects equalObjects = EqualObjects::Repeated);
/// The one value that `bytes` hold. Throws a `DataError` for anything else.
Value decodeAmf3(ByteView bytes);

/// Reads AMF3 values that share their references, and throws a `DataError` on bad input.
///
/// Undefined reads as null, a date as its milliseconds since 1970, XML as its text, and an array with
/// named entries as an object.
class Amf3Reader {
public:
    Amf3Reader(ByteReader& input, ReadBudget& budget) : mInput(input), mBudget(budget), mObjects(budget) {}

    Value read();

private:
    struct Traits {
        std::string className;
        std::vector<std::string> sealedNames;
        bool dynamic = false;
    };

    std::uint32_t readU29();
    Value readString();
    Value readReferable(std::uint8_t marker);
    Value readContent(std::uint8_t marker, std::uint32_t header);
    Value readArray(std::uint32_t denseCount);
    Value readObject(std::uint32_t header);
    const Traits& readTraits(std::uint32_t header);
    void readNamedMembers(Value::Members& members);

    ByteReader& mInput;
    ReadBudget& mBudget;
    ReferenceTable mObjects;
    std::vector<Value> mStrings;
    std::deque<Traits> mTraits;
};

/// Writes AMF3 values that share their string and trait references: an anonymous object as a dynamic one,
/// a typed object as a sealed one. Throws a `DataError` for what is too long for the format.
class Amf3Writer {
public:
    explicit Amf3Writer(ByteWriter& output, EqualObjects equalObjects = EqualObjects::Repeated)
        : mOutput(output), mEqualObjects(equalObjects) {}

    void write(const Value& value);

private:
    void writeValue(const Value& value);
    void writeU29(std::size_t number);
    void writeNumber(double number);
    void writeString(std::string_view text);
    void writeObject(const Value& object);
    void writeTraits(const Value& object);

    ByteWriter& mOutput;
    EqualObjects mEqualObjects;
    /// The arrays, byte arrays and objects written so far.
    std::size_t mReferableCount = 0;
    /// The positions among those of the objects that may be referred to, by their own encodings.
    std::unordered_map<std::string, std::size_t> mFlatObjects;
    /// Keeps the texts in memory that `mStrings` looks at.
    std::vector<Value> mWritten;
    std::unordered_map<std::string_view, std::size_t> mStrings;
    /// The first object written with each of the traits.
    std::vector<Value> mTraits;
};

}  // namespace platform
