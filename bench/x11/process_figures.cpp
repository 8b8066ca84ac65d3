#include "process_figures.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace melorin::bench {

namespace {

std::string ProcFile(pid_t pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

long CpuTicks(pid_t pid) {
  const std::string stat = ProcFile(pid, "stat");
  // The command name in parentheses may hold blanks; the fields after it do not.
  const std::size_t end = stat.rfind(')');
  if (end == std::string::npos) throw std::runtime_error("no /proc stat for the program");
  std::istringstream fields(stat.substr(end + 2));
  std::string field;
  // utime and stime are the 14th and 15th fields, the 12th and 13th after the name.
  for (int i = 0; i < 11; ++i) fields >> field;
  long utime = 0;
  long stime = 0;
  fields >> utime >> stime;
  return utime + stime;
}

long StatusKib(pid_t pid, const std::string& field) {
  std::istringstream status(ProcFile(pid, "status"));
  const std::string prefix = field + ":";
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, prefix.size(), prefix) == 0) return std::stol(line.substr(prefix.size()));
  }
  return -1;
}

std::string CommandName(pid_t pid) {
  std::string name = ProcFile(pid, "comm");
  if (!name.empty() && name.back() == '\n') name.pop_back();
  return name;
}

}  // namespace melorin::bench
