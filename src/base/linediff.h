// Differences between two texts, line by line, as a unified diff shows them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Splits `text` into its lines, without their line ends (LF, or CR LF).
std::vector<std::string_view> split_lines(std::string_view text);

// How many lines the shortest edit from `a` to `b` removes and adds.
struct LineChanges {
  size_t removed = 0, added = 0;
};
LineChanges count_changes(const std::vector<std::string_view>& a,
                          const std::vector<std::string_view>& b);

// The hunks of a unified diff from `a` to `b` with three lines of context,
// "@@ -l,n +l,n @@" each; empty when the two are alike.
std::string unified_hunks(const std::vector<std::string_view>& a,
                          const std::vector<std::string_view>& b);
