// The printer device LPT1: a stream of raw bytes, nothing translated.
//
// Where the bytes go: the path in the setting ZORBEL_LPT1 (a printer device
// node such as /dev/usb/lp0, or any file), else the file lpt1.prn in the
// current directory. A device is written as the bytes come; a file receives
// the whole stream at once when the printer is closed (written beside it, then
// renamed over it), so it never holds half a print.
#pragma once

#include <cstddef>
#include <string>

namespace dos {

struct PrinterStream {
  std::string target;   // the path the bytes go to
  int device = -1;      // an open device node, written directly; -1 for a file
  std::string pending;  // a file's bytes until the printer is closed
  bool open = false;
};

// The path that "lpt1" stands for now.
std::string printer_target();

// Opens the printer for writing. When its target cannot be opened (a
// directory, a device that refuses, a file that could not be made) nothing is
// opened, one line naming the target and the reason goes to standard error,
// and the result is false.
bool open_printer(PrinterStream* stream);

// Sends bytes; the results are not reported, as on a DOS printer stream.
void printer_write(PrinterStream* stream, const void* bytes, std::size_t count);

// Ends the stream: a file target now receives everything sent (a line on
// standard error, and the old file left as it was, when it cannot).
void close_printer(PrinterStream* stream);

}  // namespace dos
