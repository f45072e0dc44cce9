#pragma once
// The words the player reads when a file the game keeps is in trouble: why
// it could not be read, written or moved, and the whole message about it.
#include <string>

#include "app/keepers/file_damage.h"
#include "storage/kept_file.h"
#include "storage/status.h"

namespace app {

// "Permission denied", "another copy of the game holds it" ...
std::string statusText(const storage::Status& status);
// "line 3: bad date (2 damaged lines)", "unsupported records version 2" ...
std::string recordsFaultText(const game::RecordsFault& fault);
// "checksum mismatch", "unsupported saved game version 3" ...
std::string savedGameFaultText(const game::SavedGameFault& fault);
std::string damageText(const FileDamage& damage);

// The file at `path` was set aside, or could not be; `afterDamage` says
// what the game does without it.
std::string damagedFileText(const std::string& path, const FileDamage& damage, const storage::Outcome& outcome,
                            const std::string& afterDamage);
// The folder `outcome.culprit` keeps the file at `path` from being used.
std::string wrongFolderText(const std::string& path, const storage::Outcome& outcome);
std::string unsavedFileText(const std::string& path, const storage::Status& status);

}  // namespace app
