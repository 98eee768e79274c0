/*
 * Lists the record files of a fixture folder and names those known to carry a wrong checksum, so
 * suites can tell them apart.
 */
#include "tests/testkit/monster_fixtures.h"

#include <algorithm>
#include <filesystem>

#include "tests/testkit/testkit.h"

namespace tanager::testkit {

std::vector<std::string> fixture_names(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(fixture(folder))) {
    names.push_back(entry.path().filename().string());
  }
  // directory_iterator promises no order, so sorting keeps runs the same on every machine.
  std::sort(names.begin(), names.end());
  return names;
}

const std::set<std::string>& stale_checksum_records() {
  static const std::set<std::string> names = {
      "rocs_490_10017_Manaphy_NWS_Gentle_Oct._18_2007_Proud_Of_Its_Power_HP_161.pkm",
      "rocs_492_07198_Shaymin_eigakan_Bashful_Jul._19_2008_Capable_Of_Taking_Hits_HP_161.pkm",
  };
  return names;
}

}  // namespace tanager::testkit
