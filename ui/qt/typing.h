// What a person's typing leaves in a field that takes a limited number of GBK bytes, or digits only.
#pragma once

#include <QString>

namespace tanager::ui {

struct TypedText {
  QString text;
  int cursor = 0;
};

struct TypingRules {
  int limit = 0;  // in GBK bytes; 0 for none
  bool digits_only = false;
  // Several lines: the model keeps each line end as "\r\n", two bytes of the limit, where Qt has "\n".
  bool two_byte_line_ends = false;
};

// The edit turned `before` into `typed`, with the cursor after the inserted part. As the platform's edit
// box does, the inserted part keeps only what fits the rules and what was there stays, even when code
// made it longer than the limit.
TypedText fit_typing(const QString& before, const QString& typed, int cursor, const TypingRules& rules);

}  // namespace tanager::ui
