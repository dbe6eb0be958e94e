// What zorbel-render does once its command line is read.
#pragma once

#include "render/render_options.h"

namespace zorbel::render {

// Renders the drawings or decodes the print stream the options name, with
// messages on standard error; the process's exit status: 0, or 1 when an
// input is damaged or unreadable (nothing is written then) or an output
// cannot be written.
int run_render(const RenderOptions& options);

}  // namespace zorbel::render
