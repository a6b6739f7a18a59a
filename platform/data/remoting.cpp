/*
 * Encodes and decodes AMF remoting packets. Reading walks the headers and then the messages with a
 * fresh `Amf0Reader` for each, while one input position and one `ReadBudget` run through the whole
 * packet. The decoders then turn messages into calls or answers, told apart by the ending of the
 * target. Writing starts a packet with its headers and message count, after which the caller must
 * append exactly that many messages.
 */
#include "platform/data/remoting.h"

#include <limits>

#include "platform/data/amf3.h"

namespace platform {

namespace {

constexpr std::uint16_t VERSION = 3;
constexpr std::string_view RESULT_SUFFIX = "/onResult";
constexpr std::string_view FAULT_SUFFIX = "/onStatus";

// The type byte in front of each AMF0 value; `Amf0Reader::read` rejects numbers that are not
// listed here.
enum Amf0Marker : std::uint8_t {
    NUMBER = 0,
    BOOLEAN = 1,
    STRING = 2,
    OBJECT = 3,
    NULL_VALUE = 5,
    UNDEFINED = 6,
    REFERENCE = 7,
    ECMA_ARRAY = 8,
    OBJECT_END = 9,
    STRICT_ARRAY = 10,
    DATE = 11,
    LONG_STRING = 12,
    UNSUPPORTED = 13,
    XML_DOCUMENT = 15,
    TYPED_OBJECT = 16,
    SWITCH_TO_AMF3 = 17,
};

/// Some servers send every list with named entries "0", "1" and so on.
Value listOrMap(Value::Members members) {
    // Members "0" and "1" become a list of two. With "0" and "2" the search for "1" fails and the
    // members are returned as an object, still complete because the items were copied. No members
    // at all give an empty list.
    Value::Array items;
    while (items.size() < members.size()) {
        const auto member = members.find(std::to_string(items.size()));
        if (member == members.end()) return Value::object(std::move(members));
        items.push_back(member->second);
    }
    return items;
}

/// Reads the value of one header or message, which is as far as references reach.
class Amf0Reader {
public:
    // The AMF3 reader works on the same input and budget, so either reader continues where the
    // other stopped and both count towards the same bounds.
    Amf0Reader(ByteReader& input, ReadBudget& budget)
        : mInput(input), mBudget(budget), mObjects(budget), mAmf3(input, budget) {}

    Value read() {
        mBudget.spendOnValue();
        switch (const std::uint8_t marker = mInput.readU8()) {
            case NUMBER: return mInput.readDouble();
            case BOOLEAN: return mInput.readU8() != 0;
            case STRING: return readText(mInput.readU16());
            case LONG_STRING:
            case XML_DOCUMENT: return readText(mInput.readU32());
            case NULL_VALUE:
            case UNDEFINED:
            case UNSUPPORTED: return {};
            case DATE: return readDate();
            // Positions count the objects and arrays of this body in the order in which they
            // began, because `ReferenceTable::add` takes the position before it reads the content.
            case REFERENCE: return mObjects.get(mInput.readU16());
            case OBJECT: return mObjects.add([this] { return Value::object(readMembers()); });
            case TYPED_OBJECT: return mObjects.add([this] { return readTypedObject(); });
            case ECMA_ARRAY: return mObjects.add([this] { return readEcmaArray(); });
            case STRICT_ARRAY: return mObjects.add([this] { return readStrictArray(); });
            // One AMF3 reader serves all switched values of a body, just as `encodeRemotingCall`
            // uses one writer for all arguments.
            case SWITCH_TO_AMF3: return mAmf3.read();
            default: throw DataError("Unknown AMF0 type " + std::to_string(marker));
        }
    }

    std::string readName() { return readText(mInput.readU16()); }

private:
    std::string readText(std::size_t length) {
        // Spending comes before the text is allocated, since a long string may claim up to 4 GiB.
        mBudget.spendOnText(length);
        return std::string(mInput.readText(length));
    }

    Value readDate() {
        const double time = mInput.readDouble();
        mInput.readU16();  // The time zone, which the format reserves.
        return time;
    }

    Value::Members readMembers() {
        Value::Members members;
        // An empty name ends the members and must be followed by the end marker. If a name occurs
        // twice, the later value wins.
        for (std::string name = readName(); !name.empty(); name = readName()) {
            members.insert_or_assign(std::move(name), read());
        }
        if (mInput.readU8() != OBJECT_END) throw DataError("An AMF0 object has no end");
        return members;
    }

    Value readTypedObject() {
        // Read in a statement of its own, because the order in which function arguments are
        // evaluated is not fixed and the name precedes the members in the input.
        std::string className = readName();
        return Value::object(readMembers(), std::move(className));
    }

    Value readEcmaArray() {
        mInput.readU32();  // The count is only a hint.
        return listOrMap(readMembers());
    }

    Value readStrictArray() {
        const std::uint32_t count = mInput.readU32();
        // Nothing is reserved for `count`, which is only a claim of the input. A count that is too
        // high ends in a `DataError` when the input or the budget runs out.
        Value::Array items;
        while (items.size() < count) items.push_back(read());
        return items;
    }

