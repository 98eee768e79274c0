// The Qt shell's message boxes and file dialogs: icons, buttons and answers; filters as Qt reads them,
// the options each dialog is given, and paths returned as the platform names them.
#include <gtest/gtest.h>

#include <QFileDialog>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>

#include "base/gbk.h"
#include "tests/qt/qt_harness.h"
#include "tests/testkit/testkit.h"
#include "ui/qt/file_dialogs.h"

namespace tanager::ui::qt_test {
namespace {

// Types the name into Qt's own file dialog and presses its Open or Save button.
void choose(QFileDialog& dialog, const QString& typed) {
  // The edit is found by the object name it has in Qt's own dialog, so the shell must not open the
  // platform's native one here.
  auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr);
  name->setText(typed);
  static_cast<QDialog&>(dialog).accept();  // QFileDialog keeps its accept() protected
}

// One run of the box: the kind asked for and the button pressed, then the icon, the buttons and
// the answer expected.
struct BoxCase {
  MessageKind kind;
  QMessageBox::StandardButton pressed;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  int answer;
};

// Question stands twice in the table, once for each answer it can give. The script is queued
// before message_box, which blocks until the click closes the box.
TEST(QtMessageBox, ShowsTheKindsIconAndButtonsAndAnswersWithTheSystemsIds) {
  const BoxCase cases[] = {
      {MessageKind::Error, QMessageBox::Ok, QMessageBox::Critical, QMessageBox::Ok, ID_OK},
      {MessageKind::Question, QMessageBox::Yes, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, ID_YES},
      {MessageKind::Question, QMessageBox::No, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, ID_NO},
      {MessageKind::Warning, QMessageBox::Ok, QMessageBox::Warning, QMessageBox::Ok, ID_OK},
  };
  QtShell shell;
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.answer);
    on_next_modal([&c](QWidget& shown) {
      auto* box = qobject_cast<QMessageBox*>(&shown);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->icon(), c.icon);
      EXPECT_EQ(box->standardButtons(), c.buttons);
      EXPECT_EQ(box->windowTitle(), QStringLiteral("Error"));
      EXPECT_EQ(box->text(), QString::fromUtf8("没有分配内存                  ."));  // blanks kept
      box->button(c.pressed)->click();
    });
    // The text goes in as GBK and is compared in the box as Unicode, so both the decoding and the
    // run of blanks before the full stop are checked.
    EXPECT_EQ(shell.message_box(nullptr, gbk("没有分配内存                  ."), "Error", c.kind), c.answer);
  }
}

// The unsaved-changes question: its three buttons in Chinese, Save the default, Escape the Cancel.
TEST(QtMessageBox, TheUnsavedChangesQuestionHasSaveDoNotSaveAndCancel) {
  const struct {
    QMessageBox::StandardButton pressed;  // NoButton: Escape
    int answer;
  } cases[] = {{QMessageBox::Save, ID_YES}, {QMessageBox::Discard, ID_NO}, {QMessageBox::Cancel, ID_CANCEL},
               {QMessageBox::NoButton, ID_CANCEL}};
  QtShell shell;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    on_next_modal([&c](QWidget& shown) {
      auto* box = qobject_cast<QMessageBox*>(&shown);
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->standardButtons(), QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
      EXPECT_EQ(box->button(QMessageBox::Save)->text(), QString::fromUtf8("保存"));
      EXPECT_EQ(box->button(QMessageBox::Discard)->text(), QString::fromUtf8("不保存"));
      EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), QString::fromUtf8("取消"));
      EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
      EXPECT_EQ(box->text(), QString::fromUtf8("存档已修改，是否保存？"));
      // NoButton stands for no click at all: Escape must give the same answer as the Cancel button
      // in the row before.
      if (c.pressed == QMessageBox::NoButton) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        box->button(c.pressed)->click();
      }
    });
    EXPECT_EQ(shell.message_box(nullptr, gbk("存档已修改，是否保存？"), gbk("确认"), MessageKind::SaveChanges), c.answer);
  }
}

