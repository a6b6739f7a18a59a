#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/ol.h"
#include "platform/data/bytes.h"

namespace ol {

inline constexpr int PUZZLES_PER_CONTENT = 50;
inline constexpr std::string_view PACKAGE_LIST_URL = "packs/packages.data";

/// One page of a package's level grid.
struct ContentEntry {
    std::string id;
    std::string name;
    /// The time limit of each of its puzzles in a match, in hundredths of a second.
    int timeout = 0;

    /// Where its content file lies among the assets.
    std::string url() const { return "packs/" + id + ".pak"; }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("name", self.name);
        field("timeout", self.timeout);
    }
};

struct Package {
    std::string id;
    std::string title;
    std::string desc;
    /// The difficulty, from 0 to 10.
    std::optional<double> level;
    /// It must be bought before it can be played.
    bool lock = false;
    /// In Rings.
    std::optional<int> cost;
    /// How many units a purchase adds; one unless it is positive.
    int amount = 0;
    /// For tablets only.
    bool ipad = false;
    /// The puzzles of a match round.
    int count = 0;
    /// Level numbers restart in each content.
    bool comp = false;
    /// Each is above 0 when the puzzles have blockers, bridges or branch points.
    int block = 0;
    int bridge = 0;
    int branch = 0;
    std::vector<ContentEntry> contents;

    /// The number that the player sees for a puzzle, from the positions of its content and of itself.
    int levelNumber(int packIndex, int puzzleIndex) const {
        return puzzleIndex + 1 + (comp ? 0 : packIndex * PUZZLES_PER_CONTENT);
    }

    static void fields(auto& self, auto&& field) {
        field("id", self.id);
        field("title", self.title);
        field("desc", self.desc);
        field("level", self.level);
        field("lock", self.lock);
        field("cost", self.cost);
        field("amount", self.amount);
        field("ipad", self.ipad);
        field("count", self.count);
        field("comp", self.comp);
        field("block", self.block);
        field("bridge", self.bridge);
        field("branch", self.branch);
        field("contents", self.contents);
    }
};

using PackagePtr = std::shared_ptr<Package>;

/// Reads the compressed bytes of the package list, in display order. A content without an id has no file
/// and is left out. Throws a `DataError` when the bytes are damaged.
std::vector<PackagePtr> readPackageList(ByteView stored);
Bytes writePackageList(const std::vector<PackagePtr>& packages);

}  // namespace ol
