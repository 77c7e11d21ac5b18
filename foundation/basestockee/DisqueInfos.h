#pragma once

#include <cstdint>
#include <string>

namespace calvane {

enum class EDiskStatus : uint8_t {
  DS_UnKnown,
  DS_Success,
  DS_FileNotFound,
  DS_PathNotFound,
  DS_DriveIsInvalid,
  DS_DiskHasFiles,
  DS_DiskIsEmpty,
  DS_NoDiskInDrive,
  DS_DiskIsUnAccessible,
  DS_DiskIsFull,
  DS_DiskIsCorrupted,
  DS_DiskIsUnFormatted,
  DS_DiskIsWriteProtected,
  DS_NetworkUnReachable
};

// The state of the volume that holds a folder, probed by listing it before a
// copy of a base is written there. Stateless; any thread.
class TDisqueInfos {
 public:
  TDisqueInfos() = delete;

  // AStrLecteur is the folder probed, or, when AEstUnLecteur is false, a file
  // whose folder is probed. On a failure, AMessage (when given) receives the
  // status's text or the system's, followed by " (folder/)".
  static EDiskStatus GetStatutDisque(const std::string& AStrLecteur, std::string* AMessage,
                                     bool AEstUnLecteur);
  static bool LeDisqueEstPret(const std::string& AStrLecteur, std::string* AMessage,
                              bool AEstUnLecteur);
  // The status of a system error code (errno) met while listing.
  static EDiskStatus StatutDepuisErreur(int ACode);
};

}  // namespace calvane
