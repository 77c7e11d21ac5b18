#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace calvane {

// Folder operations; masks take "*" and "?" (without regard to case), and
// "*.*" is every entry. Failures answer false, 0 or an empty list.
class TDirectory {
 public:
  // With its missing parents; false for an empty path.
  static bool CreateDirectory(const std::string& APath);
  // Copies the tree without replacing any file already there; AAvancer
  // (may be empty) is told of each file copied. A destination folder is made
  // only when something is copied into it, unless empty folders are copied too.
  static void CopyDirectory(const std::string& ADirectory, const std::string& APath,
                            const std::function<void(int32_t)>& AAvancer,
                            bool AAvecRecopieDesRepertoireVide);
  // Files and whole folders matching the filter; stops at the first failure.
  static bool DeleteContent(const std::string& APath, const std::string& AFiltre);
  static bool Delete(const std::string& APath, bool ARecursive);
  static bool Exists(const std::string& APath);
  // Names of the sub-folders, except those starting with ".".
  static std::vector<std::string> GetDirectories(const std::string& APath);
  static std::vector<std::string> GetFiles(const std::string& APath, const std::string& AMasque,
                                           bool AUniquementLesFichiers);
  // Full names of the files named exactly ANameFile under APath (which ends
  // with a separator), at most one per folder.
  static std::vector<std::string> SearchFile(const std::string& APath,
                                             const std::string& ANameFile);
  static int32_t FilesCount(const std::string& APath);
  // Files matching the filter, and with AAvecSousRepertoire those of the
  // sub-folders (not starting with ".") matching the same filter, recursively.
  static int32_t AllFilesCount(const std::string& ADirectory, const std::string& AFiltre,
                               bool AAvecSousRepertoire);
  // The folder that stands for a special folder of the system, by its number
  // (application data 0x1A, local application data 0x1C, program data 0x23);
  // empty for any other number. No window is involved here: AHandle is unused.
  static std::string SpecialFolder(int32_t ACsidlDossier, uintptr_t AHandle = 0);
  // Sets or clears the read-only mark of every file matching the filter,
  // descending into matching sub-folders ("*.*" inside them); stops at the
  // first failure with false.
  static bool SetReadOnly(const std::string& APath, bool AReadOnly, const std::string& AFiltre);
  static std::string DeleteDirectoryUnauthorizedChar(const std::string& ADirectoryName);

  static bool CorrespondMasque(const std::string& ANom, const std::string& AMasque);
};

}  // namespace calvane
