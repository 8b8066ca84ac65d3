// hold_open read|write|alone PATH: opens PATH as another program would, to read it or to
// write it while letting anyone else do anything, or to read it letting nobody else open it
// (share mode 0); prints "open" (or "failed N" with the system's code) and keeps it open until
// its input ends. The reader's sharing is tested against it. It is a Windows program because
// Windows enforces sharing between all processes and Wine only between its own.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
  const bool write = argc == 3 && std::wcscmp(argv[1], L"write") == 0;
  const bool alone = argc == 3 && std::wcscmp(argv[1], L"alone") == 0;
  if (argc != 3 || !(write || alone || std::wcscmp(argv[1], L"read") == 0)) {
    std::fprintf(stderr, "usage: hold_open read|write|alone PATH\n");
    return 2;
  }
  const DWORD sharing = alone ? 0 : FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;
  const HANDLE file = CreateFileW(argv[2], write ? GENERIC_WRITE : GENERIC_READ, sharing, nullptr,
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
