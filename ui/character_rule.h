// Which characters a person may type into an edit, and how many: for edits whose text is kept in a code
// of its own, where some GBK characters have no place and every character takes one place whatever its
// GBK length (the game's names: a nickname holds ten characters, ASCII or Chinese alike). The toolkit
// knows no such code; the window that shows the field gives the edit its rule:
//
//   ui::CharacterRule rule;
//   rule.accepts = [](std::string_view character) { return game_text_can_store(character); };
//   rule.most_characters = 7;
//   rule.refusal_hint = gbk("游戏无法显示此字符");
//   dialog.set_character_rule(TRAINER_NAME, std::move(rule));
//
// From then on Dialog::user_type (the scripted shell's typing and the Qt front end's alike) drops every
// typed or pasted character the rule refuses and keeps at most most_characters in the edit; typing made of
// refused characters only is refused whole, and the Qt front end shows the hint beside the edit. As with
// typing limits, code may still set any text: a text read from the field is shown as it stands.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tanager::ui {

struct CharacterRule {
  // Whether one GBK character can be kept: one byte, the two bytes of a double-byte character, or the two
  // bytes of a CR LF line end, which count as one character. Empty: every character.
  std::function<bool(std::string_view character)> accepts;
  // Most characters the edit's text may have (CR LF counting as one); 0 for no count.
  int most_characters = 0;
  // GBK text shown beside the edit when typing lost a character to the rule; empty: none shown.
  std::string refusal_hint;
};

// Bytes of the character at `at`: 2 for a GBK double-byte character or CR LF, otherwise 1. The
// characters a rule and its count see, and the units typing never splits.
std::size_t character_length(std::string_view text, std::size_t at);
// Number of characters of the text, as a rule counts them.
std::size_t character_count(std::string_view text);

}  // namespace tanager::ui
