#pragma once

// What a base file records of the drive that holds it, in the terms of the
// system the base files come from: the kind of drive, the file system's name
// and its flags.

#include <cstdint>
#include <string>

namespace calvane {

// Kinds of drive, numbered as the base files store them.
enum TypeLecteurVolume : int32_t {
  LV_Inconnu = 0,
  LV_Amovible = 2,
  LV_Fixe = 3,
  LV_Distant = 4,
  LV_Optique = 5,
  LV_Memoire = 6,
};

// File-system flags, valued as the base files store them.
inline constexpr uint32_t kVolumeSensibleCasse = 0x1;
inline constexpr uint32_t kVolumeCasseConservee = 0x2;
inline constexpr uint32_t kVolumeUnicode = 0x4;
inline constexpr uint32_t kVolumeAcl = 0x8;
inline constexpr uint32_t kVolumeLectureSeule = 0x80000;

struct TInformationsVolume {
  int32_t TypeLecteur = LV_Inconnu;
  // False when the mount table does not tell the file system: name and flags unknown.
  bool SystemeConnu = false;
  std::string NomSysteme;
  uint32_t Flags = 0;
};

// False when the path cannot be examined (it does not exist, for one).
bool LireInformationsVolume(const std::string& AChemin, TInformationsVolume& AInfos);

}  // namespace calvane