// Each pattern shows once: Qt names the patterns it matches, so the description's own list goes.
TEST(QtFileDialog, FilterShowsTheDescriptionAndMatchesThePatterns) {
  // The list in brackets and the blanks before it go, and semicolons become blanks: "*.sav;*.dat"
  // ends up as "(*.sav *.dat)".
  EXPECT_EQ(qt_filter({gbk("口袋白金存档  (*.sav,*.dat,*.0,*.nsd)"), "*.sav;*.dat;*.0;*.nsd"}),
            QString::fromUtf8("口袋白金存档 (*.sav *.dat *.0 *.nsd)"));
  EXPECT_EQ(qt_filter({gbk("精灵文件"), "*.pkm"}), QString::fromUtf8("精灵文件 (*.pkm)"));
  // Brackets that hold no patterns belong to the description and stay.
  EXPECT_EQ(qt_filter({gbk("精灵文件 (盒子)"), "*.pkm"}), QString::fromUtf8("精灵文件 (盒子) (*.pkm)"));
  // The platform's every file, names without a dot included.
  EXPECT_EQ(qt_filter({gbk("所有文件      (*.*)"), "*.*"}), QString::fromUtf8("所有文件 (*)"));
}

// Googletest builds this anew for each test, so every one starts with its own folder holding one
// file, and options changed in one test do not reach the next.
class QtFileDialogs : public testing::Test {
 protected:
  QtFileDialogs() {
    // The unnamed stream closes at the end of the statement, so the file is complete before a
    // dialog lists the folder.
    std::ofstream(folder_ / "存档.sav") << "x";
    options_.title = gbk("读取存档");
    // Filters are counted from 0 in this order: 0 is the saves, 1 is all files.
    options_.filters = {{gbk("口袋白金存档  (*.sav,*.dat)"), "*.sav;*.dat"}, {gbk("所有文件 (*.*)"), "*.*"}};
    options_.default_extension = "sav";
  }
  // The same file in two forms: path() is what gets typed into a dialog, file() what the shell
  // should return. An empty name gives the folder itself.
  QString path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }
  std::filesystem::path file(const std::string& name) const { return folder_ / name; }

  testkit::TempDir folder_;
  FileDialogOptions options_;
  QtShell shell_;
};

TEST_F(QtFileDialogs, OpenShowsTitleAndFiltersAndReturnsTheChosenFileInGbk) {
  options_.must_exist = true;
  on_next_modal([this](QWidget& shown) {
    auto* dialog = qobject_cast<QFileDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QString::fromUtf8("读取存档"));
    EXPECT_EQ(dialog->nameFilters(), (QStringList{QString::fromUtf8("口袋白金存档 (*.sav *.dat)"),
                                                  QString::fromUtf8("所有文件 (*)")}));
    EXPECT_EQ(dialog->selectedNameFilter(), dialog->nameFilters().first());
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFile);
    // A full path is typed, so the folder the dialog opened on does not matter.
    choose(*dialog, path("存档.sav"));
  });
  EXPECT_EQ(shell_.open_files(nullptr, options_), std::vector<std::filesystem::path>{file("存档.sav")});
}

// Qt's own dialog kept the column widths it restored from its last use, which cut the dates of its list;
// once it has read a folder, every column shows whole.
TEST_F(QtFileDialogs, OpensWithRoomForItsColumns) {
  on_next_modal([this](QWidget& shown) {
    auto* dialog = qobject_cast<QFileDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    auto* files = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(files, nullptr);
    dialog->setViewMode(QFileDialog::Detail);
    // Squeezes every column but the name to 8 pixels, as narrow restored widths would. Reading the
    // folder next must widen them again.
    for (int column = 1; column < files->header()->count(); ++column) files->setColumnWidth(column, 8);
    dialog->setDirectory(path(""));
    const QAbstractItemView* view = files;  // whose size hints are open
    const auto fits = [files, view] {
      for (int column = 1; column < files->header()->count(); ++column) {
        if (files->columnWidth(column) < view->sizeHintForColumn(column)) return false;
      }
      // Before the folder is read there are no rows to measure, and even 8 pixels would pass the
      // loop above. A positive hint for the date column shows that rows have arrived.
      return view->sizeHintForColumn(3) > 0;
    };
    // The folder is read in the background, so the widths are polled while events keep running.
    EXPECT_TRUE(QTest::qWaitFor(fits));
    EXPECT_GE(files->columnWidth(0), view->sizeHintForColumn(0));
    dialog->reject();
  });
  EXPECT_EQ(shell_.open_files(nullptr, options_), std::nullopt);
}

TEST_F(QtFileDialogs, OpenOfAFileThatMustExistRefusesAMissingOneAndCancelGivesNothing) {
  options_.must_exist = true;
  bool stayed_open = false;
  on_next_modal([&](QWidget& shown) {
    auto* dialog = qobject_cast<QFileDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    // Queued before choose(), because the warning opens inside accept() and blocks there. Without
    // this script nothing would close it and choose() would not return.
    on_next_modal([](QWidget& warning) { warning.close(); });  // Qt's "file not found"
    choose(*dialog, path("缺少.sav"));
    // Read before reject() closes the dialog; otherwise a refusal would look the same as an
    // accepted name.
    stayed_open = dialog->isVisible();
    dialog->reject();
  });
  EXPECT_EQ(shell_.open_files(nullptr, options_), std::nullopt);
  EXPECT_TRUE(stayed_open);
}

