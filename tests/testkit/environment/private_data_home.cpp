// Compiled into every test program: its backups (and whatever else goes below XDG_DATA_HOME) land in a
// folder of its own that goes when it ends, never in the home of the person running the tests. Tests
// that look at the backups point XDG_DATA_HOME at a folder of their own.
#include <cstdlib>

#include "tests/testkit/testkit.h"

namespace {

struct PrivateDataHome {
  tanager::testkit::TempDir folder;
  PrivateDataHome() { ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1); }
};

const PrivateDataHome private_data_home;

}  // namespace
