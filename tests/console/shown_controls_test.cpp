// Control characters on their way to a terminal, shown as text.
#include "shown_controls.h"

#include <gtest/gtest.h>

namespace shown_controls_test {

namespace {

struct Case {
  bool utf8;
  std::vector<std::string> pieces;  // given one call each
  std::string shown;
};

TEST(ShownControls, ShowsControlsAndKeepsLineEndsTabsAndCharacters) {
  const Case cases[] = {
      // A window title and a cleared screen; the texts' line ends and tabs pass.
      {true, {"A\033]0;title\007B\033[2J"}, "A^[]0;title^GB^[[2J"},
      {false, {"line\n\rnext\tcol\n"}, "line\n\rnext\tcol\n"},
      {true, {std::string("\0\001\010\013\014\032\037\177", 8)}, "^@^A^H^K^L^Z^_^?"},
      // C1 controls: two bytes in UTF-8, one byte each elsewhere.
      {true, {"[\xc2\x9b] [\xc2\x80] [\xc2\x9f]"}, "[M-^[] [M-^@] [M-^_]"},
      {false, {"[\x9b] [\x80] [\x9f]"}, "[M-^[] [M-^@] [M-^_]"},
      // Characters whose bytes merely lie in that range are characters in UTF-8.
      {true,
       {"\xc4\x9b \xe2\x80\x9c \xc2\xa9 \xc2\xc2\x85"},
       "\xc4\x9b \xe2\x80\x9c \xc2\xa9 \xc2M-^E"},
      {false, {"\xc4\x9b \xe9\xa0\xff"}, "\xc4M-^[ \xe9\xa0\xff"},
      // A C2 that ends one piece is judged with the next one's first byte.
      {true, {"a\xc2", "\x9b", "b\xc2", "\xa9", "\xc2"}, "aM-^[b\xc2\xa9\xc2"},
      {true, {"\xc2", "\n"}, "\xc2\n"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ShownControls shown(c.utf8);
    std::string out;
    for (const std::string& piece : c.pieces) shown.add(piece, out);
    shown.finish(out);
    EXPECT_EQ(out, c.shown) << "case " << i;
  }
}

}  // namespace

}  // namespace shown_controls_test
