#pragma once

#include <string>

namespace ol {

/// A row of the language picker.
struct LanguageRow {
    std::string name;
    /// The code that picking the row switches to.
    std::string language;
};

}  // namespace ol
