/*
 * Sorts paths by the storage under them, from the type number statfs gives and the removable flag
 * the kernel publishes under /sys. EstSurDisqueLocalFixe combines the other tests, and
 * NumeroSerieVolume relies on it to answer 0 for the rest. No result is kept between calls.
 */
#include "platform/fichiers/Partition.h"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/vfs.h>

#include <cstdint>
#include <fstream>

namespace calvane {

bool EstSurDisqueDistant(const std::string& AChemin) {
  struct statfs infos {};
  if (::statfs(AChemin.c_str(), &infos) != 0) return false;
  // The width and sign of f_type vary with the platform; cut to 32 unsigned bits, a sign-extended
  // 0xFF534D42 still matches its case.
  switch (static_cast<uint32_t>(infos.f_type)) {
    case 0x6969u:      // NFS
    case 0x517Bu:      // SMB
    case 0xFF534D42u:  // CIFS
    case 0xFE534D42u:  // SMB2
    case 0x5346414Fu:  // AFS
    case 0x73757245u:  // Coda
    case 0x564Cu:      // NCP
    case 0x6B414653u:  // kAFS
    case 0x47504653u:  // GPFS
    case 0x0BD00BD0u:  // Lustre
    case 0x19830326u:  // FhGFS / BeeGFS
    case 0x01021997u:  // 9P
      return true;
    default:
      return false;
  }
}

namespace {

// The block device's "removable" flag, or its whole disk's for a partition.
bool EstAmovible(dev_t APeripherique) {
  const std::string dossier = "/sys/dev/block/" + std::to_string(major(APeripherique)) + ":" +
                              std::to_string(minor(APeripherique));
  // A partition has no such file of its own. The numbered entry is a link, so ".." starts from its
  // target: 8:1 leads to sda/sda1, whose parent is the disk sda.
  for (const char* fichier : {"/removable", "/../removable"}) {
    std::ifstream drapeau(dossier + fichier);
    char valeur = 0;
    if (drapeau.get(valeur)) return valeur == '1';
  }
  // With no flag to read, as for a file system without a block device, the answer is not
  // removable.
  return false;
}

}  // namespace

bool EstSystemeOptique(uint32_t ATypeSysteme) {
  return ATypeSysteme == 0x9660u /* ISO 9660 */ || ATypeSysteme == 0x15013346u /* UDF */;
}

bool EstSurDisqueLocalFixe(const std::string& AChemin) {
  struct statfs infos {};
  struct stat etat {};
  if (AChemin.empty() || ::statfs(AChemin.c_str(), &infos) != 0 ||
      ::stat(AChemin.c_str(), &etat) != 0)
    return false;
  if (EstSurDisqueDistant(AChemin) || EstSystemeOptique(static_cast<uint32_t>(infos.f_type)))
    return false;
  return !EstAmovible(etat.st_dev);
}

uint32_t NumeroSerieVolume(const std::string& AChemin) {
  if (!EstSurDisqueLocalFixe(AChemin)) return 0;
  struct statfs infos {};
  if (::statfs(AChemin.c_str(), &infos) != 0) return 0;
  // The identifier is copied out as two ints because its members have no portable name. The XOR
  // folds them into one: 0x12 and 0x30 give 0x22.
  int valeurs[2];
  static_assert(sizeof(valeurs) == sizeof(infos.f_fsid));
  __builtin_memcpy(valeurs, &infos.f_fsid, sizeof(valeurs));
  return static_cast<uint32_t>(valeurs[0]) ^ static_cast<uint32_t>(valeurs[1]);
}

}  // namespace calvane
