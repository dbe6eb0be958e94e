// The ZBL and GRD texts: what is written byte for byte, and what is read back.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "files_test_support.h"
#include "vector/drawing_files.h"

using namespace zorbel;

namespace {

using Fault = drawing_files::ReadFault::Kind;
using files_test::every_kind;
using files_test::expect_same;
using files_test::make;

// Record 0 a circle, record 1 a text: twenty lines in disk order.
const char kCircleAndText[] =
    "c\r\n10\r\n0\r\n8\r\n0\r\n0\r\n0\r\n3\r\n0\r\n*\r\n"
    "x\r\n0\r\n12\r\n0\r\n9\r\n1\r\n0\r\n0\r\n0\r\nWORD\r\n";

// A whole text read through the scanner the file reader streams a file into.
drawing_files::DrawingRead scan_zbl(std::string_view text) {
  drawing_files::ZblReader reader;
  reader.take(text);
  return reader.finish();
}

drawing_files::GridRead scan_grd(std::string_view text, int16_t max_x, int16_t max_y) {
  drawing_files::GrdReader reader(max_x, max_y);
  reader.take(text);
  return reader.finish();
}

std::vector<comando_rec> circle_and_text() {
  return {make("c", {10, 0, 8, 0, 0, 0, 3, 0}), make("x", {0, 12, 0, 9, 1, 0, 0, 0}, "WORD")};
}

TEST(ZblText, WritesTheTwentyLinesOfACircleAndAText) {
  const std::vector<comando_rec> records = circle_and_text();
  EXPECT_EQ(drawing_files::zbl_text(records.data(), 2), kCircleAndText);
}

TEST(ZblText, EmptyTableIsZeroBytesAndGridIsTwoLines) {
  EXPECT_EQ(drawing_files::zbl_text(nullptr, 0), "");
  EXPECT_EQ(drawing_files::grd_text(1, 0), "1\r\n0\r\n");
  EXPECT_EQ(drawing_files::grd_text(10, -2), "10\r\n-2\r\n");
}

TEST(ZblText, AFieldIsNeverWrittenEmptyOrWithABlank) {
  // A blank or empty word would shift every later field by one on reading.
  comando_rec r = make("x", {1, 2, 3, 4, 5, 6, 7, 8}, "");
  EXPECT_EQ(drawing_files::zbl_text(&r, 1), "x\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n*\r\n");
  std::strcpy(r.text, "two words");
  r.linea[0] = '\0';
  EXPECT_EQ(drawing_files::zbl_text(&r, 1), "*\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\ntwo\r\n");
}

TEST(ZblRead, EveryKindReadsBackUnchanged) {
  const std::vector<comando_rec> records = every_kind();
  const std::string text =
      drawing_files::zbl_text(records.data(), static_cast<int>(records.size()));
  const drawing_files::DrawingRead read = scan_zbl(text);
  ASSERT_EQ(read.fault.kind, Fault::none);
  EXPECT_FALSE(read.more_than_table);
  ASSERT_EQ(read.records.size(), records.size());
  for (size_t k = 0; k < records.size(); ++k) {
    expect_same(read.records[k], records[k], static_cast<int>(k));
  }
  // Writing what was read gives the same bytes again.
  EXPECT_EQ(drawing_files::zbl_text(read.records.data(), static_cast<int>(read.records.size())),
            text);
}

TEST(ZblRead, LineEndsAndSeparatorsDoNotMatter) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"CR LF", kCircleAndText},
      {"LF only", "c\n10\n0\n8\n0\n0\n0\n3\n0\n*\nx\n0\n12\n0\n9\n1\n0\n0\n0\nWORD\n"},
      {"no last line end",
       "c\r\n10\r\n0\r\n8\r\n0\r\n0\r\n0\r\n3\r\n0\r\n*\r\n"
       "x\r\n0\r\n12\r\n0\r\n9\r\n1\r\n0\r\n0\r\n0\r\nWORD"},
      {"blanks on two lines", "c 10 0 8 0 0 0 3 0 *\nx 0 12 0 9 1 0 0 0 WORD"},
      {"tabs, blank lines, a lone CR",
       "\r\n\tc\t10 \t0\r\r\n\n8 0 0 0 3 0 * x 0 12 0 9 1 0 0 0 WORD  "},
      {"Ctrl-Z ends the file", std::string(kCircleAndText) + "\x1a" + "c 1 2 3 4 5 6 7 8 *\r\n"},
      {"signs", "c +10 -0 8 0 0 0 3 0 * x 0 +12 0 9 1 0 0 0 WORD"},
  };
  const std::vector<comando_rec> expected = circle_and_text();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const drawing_files::DrawingRead read = scan_zbl(c.text);
    ASSERT_EQ(read.fault.kind, Fault::none);
    ASSERT_EQ(read.records.size(), 2u);
    expect_same(read.records[0], expected[0], 0);
    expect_same(read.records[1], expected[1], 1);
  }
}

