#pragma once
// A file the player keeps in a folder of the game's own (records, the last
// game, the history of games): every change happens under an advisory lock
// on "<name>.lock" beside it, so running copies of the game take turns; it is
// replaced only through a temporary file and a rename; a file that cannot be
// used is moved aside as "<name>.damaged.N", never over an earlier copy.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "storage/opened_file.h"
#include "storage/status.h"

namespace storage {

// The file as a change finds it, under the lock.
struct Contents {
  bool present = false;        // false: no file (or it was just set aside)
  std::vector<uint8_t> bytes;  // the whole file when present
};

// What a change does with the file it found.
struct Change {
  enum class Then { Keep, Replace, Remove };
  Then then = Then::Keep;
  std::vector<uint8_t> bytes;  // the new contents, for Replace
  // The contents make no sense to their reader: the file is moved aside
  // before `then` is carried out; the reader knows why.
  bool setAside = false;

  static Change keep() { return {}; }
  static Change replace(std::vector<uint8_t> bytes) { return {Then::Replace, std::move(bytes), false}; }
  static Change remove() { return {Then::Remove, {}, false}; }
};

// What happened, for the player to be told.
struct Outcome {
  // The folder `culprit` is what is wrong (a file where a folder belongs, a
  // link to nowhere ...), not the kept file: `status` says why.
  bool folderWrong = false;
  std::string culprit;
  // The file was damaged: it could not be read (`unreadable` says why) or
  // the change refused it; where it went, or why it could not be moved
  // (then nothing was written).
  Status unreadable;
  bool refused = false;
  std::string asideAs;
  Status asideStatus;
  // The lock, the write or the removal; ok when all went well.
  Status status;

  bool damaged() const { return !unreadable.ok() || refused; }
};

class KeptFile {
 public:
  // `name` in `folder`; a file larger than `largest` is not read but set
  // aside, and a write or an append beyond it is refused, so the game never
  // writes a file it would refuse.
  KeptFile(std::string folder, std::string name, std::size_t largest);

  const std::string& path() const { return path_; }
  const std::string& folder() const { return folder_; }
  // Whether anything is at the path; nothing is read.
  bool exists() const;

  // Reads the file under the lock, lets `change` decide and carries it out
  // before the lock is let go: a read-merge-write that no other copy of the
  // game can interleave with. A file that cannot be read (too large, not a
  // regular file, unreadable) is set aside first and `change` finds none.
  // `makeFolder`: a missing folder is made when the change writes; without
  // it a missing folder is a missing file.
  Outcome update(const std::function<Change(const Contents&)>& change, bool makeFolder);
  // As update, for a file too large to read whole: `change` is handed the
  // file opened (none when there is no file) to read as it needs, under the lock.
  Outcome updateOpened(const std::function<Change(const OpenedFile* file)>& change);
  // Replaces the file under the lock, without reading it.
  Outcome replace(std::span<const uint8_t> bytes);
  // Adds `bytes` at the end under the lock, in one write, and syncs them; a
  // torn end left by a crash is for the format's reader to find. A missing
  // or empty file starts with `firstBytes` (a format's header).
  Outcome append(std::span<const uint8_t> bytes, std::span<const uint8_t> firstBytes = {});

 private:
  Outcome prepare(bool makeFolder, bool& folderMissing) const;
  Status carryOut(const Change& change, bool locked);
  void setAsideInto(Outcome& outcome);

  std::string folder_;
  std::string path_;
  std::size_t largest_;
};

}  // namespace storage
