/*
 * Turns `Value` trees into AMF3 bytes and back. The reader goes down from `read`, which picks a
 * branch by the marker byte, and the writer from `writeValue`, which picks one by the kind of
 * value. Both depend on three tables, of strings, traits and referable things, which are never
 * sent: each side numbers entries in the order in which they appear, so an entry counted on one
 * side only would shift every later reference. A writer given segments also keeps the bytes of
 * each table with its references relative to the start, to use again in the next write.
 */
#include "platform/data/amf3.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {

namespace {

// The values are the marker bytes of the format, counted from 0, so the order must not change:
// `INTEGER` is 4 and `DICTIONARY` 17.
enum Marker : std::uint8_t {
    UNDEFINED,
    NULL_VALUE,
    FALSE_VALUE,
    TRUE_VALUE,
    INTEGER,
    DOUBLE,
    STRING,
    XML_DOCUMENT,
    DATE,
    ARRAY,
    OBJECT,
    XML,
    BYTE_ARRAY,
    VECTOR_INT,
    VECTOR_UINT,
    VECTOR_DOUBLE,
    VECTOR_OBJECT,
    DICTIONARY,
};

constexpr std::int32_t U29_RANGE = 1 << 29;
// Integers are signed within 29 bits, so they run from -268435456 to 268435455.
constexpr std::int32_t INTEGER_LIMIT = U29_RANGE / 2;
/// In the first three bytes of a 29-bit number, the high bit says that another byte follows.
constexpr std::uint8_t MORE = 0x80;

/// The low bit of a header says that the thing itself follows, and not a reference to it.
constexpr std::uint32_t INLINE = 1;
/// The further bits of an object's header.
constexpr std::uint32_t INLINE_TRAITS = 2;
constexpr std::uint32_t EXTERNALIZABLE = 4;
constexpr std::uint32_t DYNAMIC = 8;
// A reference to traits keeps the two low bits for flags, 1 for the inline object and 0 for the
// traits: position 3 gives 3 << 2 | 1 = 13.
constexpr int TRAITS_REFERENCE_SHIFT = 2;
constexpr int SEALED_COUNT_SHIFT = 4;

std::size_t inlineHeader(std::size_t length) {
    return length << 1 | INLINE;
}

// Looks one level down only. A byte array passes as flat although it takes a place among the
// referables, so `writeObject` also compares the counts before it keeps an encoding.
bool isFlat(const Value& object) {
    return std::ranges::none_of(object.members(), [](const auto& member) {
        return member.second.isArray() || member.second.isObject();
    });
}

/// The smallest table worth a segment of its own.
constexpr std::size_t TABLE_SIZE = 32;

/// Many members, each a scalar or a flat object smaller than a table, such as a record.
bool isTable(const Value& object) {
    const auto isRow = [](const auto& member) {
        const Value& row = member.second;
        return !row.isArray() && (!row.isObject() || (row.members().size() < TABLE_SIZE && isFlat(row)));
    };
    return object.members().size() >= TABLE_SIZE && std::ranges::all_of(object.members(), isRow);
}

// Anonymous objects all share one set of traits, whatever their members, because their names
// travel with the values. Typed objects send the names only in the traits, so both the names and
// their order must agree.
bool haveSameTraits(const Value& one, const Value& other) {
    if (one.className() != other.className()) return false;
    return one.className().empty() ||
           std::ranges::equal(one.members(), other.members(),
                              [](const auto& a, const auto& b) { return a.first == b.first; });
}

}  // namespace

Bytes encodeAmf3(const Value& value, EqualObjects equalObjects) {
    ByteWriter output;
    Amf3Writer(output, equalObjects).write(value);
    return output.take();
}

Bytes encodeAmf3(const Value& value, Amf3Segments& segments) {
    ByteWriter output;
    Amf3Writer(output, segments).write(value);
    return output.take();
}

Value decodeAmf3(ByteView bytes) {
    ByteReader input(bytes);
    ReadBudget budget;
    Value value = Amf3Reader(input, budget).read();
    if (input.remaining() > 0) throw DataError("More data follows the AMF3 value");
    return value;
}

