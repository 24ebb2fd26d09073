// A multi-line text typed at the keyboard: its lines up to the one that ends
// with ~, or the builder's editor on `~v`.
#include "typedtext.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "console.h"
#include "texteditor.h"

namespace {

// Reads a line of a text; false when the text is cut off: the input ended,
// or the session ends without the builder. A Ctrl-C alone abandons the text.
bool next_text_line(Console& console, std::string& line) {
  try {
    return console.read_line(line, kMaxTextLength + 1);
  } catch (const InputInterrupted&) {
    if (console.session_ending()) return false;
    throw;
  }
}

// The line that hands a text to the builder's editor.
constexpr std::string_view kEditorLine = "~v";

}  // namespace

Text read_multi_string(Console& console, const Text& old) {
  std::string text, line;
  for (;;) {
    if (!next_text_line(console, line)) throw TextCutOff{make_text(std::move(text))};
    if (line == kEditorLine && console.on_terminal()) {
      Text typed = make_text(std::move(text));
      return edit_in_editor(console, typed ? typed : old, typed);
    }
    switch (add_typed_line(text, line)) {
      case LineAdded::kGoesOn:
        break;
      case LineAdded::kEndsText:
        return make_text(std::move(text));
      case LineAdded::kTooLong:
        std::printf("***ERROR: fread_string: string too large\n");
        // The rest of the text goes with it, up to its ~ line, so that none
        // of it is taken for the editor's next answers.
        while (text_end_mark(line) == std::string::npos)
          if (!next_text_line(console, line)) throw TextCutOff{};
        throw TextRefused{};
    }
  }
}
