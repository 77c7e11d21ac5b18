#pragma once

#include <cstdint>
#include <string>

#include "foundation/texte/Format.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

// A file that must exist is missing or out of reach.
CALVANE_EXCEPTION(EFichierInaccessible, Exception);

class TFile {
 public:
  // A link to a folder is removed as a folder.
  static bool Delete(const std::string& APath);
  // A file, not a folder, links followed.
  static bool Exists(const std::string& APath);
  // Same size and same bytes; a file that cannot be read raises EFichierInaccessible.
  static bool SameFile(const std::string& APath1, const std::string& APath2);
  // 0 when not found.
  static int64_t GetSize(const std::string& APath);
  // "512o.", "1,50 Ko", "10,0 Mo": 0, 1 or 2 decimals as the value is at
  // least 100, at least 10, or below.
  static std::string TailleEnChaine(
      int64_t ATaille, const TParametresFormat& AParametres = KParametresFormatFrancais);
  // Separators, ":", "*", "?", double quote, "<", ">", "|" and the characters of
  // AExtraIllegal replaced by AReplaceTo.
  static std::string ReplaceIllegalChars(const std::string& APath, const std::string& AReplaceTo,
                                         const std::string& AExtraIllegal = {});
  // Creates, closes and deletes a file named by a new GUID in the folder.
  static bool DroitReelDEcrireDansRepertoire(const std::string& APathRep);
  static bool EstCheminUNC(const std::string& APathRep) { return APathRep.starts_with("\\\\"); }
  // Raises EFichierInaccessible when the file does not exist.
  static void VerifierExistenceFichierEx(const std::string& ANomFichier, bool AEstServiceWindows);
};

}  // namespace calvane
