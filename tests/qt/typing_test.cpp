// What typing leaves in a field limited in GBK bytes or to digits.
#include "ui/qt/typing.h"

#include <gtest/gtest.h>

namespace tanager::ui {
namespace {

// before is the field's text, typed the text with the raw insertion in it, and cursor the place
// just behind that insertion. A limit of 0 means none.
struct TypingCase {
  const char* what;
  QString before, typed;
  int cursor;
  TypingRules rules;
  QString text;
  int cursor_after;
};

// A byte limit stops at the first character that does not fit: in 中a文b, 文 would make 5 bytes of 4,
// and "b" goes with it although it would fit alone. The digit rule drops single characters
// instead, so 1x92 becomes 192.
TEST(FitTyping, KeepsOnlyWhatFitsOfTheInsertedPart) {
  const TypingCase cases[] = {
      {"no limit", "", "ab", 2, {0, false}, "ab", 2},
      {"two-byte character fills the limit", "中", "中文", 2, {4, false}, "中文", 2},
      {"character beyond the limit is refused", "中文", "中文字", 3, {4, false}, "中文", 2},
      {"one byte left is no room for a two-byte character", "中a", "中a文", 3, {4, false}, "中a", 2},
      {"paste is cut to what fits", "中", "中a文b", 4, {4, false}, "中a", 2},
      {"full field refuses an insertion in the middle", "abcd", "axbcd", 2, {4, false}, "abcd", 1},
      {"text made longer by code can still lose characters", "123456", "12345", 5, {4, false}, "12345", 5},
      {"typing over a selection frees its bytes", "abcd", "axd", 2, {3, false}, "axd", 2},
      {"digits only drops letters", "12", "1a2", 2, {0, true}, "12", 1},
      {"digits only keeps the digits of a paste", "12", "1x92", 3, {0, true}, "192", 2},
      {"the cursor tells which equal character was typed", "aa", "aaa", 1, {0, false}, "aaa", 1},
      {"letters that code set stay among typed digits", "ab", "a1xb", 3, {0, true}, "a1b", 2},
      {"a line end takes two bytes", "a\nb", "za\nb", 1, {4, false, true}, "a\nb", 0},
      {"a new line needs room for both bytes", "abc", "abc\n", 4, {4, false, true}, "abc", 3},
  };
  for (const TypingCase& c : cases) {
    const TypedText fitted = fit_typing(c.before, c.typed, c.cursor, c.rules);
    EXPECT_EQ(fitted.text, c.text) << c.what;
    EXPECT_EQ(fitted.cursor, c.cursor_after) << c.what;
  }
}

// refused tells that the rule rejected a character; a cut by the count leaves it false.
struct RuleCase {
  const char* what;
  QString before, typed;
  int cursor;
  QString text;
  int cursor_after;
  bool refused;
};

// As a game name takes them: no 小 (nor anything else outside the table), at most four characters.
TEST(FitTyping, AcceptsOnlyWhatTheRuleTakesAndCountsCharacters) {
  TypingRules rules;
  // The rule receives a QString because a character may be a surrogate pair. 😀 takes two QString
  // units, so abc😀 has four characters, within the limit, while its cursor stands at 5.
  rules.accepts = [](const QString& character) { return character != QString::fromUtf8("小"); };
  rules.most_characters = 4;
  const RuleCase cases[] = {
      {"accepted", "", QString::fromUtf8("ヒカリ"), 3, QString::fromUtf8("ヒカリ"), 3, false},
      {"refused alone leaves the text", "ab", QString::fromUtf8("a小b"), 2, "ab", 1, true},
      {"refused over a selection leaves the selection", "abcd", QString::fromUtf8("a小d"), 2, "abcd", 1, true},
      {"dropped from a paste", "", QString::fromUtf8("x小y"), 3, "xy", 2, true},
      {"the count cuts, not the bytes", QString::fromUtf8("ヒカ"), QString::fromUtf8("ヒカリヒカ"), 5,
       QString::fromUtf8("ヒカリヒ"), 4, false},
      {"a surrogate pair is one character", "abc", QString::fromUtf8("abc😀"), 5, QString::fromUtf8("abc😀"), 5, false},
  };
  // A refusal over a selection restores the selected text: "abcd" stays whole and does not shrink
  // to "ad".
  for (const RuleCase& c : cases) {
    const TypedText fitted = fit_typing(c.before, c.typed, c.cursor, rules);
    EXPECT_EQ(fitted.text, c.text) << c.what;
    EXPECT_EQ(fitted.cursor, c.cursor_after) << c.what;
    EXPECT_EQ(fitted.refused, c.refused) << c.what;
  }
}

}  // namespace
}  // namespace tanager::ui
