#pragma once

// Paths of both programs. Both separators ("\" and "/") are read; a separator
// added to a folder is the one the folder already uses ("/" when it has none).
// A name has a drive part when it starts with a letter and ":", with two
// backslashes (a network share) or with "/" (an absolute name here).

#include <string>
#include <string_view>

namespace calvane {

class TPath {
 public:
  // AFileName alone when ADirectory is empty or AFileName has a drive part;
  // otherwise the folder, a separator when missing, and the name. AExpand
  // makes the result absolute (not for a drive-letter name).
  static std::string Make(const std::string& ADirectory, const std::string& AFileName,
                          bool AExpand = false);
  // "\\?\" (or "\\?\UNC\" for a share) before a name longer than 259 characters.
  static std::string AjouterExtendedPrefix(const std::string& AFileName);
  static bool Exists(const std::string& APath);
  // The first folder of APath (";"-separated, blanks trimmed, empty entries
  // skipped) that holds AFileName; empty when none.
  static std::string Search(const std::string& AFileName, const std::string& APath);
  // APath1 matches one of the ";"-separated patterns of APath2 ("*", "?").
  static bool Correspondent(const std::string& APath1, const std::string& APath2);
  // With its trailing separator.
  static std::string RepertoireTemporaire();
  // The program's folder with its trailing separator; a last folder "Win32"
  // or "Win64" (any case) is cut off with the folder that holds it.
  static std::string RepertoireModule();
  static std::string CouperDossierPlateforme(const std::string& ADossier);

  static bool EstSeparateur(char ACaractere) { return ACaractere == '\\' || ACaractere == '/'; }
  static bool AUnePartieLecteur(std::string_view AChemin);
  static char SeparateurDe(std::string_view ADossier);
};

}  // namespace calvane
