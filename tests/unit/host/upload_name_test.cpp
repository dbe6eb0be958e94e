#include "platform/host/web/upload_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UploadName, OnePlainDrawingGridOrBitmapFileOfTheDirectory) {
  struct Case {
    std::string name;
    bool accepted;
  };
  const Case cases[] = {
      {"house.zbl", true},
      {"HOUSE.GRD", true},
      {"pic.Bmp", true},
      {"a very long name with blanks.zbl", true},
      {"house.zbl.txt", false},
      {"house", false},
      {".zbl", false},
      {".house.zbl", false},
      {".house.zbl.zorbel-new", false},
      {"sub/house.zbl", false},
      {"sub\\house.zbl", false},
      {"two\nlines.zbl", false},
      {"tab\t.zbl", false},
      {std::string("nul\0.zbl", 8), false},
      {"", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::web::upload_name_accepted(c.name), c.accepted) << c.name;
  }
}

}  // namespace
