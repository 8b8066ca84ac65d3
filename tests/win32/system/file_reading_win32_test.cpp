// Reading picture files on Windows: the open failures with GetFullPathNameW's path and
// FormatMessageW's reason, the sharing that keeps writers out, and the file closed whatever
// happens. The reasons expected are the running system's own; under Wine, Wine's words are
// known and pinned too.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <string>

#include "decode_result.h"
#include "scratch_folder.h"
#include "system_words_win32.h"

namespace melorin::bmptest {
namespace {

using namespace bmpwriter;

using FileReadingOnWindows = ScratchFolder;

std::wstring ProgramFolder() {
  wchar_t path[MAX_PATH];
  const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
  return std::filesystem::path(std::wstring(path, length)).parent_path().wstring();
}

// Another process holding a file open (hold_open_win32.cpp) for as long as this object lives.
class HeldFile {
 public:
  HeldFile(const std::wstring& mode, const std::wstring& path) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE childInput = nullptr;
    HANDLE childOutput = nullptr;
    if (!CreatePipe(&childInput, &input_, &inherit, 0)) return;
    if (!CreatePipe(&output_, &childOutput, &inherit, 0)) return;
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = childOutput;
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    std::wstring command =
        L"\"" + ProgramFolder() + L"\\hold_open.exe\" " + mode + L" \"" + path + L"\"";
    PROCESS_INFORMATION started{};
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                       &startup, &started)) {
      process_ = started.hProcess;
      CloseHandle(started.hThread);
    }
    CloseHandle(childInput);
    CloseHandle(childOutput);
    if (process_ == nullptr) return;

    char line[64] = {};
    DWORD n = 0;
    ReadFile(output_, line, sizeof line - 1, &n, nullptr);
    answer_.assign(line, n);
  }
  HeldFile(const HeldFile&) = delete;
  HeldFile& operator=(const HeldFile&) = delete;
  ~HeldFile() {
    if (input_ != nullptr) CloseHandle(input_);  // the end of its input lets it close the file
    if (process_ != nullptr) {
      WaitForSingleObject(process_, 10000);
      CloseHandle(process_);
    }
    if (output_ != nullptr) CloseHandle(output_);
  }

  // "open\r\n" once the other process holds the file.
  const std::string& Answer() const { return answer_; }

 private:
  HANDLE input_ = nullptr;
  HANDLE output_ = nullptr;
  HANDLE process_ = nullptr;
  std::string answer_;
};

