// Control characters in text bound for a terminal, shown as text: an escape
// sequence in a world file must not set the builder's window title, clear the
// screen or change its colours. Line ends and tabs pass, as the texts need
// them.
#pragma once

#include <string>
#include <string_view>

class ShownControls {
 public:
  // `utf8`: the terminal reads UTF-8, where the C1 controls are the two bytes
  // C2 80 to C2 9F and other bytes from 80 to 9F belong to characters. On a
  // terminal of one byte per character each byte from 80 to 9F is one.
  explicit ShownControls(bool utf8) : utf8_(utf8) {}

  // Appends `in` to `out` with each control character in the form `cat -v`
  // gives it: ^@ to ^_ and ^? for the C0 controls and DEL, M-^@ to M-^_ for
  // the C1 controls. A C2 at the end of `in` waits for the next call, which
  // shows what it begins.
  void add(std::string_view in, std::string& out);
  // Appends what waits.
  void finish(std::string& out);

 private:
  bool utf8_;
  bool lead_waiting_ = false;  // a C2 whose next byte decides
};
