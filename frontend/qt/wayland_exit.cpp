#include "wayland_exit.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace melorin {

void EndBeforeWaylandTeardown() {
  if (QGuiApplication::platformName() != QStringLiteral("wayland")) return;
#if defined(__SANITIZE_ADDRESS__)
  __lsan_do_leak_check();
#endif
  std::fflush(nullptr);
  std::_Exit(EXIT_SUCCESS);
}

}  // namespace melorin
