#pragma once

#include <stdexcept>
#include <string>

namespace melorin {

// Every failure the program reports travels as one of these; the error box shows
// Message() and nothing else, so the text must be complete where it is thrown.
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

// "Cannot open file "<path expanded against the working directory>". <reason>"
EFOpenError OpenError(const std::string& path, int errorNumber);
// "System Error.  Code: <n>." a line feed, then the system's text for n.
EOSError SystemError(int errorNumber);
// The system's text for an errno value, without trailing blanks, line breaks or full stops.
std::string SystemErrorText(int errorNumber);

inline const char* kStreamReadError = "Stream read error";
inline const char* kInvalidBitmap = "Bitmap image is not valid";

}  // namespace melorin
