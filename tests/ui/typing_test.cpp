// What typing does to a text (limits in GBK bytes, digits only, refusals) and how numbers are read back.
#include <gtest/gtest.h>

#include "tests/ui/test_template.h"

namespace tanager::ui::test {
namespace {

// "啊" is 0xB0 0xA1 in GBK.
const std::string AH = "\xB0\xA1";

struct TypingCase {
  int id;
  int limit;
  std::string typed;
  std::string kept;
};

void PrintTo(const TypingCase& c, std::ostream* out) {
  *out << "control " << c.id << ", limit " << c.limit << ", typed \"" << c.typed << '"';
}

class TypingLimitTest : public DialogTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(TypingLimitTest, KeepsWhatFitsWithoutSplittingACharacter) {
  const TypingCase& c = GetParam();
  dialog.set_limit(c.id, c.limit);
  EXPECT_TRUE(dialog.user_type(c.id, c.typed));
  EXPECT_EQ(dialog.text(c.id), c.kept);
  EXPECT_EQ(handler.events.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Texts, TypingLimitTest,
                         ::testing::Values(TypingCase{LIMITED, 0, "ab" + AH + "c", "ab" + AH + "c"},
                                           TypingCase{LIMITED, 5, "ab" + AH + "c", "ab" + AH + "c"},
                                           TypingCase{LIMITED, 4, "ab" + AH + "c", "ab" + AH},
                                           TypingCase{LIMITED, 3, "ab" + AH + "c", "ab"},
                                           TypingCase{LIMITED, 1, AH + AH, ""},
                                           TypingCase{DIGITS, 0, "1a2" + AH + "3 ", "123"},
                                           TypingCase{DIGITS, 2, "x9876", "98"},
                                           TypingCase{EDIT_COMBO, 3, AH + AH, AH}));

TEST_F(DialogTest, CodeMaySetTextBeyondTheLimitAndAnyCharacters) {
  dialog.set_limit(DIGITS, 2);
  dialog.set_text(DIGITS, "12345abc");
  EXPECT_EQ(dialog.text(DIGITS), "12345abc");
  EXPECT_EQ(dialog.limit(DIGITS), 2);
}

TEST_F(DialogTest, ATextLongerThanTheLimitCanBeShortenedButNotLengthened) {
  dialog.set_limit(LIMITED, 4);
  dialog.set_text(LIMITED, AH + AH + AH + AH);  // eight bytes, as code may set
  EXPECT_TRUE(dialog.user_type(LIMITED, AH + AH + AH));  // one character deleted: the rest stays
  EXPECT_EQ(dialog.text(LIMITED), AH + AH + AH);
  EXPECT_FALSE(dialog.user_type(LIMITED, AH + AH + AH + "x"));  // nothing can be added to it
  EXPECT_EQ(dialog.text(LIMITED), AH + AH + AH);
  EXPECT_TRUE(dialog.user_type(LIMITED, AH));
  EXPECT_TRUE(dialog.user_type(LIMITED, AH + "xyz"));  // within reach of the limit again: cut to it
  EXPECT_EQ(dialog.text(LIMITED), AH + "xy");
}

TEST_F(DialogTest, TypingIsRefusedWhereAPersonCannotType) {
  dialog.set_text(READ_ONLY, "keep");
  dialog.set_text(EDIT, "keep");
  dialog.set_text(LABEL, "keep");
  handler.events.clear();
  EXPECT_FALSE(dialog.user_type(READ_ONLY, "x"));
  EXPECT_FALSE(dialog.user_type(LABEL, "x"));
  EXPECT_FALSE(dialog.user_type(BUTTON, "x"));
  dialog.enable(EDIT, false);
  EXPECT_FALSE(dialog.user_type(EDIT, "x"));
  dialog.enable(EDIT, true);
  dialog.show(EDIT, false);
  EXPECT_FALSE(dialog.user_type(EDIT, "x"));
  EXPECT_EQ(dialog.text(READ_ONLY), "keep");
  EXPECT_EQ(dialog.text(EDIT), "keep");
  EXPECT_EQ(dialog.text(LABEL), "keep");
  EXPECT_TRUE(handler.events.empty());
}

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

struct NumberCase {
  std::string text;
  std::optional<uint32_t> value;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class GetUintTest : public DialogTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(GetUintTest, ReadsAsThePlatformDoes) {
  dialog.set_text(EDIT, GetParam().text);
  EXPECT_EQ(dialog.get_uint(EDIT), GetParam().value);
  EXPECT_EQ(dialog.get_uint_or_zero(EDIT), GetParam().value.value_or(0));
}

INSTANTIATE_TEST_SUITE_P(Texts, GetUintTest,
                         ::testing::Values(NumberCase{"", std::nullopt}, NumberCase{"   ", std::nullopt},
                                           NumberCase{"0", 0u}, NumberCase{"007", 7u}, NumberCase{"  42", 42u},
                                           NumberCase{"\t9", 9u}, NumberCase{"42 ", std::nullopt},
                                           NumberCase{"4a", std::nullopt}, NumberCase{"-1", std::nullopt},
                                           NumberCase{"+1", std::nullopt}, NumberCase{AH, std::nullopt},
                                           NumberCase{"4294967295", 4294967295u},
                                           NumberCase{"4294967296", std::nullopt},
                                           NumberCase{"99999999999999999999999", std::nullopt}));

TEST_F(DialogTest, SetUintWritesDecimalText) {
  dialog.set_uint(EDIT, 4294967295u);
  EXPECT_EQ(dialog.text(EDIT), "4294967295");
  EXPECT_EQ(dialog.get_uint(EDIT), 4294967295u);
}

}  // namespace
}  // namespace tanager::ui::test
