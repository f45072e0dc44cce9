// Program entry: the game reads data/ from its own folder (beside its
// executable, or the installed share/games folder), so that folder becomes the
// working directory before anything else.
#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <csignal>
#include <filesystem>
#include <system_error>

#include "app/shell/game_app.h"
#include "platform/gfx/embedded_files.h"
#include "platform/qt/qt_gui.h"
#include "platform/qt/session_end.h"
#include "storage/game_folder.h"

namespace {

void enterGameFolder(const char* argv0) {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) exe = std::filesystem::absolute(argv0, error);
  if (!error) std::filesystem::current_path(storage::gameFolder(exe), error);
}

// The icon the game carries, in the sizes a window manager asks for.
void setWindowIcon() {
  registerEmbeddedFiles();
  QIcon icon;
  for (const char* name : {"icon-16.png", "icon-32.png", "icon-48.png", "icon-128.png", "icon-256.png"}) {
    const auto bytes = gfx::readFile(name);
    QPixmap pixmap;
    if (bytes && pixmap.loadFromData(bytes->data(), static_cast<unsigned>(bytes->size()), "PNG")) icon.addPixmap(pixmap);
  }
  QApplication::setWindowIcon(icon);
  QGuiApplication::setDesktopFileName("minesweeper-orlendis");
}

}  // namespace

int main(int argc, char** argv) {
  // Under a file-size limit a write then fails with an error the game can
  // report, instead of the signal ending the game.
  std::signal(SIGXFSZ, SIG_IGN);
  gui::catchSessionEndSignals();
  enterGameFolder(argv[0]);
  QApplication application(argc, argv);
  setWindowIcon();
  gui::QtGui toolkit;
  return app::runGame(toolkit);
}
