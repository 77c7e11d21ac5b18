/*
 * Turns a name into a lock file's path, then polls for an exclusive flock on it until a deadline.
 * The constructor only builds the path; EssayerAcquerir opens and checks the file, and stores the
 * descriptor in FDescripteur only once the lock is held, so that field alone tells whether it is.
 * Acquerir turns a false answer into an exception.
 */
#include "platform/fichiers/VerrouNomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

namespace calvane {

namespace {
// Letters, digits, '-', '_' and '.' are kept; anything else (a "\" of a global name, a "/")
// becomes '_', so the name never leaves the folder.
std::string NomDeFichier(std::string_view ANom) {
  // Names that differ only in replaced characters share one lock: a/b and a_b both give a_b.lock.
  std::string nom;
  for (char c : ANom) {
    const bool garde = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    nom += garde ? c : '_';
  }
  // An empty name gives _.lock, and .x gives _.x.lock.
  if (nom.empty() || nom[0] == '.') nom.insert(0, "_");
  return nom + ".lock";
}
}  // namespace

TVerrouNomme::TVerrouNomme(std::string ADossier, std::string_view ANom) {
  if (!ADossier.empty() && ADossier.back() != '/') ADossier += '/';
  FNomFichier = ADossier + NomDeFichier(ANom);
}

TVerrouNomme::~TVerrouNomme() {
  Liberer();
}

void TVerrouNomme::Acquerir(std::chrono::milliseconds ADelaiMax) {
  if (!EssayerAcquerir(ADelaiMax))
    throw EVerrouNomme("verrou non obtenu dans le délai : " + FNomFichier);
}

bool TVerrouNomme::EssayerAcquerir(std::chrono::milliseconds ADelaiMax) {
  // A second open would get its own file description, whose flock conflicts with the one already
  // held: the object would wait for itself.
  if (FDescripteur >= 0) throw EVerrouNomme("verrou déjà tenu : " + FNomFichier);
  const int descripteur =
      ::open(FNomFichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descripteur < 0)
    throw EVerrouNomme("verrou impossible : " + FNomFichier + " : " + std::strerror(errno));
  // fstat examines the very file that was opened, whatever the path names by now.
  struct stat etat {};
  if (::fstat(descripteur, &etat) != 0 || etat.st_uid != ::geteuid() || !S_ISREG(etat.st_mode)) {
    ::close(descripteur);
    throw EVerrouNomme("verrou refusé, fichier d'un autre compte : " + FNomFichier);
  }
  // A file left open by an older version is closed to the other accounts.
  if ((etat.st_mode & 0077) != 0) ::fchmod(descripteur, 0600);
  // The lock is tried before the deadline is compared, so a zero delay still makes one attempt.
  const auto limite = std::chrono::steady_clock::now() + ADelaiMax;
  auto pause = std::chrono::milliseconds(1);
  for (;;) {
    if (::flock(descripteur, LOCK_EX | LOCK_NB) == 0) break;
    const int erreur = errno;
    if (erreur == EINTR) continue;
    if (erreur != EWOULDBLOCK) {
      ::close(descripteur);
      throw EVerrouNomme("verrou impossible : " + FNomFichier + " : " + std::strerror(erreur));
    }
    const auto maintenant = std::chrono::steady_clock::now();
    if (maintenant >= limite) {
      ::close(descripteur);
      return false;
    }
    // The pauses run 1, 2, 4, 8, 16, 32, then 50 ms, each cut to the time left. After the last one
    // the lock is tried once more before giving up.
    std::this_thread::sleep_for(
        std::min<std::chrono::steady_clock::duration>(pause, limite - maintenant));
    pause = std::min(pause * 2, std::chrono::milliseconds(50));
  }
  FDescripteur = descripteur;
  return true;
}

// The lock file stays in place: if it were removed, one process could hold the old file while
// another locks a new one of the same name.
void TVerrouNomme::Liberer() {
  if (FDescripteur < 0) return;
  ::flock(FDescripteur, LOCK_UN);
  ::close(FDescripteur);
  FDescripteur = -1;
}

}  // namespace calvane
