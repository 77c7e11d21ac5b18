/*
 * Keeps one sealed in-memory file per live reply body, so that the same body can be sent again
 * from a descriptor without being copied. Descripteur finds or makes the entry; entries hold their
 * body weakly, and RetirerPerimes closes the files of bodies that are gone. FTaille must equal the
 * sum of the entries' sizes, so removals go through Retirer. Nothing here takes a lock: calls must
 * not overlap.
 */
#include "platform/httpapi/FichiersCorpsPartages.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>

namespace calvane {

namespace {

// Compares owners, not addresses: a new body may be allocated where a freed one stood and would
// otherwise be given the old one's file.
bool MemeProprietaire(const std::weak_ptr<const std::string>& AGarde,
                      const std::shared_ptr<const std::string>& ACorps) {
  return !AGarde.owner_before(ACorps) && !ACorps.owner_before(AGarde);
}

bool EcrireTout(int ADescripteur, const std::string& AOctets) {
  size_t ecrits = 0;
  while (ecrits < AOctets.size()) {
    const ssize_t n = ::write(ADescripteur, AOctets.data() + ecrits, AOctets.size() - ecrits);
    // A write cut short by a signal is tried again, and a partial one resumes at the first
    // unwritten byte.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    ecrits += static_cast<size_t>(n);
  }
  return true;
}

// An in-memory file holding the headers then the body, sealed so that nothing changes them
// while the kernel sends its pages; -1 on failure.
int CreerFichier(const std::string& AEntetes, const std::string& ACorps) {
  // Sealing must be allowed at creation, or F_ADD_SEALS below would fail.
  const int descripteur = memfd_create("corps", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  if (descripteur < 0) return -1;
  if (!EcrireTout(descripteur, AEntetes) || !EcrireTout(descripteur, ACorps)) {
    ::close(descripteur);
    return -1;
  }
  // Sealed only once written, as F_SEAL_WRITE refuses further writes. The file position is left at
  // the end, so a reader must give its own offset.
  if (fcntl(descripteur, F_ADD_SEALS, F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_WRITE | F_SEAL_SEAL) !=
      0) {
    ::close(descripteur);
    return -1;
  }
  return descripteur;
}

}  // namespace

TFichiersCorpsPartages::~TFichiersCorpsPartages() {
  for (auto& [corps, entree] : FEntrees) ::close(entree.Descripteur);
}

void TFichiersCorpsPartages::Retirer(
    std::unordered_map<const std::string*, TEntree>::iterator AEntree) {
  ::close(AEntree->second.Descripteur);
  FTaille -= AEntree->second.Taille;
  FEntrees.erase(AEntree);
}

void TFichiersCorpsPartages::RetirerPerimes() {
  for (auto entree = FEntrees.begin(); entree != FEntrees.end();) {
    // Taken before Retirer, whose erase invalidates the current iterator only.
    auto suivante = std::next(entree);
    if (entree->second.Corps.expired()) Retirer(entree);
    entree = suivante;
  }
}

// The descriptor remains this object's to close, never the caller's; holding ACorps keeps its
// entry from expiring. On -1 ADebut is not written.
int TFichiersCorpsPartages::Descripteur(const std::shared_ptr<const std::string>& ACorps,
                                        const std::string& AEntetes, size_t& ADebut) {
  if (!ACorps) return -1;
  auto trouve = FEntrees.find(ACorps.get());
  if (trouve != FEntrees.end()) {
    if (MemeProprietaire(trouve->second.Corps, ACorps)) {
      const std::string& entetes = trouve->second.Entetes;
      // With other headers the start skips the stored ones: if those take 200 bytes, ADebut is
      // 200, the body's first byte.
      ADebut = entetes == AEntetes ? 0 : entetes.size();
      return trouve->second.Descripteur;
    }
    Retirer(trouve);
  }
  // New bodies are rare (a file changed, or read for the first time): the files of bodies
  // gone are let go then.
  RetirerPerimes();
  const uint64_t taille = AEntetes.size() + ACorps->size();
  // Checked after the expired entries are removed, so their room counts as free; live entries are
  // never evicted.
  if (FEntrees.size() >= KNombreMax || FTaille + taille > KTailleMax) return -1;
  const int descripteur = CreerFichier(AEntetes, *ACorps);
  if (descripteur < 0) return -1;
  FEntrees.emplace(ACorps.get(), TEntree{ACorps, descripteur, taille, AEntetes});
  FTaille += taille;
  ADebut = 0;
  return descripteur;
}

}  // namespace calvane
