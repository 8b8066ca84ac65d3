#pragma once

#include <stdexcept>
#include <string>

namespace melorin {

// Every failure the program reports travels as one of these, its whole text in what(), which
// Message() returns too. The error box shows that text and nothing else, but for the full stop it
// adds (ErrorBoxText in shell/application_base.h), so the text must be complete where it is
// thrown.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
  // The class name as a user would look it up ("EReadError").
  virtual const char* ClassName() const { return "Exception"; }
};

#define MELORIN_EXCEPTION_CLASS(Name)                        \
  class Name : public Exception {                            \
   public:                                                   \
    using Exception::Exception;                              \
    const char* ClassName() const override { return #Name; } \
  }

MELORIN_EXCEPTION_CLASS(EFOpenError);
MELORIN_EXCEPTION_CLASS(EReadError);
MELORIN_EXCEPTION_CLASS(EInvalidGraphic);
MELORIN_EXCEPTION_CLASS(EOSError);

#undef MELORIN_EXCEPTION_CLASS

// Error codes are the system's own: errno values on Linux, GetLastError() values on Windows.
// Texts are UTF-8.

// "Cannot open file "<FullPath(path)>". <SystemErrorText(code)>"
EFOpenError OpenError(const std::string& path, int code);
// "Cannot open file "<FullPath(path)>". <reason>", for a system whose reasons are no codes.
EFOpenError OpenError(const std::string& path, const std::string& reason);
// "System Error.  Code: <n>." the system's line break, then SystemErrorText(n).
EOSError SystemError(int code);
// SystemError with the system's code for memory it cannot give (ENOMEM, ERROR_NOT_ENOUGH_MEMORY).
EOSError OutOfMemoryError();
// The system's text for a code, without trailing blanks, line breaks or full stops.
std::string SystemErrorText(int code);
// A path expanded against the working directory as the system spells it, or path itself when
// the system cannot expand it.
std::string FullPath(const std::string& path);

inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kInvalidBitmap = "Bitmap image is not valid";

}  // namespace melorin