Value Amf3Reader::read() {
    mBudget.spendOnValue();
    switch (const std::uint8_t marker = mInput.readU8()) {
        case UNDEFINED:
        case NULL_VALUE: return {};
        case FALSE_VALUE: return false;
        case TRUE_VALUE: return true;
        case INTEGER: {
            // The upper half of the range stands for negative numbers: 536870911 reads as
            // 536870911 - 536870912 = -1.
            const auto number = static_cast<std::int32_t>(readU29());
            return number < INTEGER_LIMIT ? number : number - U29_RANGE;
        }
        case DOUBLE: return mInput.readDouble();
        case STRING: return readString();
        case XML_DOCUMENT:
        case DATE:
        case ARRAY:
        case OBJECT:
        case XML:
        case BYTE_ARRAY:
        case VECTOR_INT:
        case VECTOR_UINT:
        case VECTOR_DOUBLE:
        case VECTOR_OBJECT:
        case DICTIONARY: return readReferable(marker);
        default: throw DataError("Unknown AMF3 type " + std::to_string(marker));
    }
}

// Takes seven bits from each of the first three bytes and all eight from a fourth, whose high bit
// is data and not a sign of more. The bytes 0x82 0x2C give 2 << 7 | 44 = 300.
std::uint32_t Amf3Reader::readU29() {
    std::uint32_t number = 0;
    for (int count = 0; count < 3; ++count) {
        const std::uint8_t byte = mInput.readU8();
        number = number << 7 | (byte & (MORE - 1));
        if (!(byte & MORE)) return number;
    }
    return number << 8 | mInput.readU8();
}

Value Amf3Reader::readString() {
    const std::uint32_t header = readU29();
    const std::uint32_t number = header >> 1;
    if (header & INLINE) {
        mBudget.spendOnText(number);
        Value text = mInput.readText(number);
        // The empty string takes no place in the table, and `writeString` does not count it
        // either.
        if (number > 0) mStrings.push_back(text);
        return text;
    }
    if (number >= mStrings.size()) throw DataError("An AMF3 reference names no string");
    // A reference of a byte or two can stand for a long text, so each use is charged as if the
    // text had been sent again.
    mBudget.spendOnText(mStrings[number].text().size());
    return mStrings[number];
}

Value Amf3Reader::readReferable(std::uint8_t marker) {
    const std::uint32_t header = readU29();
    if (!(header & INLINE)) return mObjects.get(header >> 1);
    return mObjects.add([&] { return readContent(marker, header); });
}

// For most markers the header above its low bit is a length or a count. An object has flags there
// and so needs the header whole, and a date ignores it.
Value Amf3Reader::readContent(std::uint8_t marker, std::uint32_t header) {
    const std::uint32_t length = header >> 1;
    switch (marker) {
        case OBJECT: return readObject(header);
        case ARRAY: return readArray(length);
        case DATE: return mInput.readDouble();
        case VECTOR_INT:
        case VECTOR_UINT:
        case VECTOR_DOUBLE: return readNumberVector(marker, length);
        case VECTOR_OBJECT: return readObjectVector(length);
        case DICTIONARY: return readDictionary(length);
        default: break;
    }

    mBudget.spendOnText(length);
    const ByteView bytes = mInput.readBytes(length);
    if (marker == BYTE_ARRAY) return Bytes(bytes.begin(), bytes.end());
    return asText(bytes);
}

Value Amf3Reader::readArray(std::uint32_t denseCount) {
    Value::Members named;
    readNamedMembers(named);
    Value::Array items;
    while (items.size() < denseCount) items.push_back(read());
    // Without named entries the result stays an array, even when it is empty. With the name "a"
    // and two dense items it becomes an object with the members "a", "0" and "1".
    if (named.empty()) return items;

    // The dense part is read last, so an item of it replaces a named one of the same index.
    for (std::size_t position = 0; position < items.size(); ++position) {
        mBudget.spendOnText(0);
        named.insert_or_assign(std::to_string(position), std::move(items[position]));
    }
    return Value::object(std::move(named));
}

Value Amf3Reader::readNumberVector(std::uint8_t marker, std::uint32_t count) {
    // Whether the vector's length is fixed, which an array has no place for.
    readFlag();
    const std::size_t width = marker == VECTOR_DOUBLE ? sizeof(double) : sizeof(std::uint32_t);
    // Checked before memory is reserved, so that a false count cannot ask for more than the data
    // could fill. Dividing avoids the overflow that a product could have: 20 bytes left allow five
    // integers or two doubles.
    if (count > mInput.remaining() / width) throw DataError("An AMF3 vector is longer than its data");
    mBudget.spendOnValues(count);
    Value::Array numbers;
    numbers.reserve(count);
    while (numbers.size() < count) {
        switch (marker) {
            case VECTOR_INT: numbers.emplace_back(static_cast<std::int32_t>(mInput.readU32())); break;
            case VECTOR_UINT: numbers.emplace_back(mInput.readU32()); break;
            default: numbers.emplace_back(mInput.readDouble()); break;
        }
    }
    return numbers;
}

