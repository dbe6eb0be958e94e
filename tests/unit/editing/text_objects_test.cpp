/*
 * Runs the Text command on scripted answers and mouse moves, and compares its stored record and
 * its screen with the same word written directly through the graphics library. A script gives
 * word, font, direction and size in that order, then moves the text and puts it down with the
 * right button. before_command() recovers the picture the command began from, and with_word() adds
 * the word to it to make the expected screen. Both put the live screen back, so they can be called
 * between checks. The edit-mode tests call text() directly on records filled in by hand.
 */
#include "editing/text_objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/bgi/bgi.h"
#include "platform/dos/keyboard.h"
#include "shell/dispatcher.h"
#include "support/app/program_fixture.h"
#include "support/platform/png_read.h"
#include "support/platform/scratch.h"
#include "unit/vector/handle_scripts.h"
#include "vector/grid.h"
#include "vector/object_table.h"
#include "vector/renderer.h"
#include "vector/settings.h"
#include "zorblib/backing_store.h"

using namespace zorbel;

namespace {

using test_support::Screen;

constexpr int16_t kTextCode = 8;
constexpr int16_t kRefreshCode = 28;

std::string typed(const std::string& answer) {
  return "type " + answer + "\nkey enter\n";
}

// The four answers, then time for the program to read them all (a key takes
// a millisecond of its clock).
std::string answers(const std::string& word, int font, int direction, int size) {
  // An empty word becomes a bare Enter, so that prompt is still answered and the three numbers
  // after it reach the right prompts.
  return (word.empty() ? std::string("key enter\n") : typed(word)) + typed(std::to_string(font)) +
         typed(std::to_string(direction)) + typed(std::to_string(size)) + "wait 200\n";
}

// Inside the fixture's tests the name at means reading a pixel, so the script helper of the same
// name is wrapped under another one.
std::string move_to(int px, int py) {
  return handle_scripts::at(px, py);
}

// Moves the text to (px, py) and puts it there with the right button.
std::string put_at(int px, int py) {
  return move_to(px, py) + "press right\nwait 20\nrelease right\nwait 20\n";
}

std::string shot(const std::string& name) {
  return "shot " + test_support::scratch_path(name) + "\n";
}

support::IndexedPng read_shot(const std::string& name) {
  support::IndexedPng image;
  std::string error;
  // ASSERT_TRUE cannot be used in a function that returns a value. After a failed read the test
  // goes on with whatever image holds.
  EXPECT_TRUE(support::read_indexed_png(test_support::scratch_path(name), &image, &error)) << error;
  return image;
}

// Copies a saved screen back pixel by pixel. Screens are stored row by row, so (px, py) is at py *
// 640 + px.
void paint(const Screen& s) {
  for (int py = 0; py < bgi::kScreenHeight; ++py) {
    for (int px = 0; px < bgi::kScreenWidth; ++px) {
      bgi::putpixel(px, py, s[static_cast<size_t>(py * bgi::kScreenWidth + px)]);
    }
  }
}

// `before` with the word written over it straight through the graphics library.
Screen with_word(const Screen& before, const char* word, int font, int direction, int size, int px,
                 int py, int colour = 15) {
  // The live screen is kept here and painted back at the end, but the colour, text style and
  // justification set below stay changed. Passing colour 0 gives the picture after the word has
  // been erased by overwriting.
  const Screen saved = test_support::current_screen();
  paint(before);
  bgi::setcolor(colour);
  bgi::settextstyle(font, direction, size);
  bgi::settextjustify(bgi::CENTER_TEXT, bgi::CENTER_TEXT);
  bgi::outtextxy(px, py, word);
  const Screen expected = test_support::current_screen();
  paint(saved);
  return expected;
}

class TextObjects : public test_support::ProgramFixture {
 protected:
  // Runs the Text command through the dispatcher; true when it ended.
  bool run_text(const std::string& script) {
    start(script);
    return run_dispatched(kTextCode);
  }
  // Dispatches a command with the text settings the menu loop leaves.
  bool run_dispatched(int16_t code) {
    // with_word() leaves centred text and its own font behind, so these settings are made again
    // before each dispatch and not just once at the start.
    bgi::settextstyle(bgi::DEFAULT_FONT, bgi::HORIZ_DIR, 1);
    bgi::settextjustify(bgi::LEFT_TEXT, bgi::TOP_TEXT);
    return run([code] { dispatch(code); });
  }
  // The screen the command began from: the undo screen it saved.
  static Screen before_command() {
    // Loading the undo screen replaces what is shown, so the live picture is set aside first and
    // painted back before returning.
    const Screen now = test_support::current_screen();
    restore_schermo(ptr1);
    const Screen before = test_support::current_screen();
    paint(now);
    return before;
  }
};

TEST_F(TextObjects, StoresWordStyleAndReleasePointAndRefreshDrawsItAgain) {
  ASSERT_TRUE(run_text(answers("Hello", 1, 0, 3) + put_at(400, 300)));
  ASSERT_EQ(drawing.cont, 1);
  const comando_rec& r = drawing.comando[0];
  // A text record reuses the general fields: x1 is the font, y1 the direction, pangolo the size,
  // and (x2, y2) the point the word is centred on.
  EXPECT_EQ(r.linea[0], 'x');
  EXPECT_EQ(r.x1, 1);
  EXPECT_EQ(r.y1, 0);
  EXPECT_EQ(r.pangolo, 3);
  EXPECT_EQ(r.x2, 400);
  EXPECT_EQ(r.y2, 300);
  EXPECT_STREQ(r.text, "Hello");

  const Screen placed = screen();
  const Screen before = before_command();
  EXPECT_EQ(std::count(before.begin(), before.end(), 15), 0);  // Undo's screen: no text
  EXPECT_EQ(test_support::differing_pixels(placed, with_word(before, "Hello", 1, 0, 3, 400, 300)),
            0);
  EXPECT_EQ(test_support::count_colour(0, 0, 639, 479, 3), 0);  // the port is gone
  // The clean screen holds the text; the undo screen does not.
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), placed), 0);
  EXPECT_EQ(bgi::getcolor(), 15);

  // Refresh has only the record to draw the text from, so an equal screen shows that the stored
  // fields are enough to reproduce it.
  ASSERT_TRUE(run_dispatched(kRefreshCode));
  EXPECT_EQ(test_support::differing_pixels(screen(), placed), 0);
}

