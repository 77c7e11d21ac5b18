/*
 * Serves file contents from memory, checking the file's state on disk at each request. An entry
 * whose write time and size still match is handed out again; otherwise it is dropped and the file
 * read anew. FTailleGardee must stay equal to the sum of the byte counts of the entries in
 * FFichiers, and FUsage is a rising counter that orders entries by last use.
 */
#include "http/routeur/CacheFichiersHttp.h"

#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "http/outils/LiberationMoinsRecents.h"
#include "platform/fichiers/EtatFichier.h"
#include "platform/fichiers/Fichier.h"

namespace calvane {

namespace {

// The whole file as it is when it is read, whatever size the look before said: the file may
// have changed in between, and the next look sees it.
bool LireFichierEntier(const std::string& ANomFichier, std::string& AOctets) {
  TFichier fichier;
  std::string cause;
  if (!fichier.Ouvrir(ANomFichier, TypeOuvertureFichier::Lecture, TypePartageFichier::Libre, cause))
    return false;
  AOctets.clear();
  char tampon[65536];
  for (;;) {
    const int64_t lus = fichier.Lire(tampon, sizeof tampon);
    if (lus < 0) return false;
    if (lus == 0) return true;
    AOctets.append(tampon, static_cast<size_t>(lus));
  }
}

// Empty files hold no byte: their number is bounded apart.
constexpr size_t KNombreMaxFichiers = 4096;

}  // namespace

TCacheFichiersHttp::TCacheFichiersHttp(uint64_t ATailleMaxFichier, uint64_t ATailleMaxTotale)
    : FTailleMaxFichier(ATailleMaxFichier), FTailleMaxTotale(ATailleMaxTotale) {}

std::shared_ptr<const TFichierEnMemoire> TCacheFichiersHttp::Fichier(const std::string& ANomFichier,
                                                                     bool& AExiste) {
  TEtatFichier etat;
  // A directory or other non-regular file counts as absent.
  AExiste = LireEtatFichier(ANomFichier, etat) && etat.Regulier;
  auto trouve = FFichiers.find(ANomFichier);
  if (trouve != FFichiers.end()) {
    const TFichierEnMemoire& garde = *trouve->second.Fichier;
    if (AExiste && garde.EcritureNs == etat.EcritureNs && garde.Taille == etat.Taille) {
      trouve->second.Usage = ++FUsage;
      return trouve->second.Fichier;
    }
    // Subtracts the bytes really held, as added below, and not Taille, which may differ if the
    // file changed between look and read.
    FTailleGardee -= garde.Octets->size();
    FFichiers.erase(trouve);
  }
  if (!AExiste || etat.Taille > FTailleMaxFichier) return nullptr;
  auto octets = std::make_shared<std::string>();
  // The size is tested again because the file may have grown since the look.
  if (!LireFichierEntier(ANomFichier, *octets) || octets->size() > FTailleMaxFichier)
    return nullptr;
  ++FLectures;
  auto fichier = std::make_shared<TFichierEnMemoire>();
  fichier->Octets = std::move(octets);
  // These come from the look before the read: a change in between makes the next comparison fail
  // and the file is read again.
  fichier->EcritureNs = etat.EcritureNs;
  fichier->Taille = etat.Taille;
  const int64_t secondes = etat.EcritureNs / 1000000000;
  fichier->Date = UtcVersLocal(25569.0 + static_cast<double>(secondes) / 86400.0);
  // Room is made before the new entry counts, so it cannot be evicted itself. Evicted contents
  // live on while a caller holds their shared pointer.
  Liberer(fichier->Octets->size());
  FTailleGardee += fichier->Octets->size();
  FFichiers[ANomFichier] = TEntree{fichier, ++FUsage};
  return fichier;
}

void TCacheFichiersHttp::Liberer(uint64_t ATailleVoulue) {
  LibererMoinsRecents(FFichiers, FTailleGardee, ATailleVoulue, FTailleMaxTotale, KNombreMaxFichiers,
                      [](const TEntree& AEntree) { return AEntree.Fichier->Octets->size(); });
}

}  // namespace calvane