Value Amf3Reader::readObjectVector(std::uint32_t count) {
    // Whether the length is fixed, and the class that every element has or derives from: an array has
    // no place for either.
    readFlag();
    // The class name is dropped but must go through `readString`, as it may take a place in the
    // string table that later references count on.
    readString();
    Value::Array items;
    while (items.size() < count) items.push_back(read());
    return items;
}

Value Amf3Reader::readDictionary(std::uint32_t count) {
    // Whether the keys are held weakly, which matters only to a peer that has objects for keys.
    readFlag();
    Value::Members entries;
    for (std::uint32_t entry = 0; entry < count; ++entry) {
        // The key has a statement of its own because C++ does not fix the order in which arguments
        // are evaluated, and the key comes before its value in the data. Of entries with the same
        // name the last one stays.
        std::string name = readKeyName();
        entries.insert_or_assign(std::move(name), read());
    }
    return Value::object(std::move(entries));
}

// A number becomes its text, so the keys 1 and "1" name the same entry.
std::string Amf3Reader::readKeyName() {
    const Value key = read();
    if (key.isNumber()) {
        mBudget.spendOnText(0);
        return numberToText(*key.toNumber());
    }
    if (key.text().empty()) throw DataError("An AMF3 dictionary key is neither a name nor a number");
    return key.text();
}

void Amf3Reader::readFlag() {
    if (mInput.readU8() > 1) throw DataError("An AMF3 flag is neither 0 nor 1");
}

Value Amf3Reader::readObject(std::uint32_t header) {
    // The reference is held while nested objects are read, which may add traits of their own. That
    // works because `mTraits` is a deque, where adding at the end moves no element; a vector could
    // leave it dangling.
    const Traits& traits = readTraits(header);
    mBudget.spendOnText(traits.className.size());
    Value::Members members;
    for (const std::string& name : traits.sealedNames) {
        // Names are charged for every object, since a reference to traits repeats them all without
        // sending them.
        mBudget.spendOnText(name.size());
        members.insert_or_assign(members.end(), name, read());
    }
    if (traits.dynamic) readNamedMembers(members);
    return Value::object(std::move(members), traits.className);
}

const Amf3Reader::Traits& Amf3Reader::readTraits(std::uint32_t header) {
    if (!(header & INLINE_TRAITS)) {
        const std::uint32_t position = header >> TRAITS_REFERENCE_SHIFT;
        if (position >= mTraits.size()) throw DataError("An AMF3 reference names no traits");
        return mTraits[position];
    }
    // Only the class itself knows the layout of such an object, so it cannot even be skipped to
    // reach what follows.
    if (header & EXTERNALIZABLE) throw DataError("An AMF3 object has a private encoding");

    Traits traits{.className = readString().text(), .dynamic = (header & DYNAMIC) != 0};
    while (traits.sealedNames.size() < header >> SEALED_COUNT_SHIFT) {
        traits.sealedNames.push_back(readString().text());
        if (traits.sealedNames.back().empty()) throw DataError("An AMF3 member has no name");
    }
    return mTraits.emplace_back(std::move(traits));
}

// Reads pairs of name and value until the empty name. A repeated name replaces the earlier member,
// and so does one that was already read as sealed.
void Amf3Reader::readNamedMembers(Value::Members& members) {
    for (Value name = readString(); !name.text().empty(); name = readString()) {
        members.insert_or_assign(members.end(), name.text(), read());
    }
}

void Amf3Writer::write(const Value& value) {
    mWritten.push_back(value);
    writeValue(value);
    // Replaces the old segments only once the whole value is written, so tables that the value no
    // longer has drop out here.
    if (mSegments) mSegments->mSegments = std::move(mNewSegments);
}

