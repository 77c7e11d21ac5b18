/*
 * Looks up kinds of observation by origin or by genre through two indexes, and reads single rows
 * with a neutral value when the number is 0 or unknown. The origin index holds only the two fixed
 * kinds.
 */
#include "schooldata/viescolaire/TableMrv_Observation.h"

#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiObservation::TXiObservation() {
  FIndexOrigine = CreerIndexFiltre({"OrigineCreation"}, &TXiObservation::PredicatOrigine);
  FIndexGenreLibelle = CreerIndex(true, {"GenreObservation", "Libelle"});
}

std::vector<uint32_t> TXiObservation::ObservationsDeGenre(TypeGenreObservationVS AGenre) {
  TypeObservation cle;
  cle.GenreObservation = AGenre;
  return FIndexGenreLibelle->NumerosPourCle(cle, 1);
}

TypeGenreObservationVS TXiObservation::GenreObservation(uint32_t ANumero) const {
  // Number 0 means no kind and skips the lookup; an unknown number gives a null pointer, tested
  // below.
  const TypeObservation* observation = ANumero == 0 ? nullptr : Article(ANumero, 0);
  return observation ? observation->GenreObservation : OVS_Autres;
}

std::string TXiObservation::Libelle(uint32_t ANumero) const {
  const TypeObservation* observation = ANumero == 0 ? nullptr : Article(ANumero, 0);
  return observation ? observation->Libelle : std::string();
}

// User rows share origin 0, so they are left out of the unique index; ObservationDOrigine returns
// 0 for that origin before searching.
int32_t TXiObservation::PredicatOrigine(const TypeObservation& AObservation) const {
  return AObservation.OrigineCreation == OCO_Pre_DefautDeCarnet ||
                 AObservation.OrigineCreation == OCO_Pre_ObservationParents
             ? modeUnique
             : modeNonIndexe;
}

uint32_t TXiObservation::ObservationDOrigine(TypeOrigineCreationObservation AOrigine) {
  if (AOrigine == OCO_Utilisateur) return 0;
  TypeObservation cle;
  cle.OrigineCreation = AOrigine;
  return FIndexOrigine->ChercherNumero(cle, 1);
}

}  // namespace calvane
