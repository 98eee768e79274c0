// The event editor "事件编辑" (template 3): the day-care egg, the mining museum's monster, the eight gym
// badges and the six roaming monster slots of the general block, and the door to the mystery gift
// editor. It works on a working copy of the general block taken when it opens; its OK copies the copy
// back into the image, Cancel and the close box drop it, with whatever the gift editor changed in it.
//
// A roaming slot's fields are written only while the slot's "出现" box is ticked, and those the controls
// clamp or cannot show whole only when their controls were changed: an untouched slot keeps every
// byte, its sleep counter, bad poison, a level of 0 and a species no list names included.
#pragma once

#include "editors/event_editor_host.h"
#include "ui/template.h"

namespace tanager {

class SaveImage;

const ui::DialogTemplate& event_editor_template();

// Runs the editor modally on the image's active general block; without an image it shows nothing and
// writes nothing.
void run_event_editor(const EventEditorHost& host, SaveImage& image);

}  // namespace tanager
