// What a person's typing leaves in a field that takes a limited number of GBK bytes or characters,
// digits only, or only the characters a rule accepts.
#pragma once

#include <QString>
#include <functional>

namespace tanager::ui {

struct TypedText {
  QString text;
  int cursor = 0;
  bool refused = false;  // a character was refused by `accepts`
};

struct TypingRules {
  int limit = 0;  // in GBK bytes; 0 for none
  bool digits_only = false;
  // Several lines: the model keeps each line end as "\r\n", two bytes of the limit, where Qt has "\n".
  bool two_byte_line_ends = false;
  // Whether one character (a surrogate pair, or a line end, counting as one) may be typed; empty: any.
  std::function<bool(const QString& character)> accepts = {};
  int most_characters = 0;  // 0 for no count
};

// The edit turned `before` into `typed`, with the cursor after the inserted part. As the platform's edit
// box does, the inserted part keeps only what fits the rules and what was there stays, even when code
// made it longer than the limit. An insertion of refused characters only leaves `before` as it was.
TypedText fit_typing(const QString& before, const QString& typed, int cursor, const TypingRules& rules);

}  // namespace tanager::ui
