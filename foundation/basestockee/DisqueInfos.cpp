/*
 * Finds out whether a folder can be used by listing it and turning the system's error code into a
 * status. GetStatutDisque does the probe and builds the message, StatutDepuisErreur maps the code,
 * and LeDisqueEstPret reduces the status to yes or no.
 */
#include "foundation/basestockee/DisqueInfos.h"

#include <cerrno>
#include <filesystem>

#include "platform/fichiers/SondeDossier.h"

namespace calvane {

EDiskStatus TDisqueInfos::StatutDepuisErreur(int ACode) {
  switch (ACode) {
    case 0:
      // Listing worked; GetStatutDisque changes this to DS_DiskIsEmpty when nothing was found.
      return EDiskStatus::DS_DiskHasFiles;
    case ENOENT:
    case ENOTDIR:
      return EDiskStatus::DS_PathNotFound;
    case ENOMEDIUM:
      return EDiskStatus::DS_NoDiskInDrive;
    case EACCES:
    case EPERM:
      return EDiskStatus::DS_DiskIsUnAccessible;
    case ENOSPC:
    case EDQUOT:
      return EDiskStatus::DS_DiskIsFull;
    case ENETUNREACH:
    case EHOSTUNREACH:
    case EHOSTDOWN:
    case ECONNABORTED:
    case ESTALE:
      return EDiskStatus::DS_NetworkUnReachable;
    case EIO:
    case EUCLEAN:
      return EDiskStatus::DS_DiskIsCorrupted;
    case EMEDIUMTYPE:
      return EDiskStatus::DS_DiskIsUnFormatted;
    case EROFS:
      return EDiskStatus::DS_DiskIsWriteProtected;
    default:
      return EDiskStatus::DS_UnKnown;
  }
}

EDiskStatus TDisqueInfos::GetStatutDisque(const std::string& AStrLecteur, std::string* AMessage,
                                          bool AEstUnLecteur) {
  // For a file, "/data/base.x" gives "/data", while a bare "base.x" gives an empty path, replaced
  // below by "." for the current folder. That also guarantees dossier.back() a character to read.
  std::string dossier =
      AEstUnLecteur ? AStrLecteur : std::filesystem::path(AStrLecteur).parent_path().string();
  if (dossier.empty()) dossier.assign(1, '.');
  const TResultatSonde sonde = SonderDossier(dossier);
  EDiskStatus statut = StatutDepuisErreur(sonde.Erreur);
  if (sonde.Erreur == 0 && sonde.Vide) statut = EDiskStatus::DS_DiskIsEmpty;
  // AMessage is left as it was when the listing succeeds, so a caller must not read an old text as
  // a failure.
  if (AMessage && sonde.Erreur != 0) {
    if (dossier.back() != '/') dossier += '/';
    const std::string texte = statut == EDiskStatus::DS_UnKnown ? "Le disque est inaccessible."
                                                                : TexteErreurSysteme(sonde.Erreur);
    *AMessage = texte + " (" + dossier + ")";
  }
  return statut;
}

bool TDisqueInfos::LeDisqueEstPret(const std::string& AStrLecteur, std::string* AMessage,
                                   bool AEstUnLecteur) {
  switch (GetStatutDisque(AStrLecteur, AMessage, AEstUnLecteur)) {
    case EDiskStatus::DS_Success:
    case EDiskStatus::DS_FileNotFound:
    case EDiskStatus::DS_DiskHasFiles:
    case EDiskStatus::DS_DiskIsEmpty:
    // A full volume counts as ready: true does not promise room for a copy.
    case EDiskStatus::DS_DiskIsFull:
      return true;
    default:
      return false;
  }
}

}  // namespace calvane
