// A small streaming JSON writer: objects, arrays, keys and scalar values, with the commas and the
// escaping done here so the commands only say what they print.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tanager::cli {

class JsonWriter {
 public:
  void begin_object();
  void end_object();
  void begin_array();
  void end_array();
  JsonWriter& key(std::string_view name);
  void value(std::string_view text);  // UTF-8
  void value(const char* text) { value(std::string_view(text)); }
  void value(int64_t number);
  void value(uint32_t number) { value(static_cast<int64_t>(number)); }
  void value(int number) { value(static_cast<int64_t>(number)); }
  void value(bool flag);
  void null();
  const std::string& text() const { return out_; }
  void reserve(std::size_t bytes) { out_.reserve(bytes); }
  // Starts a new document in the memory of the last one.
  void clear() {
    out_.clear();
    first_.clear();
    after_key_ = false;
  }

 private:
  void before_value();
  std::string out_;
  std::vector<bool> first_;  // per open container: nothing written in it yet
  bool after_key_ = false;
};

}  // namespace tanager::cli
