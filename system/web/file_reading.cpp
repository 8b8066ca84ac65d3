#include "file_reading.h"

#include <cstdint>

// The page fetched every picture before the game started (file_reading.js); reading a file
// takes the answer its request got: the bytes, the HTTP status that refused them, or nothing.
extern "C" {
// 0 with the size of the bytes in *size, the HTTP status of a refusal, or -1 for no response.
int page_fetched_file(const char* path, double* size);
// Copies the bytes of the answer for path to into and lets the page forget them.
void page_take_fetched_file(const char* path, std::uint8_t* into);
}

namespace melorin::system {

namespace {

// The standard reason phrases of the HTTP statuses that refuse a file: the status code alone
// gives the text, never the server's own phrase (HTTP/2 sends none).
struct Reason {
  int status;
  const char* phrase;
};
constexpr Reason kReasons[] = {
    {300, "Multiple Choices"},
    {301, "Moved Permanently"},
    {302, "Found"},
    {303, "See Other"},
    {304, "Not Modified"},
    {305, "Use Proxy"},
    {307, "Temporary Redirect"},
    {308, "Permanent Redirect"},
    {400, "Bad Request"},
    {401, "Unauthorized"},
    {402, "Payment Required"},
    {403, "Forbidden"},
    {404, "Not Found"},
    {405, "Method Not Allowed"},
    {406, "Not Acceptable"},
    {407, "Proxy Authentication Required"},
    {408, "Request Timeout"},
    {409, "Conflict"},
    {410, "Gone"},
    {411, "Length Required"},
    {412, "Precondition Failed"},
    {413, "Content Too Large"},
    {414, "URI Too Long"},
    {415, "Unsupported Media Type"},
    {416, "Range Not Satisfiable"},
    {417, "Expectation Failed"},
    {418, "I'm a teapot"},
    {421, "Misdirected Request"},
    {422, "Unprocessable Content"},
    {423, "Locked"},
    {424, "Failed Dependency"},
    {425, "Too Early"},
    {426, "Upgrade Required"},
    {428, "Precondition Required"},
    {429, "Too Many Requests"},
    {431, "Request Header Fields Too Large"},
    {451, "Unavailable For Legal Reasons"},
    {500, "Internal Server Error"},
    {501, "Not Implemented"},
    {502, "Bad Gateway"},
    {503, "Service Unavailable"},
    {504, "Gateway Timeout"},
    {505, "HTTP Version Not Supported"},
    {506, "Variant Also Negotiates"},
    {507, "Insufficient Storage"},
    {508, "Loop Detected"},
    {510, "Not Extended"},
    {511, "Network Authentication Required"},
};

std::string RefusalReason(int status) {
  if (status < 0) return "Network error";
  for (const Reason& reason : kReasons) {
    if (reason.status == status) return reason.phrase;
  }
  return "HTTP status " + std::to_string(status);
}

}  // namespace

FileRead ReadWholeFile(const std::string& path) {
  double size = 0;
  const int status = page_fetched_file(path.c_str(), &size);
  if (status != 0) return NotOpened(RefusalReason(status));
  FileRead read;
  if (MakeRoom(read, static_cast<std::uint64_t>(size))) {
    page_take_fetched_file(path.c_str(), read.data.get());
  }
  return read;
}

}  // namespace melorin::system