void Amf3Writer::writeValue(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: mOutput.writeU8(NULL_VALUE); break;
        case Value::Kind::Boolean: mOutput.writeU8(value.truthy() ? TRUE_VALUE : FALSE_VALUE); break;
        case Value::Kind::Number: writeNumber(*value.toNumber()); break;
        case Value::Kind::Text:
            mOutput.writeU8(STRING);
            writeString(value.text());
            break;
        case Value::Kind::Bytes:
            mOutput.writeU8(BYTE_ARRAY);
            ++mCounts.referables;
            writeU29(inlineHeader(value.bytes().size()));
            mOutput.writeBytes(value.bytes());
            break;
        case Value::Kind::Array:
            mOutput.writeU8(ARRAY);
            ++mCounts.referables;
            writeU29(inlineHeader(value.items().size()));
            // The empty name closes the part with named entries, which comes before the dense
            // items and has none here.
            writeString({});
            for (const Value& item : value.items()) writeValue(item);
            break;
        case Value::Kind::Object: writeObject(value); break;
    }
}

// Leading groups of zero bits are left out of the short forms: 300 skips two groups and becomes
// 0x82 0x2C.
void Amf3Writer::writeU29(std::size_t number) {
    if (number >= U29_RANGE) throw DataError("A value is too long for AMF3");
    // The fourth byte, when there is one, holds eight bits and the others seven.
    const int lastBits = number >= 1 << 21 ? 8 : 7;
    for (int shift = lastBits + 14; shift >= lastBits; shift -= 7) {
        // The eight-bit last byte is only read as such in fourth place, so here the three bytes
        // before it are written even when zero: 2097152 becomes 0x80 0xC0 0x80 0x00.
        if (lastBits == 8 || number >> shift)
            mOutput.writeU8(static_cast<std::uint8_t>(number >> shift | MORE));
    }
    mOutput.writeU8(static_cast<std::uint8_t>(number & ((1U << lastBits) - 1)));
}

void Amf3Writer::writeNumber(double number) {
    // An integer has no negative zero, so it goes out as a double to keep its sign. NaN fails the
    // comparisons below and takes the same way.
    const bool negativeZero = number == 0 && std::signbit(number);
    if (number >= -INTEGER_LIMIT && number < INTEGER_LIMIT && number == std::trunc(number) && !negativeZero) {
        mOutput.writeU8(INTEGER);
        writeU29(static_cast<std::size_t>(number < 0 ? number + U29_RANGE : number));
    } else {
        mOutput.writeU8(DOUBLE);
        mOutput.writeDouble(number);
    }
}

void Amf3Writer::writeString(std::string_view text) {
    if (!text.empty()) {
        // The count before the increment is the position that the text takes if it is new. The key
        // is a view, so the text has to outlive the writer's use of it.
        const auto [entry, added] = mKnown.strings.try_emplace(text, mCounts.strings);
        if (!added) return writeReference(Reference::Table::Strings, entry->second);
        ++mCounts.strings;
    }
    writeU29(inlineHeader(text.size()));
    mOutput.writeBytes(asBytes(text));
}

void Amf3Writer::writeReference(Reference::Table table, std::size_t position) {
    const std::size_t offset = mOutput.size();
    const bool toTraits = table == Reference::Table::Traits;
    writeU29(toTraits ? position << TRAITS_REFERENCE_SHIFT | INLINE : position << 1);
    const std::size_t base = toTraits ? mBase.traits : mBase.strings;
    // The position is stored relative to `mBase`, so the encoding can be moved to where the tables
    // have grown differently. Outside a segment the base is 0 and the position absolute.
    mReferences.push_back({offset, mOutput.size() - offset, table, position - base});
}

void Amf3Writer::writeObject(const Value& object) {
    if (mSegments && !mInSegment && writeSegment(object)) return;
    mOutput.writeU8(OBJECT);
    if (mEqualObjects == EqualObjects::Referenced && isFlat(object)) {
        // An encoding made on its own serves as the key, so objects are equal when class, names,
        // order and values agree. The position is the one that this object is about to take; a
        // reference takes none and returns before the count goes up.
        const auto [entry, added] = mFlatObjects.emplace(asText(encodeAmf3(object)), mCounts.referables);
        if (!added) return writeU29(entry->second << 1);
    }
    ++mCounts.referables;
    if (const auto known = mKnown.repeatable.find(object.identity()); known != mKnown.repeatable.end()) {
        return writeEncoding(known->second);
    }

    const std::size_t start = mOutput.size();
    const std::size_t firstReference = mReferences.size();
    const Counts before = mCounts;
    writeMembers(object);
    // Equal counts mean that no string, traits or byte array was new inside. The first writing of
    // an object often brings its names and fails this; a second then has only references and is
    // kept for the third.
    if (mEqualObjects == EqualObjects::Repeated && mCounts == before && isFlat(object)) {
        mKnown.repeatable.emplace(object.identity(), encodingSince(start, firstReference));
    }
}

