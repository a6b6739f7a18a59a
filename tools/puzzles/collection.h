#pragma once

#include <functional>

#include "tools/puzzles/catalogue.h"

namespace ol {

/// The package list and the content files, by their file names.
using PackFiles = std::map<std::string, Bytes>;
/// Called from any of the threads, but from one at a time.
using Progress = std::function<void(int puzzlesMade, int puzzlesInAll)>;

/// Makes every puzzle of the catalogue, no two of them alike. The files depend on the catalogue alone, not on
/// the number of threads.
PackFiles makeCollection(const Catalogue& catalogue, int threads, const Progress& progress);

}  // namespace ol
