/* Prints the records of a ZORBEL drawing, one a line, in the file's order:
 * kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv and text.
 *
 *   zbl_print DRAWING.zbl
 *
 * The loop is the two statements the format promises: read one ten-field
 * record, act on it. Any white space separates the fields (CR LF line ends
 * included); the editor writes kinds of one character and texts of at most
 * 39, which is what the field widths below take. */
#include <stdio.h>

int main(int argc, char **argv) {
  char kind[10], text[40];
  short x1, x2, y1, y2, pangolo, fangolo, raggio, curv;
  FILE *drawing;

  if (argc != 2) {
    fprintf(stderr, "usage: zbl_print DRAWING.zbl\n");
    return 2;
  }
  drawing = fopen(argv[1], "r");
  if (drawing == NULL) {
    perror(argv[1]);
    return 1;
  }
  while (fscanf(drawing, "%9s %hd %hd %hd %hd %hd %hd %hd %hd %39s", kind, &x1, &x2, &y1, &y2,
                &pangolo, &fangolo, &raggio, &curv, text) == 10)
    printf("%s %d %d %d %d %d %d %d %d %s\n", kind, x1, x2, y1, y2, pangolo, fangolo, raggio, curv,
           text);
  fclose(drawing);
  return 0;
}
