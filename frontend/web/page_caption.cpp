// Prints the window's caption, which the build makes the page's title: run under node while
// the site is built.
#include <cstdio>

#include "window_settings.h"

int main() {
  std::puts(melorin::window::kCaption);
  return 0;
}
