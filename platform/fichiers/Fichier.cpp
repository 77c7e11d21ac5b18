/*
 * Wraps one descriptor that Ouvrir obtains, locks and, for Creer, empties, in that order. The
 * other methods work on that descriptor and its single file position, so Lire, Ecrire and
 * Positionner affect one another. Lire and Ecrire answer a byte count rather than an error, and
 * callers compare it with the count they asked for.
 */
#include "platform/fichiers/Fichier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace calvane {

TFichier::~TFichier() {
  Fermer();
}

// Going back to -1 makes a second call harmless and lets Ouvrir reuse the object. Closing the last
// descriptor of the open file also drops its flock.
void TFichier::Fermer() {
  if (FDescripteur >= 0) ::close(FDescripteur);
  FDescripteur = -1;
}

bool TFichier::Ouvrir(const std::string& ANomFichier, TypeOuvertureFichier AOuverture,
                      TypePartageFichier APartage, std::string& ACause) {
  // The previous file is released first, so a failed Ouvrir leaves the object closed.
  Fermer();
  int drapeaux = O_CLOEXEC;
  switch (AOuverture) {
    case TypeOuvertureFichier::Creer:
      drapeaux |= O_RDWR | O_CREAT;
      break;
    case TypeOuvertureFichier::Lecture:
      drapeaux |= O_RDONLY;
      break;
    case TypeOuvertureFichier::Ecriture:
      drapeaux |= O_WRONLY;
      break;
    case TypeOuvertureFichier::LectureEcriture:
      drapeaux |= O_RDWR;
      break;
  }
  FDescripteur = ::open(ANomFichier.c_str(), drapeaux, 0666);
  if (FDescripteur < 0) {
    ACause = std::strerror(errno);
    return false;
  }
  // RefuserEcriture with Lecture takes a shared lock, so several such readers coexist. With a
  // writing mode it takes the exclusive one, because this opener is itself a writer those readers
  // refuse. Libre takes no lock and is not stopped by the locks of others.
  int verrou = 0;
  if (APartage == TypePartageFichier::Exclusif ||
      (APartage == TypePartageFichier::RefuserEcriture &&
       AOuverture != TypeOuvertureFichier::Lecture))
    verrou = LOCK_EX;
  else if (APartage == TypePartageFichier::RefuserEcriture)
    verrou = LOCK_SH;
  if (verrou != 0 && ::flock(FDescripteur, verrou | LOCK_NB) != 0) {
    ACause = "le fichier est utilisé par un autre processus";
    Fermer();
    return false;
  }
  // The file is emptied only once the lock is held, never under another user's feet.
  if (AOuverture == TypeOuvertureFichier::Creer && ::ftruncate(FDescripteur, 0) != 0) {
    ACause = std::strerror(errno);
    Fermer();
    return false;
  }
  return true;
}

int64_t TFichier::Lire(void* ATampon, int64_t ANombre) {
  int64_t total = 0;
  auto* tampon = static_cast<char*>(ATampon);
  while (total < ANombre) {
    ssize_t lus = ::read(FDescripteur, tampon + total, static_cast<size_t>(ANombre - total));
    if (lus < 0 && errno == EINTR) continue;
    // 0 is the end of the file; an error ends the loop too, and the bytes already read still
    // count.
    if (lus <= 0) break;
    total += lus;
  }
  return total;
}

int64_t TFichier::Ecrire(const void* ATampon, int64_t ANombre) {
  int64_t total = 0;
  const auto* tampon = static_cast<const char*>(ATampon);
  while (total < ANombre) {
    ssize_t ecrits = ::write(FDescripteur, tampon + total, static_cast<size_t>(ANombre - total));
    if (ecrits < 0 && errno == EINTR) continue;
    if (ecrits <= 0) break;
    total += ecrits;
  }
  return total;
}

int64_t TFichier::Positionner(int64_t ADecalage, TypeOrigineFichier AOrigine) {
  const int origine = AOrigine == TypeOrigineFichier::Debut     ? SEEK_SET
                      : AOrigine == TypeOrigineFichier::Courant ? SEEK_CUR
                                                                : SEEK_END;
  const off_t position = ::lseek(FDescripteur, ADecalage, origine);
  return position < 0 ? -1 : position;
}

// The file position does not move: a write made past the new end leaves a gap of zeros.
bool TFichier::Tronquer(int64_t ATaille) {
  return ::ftruncate(FDescripteur, ATaille) == 0;
}

}  // namespace calvane
