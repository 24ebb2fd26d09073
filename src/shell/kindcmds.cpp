// The seven record commands, written once for items, mobiles, rooms and zones:
// a kind differs only in the operations it calls and its syntax messages.
#include <cstdio>

#include "orvocli.h"

int resolve_record(const KindCommands& k, const std::string& word) {
  return resolve_word(word, k.get_real, k.find_nr);
}

namespace {

// Resolves a word, printing the not-found message when nothing matches.
int resolve_or_report(const KindCommands& k, const std::string& word) {
  int nr = resolve_record(k, word);
  if (nr < 0) dc_NotFound();
  return nr;
}

}  // namespace

void kind_clone(const KindCommands& k, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  const int64_t target = w.size() >= 2 ? leading_value(w[1]) : 0;
  if (w.size() < 2 || (target == 0 && w[1] != "0")) {
    std::printf("%s", k.clone_syntax);
    return;
  }
  if (target < 0 || target > INT16_MAX) {
    dc_NumberOutOfRange();
    return;
  }
  int nr = resolve_or_report(k, w[0]);
  if (nr >= 0) k.clone(nr, static_cast<int16_t>(target));
}

void kind_create(const KindCommands& k, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (!w.empty() && is_number(w[0]))
    k.clone(-1, word_value(w[0]));
  else if (!w.empty() && beyond_record_numbers(w[0]))
    dc_NumberOutOfRange();
  else
    std::printf("%s", k.create_syntax);
}

void kind_edit(const KindCommands& k, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    std::printf("%s", k.edit_syntax);
    return;
  }
  if (is_number(w[0])) {
    int16_t virt = word_value(w[0]);
    int nr = k.get_real(virt);
    if (nr < 0) {
      k.clone(-1, virt);  // a missing record is made from the default one first
      nr = k.get_real(virt);
      if (nr < 0) return;
    }
    k.edit(nr);
    return;
  }
  if (beyond_record_numbers(w[0])) {
    dc_NumberOutOfRange();  // no record has it, and none can be made with it
    return;
  }
  int nr = resolve_or_report(k, w[0]);
  if (nr >= 0) k.edit(nr);
}

void kind_find(const KindCommands& k, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (w.empty())
    std::printf("%s", k.find_syntax);
  else
    k.find_all(w[0].c_str());
}

void kind_list(const KindCommands& k, std::string_view) { k.find_all("*"); }

void kind_purge(const KindCommands& k, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (w.empty() || !is_number(w[0])) {
    std::printf("%s", k.purge_syntax);
    return;
  }
  int nr = k.get_real(word_value(w[0]));
  if (nr < 0)
    dc_NotFound();
  else
    k.purge(nr);
}

void kind_show(const KindCommands& k, std::string_view args) {
  std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    std::printf("%s", k.show_syntax);
    return;
  }
  int nr = resolve_or_report(k, w[0]);
  if (nr >= 0) k.show(nr);
}
