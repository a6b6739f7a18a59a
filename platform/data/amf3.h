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
/// Undefined reads as null, a date as its milliseconds since 1970, XML as its text, an array with named
/// entries as an object, a vector as an array, and a dictionary as an object that names each entry by its
/// key, which must be a text or a number.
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
    /// Of ints, uints or doubles, as `marker` says.
    Value readNumberVector(std::uint8_t marker, std::uint32_t count);
    Value readObjectVector(std::uint32_t count);
    Value readDictionary(std::uint32_t count);
    std::string readKeyName();
    /// A byte that may only be 0 or 1, and that no value keeps.
    void readFlag();
    Value readObject(std::uint32_t header);
    const Traits& readTraits(std::uint32_t header);
    void readNamedMembers(Value::Members& members);

    ByteReader& mInput;
    ReadBudget& mBudget;
    ReferenceTable mObjects;
    std::vector<Value> mStrings;
    std::deque<Traits> mTraits;
};

/// What a writer wrote of the tables in a value: the objects of many members, each a scalar or a small flat
/// object such as a record.
///
/// A writer given the segments of the last write of much the same value copies the encoding of each table
/// that it meets again, instead of walking it. For that, each table refers only to the names, texts and
/// traits that it brings itself, and its references are written anew for where the table now starts.
class Amf3Segments {
private:
    friend class Amf3Writer;

    /// Of the strings, traits, and arrays, byte arrays and objects in the reference tables.
    struct Counts {
        std::size_t strings = 0;
        std::size_t traits = 0;
        std::size_t referables = 0;

        bool operator==(const Counts&) const = default;
        Counts operator+(const Counts& more) const {
            return {strings + more.strings, traits + more.traits, referables + more.referables};
        }
        Counts operator-(const Counts& fewer) const {
            return {strings - fewer.strings, traits - fewer.traits, referables - fewer.referables};
        }
    };

    /// Where an encoding refers to a string or traits, by its position after those before the encoding's.
    struct Reference {
        enum class Table : std::uint8_t { Strings, Traits };

        std::size_t offset;
        std::size_t length;
        Table table;
        std::size_t position;
    };

    struct Encoding {
        Bytes bytes;
        std::vector<Reference> references;
    };

    struct Segment {
        /// Keeps its identity for no other value.
        Value table;
        /// Where its encoding starts in the reference tables, and what it adds to them.
        Counts before;
        Counts added;
        Encoding encoding;
    };

    std::vector<Segment> mSegments;
};

/// Repeats what `segments` hold where it can, and leaves them holding the tables of `value`.
Bytes encodeAmf3(const Value& value, Amf3Segments& segments);

/// Writes AMF3 values that share their string and trait references: an anonymous object as a dynamic one,
/// a typed object as a sealed one. Throws a `DataError` for what is too long for the format.
class Amf3Writer {
public:
    explicit Amf3Writer(ByteWriter& output, EqualObjects equalObjects = EqualObjects::Repeated)
        : mOutput(output), mEqualObjects(equalObjects) {}
    Amf3Writer(ByteWriter& output, Amf3Segments& segments) : mOutput(output), mSegments(&segments) {}

    void write(const Value& value);

private:
    using Counts = Amf3Segments::Counts;
    using Reference = Amf3Segments::Reference;
    using Encoding = Amf3Segments::Encoding;
    using Segment = Amf3Segments::Segment;

    /// What references may point to from where the writer is.
    struct Known {
        std::unordered_map<std::string_view, std::size_t> strings;
        /// The first object written with each of the traits, and the position of the traits.
        std::vector<std::pair<Value, std::size_t>> traits;
        /// The encodings of flat objects that added nothing to the reference tables, by the identity of the
        /// objects: such an encoding holds only references and scalars, so it serves each later repetition.
        std::unordered_map<const void*, Encoding> repeatable;
    };

    void writeValue(const Value& value);
    void writeU29(std::size_t number);
    void writeNumber(double number);
    void writeString(std::string_view text);
    void writeReference(Reference::Table table, std::size_t position);
    void writeObject(const Value& object);
    /// All of an object but its marker.
    void writeMembers(const Value& object);
    void writeTraits(const Value& object);
    /// False when `object` is no table.
    bool writeSegment(const Value& object);
    Encoding encodingSince(std::size_t start, std::size_t firstReference) const;
    /// With its references to what lies after `mBase`.
    void writeEncoding(const Encoding& encoding);

    ByteWriter& mOutput;
    EqualObjects mEqualObjects = EqualObjects::Repeated;
    Counts mCounts;
    Known mKnown;
    /// The positions among the referables of the objects that may be referred to, by their own encodings.
    std::unordered_map<std::string, std::size_t> mFlatObjects;
    /// Keeps the texts in memory that `mKnown` looks at.
    std::vector<Value> mWritten;
    /// The references written since the start of the value or of the segment that is being written.
    std::vector<Reference> mReferences;
    Amf3Segments* mSegments = nullptr;
    std::vector<Segment> mNewSegments;
    /// The counts where the segment being written starts; none outside segments.
    Counts mBase;
    bool mInSegment = false;
};

}  // namespace platform
