#include "ui/qt/file_dialogs.h"

#include <QFileDialog>
#include <QStringList>

#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

QStringList qt_filters(const FileDialogOptions& options) {
  QStringList filters;
  for (const FileFilter& filter : options.filters) filters << qt_filter(filter);
  return filters;
}

// The parts every file dialog shares.
void prepare(QFileDialog& dialog, const FileDialogOptions& options) {
  dialog.setObjectName(QStringLiteral("file_dialog"));
  if (!options.title.empty()) dialog.setWindowTitle(to_qt(options.title));
  const QStringList filters = qt_filters(options);
  if (!filters.isEmpty()) {
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters.value(options.selected_filter, filters.first()));
  }
  QString extension = to_qt(options.default_extension);
  while (extension.startsWith(QLatin1Char('.'))) extension.remove(0, 1);
  dialog.setDefaultSuffix(extension);
  if (!options.proposed_file.empty()) {
    dialog.setDirectory(path_to_qt(options.proposed_file.parent_path()));
    dialog.selectFile(path_to_qt(options.proposed_file.filename()));
  }
}

std::vector<std::filesystem::path> chosen_paths(const QFileDialog& dialog) {
  std::vector<std::filesystem::path> paths;
  for (const QString& path : dialog.selectedFiles()) paths.push_back(path_from_qt(path));
  return paths;
}

}  // namespace

QString qt_filter(const FileFilter& filter) {
  QStringList patterns;
  for (const QString& pattern : to_qt(filter.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    patterns << pattern.trimmed();
  }
  return QStringLiteral("%1 (%2)").arg(to_qt(filter.description), patterns.join(QLatin1Char(' ')));
}

// Several files can only be chosen among existing ones in Qt, so "multiple" implies "must exist".
std::optional<std::vector<std::filesystem::path>> ask_open_files(QWidget* parent, const FileDialogOptions& options) {
  QFileDialog dialog(parent);
  prepare(dialog, options);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(options.multiple     ? QFileDialog::ExistingFiles
                     : options.must_exist ? QFileDialog::ExistingFile
                                          : QFileDialog::AnyFile);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return chosen_paths(dialog);
}

std::optional<ChosenFile> ask_save_file(QWidget* parent, const FileDialogOptions& options) {
  QFileDialog dialog(parent);
  prepare(dialog, options);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwrite_prompt);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  std::vector<std::filesystem::path> paths = chosen_paths(dialog);
  if (paths.empty()) return std::nullopt;
  const int filter = static_cast<int>(qt_filters(options).indexOf(dialog.selectedNameFilter()));
  return ChosenFile{paths.front(), std::max(0, filter)};
}

}  // namespace tanager::ui
