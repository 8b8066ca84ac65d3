#pragma once

#include <exception>
#include <optional>
#include <string>

namespace melorin {

// Runs step and returns the message of whatever it threw, or nothing when it
// ended normally. Nothing escapes: the application object reports the message
// and carries on. Our error classes carry their whole text as what().
template <class Step>
std::optional<std::string> RunGuarded(const Step& step) {
  try {
    step();
    return std::nullopt;
  } catch (const std::exception& error) {
    return std::string(error.what());
  } catch (...) {
    return std::string("Unknown error");
  }
}

}  // namespace melorin
