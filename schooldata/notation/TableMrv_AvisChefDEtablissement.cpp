/*
 * Keeps the head teacher's opinions, found by origin or label, together with a separate set of row
 * numbers that are fixed and so refused for change or deletion.
 */
#include "schooldata/notation/TableMrv_AvisChefDEtablissement.h"

namespace calvane {

// Indexed by the enum value, so the order must follow it: entry 2 is the label of
// OCACDE_Favorable.
const std::string_view kLibellesAvisChefDEtablissement[kNombreOriginesAvisChefDEtablissement] = {
    "Avis non rempli",
    "Très favorable",
    "Favorable",
    "Assez favorable",
    "Doit faire ses preuves à l'examen",
    "Cas soumis au jury",
    "Défavorable"};

TXiAvisChefDEtablissement::TXiAvisChefDEtablissement() {
  CreerIndex(true, {"Libelle"});
  CreerIndex(false, {"Ordre"});
  FIndexOrigine =
      CreerIndexFiltre({"OrigineCreation"}, &TXiAvisChefDEtablissement::PredicatIndexOrigine);
}

uint32_t TXiAvisChefDEtablissement::AvisPredefini(int32_t AOrigine) {
  // Tested before the cast; 0 and 7 both give 0 without a search.
  if (AOrigine < OCACDE_TresFavorable || AOrigine > OCACDE_Defavorable) return 0;
  TypeAvisChefDEtablissement cle;
  cle.OrigineCreation = static_cast<TypeOrigineCreationAvisChefDEtablissement>(AOrigine);
  return FIndexOrigine->ChercherNumero(cle);
}

uint32_t TXiAvisChefDEtablissement::AvisDOrigine(
    TypeOrigineCreationAvisChefDEtablissement AOrigine) const {
  // Scans the rows, so it also finds OCACDE_NonRempli, which the filtered index leaves out.
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).OrigineCreation == AOrigine) return numero;
  return 0;
}

uint32_t TXiAvisChefDEtablissement::AvisDeLibelle(const std::string& ALibelle) const {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).Libelle == ALibelle) return numero;
  return 0;
}

void TXiAvisChefDEtablissement::Vider() {
  TXiMrv<TypeAvisChefDEtablissement>::Vider();
  // Old numbers left here would lock new rows that receive them.
  FAvisFixes.Clear();
}

}  // namespace calvane
