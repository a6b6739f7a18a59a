#pragma once

#include "framework/vo/account.h"
#include "game/config/puzzle_result.h"

namespace ol {

/// What the server stores of the single-player results, by package id.
using ServerResults = std::map<std::string, VO_Data>;
/// The JSON text of each package's results, by package id.
using ResultsUpload = std::map<std::string, std::string>;

/// Brings the server's results into `local`, keeping for each puzzle the one with fewer moves, and answers
/// the packages of which the server lacks a result or holds a worse one. A server that stores no results
/// at all gets every package.
ResultsUpload mergeResults(ResultsByPackage& local, const std::optional<ServerResults>& server);

}  // namespace ol
