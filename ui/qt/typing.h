// What a person's typing leaves in a field that takes a limited number of GBK bytes, or digits only.
#pragma once

#include <QString>

namespace tanager::ui {

struct TypedText {
  QString text;
  int cursor = 0;
};

// The edit turned `before` into `typed`, with the cursor after the inserted part. As the platform's edit
// box does, the inserted part keeps only what fits (limit in GBK bytes, 0 for none; digits when
// digits_only) and what was there stays, even when code made it longer than the limit.
TypedText fit_typing(const QString& before, const QString& typed, int cursor, int limit, bool digits_only);

}  // namespace tanager::ui
