#pragma once
// The kinds of file a byte string cannot express, for every reader of outside
// files: each is made at a path, and some checks run as a player without
// root's power to read anything.
#include <functional>
#include <string>
#include <vector>

namespace testsupport {

enum class FileKind { Regular, Empty, Fifo, Folder, SymlinkToFile, DanglingSymlink, Unreadable, Device };

struct FileKindCase {
  FileKind kind;
  const char* name;
};

// Every kind, for tables.
const std::vector<FileKindCase>& allFileKinds();

// Makes `path` a file of that kind; regular and linked files hold `bytes`.
void makeFileKind(FileKind kind, const std::string& path, const std::vector<unsigned char>& bytes);

void writeBytes(const std::string& path, const std::vector<unsigned char>& bytes);
std::vector<unsigned char> readBytes(const std::string& path);

// Runs `check` in a child process as the unprivileged user "nobody" when this
// process is root, else in place; true when it returned true.
bool asUnprivilegedPlayer(const std::function<bool()>& check);

}  // namespace testsupport
