// The command table: one row per command code.
//   {code, action character, guard, routine, closing step}
// A routine is a plain void(); a command that takes arguments goes in as a
// captureless lambda, e.g. [] { cerchio(0, 0); }. nullptr: not available yet,
// the command does nothing beyond its generic steps, guard and closing step.
#include "shell/dispatcher.h"
#include "shell/display_commands.h"
#include "vector/circles.h"
#include "vector/coord.h"
#include "vector/lines.h"

// Headers of the command routines, one per line:
#include "editing/axis.h"
#include "editing/bezier_curves.h"
#include "editing/dinamic_editing.h"
#include "editing/edit_commands.h"
#include "editing/fill_colour.h"
#include "editing/grid_command.h"
#include "editing/hand_lines.h"
#include "editing/new_drawing.h"
#include "editing/save_load.h"
#include "editing/style_demo.h"
#include "editing/text_objects.h"
#include "editing/undo.h"
#include "editing/union.h"
#include "raster/bitmap_files.h"
#include "raster/printing.h"
#include "raster/raster_commands.h"
#include "shell/dos_shell.h"
#include "shell/menus.h"
#include "vector/arcs.h"
#include "vector/bars.h"

namespace zorbel {

namespace {
constexpr Guard G0 = Guard::none;
constexpr Guard NO_RASTER = Guard::no_raster_work;
constexpr Guard NO_GRID = Guard::grid_hidden;
constexpr Guard GRID_ON = Guard::grid_on_allowed;
constexpr Guard ROOM = Guard::table_has_room;
constexpr Closing C0 = Closing::none;
constexpr Closing R = Closing::restore;
constexpr Closing S = Closing::save;
constexpr Closing RS = Closing::restore_and_save;
constexpr signed char kPound = static_cast<signed char>(156);  // code page 437 pound sign
}  // namespace

// clang-format off
const CommandRow command_table[] = {
    {1,  'a',    ROOM,      dis_arco,           C0},  // Arc: dis_arco()
    {2,  'b',    NO_RASTER, axis_command,       S},   // Axis: prompts, axis(a, b)
    {3,  'l',    ROOM,      linea,              C0},  // Pointed Line: linea()
    {4,  'n',    ROOM,      lineato,            C0},  // Line to: lineato()
    {5,  'c',    ROOM,      [] { cerchio(0, 0); }, C0},  // Circle: cerchio(0, 0)
    {6,  'e',    ROOM,      [] { dis_ellisse(0, 0); }, C0},  // Ellipse: dis_ellisse(0, 0)
    {7,  'g',    ROOM,      dis_angolo,         C0},  // Pieslice: dis_angolo()
    {8,  'x',    ROOM,      [] { text(0, 0); }, C0},  // Text: text(0, 0)
    {9,  't',    G0,        mostra_stile,       RS},  // Style: mostra_stile()
    {10, 'h',    ROOM,      [] { barra(0, 0); }, C0},  // Bar3d: barra(0, 0)
    {11, 'w',    ROOM,      riempimento,        C0},  // Stuff: riempimento()
    {12, 'u',    G0,        novo,               C0},  // New: novo()
    {13, 's',    G0,        save_as_command,    C0},  // Save as..
    {14, 'r',    G0,        [] { load_command(command_loop.imouse, command_loop.jmouse); }, C0},  // Load
    {15, '6',    G0,        printa,             RS},  // Print: printa()
    {16, 'v',    NO_RASTER, view_command,       RS},  // View
    {18, 'm',    ROOM,      move,               C0},  // Point to...: move()
    {19, 'o',    G0,        dos_shell,          C0},  // Dos-Shell
    {20, 'z',    G0,        undo,               C0},  // Undo: undo(), the table back with the screen
    {21, 'q',    G0,        quit_command,       C0},  // Quit
    {22, 'f',    G0,        riempi,             C0},  // Fill: riempi()
    {23, 'i',    G0,        griglia,            C0},  // Grid: griglia()
    {24, '1',    G0,        coord,              RS},  // Coordinates
    {25, '2',    G0,        unione,             C0},  // Union: unione()
    {26, '3',    ROOM,      [] { libero(0, 0); }, C0},  // Hand line: libero(0, 0)
    {28, '5',    NO_RASTER, refresh_command,    C0},  // Refresh
    {29, '7',    G0,        bit,                RS},  // Save Bitmap on disk: bit()
    {30, '8',    G0,        info_command,       R},   // Info
    {31, 'k',    G0,        settacolore,        C0},  // Color: settacolore()
    {32, '?',    GRID_ON,   grid_switch,        C0},  // Grid Off / Grid On switch
    {33, '|',    G0,        [] { load_bitmap_command(command_loop.imouse, command_loop.jmouse); }, C0},  // Load Bitmap from disk
    {34, '$',    NO_GRID,   easy_binary_command, C0},  // Easy Binary
    {35, '^',    NO_GRID,   level_binary_command, C0},  // Level Binary
    {36, kPound, G0,        global_sliding_command, C0},  // Global Sliding: sliding_glob(flag)
    {37, 'A',    G0,        partial_sliding_command, C0},  // Partial Sliding: sliding_par(flag)
    {38, 'B',    NO_GRID,   complementation_command, C0},  // Complementation: complemento(0)
    {39, 'C',    NO_GRID,   level_compl_command, C0},  // Level Compl.: complemento_liv()
    {40, 'D',    NO_GRID,   [] { filter_command(40); }, C0},  // Kernel high band
    {41, 'E',    NO_GRID,   histogram_command,  R},   // Picture Hystogram: istogramma(), Pres_Key()
    {42, 'F',    NO_GRID,   [] { filter_command(42); }, C0},  // Median Filter
    {43, 'G',    NO_GRID,   [] { filter_command(43); }, C0},  // Outline of Prewitt
    {44, 'H',    NO_GRID,   [] { filter_command(44); }, C0},  // Outline of Sobel
    {45, 'I',    NO_GRID,   [] { filter_command(45); }, C0},  // Outline of Kirsh
    {46, 'J',    NO_GRID,   [] { filter_command(46); }, C0},  // Outline of Compasso
    {47, 'K',    NO_GRID,   [] { filter_command(47); }, C0},  // Vertical Edge
    {48, 'L',    NO_GRID,   [] { filter_command(48); }, C0},  // Horizontal Edge
    {49, 'M',    NO_GRID,   [] { filter_command(49); }, C0},  // Vert. e Horiz. edge
    {50, 'N',    NO_GRID,   [] { filter_command(50); }, C0},  // Filter of Laplace N1
    {51, 'O',    NO_GRID,   [] { filter_command(51); }, C0},  // Filter of Laplace N2
    {52, 'P',    NO_GRID,   [] { filter_command(52); }, C0},  // Filter of Laplace N3
    {53, 'Q',    NO_GRID,   [] { filter_command(53); }, C0},  // Verticale Segmentation
    {54, 'R',    NO_GRID,   [] { filter_command(54); }, C0},  // Horizontal segmentation
    {55, 'S',    NO_GRID,   [] { filter_command(55); }, C0},  // Seg. Left - Right
    {56, 'T',    NO_GRID,   [] { filter_command(56); }, C0},  // Seg. Right - Left
    {57, 'U',    G0,        cancel,             C0},  // Delete: cancel()
    {58, 'V',    G0,        fast_menu_switch,   C0},  // Fast Menu off / on
    {59, 'X',    ROOM,      [] { CURVA(0, 0); }, C0},  // Bezier curve: CURVA(0, 0)
    {60, 'Y',    G0,        fast_design_switch, C0},  // fast design off / on
    {61, 'W',    G0,        [] { change(command_loop.imouse, command_loop.jmouse); }, C0},  // colour strip: change(imouse, jmouse)
    {62, 'Z',    G0,        editing,            C0},  // Dinamic editing: editing()
    {90, '9',    G0,        nullptr,            C0},  // nothing hit
};
// clang-format on

const int command_table_size = sizeof(command_table) / sizeof(command_table[0]);

}  // namespace zorbel
