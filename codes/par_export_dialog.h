// The code export "PAR コード出力" (template 13): a check box per export row, the box the box rows read,
// and "書き出し", which writes the ticked rows to a file in the format of the filter the person leaves
// selected (plain PAR text, the XML code list or TeKaRin text). The dialog stays open, so several files
// can be written; it only reads the image.
#pragma once

#include "base/error_sink.h"
#include "save/save_image.h"
#include "ui/dialog.h"
#include "ui/shell.h"
#include "ui/template.h"

namespace tanager {

inline constexpr int PAR_EXPORT_TEMPLATE = 13;

const ui::DialogTemplate& par_export_template();

// Failures go to `errors` (the error box of the main window).
void open_par_export_dialog(ui::Shell& shell, ui::Dialog* owner, const SaveImage& image, ErrorSink& errors);

}  // namespace tanager
