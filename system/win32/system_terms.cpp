#include "system_terms.h"

#include <windows.h>

#include "wide_text.h"

namespace melorin::system {

std::string ErrorDescription(int code) {
  wchar_t* text = nullptr;
  // Language 0: the thread's language, as the system's own dialogs choose it.
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  if (length == 0) return {};
  std::string description = WideToUtf8(std::wstring(text, length));
  LocalFree(text);
  return description;
}

std::string ExpandedPath(const std::string& path) {
  const std::wstring wide = Utf8ToWide(path);
  const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (size == 0) return {};
  std::wstring full(size, L'\0');
  const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
  if (length == 0 || length >= size) return {};
  full.resize(length);
  return WideToUtf8(full);
}

const char* const kLineBreak = "\r\n";
const int kOutOfMemoryCode = ERROR_NOT_ENOUGH_MEMORY;

}  // namespace melorin::system
