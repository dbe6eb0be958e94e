/* Prints the records of a ZORBEL drawing, one a line, in the file's order:
 * kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.
 *
 *   zbl_print DRAWING.zbl
 *
 * The loop is the two statements the format promises: read one ten-field
 * record, act on it. Any white space separates the fields (CR LF line ends
 * included) and a Ctrl-Z byte ends the file, as the editor reads it. The grid
 * file beside the drawing (DRAWING.grd, found in any letter case) is checked
 * as the editor checks it. A file that is not a drawing, or a grid file that
 * is not a grid, is refused as the editor refuses it: FILE:LINE: why on
 * standard error and status 1 (FILE: why when it cannot be read at all; a
 * FIFO, a device or a folder is never read). Of a drawing of more than 100
 * records the first 100 are printed, as the editor loads them, and standard
 * error says so. Words are read byte by byte, so no file, however large,
 * costs more memory than one record. */
#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#define SHOWN 20 /* the bytes of a bad word a message shows */
#define CTRL_Z 0x1a
#define TABLE 100 /* the records the editor's table holds */

static const char* const field_names[] = {"x1",      "x2",      "y1",     "y2",
                                          "pangolo", "fangolo", "raggio", "curv"};

/* The file being read and the line it is at. */
struct reader {
  FILE* in;
  int line;
  int ended; /* the end of the file or a Ctrl-Z was met */
};

/* One word, taken byte by byte. */
struct word {
  int line;        /* the line it began on */
  size_t capacity; /* a kind's or a text's field size; 0 for a number */
  size_t length;
  int bad; /* a number that cannot be one, or a kind or text with a NUL byte */
  int negative, digits;
  long value;
  char seen[SHOWN]; /* its first bytes, for a message */
  char text[40];    /* a kind or a text, cut to its field */
};

static int is_separator(int c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

static void add_byte(struct word* w, int c) {
  if (w->length < SHOWN) {
    w->seen[w->length] = (char)c;
  }
  if (!w->bad) {
    if (w->capacity > 0) {
      w->bad = c == 0;
      if (w->length + 1 < w->capacity) {
        w->text[w->length] = (char)c;
      }
    } else if (w->length == 0 && (c == '+' || c == '-')) {
      w->negative = c == '-';
    } else if (c >= '0' && c <= '9') {
      w->value = w->value * 10 + (c - '0');
      ++w->digits;
      w->bad = w->value > 32768;
    } else {
      w->bad = 1;
    }
  }
  ++w->length;
}

/* Reads the next word; 0 at the end of the text. A bad word is read only as
 * far as a message shows it. */
static int next_word(struct reader* r, struct word* w, size_t capacity) {
  int c = EOF;
  while (!r->ended && (c = getc(r->in)) != EOF && c != CTRL_Z && is_separator(c)) {
    r->line += c == '\n';
  }
  if (r->ended || c == EOF || c == CTRL_Z) {
    r->ended = 1;
    return 0;
  }
  memset(w, 0, sizeof *w);
  w->capacity = capacity;
  w->line = r->line;
  do {
    add_byte(w, c);
    if (w->bad && w->length > SHOWN) {
      return 1;
    }
  } while ((c = getc(r->in)) != EOF && c != CTRL_Z && !is_separator(c));
  r->line += c == '\n';
  r->ended = c == EOF || c == CTRL_Z;
  return 1;
}

/* A number word's value: 16 bits, an optional sign and digits. */
static int number(const struct word* w, short* value) {
  const long n = w->negative ? -w->value : w->value;
  if (w->bad || w->digits == 0 || n > 32767) {
    return 0;
  }
  *value = (short)n;
  return 1;
}

/* Bytes as a message shows them: those that do not print as \xHH. */
static void put_shown(FILE* out, const char* bytes, size_t length, int control_only) {
  size_t k;
  for (k = 0; k < length; ++k) {
    const unsigned char c = (unsigned char)bytes[k];
    if (c < 0x20 || c == 0x7f || (!control_only && c > 0x7f)) {
      fprintf(out, "\\x%02X", c);
    } else {
      putc(c, out);
    }
  }
}

/* The start of a message: the file's name (control characters escaped),
 * then ":LINE" when there is a line. */
static void say_file(const char* name, int line) {
  put_shown(stderr, name, strlen(name), 1);
  if (line > 0) {
    fprintf(stderr, ":%d", line);
  }
  fputs(": ", stderr);
}

/* A word as a message shows it: quoted, its first bytes only. */
static void say_word(const struct word* w) {
  putc('"', stderr);
  put_shown(stderr, w->seen, w->length < SHOWN ? w->length : SHOWN, 0);
  fputs(w->length > SHOWN ? "...\"" : "\"", stderr);
}

/* Opens a file without waiting on it; NULL, with the reason, when it cannot
 * be read or is not a regular file. */
static FILE* open_regular(const char* path, const char** why) {
  struct stat info;
  int fd;
  if (stat(path, &info) != 0) {
    *why = strerror(errno);
    return NULL;
  }
  fd = S_ISREG(info.st_mode) ? open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY) : -1;
  if (S_ISREG(info.st_mode) && fd < 0) {
    *why = strerror(errno);
    return NULL;
  }
  if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode))) {
    close(fd);
    fd = -1;
  }
  if (fd < 0) {
    *why = S_ISDIR(info.st_mode)                            ? strerror(EISDIR)
           : S_ISFIFO(info.st_mode)                         ? "it is a FIFO, not a regular file"
           : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "it is a device, not a regular file"
           : S_ISSOCK(info.st_mode)                         ? "it is a socket, not a regular file"
                                                            : "it is not a regular file";
    return NULL;
  }
  return fdopen(fd, "rb");
}

