/*
 * Finds the ranges of places closed to a class council, either for one council through the index
 * or for a whole session by a scan. The rows hold no session number, so the session search reads
 * it from the council row in FConseils.
 */
#include "schooldata/viescolaire/TableMrv_IndisponibiliteConseil.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"

namespace calvane {

TXiIndisponibiliteConseil::TXiIndisponibiliteConseil(TXiConseilDeClasse& AConseils)
    : FConseils(AConseils) {
  // PlaceFin as second field sorts the ranges of one council by their last place.
  FIndexConseil = CreerIndex(false, {"NumeroConseil", "PlaceFin"});
}

void TXiIndisponibiliteConseil::DeclarerReferencements() {
  DeclarerReferencement("NumeroConseil", &FConseils, false);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::NumerosDeConseil(uint32_t AConseil) {
  TypeIndisponibiliteConseil cle;
  cle.NumeroConseil = AConseil;
  return FIndexConseil->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiIndisponibiliteConseil::NumerosDeSessionConseil(uint32_t ASessionConseil) {
  std::vector<uint32_t> numeros;
  for (uint32_t numero : ListeNumeros().Items()) {
    const uint32_t conseil = Donnees(numero).NumeroConseil;
    // A range whose council is missing counts under session 0. Asking for session 3 thus leaves it
    // out, while asking for session 0 returns it.
    const uint32_t session =
        FConseils.ArticleExiste(conseil) ? FConseils.Donnees(conseil).NumeroSession : 0;
    if (session == ASessionConseil) numeros.push_back(numero);
  }
  return numeros;
}

std::unique_ptr<TXiIndisponibiliteConseil> TXiIndisponibiliteConseil::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiIndisponibiliteConseil>(TableDeBase<TXiConseilDeClasse>(ABase));
}

}  // namespace calvane
