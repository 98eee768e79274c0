// A dialog handler and observer for the toolkit's tests: every event becomes one line of text, so a test
// compares what happened, in order, with what should have.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/dialog.h"

namespace tanager::ui::test {

inline std::string notification_name(Notification notification) {
  switch (notification) {
    case Notification::Clicked: return "Clicked";
    case Notification::Changed: return "Changed";
    case Notification::SelChange: return "SelChange";
    case Notification::EditChange: return "EditChange";
  }
  return "?";
}

class RecordingHandler : public DialogHandler {
 public:
  std::vector<std::string> events;
  // Runs after a command is recorded, for handlers that react (end the dialog, read a state).
  std::function<void(Dialog&, int, Notification)> react;

  void on_command(Dialog& dialog, int id, Notification notification) override {
    events.push_back("command " + std::to_string(id) + " " + notification_name(notification));
    if (react) react(dialog, id, notification);
  }
  void on_list_view(Dialog&, int id, int row, bool selected) override {
    events.push_back("row " + std::to_string(id) + " " + std::to_string(row) + (selected ? " on" : " off"));
  }
  void on_updown(Dialog&, int id, UpDownPhase phase, int position) override {
    events.push_back("updown " + std::to_string(id) + (phase == UpDownPhase::AboutToMove ? " about " : " moved ") +
                     std::to_string(position));
  }
  void on_files_dropped(Dialog&, const std::vector<std::filesystem::path>& paths) override {
    events.push_back("dropped " + std::to_string(paths.size()));
  }
  std::optional<Colour> on_label_colour(Dialog&, int id) override {
    if (id == colour_label) return Colour{0xFF, 0, 0};
    return std::nullopt;
  }
  void on_posted(Dialog&, int message, intptr_t value) override {
    events.push_back("posted " + std::to_string(message) + " " + std::to_string(value));
  }

  int colour_label = 0;
};

class RecordingObserver : public DialogObserver {
 public:
  std::vector<std::string> events;
  void control_changed(int id) override { events.push_back("control " + std::to_string(id)); }
  void title_changed() override { events.push_back("title"); }
  void focus_changed(int id) override { events.push_back("focus " + std::to_string(id)); }
  void dialog_ended() override { events.push_back("ended"); }
};

}  // namespace tanager::ui::test
