// A hostile save as tanager-cli reports it: the inspection, the trainer, the dates, every place of the
// party and the boxes, and their JSON, which must be valid and hold only valid UTF-8. fix done twice
// gives the same bytes, and a fixed image, or one converted from a sound save, passes check's tests of
// checksums and link.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/checksum_fix.h"
#include "cli/json_writer.h"
#include "cli/place_report.h"
#include "cli/save_inspection.h"
#include "cli/trainer_report.h"
#include "fuzz/fuzz_checks.h"
#include "save/save_blocks.h"
#include "save/trainer_fields.h"

using namespace tanager;
using namespace tanager::cli;
using tanager::fuzz::check;
using tanager::fuzz::valid_json;
using tanager::fuzz::valid_utf8;

namespace {

struct CountingErrors : ErrorSink {
  void show_error(const std::string&) override { ++count; }
  int count = 0;
};

// An image as the tool loads it; none when the load reports anything.
std::optional<SaveImage> loaded(std::vector<uint8_t> bytes) {
  SaveImage image;
  CountingErrors errors;
  image.errors = &errors;
  image_load_bytes(image, std::move(bytes), "fuzz.sav");
  image.errors = nullptr;
  if (errors.count > 0 || !image.present) return std::nullopt;
  return image;
}

void check_places(const std::vector<PlaceReport>& places, std::size_t count) {
  check(places.size() == count);
  for (const PlaceReport& place : places) check(place.empty == (place.species == 0));
}

// The text and the JSON of the places; the costliest part, so done for the party and one box a run.
void check_place_texts(const std::vector<PlaceReport>& places) {
  JsonWriter json;
  json.begin_array();
  for (const PlaceReport& place : places) {
    check(valid_utf8(place.nickname.view()) && valid_utf8(place.ot_name.view()) &&
          valid_utf8(place.species_name.view()) && valid_utf8(place.held_item.view()));
    check(place.level >= 1 && place.level <= 100);
    check(valid_utf8(place_line(place)));
    write_place_json(json, place);
  }
  json.end_array();
  check(valid_json(json.text()));
}

// Nothing check would say of the checksums or the storage link.
bool sums_and_link_pass(const SaveImage& image) {
  for (const std::string& problem : save_problems(inspect_save(image))) {
    if (problem.find("checksum") != std::string::npos || problem.find("not linked") != std::string::npos) return false;
  }
  return true;
}

// What fix writes: the mended image after the editor's save path (sums, link).
std::vector<uint8_t> fixed(SaveImage image) {
  fix_checksums(image);
  update_checksums(image);
  link_storage_block(image);
  return image.data;
}

bool all_sums_held(const SaveImage& image) {
  for (std::size_t block = 0; block < block_count(image); ++block) {
    if (!image.loadedBlocks[block].checksumHeld) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // A short input fills a whole image, so its bytes reach the blocks and the records.
  std::vector<uint8_t> bytes(data, data + size);
  if (size > 0 && size < HALF_LENGTH) {
    bytes.resize(data[0] & 1 ? IMAGE_LENGTH_512K : HALF_LENGTH);
    for (std::size_t at = size; at < bytes.size(); ++at) bytes[at] = bytes[at - size];
  }
  const auto image = loaded(bytes);
  if (!image) return 0;

  const SaveInspection inspection = inspect_save(*image);
  check(inspection.halves.size() == (image->is512k ? 2u : 1u));
  for (const std::string& problem : save_problems(inspection)) check(valid_utf8(problem));
  check(reason_code(inspection.reason)[0] != '\0');

  const TrainerReport trainer = report_trainer(*image);
  check(valid_utf8(trainer.name));
  check(date_text(trainer.start_time).size() == std::string("2000-01-01 00:00:00").size());
  JsonWriter json;
  write_trainer_json(json, trainer);
  check(valid_json(json.text()));

  const std::vector<PlaceReport> party = party_places(*image);
  check_places(party, PARTY_PLACES);
  check_place_texts(party);
  const uint32_t shown_box = size > 0 ? data[size - 1] % BOX_COUNT : 0;
  std::size_t damaged = 0;
  for (uint32_t box = 0; box < BOX_COUNT; ++box) {
    const std::vector<PlaceReport> places = box_places(*image, box);
    check_places(places, BOX_SLOTS);
    if (box == shown_box) check_place_texts(places);
    for (const PlaceReport& place : places) damaged += !place.empty && !place.checksum_ok;
  }
  std::size_t damaged_in_boxes = 0;
  for (const std::string& place : damaged_places(*image)) damaged_in_boxes += place.rfind("box ", 0) == 0;
  check(damaged_in_boxes == damaged);

  const std::vector<uint8_t> once = fixed(*image);
  const auto mended = loaded(once);
  check(mended.has_value());
  check(fixed(*mended) == once);
  check(sums_and_link_pass(*mended));

  if (all_sums_held(*image)) {
    SaveImage converted = *image;
    check((converted.is512k ? shrink_to_256k(converted) : expand_to_512k(converted)) == 0);
    update_checksums(converted);
    link_storage_block(converted);
    const auto written = loaded(converted.data);
    check(written.has_value() && sums_and_link_pass(*written));
  }
  return 0;
}
