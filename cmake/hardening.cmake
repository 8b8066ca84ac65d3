# The hardening that Debian's own build flags give a package (dpkg-buildflags with
# hardening=+all), on each system that has it: stack protector and fortified C library calls
# everywhere; on ELF systems a position-independent executable and relocations made read-only and
# bound at start-up; on Windows a relocatable image at a random 64-bit address, with data that
# cannot be executed.
if(NOT CMAKE_SYSTEM_NAME MATCHES "^(Linux|Windows)$")
  return()
endif()

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
# The fortified calls need the optimiser; a Debug build has none.
add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)

if(WIN32)
  # mingw-w64 keeps the canary's and the fortified calls' checks in libssp, which the driver links
  # when it sees the flag; the toolchain's -static takes its archive, so the program still needs
  # no DLL of the compiler's.
  add_link_options(-fstack-protector-strong)
  add_link_options(LINKER:--dynamicbase LINKER:--high-entropy-va LINKER:--nxcompat
                   LINKER:--enable-reloc-section)
  return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_link_options(LINKER:-z,relro LINKER:-z,now)