TEST_F(TextObjects, ThePortShowsTheSamplesAndThePrompts) {
  // The screenshot is taken after the word and the font are answered but before the direction is,
  // so the port is caught with its third prompt still open. The last two answers and put_at() then
  // let the command finish.
  ASSERT_TRUE(run_text("wait 50\n" + typed("Hi") + typed("2") + "wait 50\n" + shot("port.png") +
                       typed("0") + typed("1") + put_at(400, 300)));
  const support::IndexedPng port = read_shot("port.png");
  // Framed in red at 400 x 250; everything inside is written in colour 3.
  EXPECT_EQ(port.at(400, 100), 4u);
  EXPECT_EQ(port.at(200, 250), 4u);
  int inside = 0;
  for (int py = 1; py < 250; ++py) {
    // Both loops stay inside the frame, which runs along x 400 and y 250 in another colour.
    for (int px = 1; px < 400; ++px) {
      const unsigned c = port.at(px, py);
      EXPECT_TRUE(c == 0 || c == 3) << px << "," << py;
      inside += c == 3 ? 1 : 0;
    }
  }
  EXPECT_GT(inside, 500);
  // "TESTO: " at (5, 20) with the echo at (80, 20); the samples start at x 300.
  auto ink = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int py = top; py <= bottom; ++py) {
      for (int px = left; px <= right; ++px) {
        n += port.at(px, py) == 3 ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(ink(5, 20, 60, 27), 10);      // "TESTO: "
  EXPECT_GT(ink(80, 20, 100, 27), 5);     // "Hi"
  EXPECT_GT(ink(5, 30, 90, 37), 10);      // "FONT TYPE: "
  EXPECT_GT(ink(200, 30, 210, 37), 3);    // "2"
  EXPECT_GT(ink(5, 40, 90, 47), 10);      // "Direction: "
  EXPECT_EQ(ink(200, 40, 260, 47), 0);    // not answered yet
  EXPECT_GT(ink(50, 238, 240, 245), 50);  // "0=HORIZONTAL 1=VERTICAL"
  // One sample for each font from 0 to 4, at 20-pixel steps: font 3, for example, is looked for
  // from y 150 to 178. The strips overlap a little because the fonts differ in height.
  for (int k = 0; k < 5; ++k) {
    EXPECT_GT(ink(300, 100 + 20 * k - 10, 399, 100 + 20 * k + 18), 10) << "FONT " << k;
  }
  EXPECT_EQ(ink(0, 100, 290, 200), 0);
}

// What is typed at the word prompt, and what the record's text must hold afterwards.
struct WordCase {
  const char* name;
  std::string typed_word;
  std::string stored;
};

class TextWords : public TextObjects, public ::testing::WithParamInterface<WordCase> {};

TEST_P(TextWords, OnlyTheFirstWordIsKept) {
  ASSERT_TRUE(run_text(answers(GetParam().typed_word, 0, 0, 1) + put_at(300, 200)));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(std::string(drawing.comando[0].text), GetParam().stored);
  // The expected picture uses the stored word, so characters that were dropped from the record
  // must be missing on the screen too.
  const Screen expected = with_word(before_command(), GetParam().stored.c_str(), 0, 0, 1, 300, 200);
  EXPECT_EQ(test_support::differing_pixels(screen(), expected), 0);
}

// 26 small letters, 10 digits and 24 capitals. The first 39 characters, which are all that is
// kept, end with the capital C.
const std::string kSixty = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWX";

INSTANTIATE_TEST_SUITE_P(Text, TextWords,
                         ::testing::Values(WordCase{"TwoWords", "Hello world", "Hello"},
                                           WordCase{"LeadingBlanks", "   lead", "lead"},
                                           WordCase{"SixtyCharacters", kSixty,
                                                    kSixty.substr(0, 39)},
                                           // No word at all: the fresh slot's "*" is placed.
                                           WordCase{"NoWord", "", "*"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextObjects, VerticalTextIsCentredOnTheSamePoint) {
  ASSERT_TRUE(run_text(answers("Upwards", 3, 1, 2) + put_at(330, 250)));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].y1, 1);
  EXPECT_EQ(drawing.comando[0].x2, 330);
  EXPECT_EQ(drawing.comando[0].y2, 250);
  const Screen before = before_command();
  const Screen placed = screen();
  EXPECT_EQ(test_support::differing_pixels(placed, with_word(before, "Upwards", 3, 1, 2, 330, 250)),
            0);
  // Taller than wide, and its ink lies around the point both ways.
  int left = 640, right = -1, top = 480, bottom = -1;
  // Finds the box around all pixels of colour 15. The bounds start inverted, so the first such
  // pixel sets all four. This works because the screen before the command has nothing in that
  // colour.
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      if (placed[static_cast<size_t>(py * 640 + px)] == 15) {
        left = std::min(left, px);
        right = std::max(right, px);
        top = std::min(top, py);
        bottom = std::max(bottom, py);
      }
    }
  }
  EXPECT_GT(bottom - top, 2 * (right - left));
  // Dividing by 2.0 keeps the half pixel. The 4-pixel margin allows for letters whose ink does not
  // fill their cells evenly.
  EXPECT_NEAR((left + right) / 2.0, 330, 4);
  EXPECT_NEAR((top + bottom) / 2.0, 250, 4);
}

