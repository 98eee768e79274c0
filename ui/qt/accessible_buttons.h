// What assistive technology sees of check boxes and radio buttons, and what it can do with them. Qt
// reports a radio button as a check box and toggles both behind the back of the click they stand for;
// here a radio button is a radio button, and pressing or toggling either through the accessibility
// interface clicks it, so the dialog model hears of it exactly as of a click of the person.
#pragma once

namespace tanager::ui {

// Installs the interfaces for every QCheckBox and QRadioButton of the application; once is enough.
void install_accessible_buttons();

}  // namespace tanager::ui
