// The drawing settings the command loop leaves for every command.
#pragma once

namespace zorbel {

// The default font at size 1, left and top justification, an empty fill in
// colour 0 and the highest colour: what the blanking of the status area and
// the menus leave before a command's routine runs. A drawing opened at
// start-up and a drawing rendered by a tool are drawn from these.
void give_command_settings();

}  // namespace zorbel