/* Reads the records, printing each when `print`; 1 (the fault said) when the
 * file is not a drawing. */
static int read_records(FILE* in, const char* name, int print) {
  static const size_t capacities[10] = {10, 0, 0, 0, 0, 0, 0, 0, 0, 40};
  struct reader r = {NULL, 1, 0};
  struct word w;
  char kind[10], text[40];
  short numbers[8];
  int record, field, record_line = 1;
  r.in = in;
  for (record = 1;; ++record) {
    for (field = 0; field < 10; ++field) {
      if (!next_word(&r, &w, capacities[field])) {
        if (field == 0) {
          return 0;
        }
        say_file(name, record_line);
        fprintf(stderr, "record %d begins here but the file ends after %d of its 10 fields\n",
                record, field);
        return 1;
      }
      if (field == 0) {
        record_line = w.line;
      }
      if (capacities[field] > 0 && w.bad) {
        say_file(name, w.line);
        fprintf(stderr, "the %s ", field == 0 ? "kind" : "text");
        say_word(&w);
        fprintf(stderr, " of record %d holds a NUL byte\n", record);
        return 1;
      }
      if (capacities[field] == 0 && !number(&w, &numbers[field - 1])) {
        say_file(name, w.line);
        fprintf(stderr, "%s of record %d is ", field_names[field - 1], record);
        say_word(&w);
        fputs(", not a number from -32768 to 32767\n", stderr);
        return 1;
      }
      if (field == 0 || field == 9) {
        memcpy(field == 0 ? kind : text, w.text, capacities[field]);
      }
    }
    if (record > TABLE) {
      /* One whole block past the table says that there are more: the editor
       * loads the first TABLE records and reads no further. */
      if (print) {
        say_file(name, 0);
        fprintf(stderr,
                "more than %d records; the first %d are printed, as the editor loads them\n", TABLE,
                TABLE);
      }
      return 0;
    }
    if (print) {
      printf("%s %d %d %d %d %d %d %d %d %s\n", kind, numbers[0], numbers[1], numbers[2],
             numbers[3], numbers[4], numbers[5], numbers[6], numbers[7], text);
    }
  }
}

/* The grid file's name for the drawing: its name with .grd for .zbl, found
 * in any letter case (the first of several in that order); NULL when there
 * is none. */
