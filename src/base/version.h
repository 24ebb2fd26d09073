// The tool's version, as the version command and --version print it; the
// build reads it from here too, for the package.
#pragma once

inline constexpr const char* kOrvocliVersion = "1.1";
