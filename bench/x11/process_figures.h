#pragma once

#include <sys/types.h>

#include <string>

namespace melorin::bench {

// utime + stime of every thread of the process, in clock ticks, from /proc/PID/stat.
long CpuTicks(pid_t pid);

// A "Vm...:" line of /proc/PID/status in KiB, for example "VmHWM" (the peak resident
// set) or "VmRSS"; -1 when the process or the line is gone.
long StatusKib(pid_t pid, const std::string& field);

// Whether pid is ancestor or was started by it, or by a process it started, and so on.
bool IsSelfOrDescendant(pid_t pid, pid_t ancestor);

// The process's command name from /proc/PID/comm, which tells a preloader that execs in
// place from the program it became.
std::string CommandName(pid_t pid);

}  // namespace melorin::bench