static char* grid_name_for(const char* drawing) {
  size_t length = strlen(drawing);
  const char* slash = strrchr(drawing, '/');
  const size_t folder_length = slash == NULL ? 0 : (size_t)(slash - drawing) + 1;
  char *name, *folder, *best = NULL;
  struct stat info;
  DIR* listing;
  struct dirent* entry;
  if (length >= 4 && strcasecmp(drawing + length - 4, ".zbl") == 0) {
    length -= 4;
  }
  name = malloc(length + 5);
  memcpy(name, drawing, length);
  strcpy(name + length, ".grd");
  if (lstat(name, &info) == 0) {
    return name;
  }
  folder = strndup(drawing, folder_length);
  listing = opendir(folder_length == 0 ? "." : folder);
  while (listing != NULL && (entry = readdir(listing)) != NULL) {
    const char* leaf = name + folder_length;
    if (strcasecmp(entry->d_name, leaf) == 0 &&
        (best == NULL || strcasecmp(entry->d_name, best) < 0 ||
         (strcasecmp(entry->d_name, best) == 0 && strcmp(entry->d_name, best) < 0))) {
      free(best);
      best = strdup(entry->d_name);
    }
  }
  if (listing != NULL) {
    closedir(listing);
  }
  free(name);
  name = NULL;
  if (best != NULL) {
    name = malloc(folder_length + strlen(best) + 1);
    memcpy(name, folder, folder_length);
    strcpy(name + folder_length, best);
  }
  free(folder);
  free(best);
  return name;
}

/* 1, with the fault said, when the grid file cannot be read or is no usable
 * grid: two numbers, a range from 1 to 200 whose steps plus the
 * approximation stay positive 16-bit numbers. */
static int grid_refused(const char* name) {
  static const char* const names[] = {"the grid range", "the pixel approximation"};
  const char* why = NULL;
  struct reader r = {NULL, 1, 0};
  struct word w;
  short values[2];
  int lines[2] = {0, 0}, count, step;
  r.in = open_regular(name, &why);
  if (r.in == NULL) {
    say_file(name, 0);
    fprintf(stderr, "%s\n", why);
    return 1;
  }
  for (count = 0; count < 2 && next_word(&r, &w, 0); ++count) {
    lines[count] = w.line;
    if (!number(&w, &values[count])) {
      say_file(name, w.line);
      fprintf(stderr, "%s is ", names[count]);
      say_word(&w);
      fputs(", not a number\n", stderr);
      fclose(r.in);
      return 1;
    }
  }
  fclose(r.in);
  if (count < 2) {
    say_file(name, r.line);
    fprintf(stderr, "the file ends before %s\n", names[count]);
    return 1;
  }
  if (values[0] < 1 || values[0] > 200) {
    say_file(name, lines[0]);
    fprintf(stderr, "the grid range %d is not 1 to 200\n", values[0]);
    return 1;
  }
  for (step = 0; step < 2; ++step) {
    const int divisor = (step == 0 ? 639 - 191 : 479 - 47) / values[0] + values[1];
    if (divisor <= 0 || divisor > 32767) {
      say_file(name, lines[1]);
      fprintf(stderr, "the pixel approximation %d leaves a grid step the conversions cannot use\n",
              values[1]);
      return 1;
    }
  }
  return 0;
}

int main(int argc, char** argv) {
  const char* why = NULL;
  FILE* drawing;
  char* grid;
  int refused;

  if (argc != 2) {
    fprintf(stderr, "usage: zbl_print DRAWING.zbl\n");
    return 2;
  }
  drawing = open_regular(argv[1], &why);
  if (drawing == NULL) {
    say_file(argv[1], 0);
    fprintf(stderr, "%s\n", why);
    return 1;
  }
  /* As the editor loads a drawing: the drawing and then its grid checked
   * whole before any record is used. */
  refused = read_records(drawing, argv[1], 0);
  grid = refused ? NULL : grid_name_for(argv[1]);
  refused = refused || (grid != NULL && grid_refused(grid));
  free(grid);
  if (!refused) {
    rewind(drawing);
    refused = read_records(drawing, argv[1], 1);
  }
  fclose(drawing);
  return refused;
}
