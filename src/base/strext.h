// Name patterns: * ? [set] and the escape !, compared case-sensitively.
#pragma once

#include <string>

// 0 when the whole of `wstr2` matches the pattern `wstr1`, 1 otherwise.
int strpcmp(const char* wstr1, const char* wstr2);

// True when any word of the name list matches the pattern.
bool name_list_matches(const char* pattern, const std::string& list);
