// window_probe.exe: what Windows itself says of the visible top-level windows of the desktop
// it runs on, as one JSON array on standard output, in UTF-8. The window test reads it to see
// what the X side cannot show: window classes, styles, the outer rectangle as the program
// sees it, and the texts and places of a message box's controls.
//
// Each window: {"class", "title", "window": [left, top, right, bottom], "client": [the same, in
// screen coordinates], "style", "exstyle", "enabled", "owner" (its title, or null), "children":
// [{"class", "id", "text", "window", "visible"}]}.
//
// window_probe.exe --metrics instead reports the thickness of the frame the system draws, in
// pixels: {"caption": SM_CYCAPTION, "dialog_frame": [SM_CXDLGFRAME, SM_CYDLGFRAME]}.
#include <windows.h>

#include <string>

#include "wide_text.h"

namespace {

std::string Quoted(const std::wstring& text) {
  std::string out = "\"";
  for (const char c : melorin::system::WideToUtf8(text)) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escape[8];
      wsprintfA(escape, "\\u%04x", byte);
      out += escape;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256];
  const int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

std::wstring TextOf(HWND window) {
  std::wstring text(static_cast<size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return text;
}

std::string Rect(const RECT& rect) {
  char out[80];
  wsprintfA(out, "[%ld, %ld, %ld, %ld]", rect.left, rect.top, rect.right, rect.bottom);
  return out;
}

std::string Number(long long value) { return std::to_string(value); }

std::string WindowRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return Rect(rect);
}

std::string ClientRect(HWND window) {
  RECT rect{};
  GetClientRect(window, &rect);
  POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
  MapWindowPoints(window, nullptr, corners, 2);
  return Rect({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

BOOL CALLBACK AddChild(HWND child, LPARAM out) {
  auto& json = *reinterpret_cast<std::string*>(out);
  if (json.back() != '[') json += ", ";
  json += "{\"class\": " + Quoted(ClassOf(child)) + ", \"id\": " + Number(GetDlgCtrlID(child)) +
          ", \"text\": " + Quoted(TextOf(child)) + ", \"window\": " + WindowRect(child) +
          ", \"visible\": " + (IsWindowVisible(child) ? "true" : "false") + "}";
  return TRUE;
}

BOOL CALLBACK AddWindow(HWND window, LPARAM out) {
  if (!IsWindowVisible(window)) return TRUE;
  auto& json = *reinterpret_cast<std::string*>(out);
  const HWND owner = GetWindow(window, GW_OWNER);
  if (json.back() != '[') json += ",\n ";
  json += "{\"class\": " + Quoted(ClassOf(window)) + ", \"title\": " + Quoted(TextOf(window)) +
          ", \"window\": " + WindowRect(window) + ", \"client\": " + ClientRect(window) +
          ", \"style\": " + Number(static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE))) +
          ", \"exstyle\": " + Number(static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE))) +
          ", \"enabled\": " + (IsWindowEnabled(window) ? "true" : "false") +
          ", \"owner\": " + (owner ? Quoted(TextOf(owner)) : "null") + ", \"children\": [";
  EnumChildWindows(window, AddChild, out);
  json += "]}";
  return TRUE;
}

std::string Metrics() {
  return "{\"caption\": " + Number(GetSystemMetrics(SM_CYCAPTION)) + ", \"dialog_frame\": [" +
         Number(GetSystemMetrics(SM_CXDLGFRAME)) + ", " + Number(GetSystemMetrics(SM_CYDLGFRAME)) +
         "]}";
}

std::string Windows() {
  std::string json = "[";
  EnumWindows(AddWindow, reinterpret_cast<LPARAM>(&json));
  return json + "]";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string json =
      (argc == 2 && std::string(argv[1]) == "--metrics" ? Metrics() : Windows()) + "\n";
  DWORD written = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), json.data(), static_cast<DWORD>(json.size()), &written,
            nullptr);
  return 0;
}