bool Amf3Writer::writeSegment(const Value& object) {
    std::vector<Segment>& earlier = mSegments->mSegments;
    const auto same = std::ranges::find_if(
        earlier, [&](const Segment& segment) { return segment.table.identity() == object.identity(); });
    if (same == earlier.end() && !isTable(object)) return false;
    // With all three counts as they were last time, every reference still has its old number, so
    // the bytes can be copied unchanged.
    if (same != earlier.end() && same->before == mCounts) {
        mOutput.writeBytes(same->encoding.bytes);
        mCounts = same->before + same->added;
        mNewSegments.push_back(std::move(*same));
        // It has no identity now, so that a second place of the table is written as its own.
        same->table = Value();
        return true;
    }

    const std::size_t start = mOutput.size();
    const std::size_t firstReference = mReferences.size();
    const Counts before = mCounts;
    // The table starts with nothing known, so that its references stay within it and it can move
    // as a whole. The counts run on, since positions are numbered through the entire output.
    Known outside = std::exchange(mKnown, {});
    const Counts outsideBase = std::exchange(mBase, mCounts);
    mInSegment = true;
    if (same != earlier.end()) {
        writeEncoding(same->encoding);
        mCounts = before + same->added;
    } else {
        writeObject(object);
    }
    mInSegment = false;
    mBase = outsideBase;
    // Texts first written inside the table are forgotten again, so if they occur after it they are
    // written out once more.
    mKnown = std::move(outside);
    mNewSegments.push_back({object, before, mCounts - before, encodingSince(start, firstReference)});
    // The segment now holds these references itself, relative to its own start.
    mReferences.resize(firstReference);
    return true;
}

Amf3Writer::Encoding Amf3Writer::encodingSince(std::size_t start, std::size_t firstReference) const {
    const ByteView bytes = mOutput.since(start);
    Encoding encoding{.bytes = Bytes(bytes.begin(), bytes.end()), .references = {}};
    for (auto reference = mReferences.begin() + static_cast<std::ptrdiff_t>(firstReference);
         reference != mReferences.end(); ++reference) {
        encoding.references.push_back(*reference);
        encoding.references.back().offset -= start;
    }
    return encoding;
}

// Copies the stretches between references and writes each reference anew. Its length may change:
// string position 63 has the header 126 in one byte, and position 64 has 128 in two. The old
// length therefore says where copying goes on. The counts are left to the caller.
void Amf3Writer::writeEncoding(const Encoding& encoding) {
    const ByteView bytes = encoding.bytes;
    std::size_t done = 0;
    for (const Reference& reference : encoding.references) {
        mOutput.writeBytes(bytes.subspan(done, reference.offset - done));
        const std::size_t base = reference.table == Reference::Table::Traits ? mBase.traits : mBase.strings;
        writeReference(reference.table, base + reference.position);
        done = reference.offset + reference.length;
    }
    mOutput.writeBytes(bytes.subspan(done));
}

void Amf3Writer::writeMembers(const Value& object) {
    writeTraits(object);
    // The traits hold the names, so the values follow bare, in the order of the members.
    if (!object.className().empty()) {
        for (const auto& [name, member] : object.members()) writeValue(member);
        return;
    }
    for (const auto& [name, member] : object.members()) {
        // The empty name ends the list, so a member of that name cannot travel.
        if (name.empty()) continue;
        writeString(name);
        writeValue(member);
    }
    writeString({});
}

void Amf3Writer::writeTraits(const Value& object) {
    for (const auto& [first, position] : mKnown.traits) {
        if (haveSameTraits(first, object)) return writeReference(Reference::Table::Traits, position);
    }
    // The object stays as the sample that later ones are compared with.
    mKnown.traits.emplace_back(object, mCounts.traits++);

    const bool sealed = !object.className().empty();
    // An anonymous object always gives 8 | 2 | 1 = 11, and a typed one with three members 3 << 4 |
    // 3 = 51.
    writeU29((sealed ? object.members().size() << SEALED_COUNT_SHIFT : DYNAMIC) | INLINE_TRAITS | INLINE);
    writeString(object.className());
    if (!sealed) return;
    for (const auto& [name, member] : object.members()) writeString(name);
}

}  // namespace platform
