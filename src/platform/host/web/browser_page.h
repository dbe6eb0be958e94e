// The page the web build runs in, reached through the script it was loaded
// with (Module.zorbelPage, defined by the page's own zorbel_page.js).
#pragma once

#include <memory>

#include "platform/host/web/page.h"

namespace host::web {

std::unique_ptr<Page> make_browser_page();

}  // namespace host::web
