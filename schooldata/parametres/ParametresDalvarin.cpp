/*
 * Streams a set of named counters in both directions: a count, then that many name and value
 * pairs. Writing and reading must keep the same order.
 */
#include "schooldata/parametres/ParametresDalvarin.h"

#include "foundation/erreurs/ExceptionsStandard.h"

namespace calvane {

namespace {
// A count read from outside beyond this is a corrupt stream.
constexpr int32_t kNombreMaxCompteurs = 1 << 20;
}  // namespace

void TCompteurIdentBaseDOrigine::Champs(TFluxChamps& AFlux) {
  if (AFlux.Ecriture()) {
    int32_t nombre = static_cast<int32_t>(FCompteurs.Paires().size());
    AFlux.Integer(nombre);
    // The pairs are const here, so each is copied into locals that the stream calls can take by
    // reference.
    for (const auto& paire : FCompteurs.Paires()) {
      std::string nom = paire.first;
      uint32_t valeur = paire.second;
      AFlux.Texte(nom);
      AFlux.Cardinal(valeur);
    }
    return;
  }
  FCompteurs.Vider();
  int32_t nombre = 0;
  AFlux.Integer(nombre);
  // Checked before the loop; 1048576 entries still pass, 1048577 throws, with the counters already
  // emptied.
  if (nombre < 0 || nombre > kNombreMaxCompteurs) throw ERangeError("Range check error");
  for (int32_t i = 0; i < nombre; ++i) {
    std::string nom;
    uint32_t valeur = 0;
    AFlux.Texte(nom);
    AFlux.Cardinal(valeur);
    FCompteurs.SetValeur(nom, valeur);
  }
}

}  // namespace calvane
