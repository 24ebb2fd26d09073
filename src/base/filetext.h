// A whole file as text.
#pragma once

#include <optional>
#include <string>

// The file's bytes as they stand on disk; none, with errno telling why, when
// it cannot be read.
std::optional<std::string> file_text(const std::string& path);
