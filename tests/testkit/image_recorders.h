// Stand-ins for the trainer form and the error box that remember what the image told them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "save/save_image.h"

namespace tanager::testkit {

class RecordingForm : public FormHooks {
 public:
  std::vector<std::string> calls;        // "reset", "show", "commit", in order
  std::vector<std::string> shown_paths;  // the image's path at each show
  std::function<void(SaveImage&)> on_commit;  // what the form writes into the image, if anything

  void reset_main_form(SaveImage&) override { calls.push_back("reset"); }
  void show_main_form(SaveImage& image) override {
    calls.push_back("show");
    shown_paths.push_back(image.path);
  }
  void commit_main_form(SaveImage& image) override {
    calls.push_back("commit");
    if (on_commit) on_commit(image);
  }
};

class RecordingErrors : public ErrorSink {
 public:
  std::vector<std::string> messages;  // GBK, as the error box would get them
  void show_error(const std::string& gbk_text) override { messages.push_back(gbk_text); }
};

}  // namespace tanager::testkit
