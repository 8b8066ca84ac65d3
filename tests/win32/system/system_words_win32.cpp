/*
 * Looks up the system's wording of an error code, and tells Wine from Windows by an ntdll.dll
 * export that only Wine has.
 */
#include "system_words_win32.h"

namespace melorin::testing {

std::string SystemReason(DWORD code) {
  wchar_t text[1024];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                code, 0, text, 1024, nullptr);
  // "Access is denied.\r\n" becomes "Access is denied"; a failed lookup leaves length 0 and gives
  // an empty string.
  while (length > 0 && (text[length - 1] == L' ' || text[length - 1] == L'\r' ||
                        text[length - 1] == L'\n' || text[length - 1] == L'.')) {
    --length;
  }
  const int size =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string reason(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), reason.data(), size, nullptr,
                      nullptr);
  return reason;
}

bool UnderWine() {
  return GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "wine_get_version") != nullptr;
}

}  // namespace melorin::testing
