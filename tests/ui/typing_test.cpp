// What typing does to a text (limits in GBK bytes, digits only, refusals) and how numbers are read back.
#include <gtest/gtest.h>

#include "tests/ui/test_template.h"

namespace tanager::ui::test {
namespace {

// "啊" is 0xB0 0xA1 in GBK.
const std::string AH = "\xB0\xA1";

// One typing into an empty control. A limit of 0 means no limit, and kept is the whole text
// expected afterwards, in GBK bytes.
struct TypingCase {
  int id;
  int limit;
  std::string typed;
  std::string kept;
};

// GoogleTest finds this through argument-dependent lookup when it prints a parameter, so it must
// stay in the namespace of TypingCase.
void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << "control " << c.id << ", limit " << c.limit << ", typed \"" << c.typed << '"';
}

// Takes WithParamInterface and not TestWithParam, because DialogTest already derives from
// testing::Test and a second such base would be ambiguous.
class TypingLimitTest : public DialogTest, public ::testing::WithParamInterface<TypingCase> {};

// The control starts empty, so everything typed counts as added. set_limit reports nothing to the
// handler, which is why exactly one event is expected, even in the case where nothing fits and the
// text stays empty.
TEST_P(TypingLimitTest, KeepsWhatFitsWithoutSplittingACharacter) {
  const TypingCase& c = GetParam();
  dialog.set_limit(c.id, c.limit);
  EXPECT_TRUE(dialog.user_type(c.id, c.typed));
  EXPECT_EQ(dialog.text(c.id), c.kept);
  EXPECT_EQ(handler.events.size(), 1u);
}

// "ab啊c" takes five bytes: a limit of 4 keeps "ab啊", while 3 would cut 啊 in half and so keeps
// "ab". Digits are filtered before the limit is applied: "x9876" with a limit of 2 becomes "9876"
// and then "98", not "9".
INSTANTIATE_TEST_SUITE_P(Texts, TypingLimitTest,
                         ::testing::Values(TypingCase{LIMITED, 0, "ab" + AH + "c", "ab" + AH + "c"},
                                           TypingCase{LIMITED, 5, "ab" + AH + "c", "ab" + AH + "c"},
                                           TypingCase{LIMITED, 4, "ab" + AH + "c", "ab" + AH},
                                           TypingCase{LIMITED, 3, "ab" + AH + "c", "ab"},
                                           TypingCase{LIMITED, 1, AH + AH, ""},
                                           TypingCase{DIGITS, 0, "1a2" + AH + "3 ", "123"},
                                           TypingCase{DIGITS, 2, "x9876", "98"},
                                           TypingCase{EDIT_COMBO, 3, AH + AH, AH}));

// Typing over a text that code set: what the person removes goes, what is left of the old text stays
// even where typing could not have made it, and what is added obeys the limit and the digits.
struct OverCodeCase {
  // Shown by SCOPED_TRACE when a check fails, since the cases share one test body.
  const char* what;
  int id;
  std::string code_text;
  std::string typed;
  bool accepted;
  std::string kept;
};

// The verdict depends on how many bytes of the old text stay. Replacing the last two of four 啊 by
// "x" leaves four bytes, which already fill the limit, so it is refused; replacing all of them by
// "vwxyz" leaves none, so the new text is merely cut to "vwxy".
TEST_F(DialogTest, TypingOverATextThatCodeSetKeepsWhatCodePutThere) {
  const std::string AH4 = AH + AH + AH + AH;  // eight bytes in a field of four
  const OverCodeCase cases[] = {
      {"one character deleted", LIMITED, AH4, AH + AH + AH, true, AH + AH + AH},
      {"a part in the middle deleted", LIMITED, "ab" + AH + "cd", "a" + AH + "d", true, "a" + AH + "d"},
      {"nothing added at the end", LIMITED, AH4, AH4 + "x", false, AH4},
      {"nothing added in the middle", LIMITED, AH4, AH + "x" + AH + AH + AH, false, AH4},
      {"two characters replaced by one", LIMITED, AH4, AH + AH + "x", false, AH4},
      {"replaced by a text that fits", LIMITED, AH4, "xy", true, "xy"},
      {"replaced whole by a longer text: cut to the limit", LIMITED, AH4, "vwxyz", true, "vwxy"},
      {"within reach of the limit again: cut to it", LIMITED, AH, AH + "xyz", true, AH + "xy"},
      {"letters code set survive a deletion", DIGITS, "12ab", "12a", true, "12a"},
      {"letters code set survive typed digits", DIGITS, "1ab", "1ab3x", true, "1ab3"},
      {"letters typed among them are dropped", DIGITS, "ab", "a1xb", true, "a1b"},
  };
  // The cases run on one dialog, so each turn sets limit and text afresh and inherits nothing from
  // the turn before.
  for (const OverCodeCase& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.set_limit(c.id, 4);
    dialog.set_text(c.id, c.code_text);
    EXPECT_EQ(dialog.text(c.id), c.code_text);  // code is bound by neither limit nor digits
    // set_text on an edit sends Changed itself; without this the count below would include it.
    handler.events.clear();
    EXPECT_EQ(dialog.user_type(c.id, c.typed), c.accepted);
    EXPECT_EQ(dialog.text(c.id), c.kept);
    EXPECT_EQ(handler.events.size(), c.accepted ? 1u : 0u);
  }
}

// A rule as a window that stores text in a code of its own gives it: letters, 啊 and line ends have a
// place, "?" and 中 do not; at most four characters.
CharacterRule four_of_a_code() {
  CharacterRule rule;
  // The rule is asked about whole characters, so 中 arrives as its two bytes in one view and a
  // plain comparison is enough.
  rule.accepts = [](std::string_view c) { return c != "?" && c != "\xD6\xD0"; };
  rule.most_characters = 4;
  return rule;
}

// Like OverCodeCase, but without an id, because these cases all type into EDIT.
struct RuleCase {
  const char* what;
  std::string code_text;
  std::string typed;
  bool accepted;
  std::string kept;
};

// Counting by character shows in "a\\r\\nbcd": a, the line end, b and c make four, so only d is
// cut, though five bytes remain. In the last case the old "?中" is the unchanged start of the text,
// so the rule is asked about "x" alone.
TEST_F(DialogTest, ACharacterRuleKeepsOnlyAcceptedCharactersAndCountsCharactersNotBytes) {
  const std::string ZHONG = "\xD6\xD0";  // 中
  const RuleCase cases[] = {
      {"accepted characters", "", "ab" + AH, true, "ab" + AH},
      {"a refused character alone is refused whole", "ab", "ab" + ZHONG, false, "ab"},
      {"refused characters among others are dropped", "", "a?b" + ZHONG + "c", true, "abc"},
      {"four two-byte characters fit though they take eight bytes", "", AH + AH + AH + AH + AH, true, AH + AH + AH + AH},
      {"a fifth character is cut", "", "abcde", true, "abcd"},
      {"a line end counts as one character", "", "a\r\nbcd", true, "a\r\nbc"},
      {"a text code set beyond the count takes nothing more", "abcde", "abcdef", false, "abcde"},
      {"but may lose characters", "abcde", "abce", true, "abce"},
      {"what code set stays, refused or not", "?" + ZHONG, "?" + ZHONG + "x", true, "?" + ZHONG + "x"},
  };
  for (const RuleCase& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.set_character_rule(EDIT, four_of_a_code());
    dialog.set_text(EDIT, c.code_text);
    // An accepted typing leaves the mark set and set_text does not remove it, so a later refused
    // case would look touched without this.
    dialog.clear_touched(EDIT);
    handler.events.clear();
    EXPECT_EQ(dialog.user_type(EDIT, c.typed), c.accepted);
    EXPECT_EQ(dialog.text(EDIT), c.kept);
    EXPECT_EQ(handler.events.size(), c.accepted ? 1u : 0u);
    EXPECT_EQ(dialog.touched(EDIT), c.accepted);
  }
}

// Each bound is the tighter one once. Three 啊 are within four characters but take six bytes, and a
// cut at five would split the third, so two stay; "abcdef" is cut to four characters, which are
// within five bytes.
TEST_F(DialogTest, ARuleAndAByteLimitBindTogether) {
  dialog.set_character_rule(LIMITED, four_of_a_code());
  dialog.set_limit(LIMITED, 5);
  EXPECT_TRUE(dialog.user_type(LIMITED, AH + AH + AH));
  EXPECT_EQ(dialog.text(LIMITED), AH + AH);
  EXPECT_TRUE(dialog.user_type(LIMITED, "abcdef"));
  EXPECT_EQ(dialog.text(LIMITED), "abcd");
  // Code may set any text, the rule notwithstanding.
  dialog.set_text(LIMITED, "?????");
  EXPECT_EQ(dialog.text(LIMITED), "?????");
}

TEST_F(DialogTest, TypingIsRefusedWhereAPersonCannotType) {
  dialog.set_text(READ_ONLY, "keep");
  dialog.set_text(EDIT, "keep");
  dialog.set_text(LABEL, "keep");
  // Drops the Changed events that setting the two edits has just caused, so that the final check
  // sees only what typing did.
  handler.events.clear();
  EXPECT_FALSE(dialog.user_type(READ_ONLY, "x"));
  EXPECT_FALSE(dialog.user_type(LABEL, "x"));
  EXPECT_FALSE(dialog.user_type(BUTTON, "x"));
  dialog.enable(EDIT, false);
  EXPECT_FALSE(dialog.user_type(EDIT, "x"));
  dialog.enable(EDIT, true);
  // The edit is enabled again first, so the refusal that follows can come only from its being
  // hidden.
  dialog.show(EDIT, false);
  EXPECT_FALSE(dialog.user_type(EDIT, "x"));
  EXPECT_EQ(dialog.text(READ_ONLY), "keep");
  EXPECT_EQ(dialog.text(EDIT), "keep");
  EXPECT_EQ(dialog.text(LABEL), "keep");
  EXPECT_TRUE(handler.events.empty());
}

// LABEL and EDIT are enabled and visible but of a kind that takes no click. The check box must
// also keep its state, not merely stay silent.
TEST_F(DialogTest, ClicksAreRefusedOnDisabledHiddenAndUnclickableControls) {
  EXPECT_FALSE(dialog.user_click(DISABLED_BUTTON));
  EXPECT_FALSE(dialog.user_click(HIDDEN_BUTTON));
  EXPECT_FALSE(dialog.user_click(LABEL));
  EXPECT_FALSE(dialog.user_click(EDIT));
  dialog.enable(CHECK, false);
  EXPECT_FALSE(dialog.user_click(CHECK));
  EXPECT_EQ(dialog.check(CHECK), CHECK_UNCHECKED);
  EXPECT_TRUE(handler.events.empty());
  // Code may still press a disabled control, as sending it the keys does.
  dialog.press(DISABLED_BUTTON);
  EXPECT_EQ(handler.events.size(), 1u);
}

// An empty value means the text is not a number, which is distinct from the number 0.
struct NumberCase {
  std::string text;
  std::optional<uint32_t> value;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class GetUintTest : public DialogTest, public ::testing::WithParamInterface<NumberCase> {};

// Checks both readers on the same text: get_uint tells "" from "0", while get_uint_or_zero gives 0
// for both.
TEST_P(GetUintTest, ReadsAsThePlatformDoes) {
  dialog.set_text(EDIT, GetParam().text);
  EXPECT_EQ(dialog.get_uint(EDIT), GetParam().value);
  EXPECT_EQ(dialog.get_uint_or_zero(EDIT), GetParam().value.value_or(0));
}

// Blanks are allowed before the digits but not after them, and a sign is refused. 4294967295 is
// the largest 32-bit value and one more is refused; the last text would not fit 64 bits either, so
// reading must stop before its sum can wrap.
INSTANTIATE_TEST_SUITE_P(Texts, GetUintTest,
                         ::testing::Values(NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                                           NumberCase{"0", 0u}, NumberCase{"007", 7u}, NumberCase{"  42", 42u},
                                           NumberCase{"\t9", 9u}, NumberCase{"42 ", std::nullopt},
                                           NumberCase{"4a", std::nullopt}, NumberCase{"-1", std::nullopt},
                                           NumberCase{"+1", std::nullopt}, NumberCase{AH, std::nullopt},
                                           NumberCase{"4294967295", 4294967295u},
                                           NumberCase{"4294967296", std::nullopt},
                                           NumberCase{"99999999999999999999999", std::nullopt}));

// Uses the largest value, which a detour through a signed int would turn negative.
TEST_F(DialogTest, SetUintWritesDecimalText) {
  dialog.set_uint(EDIT, 4294967295u);
  EXPECT_EQ(dialog.text(EDIT), "4294967295");
  EXPECT_EQ(dialog.get_uint(EDIT), 4294967295u);
}

}  // namespace
}  // namespace tanager::ui::test