TEST_F(QtFileDialogs, OpenOfSeveralFilesReturnsThemAll) {
  std::ofstream(folder_ / "b.sav") << "x";
  options_.multiple = true;
  on_next_modal([this](QWidget& shown) {
    auto* dialog = qobject_cast<QFileDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->fileMode(), QFileDialog::ExistingFiles);
    // The names typed below carry no folder, so the dialog must stand in the right one first.
    dialog->setDirectory(path(""));
    // Several files are typed as Qt writes them itself, each name in quotes with a blank between.
    choose(*dialog, QString::fromUtf8("\"存档.sav\" \"b.sav\""));
  });
  std::optional<std::vector<std::filesystem::path>> chosen = shell_.open_files(nullptr, options_);
  ASSERT_TRUE(chosen.has_value());
  // Sorted so that the test does not depend on the order in which the dialog lists the files.
  std::sort(chosen->begin(), chosen->end());
  EXPECT_EQ(*chosen, (std::vector<std::filesystem::path>{file("b.sav"), file("存档.sav")}));  // in byte order
}

struct SaveCase {
  bool overwrite_prompt;
  const char* typed;
  const char* returned;
};

TEST_F(QtFileDialogs, SaveAddsTheDefaultExtensionAndAsksBeforeReplacingOnlyWhenTold) {
  // The first name is new, so no question appears even with the prompt on, and it gains ".sav".
  // The second exists and is accepted without a question. The third keeps its own extension
  // instead of becoming "a.dat.sav".
  const SaveCase cases[] = {{true, "新存档", "新存档.sav"}, {false, "存档.sav", "存档.sav"}, {false, "a.dat", "a.dat"}};
  for (const SaveCase& c : cases) {
    SCOPED_TRACE(c.typed);
    options_.overwrite_prompt = c.overwrite_prompt;
    on_next_modal([&](QWidget& shown) {
      auto* dialog = qobject_cast<QFileDialog*>(&shown);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
      // Qt's option is the negative of ours: asking for the prompt means leaving
      // DontConfirmOverwrite off.
      EXPECT_EQ(dialog->testOption(QFileDialog::DontConfirmOverwrite), !c.overwrite_prompt);
      choose(*dialog, path(c.typed));
    });
    EXPECT_EQ(shell_.save_file(nullptr, options_), file(c.returned));
  }
}

TEST_F(QtFileDialogs, SaveOpensOnTheChosenFilterAndReportsTheOneLeftSelected) {
  options_.selected_filter = 1;
  // First the filter stays at 1, then the script switches to 0; the reported index must follow
  // what was left selected, not what was asked for.
  for (const int left : {1, 0}) {
    on_next_modal([&](QWidget& shown) {
      auto* dialog = qobject_cast<QFileDialog*>(&shown);
      ASSERT_NE(dialog, nullptr);
      EXPECT_EQ(dialog->selectedNameFilter(), dialog->nameFilters().at(1));
      dialog->selectNameFilter(dialog->nameFilters().at(left));
      choose(*dialog, path("codes.sav"));
    });
    // Unlike save_file, this call also returns the index of the filter along with the file.
    const auto chosen = shell_.choose_save_file(nullptr, options_);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->filter, left);
  }
}

// Save As starts beside the loaded file with its name, whatever characters it has.
TEST_F(QtFileDialogs, SaveStartsInTheProposedFilesFolderWithItsName) {
  // GBK has neither Hangul nor this emoji, so a path that passed through GBK on its way in or out
  // would come back changed.
  std::filesystem::create_directory(folder_ / "세이브");
  options_.proposed_file = folder_ / "세이브" / "x😀.sav";
  on_next_modal([this](QWidget& shown) {
    auto* dialog = qobject_cast<QFileDialog*>(&shown);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->directory().absolutePath(), path("세이브"));
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), QString::fromUtf8("x😀.sav"));
    // Accepted with nothing typed, so the path returned can only come from the proposed folder and
    // name.
    static_cast<QDialog*>(dialog)->accept();
  });
  EXPECT_EQ(shell_.save_file(nullptr, options_), folder_ / "세이브" / "x😀.sav");
}

}  // namespace
}  // namespace tanager::ui::qt_test
