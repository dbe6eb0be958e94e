#include "vector/colour_state.h"

namespace zorbel {

const char* const fname[13] = {
    "STILE 0 EMPTY_FILL",      "STILE 1 SOLID_FILL",     "STILE 2 LINE_FILL",
    "STILE 3 LTSLASH_FILL",    "STILE 4 SLASH_FILL",     "STILE 5 BKSLASH_FILL",
    "STILE 6 LTBKSLASH_FILL",  "STILE 7 HATCH_FILL",     "STILE 8 XHATCH_FILL",
    "STILE 9 INTERLEAVE_FILL", "STILE 10 WIDE_DOT_FILL", "STILE 11 CLOSE_DOT_FILL",
    "STILE 12 USER_FILL",
};

}  // namespace zorbel
