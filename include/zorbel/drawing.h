/* ZORBEL drawings for other programs: a drawing file (.zbl) with its grid
 * file (.grd) read as the editor reads them, and drawn as the editor shows
 * them after Refresh. The Python and JavaScript packages stand on these. */
#ifndef ZORBEL_DRAWING_H
#define ZORBEL_DRAWING_H

#ifdef __cplusplus
extern "C" {
#endif

#define ZORBEL_RECORDS 100
#define ZORBEL_WIDTH 640
#define ZORBEL_HEIGHT 480

/* One record of the drawing, its fields in the file's order but for the two
 * words: kind (the record's kind is kind[0]) and text, each padded with
 * zero bytes and not necessarily ending in one. */
struct zorbel_record {
  short x1, x2, y1, y2, pangolo, fangolo, raggio, curv;
  char kind[10];
  char text[40];
};

struct zorbel_drawing {
  int count;           /* records in use, at most ZORBEL_RECORDS */
  short range;         /* the grid range; 1 is the DEFAULT grid */
  short approximation; /* pixels added to each grid step */
  struct zorbel_record records[ZORBEL_RECORDS];
};

/* Reads PATH and the grid file beside it. 0 on success; else -1 with
 * "FILE:LINE: what is wrong" (or "FILE: ...") in error, the file's control
 * characters shown as \xNN; a message longer than error_size - 1 bytes is
 * cut to fit and then ends in "...". A file that is not a regular one (a
 * FIFO, a device, a folder) is refused without waiting on it. */
int zorbel_read_drawing(const char* path, struct zorbel_drawing* drawing, char* error,
                        int error_size);

/* The same from the two files' texts (grid_text NULL or "": the DEFAULT
 * grid); names is the drawing's file name used in the error. */
int zorbel_read_drawing_text(const char* zbl_text, const char* grd_text, const char* name,
                             struct zorbel_drawing* drawing, char* error, int error_size);

/* Draws the drawing as the editor shows it after Refresh (with the grid when
 * with_grid) on the library's screen, and copies the 640 * 480 colour
 * numbers to pixels (when not NULL). Starts the screen in memory when
 * graphics are off; the screen and the drawing settings are then the
 * drawing's. 0 on success, -1 for a NULL drawing. */
int zorbel_render_drawing(const struct zorbel_drawing* drawing, int with_grid,
                          unsigned char* pixels);

#ifdef __cplusplus
}
#endif

#endif
