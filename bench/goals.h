#pragma once

#include <map>
#include <string>

namespace bench {

/// The medians of a run, as "case: measure". Every case has "time" and "cpu", in milliseconds, and its
/// counters.
using Figures = std::map<std::string, double>;

/// Prints a row for each goal whose figure was measured, and tells whether all of those are met.
bool judge(const Figures& figures);

}  // namespace bench
