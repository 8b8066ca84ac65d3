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

// The fields of /proc/PID/stat after the command name, the 3rd field first; empty when
// the process is gone. The name in parentheses may hold blanks; the fields after it do not.
std::istringstream StatFields(pid_t pid) {
  const std::string stat = ProcFile(pid, "stat");
  const std::size_t end = stat.rfind(')');
  return std::istringstream(end == std::string::npos ? std::string() : stat.substr(end + 2));
}

}  // namespace

long CpuTicks(pid_t pid) {
  std::istringstream fields = StatFields(pid);
  std::string field;
  // utime and stime are the 14th and 15th fields.
  for (int i = 3; i < 14; ++i) fields >> field;
  long utime = 0;
  long stime = 0;
  if (!(fields >> utime >> stime)) throw std::runtime_error("no /proc stat for the program");
  return utime + stime;
}

bool IsSelfOrDescendant(pid_t pid, pid_t ancestor) {
  while (pid > 1 && pid != ancestor) {
    std::istringstream fields = StatFields(pid);
    std::string state;
    if (!(fields >> state >> pid)) return false;  // the 4th field is the parent's pid
  }
  return pid == ancestor;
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
