#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

namespace melorin::testing {
namespace {

std::wstring ProgramPath() {
  wchar_t path[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  return path;
}

std::string Manifest() {
  const HRSRC found = FindResourceW(nullptr, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
  if (found == nullptr) return {};
  const auto* text = static_cast<const char*>(LockResource(LoadResource(nullptr, found)));
  return std::string(text, SizeofResource(nullptr, found));
}

// The manifest the system reads as the process starts: the current look of the controls, and
// per-monitor awareness, so that the system neither stretches the window's pixels nor scales
// its sizes and a picture pixel stays a screen pixel on every screen. (Wine makes every
// process per-monitor aware, manifest or not, so only the manifest itself can be checked.)
TEST(ResourcesTest, TheProcessManifestAsksForCommonControls6AndPerMonitorAwareness) {
  const std::string manifest = Manifest();
  ASSERT_FALSE(manifest.empty());
  for (const char* wanted :
       {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
        "PerMonitorV2, PerMonitor</dpiAwareness>",
        "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/WindowsSettings\">true/pm"
        "</dpiAware>",
        "version=\"" MELORIN_VERSION ".0\""}) {
    EXPECT_NE(manifest.find(wanted), std::string::npos) << wanted;
  }
}

TEST(ResourcesTest, TheVersionIsTheProjectsAndNamesTheGame) {
  const std::wstring path = ProgramPath();
  DWORD unused = 0;
  std::vector<char> block(GetFileVersionInfoSizeW(path.c_str(), &unused));
  ASSERT_FALSE(block.empty());
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, static_cast<DWORD>(block.size()), block.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const std::wstring numbers = std::to_wstring(HIWORD(fixed->dwFileVersionMS)) + L"." +
                               std::to_wstring(LOWORD(fixed->dwFileVersionMS)) + L"." +
                               std::to_wstring(HIWORD(fixed->dwFileVersionLS));
  EXPECT_EQ(numbers, L"" MELORIN_VERSION);
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_APP));

  const struct {
    const wchar_t* name;
    std::wstring value;
  } strings[] = {
      {L"ProductName", L"Melorin"},
      {L"FileVersion", L"" MELORIN_VERSION},
      {L"ProductVersion", L"" MELORIN_VERSION},
      {L"OriginalFilename", L"melorin.exe"},
  };
  for (const auto& expected : strings) {
    SCOPED_TRACE(expected.name);
    wchar_t* value = nullptr;
    const std::wstring query = std::wstring(L"\\StringFileInfo\\040904B0\\") + expected.name;
    ASSERT_TRUE(
        VerQueryValueW(block.data(), query.c_str(), reinterpret_cast<void**>(&value), &length));
    EXPECT_EQ(std::wstring(value), expected.value);
  }
}

}  // namespace
}  // namespace melorin::testing
