#pragma once

// Replacing a file's whole content so that a crash leaves either the old
// content or the new one, never an emptied or half-written file.

#include <string>
#include <string_view>

namespace calvane {

// Creates ANomFichier (which must not exist), writes AOctets and forces them
// to the disk. Raises std::system_error; a partly written file is removed.
void EcrireFichierSynchronise(const std::string& ANomFichier, std::string_view AOctets);

// Renames ASource over ACible in one step and forces the folder's entry to
// the disk. Raises std::system_error.
void RenommerSurFichier(const std::string& ASource, const std::string& ACible);

// Moves ASource to ACible unless a file already lies there, in one step: answers false,
// leaving both untouched, when ACible exists or the move fails.
bool RenommerSansRemplacer(const std::string& ASource, const std::string& ACible);

}  // namespace calvane
