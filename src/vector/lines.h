// Straight lines: "Pointed Line" from typed end points (an "l" record) and
// "Line to" from the pen position to a point placed with the mouse (an "n"
// record, which moves the pen).
#pragma once

namespace zorbel {

void linea();
void lineato();

}  // namespace zorbel