// Whether a file could be opened with no sharing at all, that is whether no handle to it is open.
bool NobodyHoldsIt(const std::string& name) {
  const HANDLE file =
      CreateFileW(std::filesystem::path(name).wstring().c_str(), GENERIC_READ | GENERIC_WRITE, 0,
                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

// The words of the system codes the reader's messages end with, as Wine gives them; English
// Windows words each as in its comment, and other languages in their own words.
TEST(SystemWords, AreWinesOwnUnderWine) {
  if (!testing::UnderWine()) GTEST_SKIP() << "Windows words these codes its own way";
  const struct {
    DWORD code;
    const char* words;
  } known[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},  // "The system cannot find the file specified."
      {ERROR_PATH_NOT_FOUND, "Path not found"},  // "The system cannot find the path specified."
      {ERROR_ACCESS_DENIED, "Access denied"},    // "Access is denied."
      // "Not enough memory resources are available to process this command."
      {ERROR_NOT_ENOUGH_MEMORY, "Not enough memory"},
      // "The process cannot access the file because it is being used by another process."
      {ERROR_SHARING_VIOLATION, "Sharing violation"},
  };
  for (const auto& c : known) EXPECT_EQ(testing::SystemReason(c.code), c.words) << c.code;
}

struct OpenFailure {
  const char* name;
  const char* folder;    // made before reading, or empty
  const char* path;      // as the game builds it
  const char* fullPath;  // relative to the scratch folder, as GetFullPathNameW gives it
  DWORD code;            // the system's reason
};

class OpenFailures : public ScratchFolder, public ::testing::WithParamInterface<OpenFailure> {};

TEST_P(OpenFailures, NameTheFullPathAndTheSystemsReason) {
  const OpenFailure& c = GetParam();
  if (*c.folder != '\0') std::filesystem::create_directories(c.folder);
  const DecodeResult result = DecodePath(c.path);
  EXPECT_EQ(result.errorClass, "EFOpenError");
  EXPECT_EQ(result.message,
            "Cannot open file \"" + Full(c.fullPath) + "\". " + testing::SystemReason(c.code));
  EXPECT_EQ(result.message.find('/'), std::string::npos) << "a path as the game built it";
}

// The game names its pictures with forward slashes on every system; the message names them as
// GetFullPathNameW spells them, with backslashes.
INSTANTIATE_TEST_SUITE_P(
    Reasons, OpenFailures,
    ::testing::Values(
        OpenFailure{"MissingFolder", "", "ravu\\1.bmp", "ravu\\1.bmp", ERROR_PATH_NOT_FOUND},
        OpenFailure{"MissingFolderNamedWithAForwardSlash", "", "ravu/1.bmp", "ravu\\1.bmp",
                    ERROR_PATH_NOT_FOUND},
        OpenFailure{"MissingFile", "ravu", "ravu\\1.bmp", "ravu\\1.bmp", ERROR_FILE_NOT_FOUND},
        OpenFailure{"MissingFileNamedWithAForwardSlash", "ravu", "ravu/def.bmp", "ravu\\def.bmp",
                    ERROR_FILE_NOT_FOUND},
        OpenFailure{"FolderNamedLikeTheFile", "ravu\\def.bmp", "ravu\\def.bmp", "ravu\\def.bmp",
                    ERROR_ACCESS_DENIED},
        OpenFailure{"SlashesAndDotDotAreResolved", "ravu", "ravu/../def.bmp", "def.bmp",
                    ERROR_FILE_NOT_FOUND}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReadingOnWindows, PathWithEitherSeparatorIsRead) {
  std::filesystem::create_directory("ravu");
  WriteFile("ravu/1.bmp", Picture(3));
  for (const char* path : {"ravu/1.bmp", "ravu\\1.bmp"}) {
    const DecodeResult result = DecodePath(path);
    EXPECT_EQ(result.errorClass, "") << path << ": " << result.message;
    EXPECT_EQ(result.image.width, 3) << path;
  }
}

struct Holding {
  const char* name;
  const wchar_t* mode;  // hold_open's
  bool readable;
};

class HeldFiles : public ScratchFolder, public ::testing::WithParamInterface<Holding> {};

// Other processes may read a file the game reads, but not write it: a file another process
// holds open for writing, or holds with no sharing at all, is a sharing violation.
TEST_P(HeldFiles, CanBeReadOnlyWhileNoOtherProcessMayWriteIt) {
  const Holding& c = GetParam();
  WriteFile("ravu.bmp", Picture(4));
  const HeldFile holder(c.mode, std::filesystem::path(Full("ravu.bmp")).wstring());
  ASSERT_EQ(holder.Answer(), "open\r\n");
  const DecodeResult result = DecodePath("ravu.bmp");
  if (c.readable) {
    EXPECT_EQ(result.errorClass, "") << result.message;
    EXPECT_EQ(result.image.width, 4);
  } else {
    EXPECT_EQ(result.errorClass, "EFOpenError");
    EXPECT_EQ(result.message, "Cannot open file \"" + Full("ravu.bmp") + "\". " +
                                  testing::SystemReason(ERROR_SHARING_VIOLATION));
  }
}

INSTANTIATE_TEST_SUITE_P(ByAnotherProcess, HeldFiles,
                         ::testing::Values(Holding{"OpenForReading", L"read", true},
                                           Holding{"OpenForWriting", L"write", false},
                                           Holding{"OpenWithNoSharing", L"alone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FileReadingOnWindows, FileIsClosedAfterSuccessAndAfterEveryKindOfFailure) {
  for (const std::string& name : WriteFilePerOutcome()) {
    DecodePath(name);
    EXPECT_TRUE(NobodyHoldsIt(name)) << name;
  }
}

}  // namespace
}  // namespace melorin::bmptest