    ByteReader& mInput;
    ReadBudget& mBudget;
    ReferenceTable mObjects;
    Amf3Reader mAmf3;
};

struct Message {
    std::string target;
    std::string response;
    Value body;
};

struct Packet {
    std::vector<RemotingHeader> headers;
    std::vector<Message> messages;
};

/// The stated lengths are passed over, since a writer may leave them unknown.
Packet readPacket(ByteView packet) {
    ByteReader input(packet);
    ReadBudget budget;
    // Any version from 0 to 3 is accepted.
    if (input.readU16() > VERSION) throw DataError("The data is not a remoting packet");

    Packet result;
    for (int count = input.readU16(); count > 0; --count) {
        // A new reader for each header restarts the reference positions at 0, while the shared
        // budget still bounds the packet as a whole.
        Amf0Reader reader(input, budget);
        RemotingHeader& header = result.headers.emplace_back(RemotingHeader{reader.readName()});
        header.mustUnderstand = input.readU8() != 0;
        input.readU32();
        header.value = reader.read();
    }

    for (int count = input.readU16(); count > 0; --count) {
        Amf0Reader reader(input, budget);
        // The braces guarantee evaluation from left to right, so the target is read before the
        // response name.
        Message& message = result.messages.emplace_back(Message{reader.readName(), reader.readName()});
        input.readU32();
        message.body = reader.read();
    }
    return result;
}

void writeCount(ByteWriter& output, std::size_t count) {
    // Counts and name lengths take 16 bits, so 65535 is the most that can be written; a larger one
    // throws and is not cut off.
    if (count > std::numeric_limits<std::uint16_t>::max()) throw DataError("Too long for a remoting packet");
    output.writeU16(static_cast<std::uint16_t>(count));
}

void writeName(ByteWriter& packet, std::string_view name) {
    writeCount(packet, name.size());
    packet.writeBytes(asBytes(name));
}

/// A value behind the switch marker, so that an AMF0 reader takes it.
Bytes switchedToAmf3(const Value& value) {
    ByteWriter body;
    body.writeU8(SWITCH_TO_AMF3);
    Amf3Writer(body).write(value);
    return body.take();
}

ByteWriter startPacket(const std::vector<RemotingHeader>& headers, std::size_t messageCount) {
    ByteWriter packet;
    packet.writeU16(VERSION);
    writeCount(packet, headers.size());
    for (const RemotingHeader& header : headers) {
        writeName(packet, header.name);
        packet.writeU8(header.mustUnderstand ? 1 : 0);
        // Encoded into a buffer of its own first, because its length goes in front of it.
        const Bytes value = switchedToAmf3(header.value);
        packet.writeU32(static_cast<std::uint32_t>(value.size()));
        packet.writeBytes(value);
    }
    writeCount(packet, messageCount);
    return packet;
}

void writeMessage(ByteWriter& packet, std::string_view target, std::string_view response, ByteView body) {
    writeName(packet, target);
    writeName(packet, response);
    packet.writeU32(static_cast<std::uint32_t>(body.size()));
    packet.writeBytes(body);
}

}  // namespace

// The body is an AMF0 list whose items are AMF3 values, each behind its own switch marker. Two
// arguments give the byte 10, the count 2 in four bytes, then 17 and the first value, 17 and the
// second.
Bytes encodeRemotingCall(const RemotingCall& call) {
    ByteWriter body;
    body.writeU8(STRICT_ARRAY);
    body.writeU32(static_cast<std::uint32_t>(call.arguments.size()));
    // Writes into `body` itself, so the markers and the values land there in turn.
    Amf3Writer amf3(body);
    for (const Value& argument : call.arguments) {
        body.writeU8(SWITCH_TO_AMF3);
        amf3.write(argument);
    }

    ByteWriter packet = startPacket(call.headers, 1);
    writeMessage(packet, call.target, call.responseId, body.take());
    return packet.take();
}

std::vector<RemotingCall> decodeRemotingCalls(ByteView packet) {
    Packet read = readPacket(packet);
    std::vector<RemotingCall> calls;
    for (Message& message : read.messages) {
        // Arguments are taken by position, so a body of any other kind fails the whole packet.
        if (!message.body.isArray()) throw DataError("A remote call has no argument list");
        // The headers are copied because every call of the packet receives them.
        calls.push_back(
            {std::move(message.target), std::move(message.response), message.body.items(), read.headers});
    }
    return calls;
}

Bytes encodeRemotingAnswers(const std::vector<RemotingAnswer>& answers) {
    ByteWriter packet = startPacket({}, answers.size());
    for (const RemotingAnswer& answer : answers) {
        // The response name "/1" becomes the target "/1/onResult", or "/1/onStatus" for a fault.
        const std::string target =
            answer.responseId + std::string(answer.fault ? FAULT_SUFFIX : RESULT_SUFFIX);
        writeMessage(packet, target, "null", switchedToAmf3(answer.body));
    }
    return packet.take();
}

std::vector<RemotingAnswer> decodeRemotingAnswers(ByteView packet) {
    std::vector<RemotingAnswer> answers;
    // The loop keeps the temporary packet alive, so moving bodies out of it is fine.
    for (Message& message : readPacket(packet).messages) {
        const bool fault = message.target.ends_with(FAULT_SUFFIX);
        if (!fault && !message.target.ends_with(RESULT_SUFFIX)) continue;
        // Cutting at the last slash turns "/1/onResult" back into "/1", the inverse of
        // `encodeRemotingAnswers`.
        answers.push_back(
            {message.target.substr(0, message.target.rfind('/')), fault, std::move(message.body)});
    }
    return answers;
}

}  // namespace platform
