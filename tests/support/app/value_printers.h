// How GoogleTest shows the program's own values when a comparison of them
// fails: field by field, the records of a table that are not free with their
// places, so that the difference between the two shows.
#pragma once

#include <ostream>

#include "vector/drawing.h"
#include "vector/object_table.h"
#include "vector/settings.h"
#include "zorblib/file_names.h"
#include "zorblib/file_picker.h"

namespace zorbel {

void PrintTo(const comando_rec& record, std::ostream* out);
void PrintTo(const Drawing& drawing, std::ostream* out);
void PrintTo(const Settings& settings, std::ostream* out);
void PrintTo(const CurrentFile& current, std::ostream* out);
void PrintTo(const voce_dir& row, std::ostream* out);
void PrintTo(const PickerPanel& panel, std::ostream* out);

}  // namespace zorbel
