/*
 * Finds breaks through three indexes built in the constructor and keeps, beside the rows, the set
 * of initial row numbers that bars deletion. A lookup fills the indexed field of a blank record,
 * searches with it and answers 0 when nothing matches.
 */
#include "schooldata/grille/TableMrv_Recreation.h"

namespace calvane {

TXiRecreation::TXiRecreation() {
  FIndexPlace = CreerIndex(true, {"Place"});
  FIndexLibelle = CreerIndex(false, {"Libelle"});
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiRecreation::PredicatIndexOrigine);
}

void TXiRecreation::Vider() {
  TXiMrv<TypeRecreation>::Vider();
  // Goes with the rows: a number left behind would still count as an initial break in the emptied
  // table.
  FArticlesInitiaux.Clear();
}

uint32_t TXiRecreation::RecreationAutomatique(TypeOrigineCreationRecre AOrigine) {
  TypeRecreation cle;
  cle.OrigineCreation = AOrigine;
  // User breaks are not indexed by origin, so OCR_Utilisateur answers 0 without a search.
  if (PredicatIndexOrigine(cle) != modeUnique) return 0;
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiRecreation::RecreationALaPlace(uint32_t APlace) {
  TypeRecreation cle;
  cle.Place = APlace;
  return FIndexPlace->ChercherNumero(cle);
}

bool TXiRecreation::PlaceSansRecreation(uint32_t APlace, bool AInitialesAbsentes) {
  const uint32_t numero = RecreationALaPlace(APlace);
  return numero == 0 || (AInitialesAbsentes && EstArticleInitial(numero));
}

std::vector<uint32_t> TXiRecreation::PlacesRecreationsActives() {
  std::vector<uint32_t> places;
  for (uint32_t numero : FIndexPlace->ListeNumeros())
    if (Donnees(numero).Active) places.push_back(Donnees(numero).Place);
  return places;
}

bool TXiRecreation::AvecRecreationActive() {
  for (uint32_t numero : FIndexPlace->ListeNumeros())
    if (Donnees(numero).Active) return true;
  return false;
}

}  // namespace calvane
