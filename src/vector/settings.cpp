/*
 * Holds the one settings object; reset assigns a fresh one, so the member defaults are the
 * starting values.
 */
#include "vector/settings.h"

namespace zorbel {

Settings settings;

void reset(Settings& s) {
  s = Settings{};
}

}  // namespace zorbel