// The second move changes only y, so the text stays at (400, 300). Pressing the button with the
// cursor at (400, 350) stores the place of the text, not that of the cursor.
TEST_F(TextObjects, APurelyVerticalMoveIsNotFollowed) {
  ASSERT_TRUE(run_text(answers("Hello", 0, 0, 1) + move_to(400, 300) + move_to(400, 350) +
                       put_at(400, 350)));
  EXPECT_EQ(drawing.comando[0].x2, 400);
  EXPECT_EQ(drawing.comando[0].y2, 300);
}

TEST_F(TextObjects, RefusedWithTheGridShownAndFastDesignOff) {
  // The answers are in the script although no prompt should appear: they must still be waiting in
  // the keyboard buffer at the end. The screenshot falls in the pause, while the message is up.
  start(answers("Hello", 1, 0, 3) + "wait 1000\n" + shot("message.png") + "wait 3000\n" +
        put_at(400, 300));
  settings.fast = 0;
  // Copied before the dispatch, as the reference for what the screen must return to.
  const Screen clean = screen();
  ASSERT_TRUE(run_dispatched(kTextCode));
  EXPECT_EQ(drawing.cont, 0);
  EXPECT_EQ(drawing.comando[0].linea[0], '*');  // nothing stored
  EXPECT_EQ(drawing.comando[0].x1, 0);
  EXPECT_EQ(drawing.comando[0].x2, 0);
  EXPECT_STREQ(drawing.comando[0].text, "*");
  EXPECT_TRUE(dos::kbhit());  // no prompt read the answers
  const support::IndexedPng message = read_shot("message.png");
  EXPECT_EQ(message.at(100, 250), 3u);  // the message box's frame, not the port's
  EXPECT_NE(message.at(400, 100), 4u);
  // The message box restores the clean screen; the status area stays blanked.
  for (int py = 0; py < 459; ++py) {
    for (int px = 0; px < 640; ++px) {
      ASSERT_EQ(at(px, py), clean[static_cast<size_t>(py * 640 + px)]) << px << "," << py;
    }
  }
}

