#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

// Running GL work in a child process, and where test pictures go.
namespace ballast::testing {

// Where the pictures go: BALLAST_SHOT_DIR to keep them for a look, else a temporary folder.
inline std::string shotPath(const std::string& name) {
  const char* keep = std::getenv("BALLAST_SHOT_DIR");
  const std::filesystem::path dir = keep ? keep : std::filesystem::temp_directory_path() / "ballast_shots";
  std::filesystem::create_directories(dir);
  return (dir / name).string();
}

// Runs GL work in a child process and returns its error ("" when it worked). The GL driver leaves
// allocations behind at exit that the leak checker would blame on the test; a child that ends
// with _exit is never checked.
inline std::string inChild(const std::function<std::string()>& work) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "no pipe";
  const pid_t pid = fork();
  if (pid == 0) {
    close(pipeFds[0]);
    const std::string error = work();
    if (!error.empty() && write(pipeFds[1], error.data(), error.size()) < 0) _exit(2);
    _exit(error.empty() ? 0 : 1);
  }
  close(pipeFds[1]);
  std::string error;
  char buffer[512];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return "the drawing process died of signal " + std::to_string(WTERMSIG(status));
  if (WEXITSTATUS(status) != 0 && error.empty()) return "the drawing process failed";
  return error;
}

}  // namespace ballast::testing
