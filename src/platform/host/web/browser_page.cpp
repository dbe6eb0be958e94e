#include "platform/host/web/browser_page.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/bgi/png.h"
#include "platform/host/web/upload_name.h"

namespace host::web {

namespace {

// Event fields as the page writes them: kind (0 none, 1 move, 2 press,
// 3 release, 4 key), x, y, button (0 left, 1 right).
EM_JS(int, zorbel_page_take_event, (int* fields, char* key, int key_capacity),
      { return Module.zorbelPage.takeEvent(fields, key, key_capacity); });

// Asyncify suspends the program here and resumes it when the page wakes it.
EM_ASYNC_JS(void, zorbel_page_wait, (int timeout_ms),
            { await Module.zorbelPage.waitForEvent(timeout_ms); });

EM_JS(double, zorbel_page_now, (), { return performance.now(); });

EM_JS(void, zorbel_page_show_frame, (const unsigned char* rgba),
      { Module.zorbelPage.showFrame(rgba); });

EM_JS(void, zorbel_page_set_tone, (unsigned frequency_hz),
      { Module.zorbelPage.setTone(frequency_hz); });

EM_JS(void, zorbel_page_set_leave_question, (int ask),
      { Module.zorbelPage.setLeaveQuestion(ask != 0); });

EM_JS(int, zorbel_page_being_left, (), { return Module.zorbelPage.beingLeft ? 1 : 0; });

constexpr int kKeyCapacity = 32;

class BrowserPage : public Page {
 public:
  bool take_event(PageEvent* event) override {
    std::array<int, 4> fields{};
    std::array<char, kKeyCapacity> key{};
    if (zorbel_page_take_event(fields.data(), key.data(), kKeyCapacity) == 0) {
      return false;
    }
    event->kind = static_cast<PageEventKind>(fields[0] - 1);
    event->x = fields[1];
    event->y = fields[2];
    event->button = fields[3] == 0 ? PageButton::left : PageButton::right;
    event->key = key.data();
    return true;
  }
  void wait_for_event(int timeout_ms) override { zorbel_page_wait(timeout_ms); }
  double now_ms() const override { return zorbel_page_now(); }
  void show_frame(const std::uint8_t* rgba) override { zorbel_page_show_frame(rgba); }
  void set_tone(unsigned frequency_hz) override { zorbel_page_set_tone(frequency_hz); }
  void set_leave_question(bool ask) override { zorbel_page_set_leave_question(ask ? 1 : 0); }
  bool being_left() const override { return zorbel_page_being_left() != 0; }
};

}  // namespace

std::unique_ptr<Page> make_browser_page() {
  // Emscripten's runtime starts with a umask of 0777, under which a file made
  // with the usual 0666 would allow nobody to read it back; take a desktop
  // session's instead.
  umask(022);
  return std::make_unique<BrowserPage>();
}

}  // namespace host::web

// For the page (zorbel_page.js), which asks before it writes an upload: the
// name's UTF-8 bytes, which may hold a NUL.
extern "C" EMSCRIPTEN_KEEPALIVE int zorbel_upload_name_accepted(const char* name, int length) {
  return name != nullptr && length >= 0 &&
                 host::web::upload_name_accepted(
                     std::string_view(name, static_cast<std::size_t>(length)))
             ? 1
             : 0;
}

// For the page's screen export: the screen as it is now, written as the
// script host's shot writes it, to kScreenPicture; 0 when it cannot be.
extern "C" EMSCRIPTEN_KEEPALIVE int zorbel_page_screen_png() {
  constexpr const char* kScreenPicture = "/tmp/zorbel-screen.png";
  std::string error;
  if (!bgi::write_png(kScreenPicture, &error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 0;
  }
  return 1;
}