TEST_F(TextObjects, FastDesignOnErasesThePreviewByRestoringTheScreen) {
  // The preview passes over grid lines at (202, 210) on its way to (400, 300).
  ASSERT_TRUE(run_text(answers("GRID", 0, 0, 2) + move_to(202, 210) + shot("over_grid.png") +
                       move_to(400, 300) + shot("moved.png") + put_at(400, 300)));
  const Screen before = before_command();
  const support::IndexedPng over = read_shot("over_grid.png");
  const support::IndexedPng moved = read_shot("moved.png");
  // Both pictures are built from the untouched screen. If the first preview had damaged the grid
  // around (202, 210), the second screenshot would differ there.
  const Screen first = with_word(before, "GRID", 0, 0, 2, 202, 210);
  const Screen second = with_word(before, "GRID", 0, 0, 2, 400, 300);
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      const size_t k = static_cast<size_t>(py * 640 + px);
      // ASSERT rather than EXPECT: a wrong picture stops at its first bad pixel instead of
      // reporting up to 307200 of them.
      ASSERT_EQ(over.at(px, py), first[k]) << px << "," << py;
      ASSERT_EQ(moved.at(px, py), second[k]) << px << "," << py;
    }
  }
}

TEST_F(TextObjects, FastDesignOffErasesThePreviewInColourZero) {
  // A line under the text's first place is blackened where the word's pixels
  // were, and is back once the text is put down.
  start(answers("WIPE", 0, 0, 3) + move_to(300, 200) + move_to(420, 330) + shot("moved.png") +
        put_at(420, 330));
  settings.fast = 0;
  // The grid has to be off, since with fast design off the command is refused while the grid is
  // shown.
  drawing.flag = 0;
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::line(250, 200, 350, 200);
  // The hand-made picture is stored as the clean screen too, so that the command starts from the
  // line and not from the picture made at start-up.
  salva_schermo(ptr);
  const Screen before = screen();
  ASSERT_TRUE(run_dispatched(kTextCode));
  // The expected screen during the move is built in two steps: the word in colour 0 at (300, 200),
  // which cuts gaps into the line at y 200, then the word in colour 15 at its new place.
  const Screen wiped = with_word(before, "WIPE", 0, 0, 3, 300, 200, 0);
  const Screen during = with_word(wiped, "WIPE", 0, 0, 3, 420, 330);
  // Makes sure the word really crosses the line. Otherwise erasing in colour 0 and restoring the
  // screen would look the same, and the comparison below would prove nothing.
  ASSERT_GT(test_support::differing_pixels(wiped, before), 0);
  const support::IndexedPng moved = read_shot("moved.png");
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      ASSERT_EQ(moved.at(px, py), during[static_cast<size_t>(py * 640 + px)]) << px << "," << py;
    }
  }
  // Built from before and not from wiped: once the text is put down, the gaps in the line must be
  // closed again.
  EXPECT_EQ(test_support::differing_pixels(screen(), with_word(before, "WIPE", 0, 0, 3, 420, 330)),
            0);
}

