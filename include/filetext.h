// A whole file as text.
#pragma once

#include <string>

// The file's bytes as they stand on disk; empty when it cannot be read.
std::string file_text(const std::string& path);
