#pragma once

#include <functional>
#include <string>

namespace ballast::web {

// Hands the frames to the browser: frame runs once per animation frame until it returns false. Never returns;
// the caller's locals stay alive for the page's lifetime.
[[noreturn]] void runMainLoop(std::function<bool()> frame);
// What the page's ballast_command(line) runs: a console line in, the text to show for it back.
void setCommandHook(std::function<std::string(const std::string&)> hook);

}  // namespace ballast::web
