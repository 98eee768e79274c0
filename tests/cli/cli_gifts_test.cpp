// gift and gifts of tanager-cli on the real files: what a card and a gift say, the slots of the real
// save, and files too short to be one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/cli_session.h"
#include "tests/testkit/testkit.h"

namespace tanager {
namespace {

using namespace testkit;

const std::string SECRET_KEY_CARD = fixture("gifts/pcd/017_Pt_-_Item_Secret_Key_NA_ENG_Hex_Extracted.pcd").string();
const std::string CHATOT_GIFT = fixture("gifts/pgt/001_Concert_Chatot_JPN_PPorg.pgt").string();

// Looks for each part on its own from the start of the text, so neither the order of the parts nor
// what stands between them is checked. Parts that end in a comma pin a whole number: "card_id":17,
// does not match 170.
void expect_all_in(const std::string& text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
}

TEST_F(CliTest, GiftShowsACardsFaceAndAGiftsMonster) {
  const CliRun card = cli("gift --json " + q(SECRET_KEY_CARD));
  EXPECT_EQ(card.status, 0) << card.err;
  expect_all_in(
      card.out,
      {"{\"kind\":\"card\",\"type\":12,\"type_name\":\"秘密钥匙\",\"parameter\":0,\"card_number\":0,",
       "\"card_id\":17,\"title\":\"Unlock the Secret!\",\"comment\":\"For more info on how to use the Secret\\r\\nKey,",
       "\"share_count\":0,\"share_targets\":[\"platinum\"],\"icons\":[0,479,0],\"received_date\":\"2000-01-01\",",
       "\"monster\":{\"place\":1,\"empty\":true,"});
  // The first line break must be the last character, so the JSON is one line with a closing
  // newline. The card's own line break appears as the escape \r\n and does not count. Empty output
  // would make both sides npos, but the parts above would already have failed.
  EXPECT_EQ(card.out.find('\n'), card.out.size() - 1);

  const CliRun gift = cli("gift --json " + q(CHATOT_GIFT));
  EXPECT_EQ(gift.status, 0) << gift.err;
  expect_all_in(gift.out,
                {"{\"kind\":\"gift\",\"type\":1,\"type_name\":\"口袋妖怪\",\"parameter\":1,\"card_number\":1,",
                 "\"monster\":{\"place\":1,\"empty\":false,\"species\":441,", "\"nickname\":\"ペラップ\""});
  // The card ID belongs to a card's output; a gift must leave the field out rather than show a
  // zero.
  EXPECT_EQ(gift.out.find("card_id"), std::string::npos);

  const CliRun text = cli("gift " + q(SECRET_KEY_CARD));
  EXPECT_EQ(text.status, 0);
  // The readable form escapes the line break in the comment as well, so the comment stays on its
  // own line.
  expect_all_in(text.out, {"card: ID 17, type 12 秘密钥匙, parameter 0, card number 0\n", "title: Unlock the Secret!\n",
                           "comment: For more info on how to use the Secret\\r\\nKey", "shares: 0, with: platinum\n",
                           "icons: 0, 479, 0\n", "received: 2000-01-01\n", "monster 1: (empty)\n"});
  const CliRun chatot = cli("gift " + q(CHATOT_GIFT));
  expect_all_in(chatot.out,
                {"gift: type 1 口袋妖怪, parameter 1, card number 1\n", "monster 1: #441 聒噪鸟 \"ペラップ\" Lv.25"});
}

// A file shorter than its record is refused; a longer one, or one named otherwise, is read by its length.
TEST_F(CliTest, GiftRefusesShortFilesAndReadsOthersByTheirLength) {
  std::vector<uint8_t> card = bytes_of(SECRET_KEY_CARD);
  // One byte less than a card's 856. It would still be long enough for a gift's 260 bytes, so the
  // refusal as a card shows that the .pcd name decides which length is expected.
  write_bytes(dir / "short.pcd", std::span(card).first(855));
  // The bytes come from a card, which does not matter here: the length is refused before the
  // contents could count, and the message speaks of a gift because of the .pgt name.
  write_bytes(dir / "short.pgt", std::span(card).first(259));
  // 1000 bytes under a neutral extension are enough for a card, so the file is taken as one and
  // the 144 bytes of 0xEE after the record are ignored.
  card.resize(1000, 0xEE);
  write_bytes(dir / "long.bin", card);
  const CliRun short_card = cli("gift " + q(dir / "short.pcd"));
  EXPECT_EQ(short_card.status, 2);
  EXPECT_NE(short_card.err.find("not a card file (855 bytes; 856 expected)"), std::string::npos) << short_card.err;
  const CliRun short_gift = cli("gift " + q(dir / "short.pgt"));
  EXPECT_EQ(short_gift.status, 2);
  EXPECT_NE(short_gift.err.find("not a gift file (259 bytes; 260 expected)"), std::string::npos) << short_gift.err;
  const CliRun other = cli("gift --json " + q(dir / "long.bin"));
  EXPECT_EQ(other.status, 0) << other.err;
  EXPECT_NE(other.out.find("\"kind\":\"card\",\"type\":12"), std::string::npos);
  EXPECT_EQ(cli("gift " + q(dir / "missing.pgt")).status, 2);
  EXPECT_EQ(cli("gift").status, 2);
}

// The real save holds the Member Card as gift 1 and on card 1, Oak's Letter on card 2.
TEST_F(CliTest, GiftsListsTheSavesSlots) {
  const CliRun json = cli("gifts --json " + PLATINUM);
  EXPECT_EQ(json.status, 0) << json.err;
  // Gifts and cards are two lists that both number their slots from 1, so the parts carry the kind
  // or the start of the list to tell them apart. An empty slot is still listed with its number.
  expect_all_in(json.out, {"{\"receivable\":true,\"received_card_ids\":[],\"gifts\":[{\"slot\":1,\"empty\":false,"
                           "\"kind\":\"gift\",\"type\":8,",
                           "{\"slot\":2,\"empty\":true,\"kind\":\"gift\",\"type\":0,", "{\"slot\":8,\"empty\":true,",
                           "\"cards\":[{\"slot\":1,\"empty\":false,\"kind\":\"card\",\"type\":8,",
                           "\"card_id\":18,\"title\":\"The Member Card!\"", "\"received_date\":\"2009-08-03\"",
                           "{\"slot\":2,\"empty\":false,\"kind\":\"card\",\"type\":9,", "\"card_id\":20,",
                           "{\"slot\":3,\"empty\":true,\"kind\":\"card\""});
  // There are 8 gift slots and 3 card slots, so no slot 9 may appear at all. Slot 4 does occur
  // among the gifts, so the check below has to include the kind.
  EXPECT_EQ(json.out.find("\"slot\":9"), std::string::npos);
  EXPECT_EQ(json.out.find("\"slot\":4,\"empty\":true,\"kind\":\"card\""), std::string::npos);

  const CliRun text = cli("gifts " + PLATINUM);
  EXPECT_EQ(text.status, 0);
  // A gift that holds something other than a monster still prints its monster line as empty, while
  // an empty slot is reduced to one line.
  expect_all_in(text.out, {"receivable: yes (byte 1)\nreceived card IDs: none\n",
                           "gift 1: type 8 会员卡, parameter 0, card number 0\n  monster 1: (empty)\ngift 2: (empty)\n",
                           "card 1: ID 18, type 8 会员卡,", "  title: The Member Card!\n", "card 3: (empty)\n"});
  EXPECT_EQ(cli("gifts " + q(dir / "missing.sav")).status, 2);
}

}  // namespace
}  // namespace tanager
