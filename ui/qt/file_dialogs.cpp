#include "ui/qt/file_dialogs.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QScreen>
#include <QTreeView>
#include <QStringList>

#include "ui/qt/qt_text.h"

namespace tanager::ui {

namespace {

QStringList qt_filters(const FileDialogOptions& options) {
  QStringList filters;
  for (const FileFilter& filter : options.filters) filters << qt_filter(filter);
  return filters;
}

// Qt's own dialog (where the platform has none) opens too narrow for its columns, and its columns of
// size, type and date keep widths that cut the dates: it opens with room within the screen, and once a
// folder is read those columns fit what they show and the names take the rest.
void give_room(QFileDialog& dialog) {
  constexpr int CHARACTERS_WIDE = 110;
  constexpr int LINES_TALL = 26;
  const QFontMetrics metrics(dialog.font());
  QSize room(metrics.horizontalAdvance(QLatin1Char('0')) * CHARACTERS_WIDE, metrics.lineSpacing() * LINES_TALL);
  if (const QScreen* screen = dialog.screen()) room = room.boundedTo(screen->availableGeometry().size() * 9 / 10);
  dialog.resize(room.expandedTo(dialog.sizeHint()));

  auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  auto* model = dialog.findChild<QFileSystemModel*>();
  if (!files || !model) return;
  files->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  QObject::connect(model, &QFileSystemModel::directoryLoaded, files, [files] {
    for (int column = 1; column < files->header()->count(); ++column) files->resizeColumnToContents(column);
  });
}

// The parts every file dialog shares.
void prepare(QFileDialog& dialog, const FileDialogOptions& options) {
  dialog.setObjectName(QStringLiteral("file_dialog"));
  give_room(dialog);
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

namespace {

// The description without the list of its patterns at its end ("口袋白金存档  (*.sav,*.dat)"), which
// the platform's dialog shows as it stands and Qt's would show beside its own list of them.
QString name_of_filter(const QString& description, const QStringList& patterns) {
  const qsizetype open = description.lastIndexOf(QLatin1Char('('));
  if (open < 0 || !description.endsWith(QLatin1Char(')'))) return description;
  const QString listed = description.mid(open + 1, description.size() - open - 2);
  QStringList named = listed.split(QRegularExpression(QStringLiteral("[,; ]+")), Qt::SkipEmptyParts);
  QStringList wanted = patterns;
  named.sort();
  wanted.sort();
  return named == wanted ? description.left(open).trimmed() : description;
}

}  // namespace

QString qt_filter(const FileFilter& filter) {
  QStringList patterns;
  for (const QString& pattern : to_qt(filter.patterns).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    patterns << pattern.trimmed();
  }
  QStringList matched;
  // The platform's "*.*" is every file; Qt's takes only names with a dot.
  for (const QString& pattern : patterns) matched << (pattern == QLatin1String("*.*") ? QStringLiteral("*") : pattern);
  return QStringLiteral("%1 (%2)").arg(name_of_filter(to_qt(filter.description), patterns), matched.join(QLatin1Char(' ')));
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
