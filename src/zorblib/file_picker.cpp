#include "zorblib/file_picker.h"

#include <cstdio>
#include <vector>

#include "platform/bgi/bgi.h"
#include "platform/bgi/settings_saver.h"
#include "platform/dos/files.h"
#include "zorblib/box.h"
#include "zorblib/mouse.h"
#include "zorblib/screen_size.h"

namespace zorbel {

PickerPanel picker_panel;

void reset(PickerPanel& panel) {
  panel = PickerPanel{};
}

namespace {

constexpr int16_t kFirstRowY = 50;
constexpr int16_t kRowStep = 15;
constexpr int16_t kHalfWidth = 100;
constexpr int16_t kHalfHeight = 5;
constexpr int16_t kFilesPerPage = kPickerRows - 1;  // when paging: the last row is "more"
constexpr const char* kMoreLabel = "more files...";

int16_t row_y(int row) {
  return static_cast<int16_t>(kFirstRowY + kRowStep * row);
}

void set_row(int row, const std::string& label) {
  std::snprintf(picker_panel.direttorio[row].nome, sizeof picker_panel.direttorio[row].nome,
                "%-15s", label.c_str());
  picker_panel.direttorio[row].posizione_x = midx;
  picker_panel.direttorio[row].posizione_y = row_y(row);
}

// The panel's rows from `first` on; returns the number of rows (the "more" row
// included when `paging`).
int fill_rows(const std::vector<std::string>& names, size_t first, bool paging) {
  picker_panel.page_names.clear();
  const size_t per_page = paging ? kFilesPerPage : kPickerRows;
  int rows = 0;
  for (size_t k = first; k < names.size() && picker_panel.page_names.size() < per_page; ++k) {
    set_row(rows++, names[k]);
    picker_panel.page_names.push_back(names[k]);
  }
  if (paging) {
    set_row(rows++, kMoreLabel);
  }
  return rows;
}

void draw_panel(int rows) {
  bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
  // The names are centred; the justification comes back for the command.
  const bgi::SettingsSaver kept(bgi::kJustification);
  bgi::settextjustify(bgi::CENTER_TEXT, 1);
  // With no rows the panel is as tall as one empty row.
  const int16_t bottom = static_cast<int16_t>((rows > 0 ? row_y(rows - 1) : row_y(0)) + 10);
  box(static_cast<int16_t>(midx - kHalfWidth), 40, static_cast<int16_t>(midx + kHalfWidth), bottom,
      3);
  bgi::bar3d(midx - kHalfWidth, 40, midx + kHalfWidth, bottom, 5, 1);
  bgi::setcolor(3);
  for (int row = 0; row < rows; ++row) {
    bgi::outtextxy(picker_panel.direttorio[row].posizione_x,
                   picker_panel.direttorio[row].posizione_y, picker_panel.direttorio[row].nome);
  }
}

int16_t row_hit(int16_t px, int16_t py, int rows) {
  for (int row = 0; row < rows; ++row) {
    const voce_dir& entry = picker_panel.direttorio[row];
    if (px > entry.posizione_x - kHalfWidth && px < entry.posizione_x + kHalfWidth &&
        py > entry.posizione_y - kHalfHeight && py < entry.posizione_y + kHalfHeight) {
      return static_cast<int16_t>(row);
    }
  }
  return kNothingChosen;
}

// The screen under the tallest panel, so a page can be drawn over a clean place.
class UnderPanel {
 public:
  UnderPanel()
      : left_(midx - kHalfWidth - 1),
        right_(midx + kHalfWidth + 6),
        image_(bgi::imagesize(left_, kTop, right_, kBottom)) {
    bgi::getimage(left_, kTop, right_, kBottom, image_.data());
  }
  void put_back() const { bgi::putimage(left_, kTop, image_.data(), bgi::COPY_PUT); }

 private:
  static constexpr int kTop = 34;
  static constexpr int kBottom = kFirstRowY + kRowStep * (kPickerRows - 1) + 11;
  int left_;
  int right_;
  std::vector<unsigned char> image_;
};

}  // namespace

int16_t file_picker(const char* pattern, int16_t mouse_x, int16_t mouse_y) {
  const std::vector<std::string> names = dos::find_files(pattern);
  const bool paging = names.size() > static_cast<size_t>(kPickerRows);
  std::vector<UnderPanel> under;
  if (paging) {
    under.emplace_back();
  }
  size_t first = 0;
  for (;;) {
    const int rows = fill_rows(names, first, paging);
    draw_panel(rows);

    P_Open_Mouse();
    P_Pos_Mouse(mouse_x, mouse_y);
    while (F_Left_Button() != 1) {
    }
    const int16_t px = F_X_Mouse();
    const int16_t py = F_Y_Mouse();
    // A reset: the button still held reads as up, so the next page waits for a new click.
    P_Close_Mouse();

    const int16_t hit = row_hit(px, py, rows);
    if (!paging || hit != rows - 1) {
      return hit;
    }
    first += kFilesPerPage;
    if (first >= names.size()) {
      first = 0;
    }
    under.front().put_back();
    mouse_x = px;
    mouse_y = py;
  }
}

std::string picked_file(int16_t row) {
  if (row < 0 || static_cast<size_t>(row) >= picker_panel.page_names.size()) {
    return "";
  }
  return picker_panel.page_names[static_cast<size_t>(row)];
}

}  // namespace zorbel