TEST(ZblRead, EmptyAndBlankFilesHoldNoRecords) {
  for (const char* text : {"", "\r\n", "  \n\t\n", "\x1a",
                           "\x1a"
                           "c 1 2 3 4 5 6 7 8 *"}) {
    const drawing_files::DrawingRead read = scan_zbl(text);
    EXPECT_EQ(read.fault.kind, Fault::none);
    EXPECT_TRUE(read.records.empty());
  }
}

std::string circles(int count) {
  std::string text;
  for (int k = 0; k < count; ++k) {
    text += "c 1 0 1 0 0 0 5 0 *\r\n";
  }
  return text;
}

TEST(ZblRead, BadBlocksRefuseTheWholeFile) {
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a word where a number goes", "c 10 0 8 zero 0 0 3 0 *\n"},
      {"a number followed by letters", "c 10 0 8 0 0 0 3abc 0 *\n"},
      {"a sign alone", "c 10 0 8 0 - 0 3 0 *\n"},
      {"a number beyond 16 bits", "c 10 0 40000 0 0 0 3 0 *\n"},
      {"a number below 16 bits", "c 10 0 -32769 0 0 0 3 0 *\n"},
      {"cut inside the first block", "c 10 0 8 0 0\n"},
      {"cut inside the second block", std::string("c 10 0 8 0 0 0 3 0 *\n") + "x 0 12 0"},
      {"cut by Ctrl-Z", "c 10 0 8 0 0 0 3 0\x1a *\n"},
      {"cut in the block after the table's end", circles(100) + "c 1 2"},
      {"a bad number in the block after the table's end", circles(100) + "c 1 0 1 0 0 x 5 0 *"},
      {"a NUL in the text", std::string("c 10 0 8 0 0 0 3 0 \0ab\n", 22)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const drawing_files::DrawingRead read = scan_zbl(c.text);
    EXPECT_EQ(read.fault.kind, Fault::drawing_damaged);
    EXPECT_TRUE(read.records.empty());
    EXPECT_EQ(drawing_files::message_for(read.fault), 2);
  }
}

TEST(ZblRead, NumbersAtThe16BitLimits) {
  const drawing_files::DrawingRead read = scan_zbl("l -32768 32767 00012 -00 0 0 0 0 *");
  ASSERT_EQ(read.fault.kind, Fault::none);
  ASSERT_EQ(read.records.size(), 1u);
  EXPECT_EQ(read.records[0].x1, -32768);
  EXPECT_EQ(read.records[0].x2, 32767);
  EXPECT_EQ(read.records[0].y1, 12);
  EXPECT_EQ(read.records[0].y2, 0);
}

TEST(ZblRead, KeepsTheFirstHundredBlocks) {
  for (const int blocks : {99, 100, 101, 250}) {
    SCOPED_TRACE(blocks);
    std::string text;
    for (int k = 0; k < blocks; ++k) {
      text += "c " + std::to_string(k) + " 0 0 0 0 0 5 0 *\r\n";
    }
    const drawing_files::DrawingRead read = scan_zbl(text);
    ASSERT_EQ(read.fault.kind, Fault::none);
    ASSERT_EQ(read.records.size(), static_cast<size_t>(blocks < 100 ? blocks : 100));
    EXPECT_EQ(read.more_than_table, blocks > 100);
    EXPECT_EQ(read.records.back().x1, read.records.size() - 1);
  }
}

TEST(ZblRead, NothingAfterTheBlockBeyondTheTableIsRead) {
  // The first block past the table says that there are more; the rest is not
  // read, so damage there goes unseen.
  for (const std::string& rest :
       {std::string("c 1 2"), std::string("garbage"), std::string(1000, '\0')}) {
    const drawing_files::DrawingRead read = scan_zbl(circles(101) + rest);
    ASSERT_EQ(read.fault.kind, Fault::none);
    EXPECT_EQ(read.records.size(), 100u);
    EXPECT_TRUE(read.more_than_table);
  }
}

TEST(ZblRead, PiecesAnywhereReadAsTheWholeText) {
  const std::string texts[] = {
      kCircleAndText,
      drawing_files::zbl_text(every_kind().data(), static_cast<int>(every_kind().size())),
      "abcdefghijkl 1 2 3 4 5 6 7 8 " + std::string(60, 'T') + "\r\nx 0 0 0 0 0 0 0 0 ok",
      "l -32768 32767 00012 -00 0 0 0 0 *",
      "c 10 0 8 0 0 0 3abc 0 *\n",
      "c 10 0 8 0 0 0 3 0\x1a *\n",
      "c 10 0 8 0 0",
  };
  for (const std::string& text : texts) {
    const drawing_files::DrawingRead whole = scan_zbl(text);
    for (size_t cut = 0; cut <= text.size(); ++cut) {
      SCOPED_TRACE(text + " cut at " + std::to_string(cut));
      drawing_files::ZblReader reader;
      if (reader.take(std::string_view(text).substr(0, cut))) {
        reader.take(std::string_view(text).substr(cut));
      }
      const drawing_files::DrawingRead pieces = reader.finish();
      ASSERT_EQ(pieces.fault.kind, whole.fault.kind);
      ASSERT_EQ(pieces.records.size(), whole.records.size());
      for (size_t k = 0; k < whole.records.size(); ++k) {
        expect_same(pieces.records[k], whole.records[k], static_cast<int>(k));
      }
    }
  }
}

