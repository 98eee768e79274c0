/*
 * Compares a field's text before and after an edit to find the inserted part, and filters only
 * that. The common prefix and suffix stay as they are; the middle passes the rules one character
 * at a time, measured in GBK bytes and in characters that count a surrogate pair once. No state is
 * kept between calls.
 */
#include "ui/qt/typing.h"

#include <algorithm>

#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

int common_prefix(const QString& a, const QString& b) {
  const int most = static_cast<int>(std::min(a.size(), b.size()));
  int length = 0;
  while (length < most && a[length] == b[length]) ++length;
  return length;
}

int common_suffix(const QString& a, const QString& b) {
  const int most = static_cast<int>(std::min(a.size(), b.size()));
  int length = 0;
  while (length < most && a[a.size() - 1 - length] == b[b.size() - 1 - length]) ++length;
  return length;
}

// A split between the halves of a surrogate pair moves to the start of the pair.
bool splits_pair(const QString& text, int at) { return at > 0 && at < text.size() && text[at].isLowSurrogate(); }

bool is_digit(const QString& character) {
  return character.size() == 1 && character[0] >= u'0' && character[0] <= u'9';
}

int character_length(const QString& text, int at) {
  return text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
}

int character_count(const QString& text) {
  int count = 0;
  for (int at = 0; at < text.size(); at += character_length(text, at)) ++count;
  return count;
}

int size_in_model(const QString& text, const TypingRules& rules) {
  return gbk_size(text) + (rules.two_byte_line_ends ? static_cast<int>(text.count(QLatin1Char('\n'))) : 0);
}

}  // namespace

TypedText fit_typing(const QString& before, const QString& typed, int cursor, const TypingRules& rules) {
  const int typed_size = static_cast<int>(typed.size());
  const int before_size = static_cast<int>(before.size());
  cursor = std::clamp(cursor, 0, typed_size);
  // The cursor marks the end of the insertion; it settles which of several equal characters was typed.
  int suffix = std::min({common_suffix(before, typed), typed_size - cursor, before_size});
  // Leaving the low half to the insertion keeps the pair whole for the loop below.
  if (splits_pair(typed, typed_size - suffix)) --suffix;
  // The suffix caps the prefix so they never overlap: "aa" to "aaa" with the cursor at 1 gives
  // suffix 2, prefix 0 and the first "a" as inserted.
  int prefix = std::min({common_prefix(before, typed), before_size - suffix, typed_size - suffix});
  if (splits_pair(typed, prefix)) --prefix;
  const QString head = before.left(prefix);
  const QString tail = before.right(suffix);
  const QString inserted = typed.mid(prefix, typed_size - suffix - prefix);

  QString kept;
  bool refused = false;
  // Text the edit replaced is in neither head nor tail, so its bytes are free again. A negative
  // room admits nothing new.
  int room = rules.limit > 0 ? rules.limit - size_in_model(head + tail, rules) : -1;
  int places = rules.most_characters > 0 ? rules.most_characters - character_count(head + tail) : -1;
  for (int at = 0; at < inserted.size();) {
    const int length = character_length(inserted, at);
    const QString character = inserted.mid(at, length);
    at += length;
    if (rules.digits_only && !is_digit(character)) continue;
    if (rules.accepts && !rules.accepts(character)) {
      refused = true;
      continue;
    }
    if (rules.most_characters > 0 && places-- <= 0) break;
    if (rules.limit > 0) {
      room -= size_in_model(character, rules);
      // Ends at the first character that is too big, even if a narrower one follows: with 1 byte
      // left, a two-byte character stops the loop.
      if (room < 0) break;
    }
    kept += character;
  }
  // This also brings back a selection that the refused text had replaced. Characters dropped by
  // digits_only do not count as refused.
  if (refused && kept.isEmpty()) return {before, static_cast<int>(head.size()), true};
  return {head + kept + tail, static_cast<int>(head.size() + kept.size()), refused};
}

}  // namespace tanager::ui
