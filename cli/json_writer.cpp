#include "cli/json_writer.h"

#include <charconv>
#include <cstdio>

#include "base/gbk.h"

namespace tanager::cli {

void JsonWriter::before_value() {
  if (after_key_) {
    after_key_ = false;
    return;
  }
  if (!first_.empty()) {
    if (!first_.back()) out_ += ',';
    first_.back() = false;
  }
}

void JsonWriter::begin_object() {
  before_value();
  out_ += '{';
  first_.push_back(true);
}

void JsonWriter::end_object() {
  out_ += '}';
  first_.pop_back();
}

void JsonWriter::begin_array() {
  before_value();
  out_ += '[';
  first_.push_back(true);
}

void JsonWriter::end_array() {
  out_ += ']';
  first_.pop_back();
}

JsonWriter& JsonWriter::key(std::string_view name) {
  value(name);
  out_ += ':';
  after_key_ = true;
  return *this;
}

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

bool needs_escape(unsigned char c) { return c < 0x20 || c == 0x7F || c == '"' || c == '\\'; }

}  // namespace

void JsonWriter::value(std::string_view text) {
  before_value();
  out_ += '"';
  // Runs of plain characters go in whole. A quote, a backslash, a control (C0, DEL or C1), which would
  // steer a terminal that shows the text, and a byte that is no UTF-8, which is no JSON, end a run and
  // are written as escapes.
  std::size_t run = 0;
  for (std::size_t at = 0; at < text.size();) {
    const auto c = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    char32_t point = c;
    if (c >= 0x80) {
      const Utf8Step step = next_utf8(text, at);
      length = step.length;
      point = step.code_point.value_or(REPLACEMENT);
      if (step.code_point && !is_control_character(point)) {
        at += length;
        continue;
      }
    } else if (!needs_escape(c)) {
      ++at;
      continue;
    }
    out_.append(text, run, at - run);
    switch (point) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default: {
        char escaped[8];
        std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(point));
        out_ += escaped;
      }
    }
    at += length;
    run = at;
  }
  out_.append(text, run, text.size() - run);
  out_ += '"';
}

void JsonWriter::value(int64_t number) {
  before_value();
  char digits[24];
  const auto written = std::to_chars(digits, digits + sizeof digits, number);
  out_.append(digits, written.ptr);
}

void JsonWriter::value(bool flag) {
  before_value();
  out_ += flag ? "true" : "false";
}

void JsonWriter::null() {
  before_value();
  out_ += "null";
}

}  // namespace tanager::cli
