// A C++ program of the same library: classes drawing themselves.
#include <graphics.h>
#include <conio.h>

class Shape {
 public:
  virtual ~Shape() {}
  virtual void draw() const = 0;
};

class Ring : public Shape {
 public:
  Ring(int x, int y, int r) : x_(x), y_(y), r_(r) {}
  void draw() const { setcolor(LIGHTCYAN); circle(x_, y_, r_); }
 private:
  int x_, y_, r_;
};

class Slab : public Shape {
 public:
  Slab(int l, int t, int r, int b) : l_(l), t_(t), r_(r), b_(b) {}
  void draw() const { setfillstyle(LTSLASH_FILL, BROWN); bar3d(l_, t_, r_, b_, 10, 1); }
 private:
  int l_, t_, r_, b_;
};

int main() {
  int gd = DETECT, gm;
  initgraph(&gd, &gm, "");
  Ring ring(200, 200, 80);
  Slab slab(350, 150, 550, 350);
  const Shape* shapes[] = {&ring, &slab};
  for (const Shape* s : shapes) s->draw();
  getch();
  closegraph();
  return 0;
}