TEST(ZblRead, TheReaderWantsNoMoreOnceTheOutcomeIsKnown) {
  const struct {
    const char* name;
    std::string start;
    Fault fault;
  } cases[] = {
      {"a number too long", "c 10 0 8 0 0 0 " + std::string(7, '9'), Fault::drawing_damaged},
      {"a letter in a number", "c 10 0 8 0 0 0 3a", Fault::drawing_damaged},
      {"a NUL in the text", std::string("c 10 0 8 0 0 0 3 0 ab\0", 23), Fault::drawing_damaged},
      {"the block after the table's end", circles(101), Fault::none},
      {"a Ctrl-Z", circles(2) + "\x1a", Fault::none},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    drawing_files::ZblReader reader;
    EXPECT_FALSE(reader.take(c.start));
    EXPECT_EQ(reader.finish().fault.kind, c.fault);
  }
  drawing_files::ZblReader reader;
  EXPECT_TRUE(reader.take(circles(100) + "c 1 0 1 0 0 0 5 0"));
}

TEST(ZblRead, LongWordsAreCutToTheirFields) {
  const std::string kind = "abcdefghijkl";
  const std::string text(60, 'T');
  const drawing_files::DrawingRead read =
      scan_zbl(kind + " 1 2 3 4 5 6 7 8 " + text + "\r\nx 0 0 0 0 0 0 0 0 ok");
  ASSERT_EQ(read.fault.kind, Fault::none);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_STREQ(read.records[0].linea, "abcdefghi");
  EXPECT_EQ(std::string(read.records[0].text), std::string(39, 'T'));
  EXPECT_EQ(read.records[0].curv, 8);
  EXPECT_STREQ(read.records[1].text, "ok");
}

TEST(GrdRead, GoodGridFiles) {
  const struct {
    const char* text;
    int16_t range;
    int16_t approximation;
  } cases[] = {
      {"1\r\n0\r\n", 1, 0},          {"10\n2", 10, 2},    {" 200 \t 0 ", 200, 0},
      {"10\r\n-42\r\n", 10, -42},    {"1 -431", 1, -431}, {"5 7 trailing words", 5, 7},
      {"1\r\n5\r\n\x1a junk", 1, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const drawing_files::GridRead read = scan_grd(c.text, 639, 479);
    ASSERT_EQ(read.fault.kind, Fault::none);
    EXPECT_EQ(read.range, c.range);
    EXPECT_EQ(read.approximation, c.approximation);
  }
}

TEST(GrdRead, TheReaderWantsNothingAfterTheSecondNumberOrABadWord) {
  for (const std::string& start :
       {std::string("10 2 "), std::string("10\r\nx"), "1 " + std::string(6, '9')}) {
    SCOPED_TRACE(start);
    drawing_files::GrdReader reader(639, 479);
    EXPECT_FALSE(reader.take(start));
  }
  drawing_files::GrdReader reader(639, 479);
  EXPECT_TRUE(reader.take("10 2"));
  EXPECT_FALSE(reader.take(" 7"));
  EXPECT_EQ(reader.finish().approximation, 2);
}

TEST(GrdRead, EveryBadGridFileIsRefused) {
  const char* const cases[] = {
      "",              // no number
      "\r\n",          // no number
      "ten\r\n0\r\n",  // a word
      "10",            // no approximation
      "10\r\nx\r\n",   // a word for the approximation
      "\x1a"
      "10 0",        // ended before the first number
      "0\r\n0\r\n",  // range below 1
      "-5 0",        // range below 1
      "201 0",       // range above 200
      "99999 0",     // beyond 16 bits
      "10 -43",      // y step 43 + -43 = 0
      "10 -44",      // x step 44 + -44 = 0
      "1 -432",      // the DEFAULT grid's y step 432 + -432 = 0
      "200 32767",   // the step plus the approximation leaves 16 bits
      "200 -2",      // step 2 + -2 = 0
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    const drawing_files::GridRead read = scan_grd(text, 639, 479);
    EXPECT_EQ(read.fault.kind, Fault::grid_damaged);
    EXPECT_EQ(drawing_files::message_for(read.fault), 8);
  }
}

}  // namespace
