#include "launched_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

#include "monotonic_clock.h"

namespace melorin::bench {

namespace {

[[noreturn]] void ExecInChild(const std::vector<std::string>& argv) {
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) dup2(null, STDOUT_FILENO);
  // Neither the probe's X connection nor anything else of it goes to the program.
  closefrom(STDERR_FILENO + 1);
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

}  // namespace

LaunchedProgram::LaunchedProgram(const std::vector<std::string>& argv) {
  if (argv.empty()) throw std::invalid_argument("no program to start");
  launchedAt_ = MonotonicSeconds();
  pid_ = fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) ExecInChild(argv);
}

LaunchedProgram::~LaunchedProgram() {
  if (Reap(WNOHANG)) return;
  kill(pid_, SIGKILL);
  Reap(0);
}

bool LaunchedProgram::Running() { return !Reap(WNOHANG); }

bool LaunchedProgram::Reap(int options) {
  if (reaped_) return true;
  int status = 0;
  rusage usage{};
  if (wait4(pid_, &status, options, &usage) != pid_) return false;
  reaped_ = true;
  ending_.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  ending_.maxRssKib = usage.ru_maxrss;
  return true;
}

LaunchedProgram::Ending LaunchedProgram::Close(Display* display, Window window, double timeout) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  XSendEvent(display, window, False, NoEventMask, &event);
  XSync(display, False);

  const double deadline = MonotonicSeconds() + timeout;
  while (!Reap(WNOHANG)) {
    if (MonotonicSeconds() > deadline) {
      kill(pid_, SIGKILL);
      Reap(0);
      return ending_;
    }
    usleep(1000);
  }
  ending_.closedItself = true;
  return ending_;
}

}  // namespace melorin::bench
