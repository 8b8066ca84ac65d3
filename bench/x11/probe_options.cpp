#include "probe_options.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace melorin::bench {

std::vector<std::string> ParseProbeOptions(int argc, char** argv,
                                           const std::map<std::string, double*>& options) {
  int i = 1;
  for (; i + 1 < argc; i += 2) {
    const auto option = options.find(argv[i]);
    if (option == options.end()) break;
    *option->second = std::atof(argv[i + 1]);
  }
  return std::vector<std::string>(argv + i, argv + argc);
}

void SleepSeconds(double seconds) { usleep(static_cast<useconds_t>(seconds * 1e6)); }

Display* OpenDisplay() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) std::fprintf(stderr, "no X display\n");
  return display;
}

}  // namespace melorin::bench
