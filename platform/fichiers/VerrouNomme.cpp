#include "platform/fichiers/VerrouNomme.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace calvane {

namespace {
// Letters, digits, '-', '_' and '.' are kept; anything else (a "\" of a global name, a "/")
// becomes '_', so the name never leaves the folder.
std::string NomDeFichier(std::string_view ANom) {
  std::string nom;
  for (char c : ANom) {
    const bool garde = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    nom += garde ? c : '_';
  }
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

void TVerrouNomme::Acquerir() {
  if (FDescripteur >= 0) throw EVerrouNomme("verrou déjà tenu : " + FNomFichier);
  const int descripteur =
      ::open(FNomFichier.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
  if (descripteur < 0)
    throw EVerrouNomme("verrou impossible : " + FNomFichier + " : " + std::strerror(errno));
  // Every account may take the lock, whatever the creator's umask.
  ::fchmod(descripteur, 0666);
  while (::flock(descripteur, LOCK_EX) != 0) {
    if (errno == EINTR) continue;
    const int erreur = errno;
    ::close(descripteur);
    throw EVerrouNomme("verrou impossible : " + FNomFichier + " : " + std::strerror(erreur));
  }
  FDescripteur = descripteur;
}

void TVerrouNomme::Liberer() {
  if (FDescripteur < 0) return;
  ::flock(FDescripteur, LOCK_UN);
  ::close(FDescripteur);
  FDescripteur = -1;
}

}  // namespace calvane