struct StyleCase {
  const char* name;
  // The values typed at the prompts, which the record must keep even when they are out of range.
  int font, direction, size;
  // The values the graphics library really draws with, used only for the expected picture.
  int font_drawn, direction_drawn, size_drawn;
  int px, py;
};

class OutOfRangeStyles : public TextObjects, public ::testing::WithParamInterface<StyleCase> {};

// Stored as typed, drawn in the style the graphics library settles on, and
// clipped at the screen's edges.
TEST_P(OutOfRangeStyles, AreStoredAsTypedAndDrawnInTheSettledStyle) {
  const StyleCase& c = GetParam();
  ASSERT_TRUE(run_text(answers(kSixty, c.font, c.direction, c.size) + put_at(c.px, c.py)));
  ASSERT_EQ(drawing.cont, 1);
  EXPECT_EQ(drawing.comando[0].x1, c.font);
  EXPECT_EQ(drawing.comando[0].y1, c.direction);
  EXPECT_EQ(drawing.comando[0].pangolo, c.size);
  EXPECT_EQ(drawing.comando[0].x2, c.px);
  EXPECT_EQ(drawing.comando[0].y2, c.py);
  // The record keeps 39 of the 60 characters. In the default font, 8 pixels wide, they take 3120
  // pixels at size 10, so the word is cut off at both sides of the screen.
  const std::string word = kSixty.substr(0, 39);
  const Screen expected = with_word(before_command(), word.c_str(), c.font_drawn, c.direction_drawn,
                                    c.size_drawn, c.px, c.py);
  EXPECT_EQ(test_support::differing_pixels(screen(), expected), 0);
  // The same record read back from a file draws the same.
  const Screen placed = screen();
  // Going back to the undo screen removes the text, so whatever view() shows of it comes from the
  // record alone.
  restore_schermo(ptr1);
  view();
  EXPECT_EQ(test_support::differing_pixels(screen(), placed), 0);
}

