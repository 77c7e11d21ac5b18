/*
 * Describes the drive under a path: statfs and the tests of Partition give its kind, then the
 * resolved path is looked up in /proc/self/mountinfo for the file system's name. The flags depend
 * on that name and stay 0 without it. The answer is already true once the kind is known, so
 * callers check SystemeConnu before using the name or the flags.
 */
#include "platform/fichiers/InformationsVolume.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/vfs.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/fichiers/Partition.h"

namespace calvane {

namespace {

// A mount point of /proc/self/mountinfo unescapes its spaces, tabs and backslashes.
std::string DechiffrerPointMontageVolume(const std::string& ATexte) {
  std::string resultat;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    // An escape is a backslash and three octal digits: \040 is 4 * 8 = 32, a space. An escape cut
    // off by the end of the text is copied as it stands.
    if (ATexte[i] == '\\' && i + 3 < ATexte.size()) {
      const std::string octal = ATexte.substr(i + 1, 3);
      if (octal.find_first_not_of("01234567") == std::string::npos) {
        resultat += static_cast<char>(std::strtol(octal.c_str(), nullptr, 8));
        i += 3;
        continue;
      }
    }
    resultat += ATexte[i];
  }
  return resultat;
}

// A bare prefix is not enough: /mnt/data holds /mnt/data/x but not /mnt/database, so a slash must
// follow the point. The root needs its own case because it already ends with that slash.
bool SousPointMontageVolume(const std::string& AChemin, const std::string& APoint) {
  if (APoint == "/") return true;
  return AChemin.compare(0, APoint.size(), APoint) == 0 &&
         (AChemin.size() == APoint.size() || AChemin[APoint.size()] == '/');
}

// The file system of the longest mount point holding the path; empty when none.
std::string SystemeDeFichiersVolume(const std::string& ACheminReel) {
  std::ifstream table("/proc/self/mountinfo");
  std::string ligne;
  std::string meilleur;
  std::string systeme;
  while (std::getline(table, ligne)) {
    std::istringstream champs(ligne);
    std::string id, parent, peripherique, racine, point;
    if (!(champs >> id >> parent >> peripherique >> racine >> point)) continue;
    // A varying number of optional fields stands before the lone dash, so the type is found from
    // the separator and not by counting fields.
    const size_t separateur = ligne.find(" - ");
    if (separateur == std::string::npos) continue;
    std::istringstream suite(ligne.substr(separateur + 3));
    std::string type;
    if (!(suite >> type)) continue;
    point = DechiffrerPointMontageVolume(point);
    // The last of equal mount points is the one on top.
    if (SousPointMontageVolume(ACheminReel, point) && point.size() >= meilleur.size()) {
      meilleur = point;
      systeme = type;
    }
  }
  return systeme;
}

// The order matters: EstSurDisqueLocalFixe answers false for network and optical media, which
// would end up as LV_Amovible, and a memory file system has no removable flag, so it would pass
// for LV_Fixe.
int32_t GenreLecteurVolume(const std::string& AChemin, uint32_t ATypeSysteme) {
  if (EstSurDisqueDistant(AChemin)) return LV_Distant;
  if (EstSystemeOptique(ATypeSysteme)) return LV_Optique;
  if (ATypeSysteme == 0x01021994u /* tmpfs */ || ATypeSysteme == 0x858458F6u /* ramfs */)
    return LV_Memoire;
  return EstSurDisqueLocalFixe(AChemin) ? LV_Fixe : LV_Amovible;
}

}  // namespace

bool LireInformationsVolume(const std::string& AChemin, TInformationsVolume& AInfos) {
  struct statfs infos {};
  struct statvfs infosVfs {};
  if (AChemin.empty() || ::statfs(AChemin.c_str(), &infos) != 0 ||
      ::statvfs(AChemin.c_str(), &infosVfs) != 0)
    return false;
  // Reset only after both calls succeed, so a false answer leaves AInfos untouched.
  AInfos = {};
  AInfos.TypeLecteur = GenreLecteurVolume(AChemin, static_cast<uint32_t>(infos.f_type));
  char reel[PATH_MAX];
  // The mount table lists paths without symbolic links, so the prefix test needs the resolved one.
  if (!::realpath(AChemin.c_str(), reel)) return true;
  AInfos.NomSysteme = SystemeDeFichiersVolume(reel);
  AInfos.SystemeConnu = !AInfos.NomSysteme.empty();
  if (!AInfos.SystemeConnu) return true;
  AInfos.Flags = kVolumeSensibleCasse | kVolumeCasseConservee | kVolumeUnicode;
  const std::string& nom = AInfos.NomSysteme;
  // rfind limited to position 0 is a prefix test: ext2, ext3 and ext4 all match.
  if (nom.rfind("ext", 0) == 0 || nom == "xfs" || nom == "btrfs") AInfos.Flags |= kVolumeAcl;
  if (infosVfs.f_flag & ST_RDONLY) AInfos.Flags |= kVolumeLectureSeule;
  return true;
}

}  // namespace calvane
