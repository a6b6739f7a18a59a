/*
 * Converts a content file between compressed AMF3 bytes and a list of puzzle ids with their level
 * records. Reading checks that each listed id has an entry, but a record is parsed only when its
 * table is asked for, so a malformed one is reported there.
 */
#include "game/engine/content_file.h"

#include "game/engine/package.h"
#include "platform/data/amf3.h"
#include "platform/data/record.h"
#include "platform/data/zlib.h"

namespace ol {

TablePtr ContentFile::createTable(int puzzleIndex) const {
    const bool listed = puzzleIndex >= 0 && puzzleIndex < puzzleCount();
    // A position outside the list becomes the end iterator, so `index` is not read out of range. A
    // null record is refused as well, because `createFromData` changes nothing for null and the
    // caller would get an empty table.
    const auto record = listed ? pack.find(index[puzzleIndex]) : pack.end();
    if (record == pack.end() || record->second.isNull()) throw DataError("The content has no such puzzle");
    auto table = std::make_shared<Table>();
    table->createFromData(record->second);
    return table;
}

ContentFile readContentFile(ByteView stored) {
    const Value file = decodeAmf3(inflate(stored));
    const Value& ids = file["index"];
    if (ids.items().empty() || ids.items().size() > PUZZLES_PER_CONTENT) {
        throw DataError("A content file lists no puzzles or too many");
    }
    ContentFile content{.pack = asObject(file["pack"]).value_or(Value()).members()};
    for (const Value& item : ids.items()) {
        const std::optional<std::string> id = fromValue<std::string>(item);
        if (!id || !content.pack.contains(*id))
            throw DataError("A content file lacks a puzzle that it lists");
        content.index.push_back(*id);
    }
    return content;
}

Bytes writeContentFile(const ContentFile& content) {
    const Value file =
        Value::object({{"index", toValue(content.index)}, {"pack", Value::object(content.pack)}});
    // The puzzles have nearly all their cell records in common, and reading each only once is far quicker.
    return deflate(encodeAmf3(file, EqualObjects::Referenced));
}

}  // namespace ol
