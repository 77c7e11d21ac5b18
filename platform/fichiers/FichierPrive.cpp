/*
 * Writes a byte string to a file kept to its owner, reads a whole file back and reports permission
 * bits. The functions share no state, and each goes back to the path.
 */
#include "platform/fichiers/FichierPrive.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace calvane {

bool EcrireFichierPrive(const std::string& ANomFichier, std::string_view AOctets) {
  int descripteur = ::open(ANomFichier.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (descripteur < 0) return false;
  // The mode given to open counts only when the file is created, so fchmod narrows an existing one
  // before any byte is written. The emptying comes after the lock, so it cannot cut what another
  // holder is writing.
  bool reussi = ::fchmod(descripteur, 0600) == 0 && ::flock(descripteur, LOCK_EX) == 0 &&
                ::ftruncate(descripteur, 0) == 0;
  size_t ecrit = 0;
  while (reussi && ecrit < AOctets.size()) {
    ssize_t n = ::write(descripteur, AOctets.data() + ecrit, AOctets.size() - ecrit);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      reussi = false;
    else
      ecrit += static_cast<size_t>(n);
  }
  // close can report a write error that write did not, so its result counts.
  if (::close(descripteur) != 0) reussi = false;
  return reussi;
}

bool LireFichier(const std::string& ANomFichier, std::string& AOctets) {
  int descripteur = ::open(ANomFichier.c_str(), O_RDONLY | O_CLOEXEC);
  if (descripteur < 0) return false;
  // A failed open leaves AOctets as it was; a read error leaves the bytes read so far.
  AOctets.clear();
  char tampon[4096];
  bool reussi = true;
  for (;;) {
    ssize_t n = ::read(descripteur, tampon, sizeof tampon);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) reussi = false;
    if (n <= 0) break;
    AOctets.append(tampon, static_cast<size_t>(n));
  }
  ::close(descripteur);
  return reussi;
}

int ModeFichier(const std::string& ANomFichier) {
  struct stat etat {};
  if (::stat(ANomFichier.c_str(), &etat) != 0) return -1;
  // The mask drops the file type: 0100600 gives 0600.
  return static_cast<int>(etat.st_mode & 07777);
}

}  // namespace calvane
