#pragma once

#include <X11/Xlib.h>

#include <map>
#include <string>
#include <vector>

namespace melorin::bench {

// Reads "--name value" pairs from the front of the command line into the numbers named in
// options (unknown names end the options) and returns the rest: the program to run, with its
// arguments.
std::vector<std::string> ParseProbeOptions(int argc, char** argv,
                                           const std::map<std::string, double*>& options);

void SleepSeconds(double seconds);

// The display of $DISPLAY, or none after saying so on stderr.
Display* OpenDisplay();

}  // namespace melorin::bench
