// The real monster records of the fixtures (tests/fixtures/monsters/...), for every suite that runs them.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace tanager::testkit {

// The file names of a fixture folder ("monsters/plain"), sorted.
std::vector<std::string> fixture_names(const std::string& folder);

// The plain records that were found with a checksum that does not match their data.
const std::set<std::string>& stale_checksum_records();

}  // namespace tanager::testkit
