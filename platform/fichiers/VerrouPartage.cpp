/*
 * Expresses a share mode as one-byte locks that the constructor takes and that last as long as
 * FDescripteur stays open. Poser takes this opener's locks, then DetenuAilleurs looks for holders
 * of a clashing mode. On a conflict, closing the descriptor drops whatever was taken before
 * ErreurPartage is raised.
 */
#include "platform/fichiers/VerrouPartage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace calvane {

namespace {

// Lock bytes far beyond any base file's data.
constexpr off_t kOctetOuverture = 0x7FFFFFFF00000000LL;
constexpr off_t kOctetEcriture = kOctetOuverture + 1;
constexpr off_t kOctetRefusEcriture = kOctetOuverture + 2;

// The empty braces also leave l_pid at 0, which the F_OFD commands require.
struct flock Plage(short AType, off_t AOctet) {
  struct flock verrou {};
  verrou.l_type = AType;
  verrou.l_whence = SEEK_SET;
  verrou.l_start = AOctet;
  verrou.l_len = 1;
  return verrou;
}

// False on a conflict with another open file description.
bool Poser(int ADescripteur, short AType, off_t AOctet) {
  struct flock verrou = Plage(AType, AOctet);
  while (::fcntl(ADescripteur, F_OFD_SETLK, &verrou) != 0) {
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EACCES) return false;
    throw std::system_error(errno, std::generic_category(), "verrou de partage");
  }
  return true;
}

// True when another open file description holds a lock on the byte.
bool DetenuAilleurs(int ADescripteur, off_t AOctet) {
  // The question is put as a write lock because that conflicts with shared and exclusive locks
  // alike; a read lock would miss the shared ones. The kernel writes a conflicting lock into the
  // structure, or sets F_UNLCK when there is none. Locks of this same description do not count, so
  // an opener never meets its own.
  struct flock verrou = Plage(F_WRLCK, AOctet);
  if (::fcntl(ADescripteur, F_OFD_GETLK, &verrou) != 0)
    throw std::system_error(errno, std::generic_category(), "verrou de partage");
  return verrou.l_type != F_UNLCK;
}

}  // namespace

TVerrouPartage::TVerrouPartage(const std::string& ANomFichier, TypeAccesFichier AAcces,
                               TypePartageAutorise APartage) {
  // A write lock needs a descriptor open for writing, so Rien opens with O_RDWR even for Lecture
  // access, and then fails on a file the account may not write.
  const bool ecriture = AAcces == TypeAccesFichier::LectureEcriture;
  const bool exclusif = APartage == TypePartageAutorise::Rien;
  FDescripteur =
      ::open(ANomFichier.c_str(), (ecriture || exclusif ? O_RDWR : O_RDONLY) | O_CLOEXEC);
  if (FDescripteur < 0)
    throw std::system_error(errno, std::generic_category(), "ouverture de " + ANomFichier);
  // Each opener takes its own locks first, then looks for the others', so
  // two conflicting openers never both succeed.
  bool accorde = Poser(FDescripteur, exclusif ? F_WRLCK : F_RDLCK, kOctetOuverture);
  if (accorde && ecriture) accorde = Poser(FDescripteur, F_RDLCK, kOctetEcriture);
  if (accorde && APartage != TypePartageAutorise::LectureEtEcriture)
    accorde = Poser(FDescripteur, F_RDLCK, kOctetRefusEcriture);
  // Shared locks on one byte do not clash, so refusals between readers and writers are found by
  // looking. With a writer present, a reader asking for Lecture gets its own locks, then finds the
  // writers' byte held and is refused.
  if (accorde && ecriture) accorde = !DetenuAilleurs(FDescripteur, kOctetRefusEcriture);
  if (accorde && APartage != TypePartageAutorise::LectureEtEcriture)
    accorde = !DetenuAilleurs(FDescripteur, kOctetEcriture);
  // A constructor that throws does not run the destructor, so the descriptor is closed here.
  if (!accorde) {
    ::close(FDescripteur);
    FDescripteur = -1;
    throw ErreurPartage("Fichier " + ANomFichier + " non verrouillé");
  }
}

TVerrouPartage::~TVerrouPartage() {
  if (FDescripteur >= 0) ::close(FDescripteur);
}

bool TVerrouPartage::EstAccessible() const {
  struct stat etat {};
  return FDescripteur >= 0 && ::fstat(FDescripteur, &etat) == 0;
}

// fsync acts on the file and not on one descriptor, so bytes written through other descriptors are
// forced out too.
bool TVerrouPartage::Synchroniser() {
  return FDescripteur >= 0 && ::fsync(FDescripteur) == 0;
}

}  // namespace calvane
