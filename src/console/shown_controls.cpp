/*
 * Rewrites text byte by byte, keeping a final C2 in lead_waiting_ between calls so that a UTF-8 C1
 * control split over two calls is still recognised; without finish after the last add, that C2
 * would be missing from the output.
 */
#include "shown_controls.h"

namespace {

void add_caret(unsigned char c, std::string& out) {
  out += '^';
  out += c == 0x7f ? '?' : static_cast<char>(c + '@');
}

void add_c1(unsigned char c, std::string& out) {
  out += "M-";
  add_caret(static_cast<unsigned char>(c - 0x80), out);
}

bool is_c1(unsigned char c) {
  return c >= 0x80 && c < 0xa0;
}

}  // namespace

void ShownControls::add(std::string_view in, std::string& out) {
  for (char ch : in) {
    const auto c = static_cast<unsigned char>(ch);
    if (lead_waiting_) {
      lead_waiting_ = false;
      if (is_c1(c)) {
        add_c1(c, out);
        continue;
      }
      // The C2 began no control; the current byte still takes the tests below.
      out += '\xc2';
    }
    if (utf8_ && c == 0xc2)
      lead_waiting_ = true;
    else if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r') || c == 0x7f)
      add_caret(c, out);
    else if (!utf8_ && is_c1(c))
      add_c1(c, out);
    else
      out += ch;
  }
}

void ShownControls::finish(std::string& out) {
  if (lead_waiting_) out += '\xc2';
  lead_waiting_ = false;
}
