#include "platform/qt/session_bus.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "support/scratch_folder.h"

namespace gui {
namespace {

// The two variables the rule reads, saved and restored around each case.
class SessionBus : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) saved_.push_back(read(name));
    ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
    ::setenv("XDG_RUNTIME_DIR", runtime.path().c_str(), 1);
  }
  void TearDown() override {
    restore("DBUS_SESSION_BUS_ADDRESS", saved_[0]);
    restore("XDG_RUNTIME_DIR", saved_[1]);
    if (listening_ >= 0) ::close(listening_);
  }
  static std::optional<std::string> read(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  }
  static void restore(const char* name, const std::optional<std::string>& value) {
    if (value) ::setenv(name, value->c_str(), 1);
    else ::unsetenv(name);
  }
  // A bus socket where a running session bus keeps it.
  void listenAtTheBusSocket() {
    listening_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = runtime / "bus";
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  }

  testsupport::ScratchFolder runtime;

 private:
  std::vector<std::optional<std::string>> saved_;
  int listening_ = -1;
};

TEST_F(SessionBus, WithoutARunningBusTheLookUpGoesWhereItsSocketWouldBe) {
  lookForARunningSessionBusOnly();
  EXPECT_EQ(read("DBUS_SESSION_BUS_ADDRESS"), "unix:path=" + runtime / "bus");
}

TEST_F(SessionBus, AGivenAddressIsKept) {
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/somewhere/else", 1);
  lookForARunningSessionBusOnly();
  EXPECT_EQ(read("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/somewhere/else");
}

TEST_F(SessionBus, ABusSocketInTheRuntimeFolderIsLeftForDBusToFind) {
  listenAtTheBusSocket();
  lookForARunningSessionBusOnly();
  EXPECT_EQ(read("DBUS_SESSION_BUS_ADDRESS"), std::nullopt);
}

}  // namespace
}  // namespace gui
