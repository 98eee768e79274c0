// The one QApplication of the Qt tests, made before the first test and gone after the last.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "ui/qt/cjk_font.h"

namespace {

class QtApplication : public testing::Environment {
 public:
  void SetUp() override {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    application_ = std::make_unique<QApplication>(argc_, argv_);
    tanager::ui::apply_cjk_font(*application_);
  }
  void TearDown() override { application_.reset(); }

 private:
  int argc_ = 1;
  char name_[8] = "test_qt";
  char* argv_[2] = {name_, nullptr};
  std::unique_ptr<QApplication> application_;
};

[[maybe_unused]] testing::Environment* const qt_application = testing::AddGlobalTestEnvironment(new QtApplication);

}  // namespace
