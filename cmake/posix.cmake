# The game on Linux: the Qt front end, with its tools and its packaging; its system layer is
# system/posix/, its tests tests/posix/ and its presets cmake/posix-presets.json (default, asan,
# fuzz).
set(MELORIN_FRONTEND frontend/qt)
set(MELORIN_SYSTEM_DIRS tools packaging)
set(MELORIN_BENCH_DIRS decode x11 startup latency)
# What tools/setup.sh installs for it: Qt 6, Debian's GoogleTest, Google Benchmark and stb, the
# Wayland desktops of its real-window tests, the X libraries of its benchmarks' probes, and what
# the packaging is built and checked with.
set(MELORIN_SETUP_PACKAGES
  qt6-base-dev qt6-base-dev-tools
  libgtest-dev libgmock-dev libbenchmark-dev libstb-dev
  weston xwayland qt6-wayland mutter
  libx11-dev libxext-dev libxtst-dev
  desktop-file-utils appstream dpkg-dev debhelper file lintian
  debootstrap
)

# What its build needs beyond the compiler: Qt 6's widgets for the window, Debian's GoogleTest
# for the tests, and the X libraries for the benchmarks that drive a real display.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
if(BUILD_TESTING)
  find_package(GTest REQUIRED)
endif()
if(MELORIN_BENCH)
  find_package(X11 REQUIRED COMPONENTS Xext Xtst)
endif()
