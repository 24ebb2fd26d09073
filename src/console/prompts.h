// Yes/no questions and the prefix comparison of answers.
#pragma once

#include <cstdint>
#include <string>

class Console;

// Reads an answer from `console`; 1 when it is a non-empty case-insensitive prefix of `wstr`.
int16_t AskYesNo(Console& console, const char* wstr);
// True when `answer` is such a prefix of `wstr`.
bool is_answer_for(const std::string& answer, const char* wstr);
// 0 when the strings agree, ignoring case, in their first `wint` characters.
int16_t strnccmp(const char* wstr1, const char* wstr2, int wint);
