// The seven record commands, written once for items, mobiles, rooms and zones
// over the kind's descriptor.
#include <cstdio>

#include "kinds.h"
#include "numbers.h"
#include "orvocli.h"
#include "references.h"

int resolve_record(const RecordKind& k, const std::string& word) {
  return resolve_word(
      word, [&k](int16_t virt) { return k.world.real_number(virt); },
      [&k](int n, const char* pattern) { return k.find_nth(n, pattern); });
}

namespace {

// Resolves a word, printing the not-found message when nothing matches.
int resolve_or_report(const RecordKind& k, const std::string& word) {
  int nr = resolve_record(k, word);
  if (nr < 0) dc_NotFound();
  return nr;
}

// Deletes record `nr`, and warns once it is gone when the world still names
// it. The count runs while the file is written when it reads other files
// (it costs about what the write does), else once the file is replaced,
// since a file written in place is half written meanwhile.
void purge_warning_of_names(Console& console, const WorldFiles& world, const RecordKind& k,
                            int nr) {
  if (!k.referenced_as) {
    k.purge(console, nr);
    return;
  }
  ReferenceWarning warning;  // its line comes after everything the purge says
  const Kind kind = *k.referenced_as;
  const int16_t virt = k.world.virtual_at(nr);
  const bool reads_own_file = counting_reads(kind, k.world, world);
  k.purge(console, nr,
          {[&] {
             if (!reads_own_file) warning.start(world, kind, virt);
           },
           [&] {
             if (reads_own_file) warning.start(world, kind, virt);
             warning.deleted();
           }});
}

}  // namespace

void kind_clone(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const RecordKind& k = session.kind(*cmd.kind);
  std::vector<std::string> w = split_words(args);
  const int64_t target = w.size() >= 2 ? leading_value(w[1]) : 0;
  if (w.size() < 2 || (target == 0 && w[1] != "0")) {
    cmd.print_usage();
    return;
  }
  if (target < 0 || target > INT16_MAX) {
    dc_NumberOutOfRange();
    return;
  }
  int nr = resolve_or_report(k, w[0]);
  if (nr >= 0) k.clone(session.console, session.settings, nr, static_cast<int16_t>(target));
}

void kind_create(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const RecordKind& k = session.kind(*cmd.kind);
  std::vector<std::string> w = split_words(args);
  if (!w.empty() && is_number(w[0]))
    k.clone(session.console, session.settings, -1, word_value(w[0]));
  else if (!w.empty() && beyond_record_numbers(w[0]))
    dc_NumberOutOfRange();
  else
    cmd.print_usage();
}

void kind_edit(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const RecordKind& k = session.kind(*cmd.kind);
  std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    cmd.print_usage();
    return;
  }
  if (is_number(w[0])) {
    int16_t virt = word_value(w[0]);
    int nr = k.world.real_number(virt);
    if (nr < 0) {
      k.clone(session.console, session.settings, -1,
              virt);  // a missing record is made from the default one first
      nr = k.world.real_number(virt);
      if (nr < 0) return;
    }
    k.edit(session.kinds(), nr);
    return;
  }
  if (beyond_record_numbers(w[0])) {
    dc_NumberOutOfRange();  // no record has it, and none can be made with it
    return;
  }
  int nr = resolve_or_report(k, w[0]);
  if (nr >= 0) k.edit(session.kinds(), nr);
}

void kind_find(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const RecordKind& k = session.kind(*cmd.kind);
  std::vector<std::string> w = split_words(args);
  if (w.empty())
    cmd.print_usage();
  else
    k.list(w[0].c_str());
}

void kind_list(SessionState& session, const cmd_entry& cmd, std::string_view) {
  session.kind(*cmd.kind).list("*");
}

void kind_purge(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const RecordKind& k = session.kind(*cmd.kind);
  std::vector<std::string> w = split_words(args);
  if (w.empty() || !is_number(w[0])) {
    cmd.print_usage();
    return;
  }
  int nr = k.world.real_number(word_value(w[0]));
  if (nr < 0)
    dc_NotFound();
  else
    purge_warning_of_names(session.console, session.files, k, nr);
}

void kind_show(SessionState& session, const cmd_entry& cmd, std::string_view args) {
  const RecordKind& k = session.kind(*cmd.kind);
  std::vector<std::string> w = split_words(args);
  if (w.empty()) {
    cmd.print_usage();
    return;
  }
  int nr = resolve_or_report(k, w[0]);
  if (nr >= 0) k.show(session.kinds(), nr);
}
