/* Prints the records of a ZORBEL drawing, one a line, in the file's order:
 * kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.
 *
 *   zbl_print DRAWING.zbl
 *
 * The loop is the two statements the format promises: read one ten-field
 * record, act on it. Any white space separates the fields (CR LF line ends
 * included) and a Ctrl-Z byte ends the file, as the editor reads it. A file
 * that is not a drawing is refused as the editor refuses it: FILE:LINE: why
 * on standard error and status 1. */
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static const char* const field_names[] = {"x1",      "x2",      "y1",     "y2",
                                          "pangolo", "fangolo", "raggio", "curv"};

/* Reads the next word into word (cut to size - 1 bytes); its line in *line.
 * Returns 0 at the end of the file. */
static int next_word(FILE* in, char* word, size_t size, int* line, int* at_line) {
  static int ended = 0;
  size_t length = 0;
  int c;
  while (!ended && (c = getc(in)) != EOF && c != 0x1a) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f') {
      if (length > 0) {
        ungetc(c, in);
        break;
      }
      *line += c == '\n';
      continue;
    }
    if (length == 0) {
      *at_line = *line;
    }
    if (length + 1 < size) {
      word[length] = (char)c;
    }
    ++length;
  }
  if (length == 0) {
    ended = 1;
  }
  word[length + 1 < size ? length : size - 1] = '\0';
  return length > 0;
}

/* A number of 16 bits: an optional sign and digits, from -32768 to 32767. */
static int read_number(const char* word, short* value) {
  const char* digits = (*word == '+' || *word == '-') ? word + 1 : word;
  long n;
  if (*digits == '\0' || strspn(digits, "0123456789") != strlen(digits)) {
    return 0;
  }
  n = strtol(word, NULL, 10);
  if (n < -32768 || n > 32767) {
    return 0;
  }
  *value = (short)n;
  return 1;
}

int main(int argc, char** argv) {
  char kind[10], text[40], word[64];
  short numbers[8];
  int line = 1, at_line = 1, record_line = 1, record = 0, field;
  FILE* drawing;

  if (argc != 2) {
    fprintf(stderr, "usage: zbl_print DRAWING.zbl\n");
    return 2;
  }
  drawing = fopen(argv[1], "rb");
  if (drawing == NULL) {
    fprintf(stderr, "%s: %s\n", argv[1], strerror(errno));
    return 1;
  }
  for (;;) {
    ++record;
    for (field = 0; field < 10; ++field) {
      char* into = field == 0 ? kind : field == 9 ? text : word;
      size_t size = field == 0 ? sizeof kind : field == 9 ? sizeof text : sizeof word;
      if (!next_word(drawing, into, size, &line, &at_line)) {
        if (field == 0) {
          fclose(drawing);
          return 0;
        }
        fprintf(stderr,
                "%s:%d: record %d begins here but the file ends after %d of its 10 fields\n",
                argv[1], record_line, record, field);
        return 1;
      }
      if (field == 0) {
        record_line = at_line;
      } else if (field < 9 && !read_number(word, &numbers[field - 1])) {
        fprintf(
            stderr, "%s:%d: %s of record %d is \"%.20s%s\", not a number from -32768 to 32767\n",
            argv[1], at_line, field_names[field - 1], record, word, strlen(word) > 20 ? "..." : "");
        return 1;
      }
    }
    printf("%s %d %d %d %d %d %d %d %d %s\n", kind, numbers[0], numbers[1], numbers[2], numbers[3],
           numbers[4], numbers[5], numbers[6], numbers[7], text);
  }
}
