// Program entry: the game reads and writes data/ beside its executable, so the
// executable's directory becomes the working directory before anything else.
#include <QApplication>
#include <filesystem>
#include <system_error>

#include "app/game_app.h"
#include "platform/qt/qt_gui.h"

namespace {

void enterExecutableDirectory(const char* argv0) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0, error);
  if (!error) std::filesystem::current_path(exe.parent_path(), error);
}

}  // namespace

int main(int argc, char** argv) {
  enterExecutableDirectory(argv[0]);
  QApplication application(argc, argv);
  gui::QtGui toolkit;
  return app::runGame(toolkit);
}
