// Prints what the site's files take from the game, run under node while the site is built:
// `caption`, the window's caption, which is the page's title; `pictures`, the picture files
// FormCreate reads in its order, one a line, which the page fetches and the worker keeps.
#include <cstdio>
#include <cstring>
#include <string>

#include "form1.h"
#include "window_settings.h"

int main(int argc, char** argv) {
  using melorin::TForm1;
  if (argc == 2 && std::strcmp(argv[1], "caption") == 0) {
    std::puts(melorin::window::kCaption);
  } else if (argc == 2 && std::strcmp(argv[1], "pictures") == 0) {
    for (std::int32_t pair = 1; pair <= TForm1::kPairs; ++pair) {
      std::puts(TForm1::FaceFile(pair).c_str());
    }
    std::puts(TForm1::CoverFile().c_str());
  } else {
    std::fputs("usage: page_facts caption|pictures\n", stderr);
    return 2;
  }
  return 0;
}
