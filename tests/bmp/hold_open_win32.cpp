// hold_open read|write PATH: opens PATH as another program would, to read it or to write it
// while letting anyone else do anything, prints "open" (or "failed N" with the system's code)
// and keeps it open until its input ends. The reader's sharing is tested against it: Windows
// enforces sharing between processes, and Wine only between its own.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: hold_open read|write PATH\n");
    return 2;
  }
  const bool write = std::wcscmp(argv[1], L"write") == 0;
  const HANDLE file = CreateFileW(argv[2], write ? GENERIC_WRITE : GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    std::printf("failed %lu\n", GetLastError());
    return 1;
  }
  std::printf("open\n");
  std::fflush(stdout);
  char ignored[64];
  DWORD n = 0;
  while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), ignored, sizeof ignored, &n, nullptr) && n > 0) {
  }
  CloseHandle(file);
  return 0;
}