// An unknown font or direction falls back to 0, and sizes are held between 1 and 10: font 9 draws
// as 0, size 0 as 1 and size 99 as 10. The rows 459 and 16 are the lowest and highest the cursor
// reaches, so large text there also runs over the top or bottom edge.
INSTANTIATE_TEST_SUITE_P(
    Text, OutOfRangeStyles,
    ::testing::Values(StyleCase{"FontNine", 9, 0, 2, 0, 0, 2, 300, 240},
                      StyleCase{"DirectionSeven", 1, 7, 2, 1, 0, 2, 300, 240},
                      StyleCase{"SizeZero", 3, 1, 0, 3, 1, 1, 300, 240},
                      StyleCase{"SizeNinetyNineAtTheBottomEdge", 0, 0, 99, 0, 0, 10, 330, 459},
                      StyleCase{"VerticalSizeNinetyNineAtTheTop", 4, 1, 99, 4, 1, 10, 5, 16},
                      StyleCase{"Negatives", -3, -1, -5, 0, 0, 1, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextObjects, EditModeMovesOnlyThePointAndKeepsCont) {
  // Only mouse work and no answers: in edit mode the word and its style come from the record, and
  // a prompt would leave the command waiting.
  start(move_to(350, 260) + put_at(350, 260));
  comando_rec& circle = drawing.comando[0];
  circle.linea[0] = 'c';
  circle.x1 = 100;
  circle.y1 = 100;
  circle.raggio = 20;
  comando_rec& word = drawing.comando[1];
  word.linea[0] = 'x';
  std::strcpy(word.text, "Moved");
  word.x1 = 2;
  word.y1 = 0;
  word.pangolo = 4;
  word.x2 = 300;
  word.y2 = 200;
  // These three fields are given values of their own so that an edit which cleared or refilled the
  // whole record would be noticed.
  word.fangolo = 11;
  word.raggio = 12;
  word.curv = 13;
  // Slot 2 is the first free one while cont is 2, so its letter would change if the edit were
  // stored as a new object.
  drawing.comando[2].linea[0] = 'l';
  drawing.cont = 2;
  // word refers to the live record, so the values from before the edit need a real copy.
  const comando_rec kept = word;
  // The first argument selects edit mode and the second is the index of the record to move, here
  // the word behind the circle.
  ASSERT_TRUE(run([] { text(1, 1); }));
  EXPECT_EQ(drawing.cont, 2);
  EXPECT_EQ(word.x2, 350);
  EXPECT_EQ(word.y2, 260);
  EXPECT_STREQ(word.text, "Moved");
  EXPECT_EQ(word.linea[0], 'x');
  EXPECT_EQ(word.x1, kept.x1);
  EXPECT_EQ(word.y1, kept.y1);
  EXPECT_EQ(word.pangolo, kept.pangolo);
  EXPECT_EQ(word.fangolo, 11);
  EXPECT_EQ(word.raggio, 12);
  EXPECT_EQ(word.curv, 13);
  EXPECT_EQ(drawing.comando[0].x1, 100);
  EXPECT_EQ(drawing.comando[2].linea[0], 'l');
  // A cleared screen with the drawing replayed: no grid, no prompts.
  const Screen edited = screen();
  bgi::cleardevice();
  bgi::setcolor(15);
  bgi::circle(100, 100, 20);
  const Screen expected = with_word(screen(), "Moved", 2, 0, 4, 350, 260);
  EXPECT_EQ(test_support::differing_pixels(edited, expected), 0);
  // The edited picture must also have been saved as the clean screen, or the next restore would
  // bring the text back at its old place.
  restore_schermo(ptr);
  EXPECT_EQ(test_support::differing_pixels(screen(), edited), 0);
  EXPECT_FALSE(dos::kbhit());
}

// With fast design off the first erase is made at the stored place: the text
// leaves it as soon as the mouse moves.
TEST_F(TextObjects, EditModeWithFastDesignOffWipesTheTextFromItsStoredPlace) {
  // The screenshot comes after the move but before the right button, so it catches the preview
  // with the old text already erased.
  start(move_to(500, 100) + shot("moving.png") + put_at(500, 100));
  settings.fast = 0;
  drawing.flag = 0;
  comando_rec& word = drawing.comando[0];
  word.linea[0] = 'x';
  std::strcpy(word.text, "Here");
  word.x1 = 0;
  word.y1 = 0;
  word.pangolo = 2;
  word.x2 = 200;
  word.y2 = 300;
  drawing.cont = 1;
  bgi::cleardevice();
  // Draws the record at its stored place, and the result is saved as the clean screen. The command
  // therefore begins with the text visible at (200, 300), where the first erase has to hit it.
  view();
  salva_schermo(ptr);
  const Screen shown = screen();
  ASSERT_TRUE(run([] { text(1, 0); }));
  const support::IndexedPng moving = read_shot("moving.png");
  // The inner call overwrites the word in colour 0 at (200, 300), and the outer one writes it at
  // (500, 100) on that result.
  const Screen expected =
      with_word(with_word(shown, "Here", 0, 0, 2, 200, 300, 0), "Here", 0, 0, 2, 500, 100);
  for (int py = 0; py < 480; ++py) {
    for (int px = 0; px < 640; ++px) {
      ASSERT_EQ(moving.at(px, py), expected[static_cast<size_t>(py * 640 + px)]) << px << "," << py;
    }
  }
  // Checked once more after the command has ended: putting the text down must not bring back the
  // copy at the old place.
  EXPECT_EQ(test_support::count_colour(150, 280, 250, 320, 15), 0);
}

}  // namespace
