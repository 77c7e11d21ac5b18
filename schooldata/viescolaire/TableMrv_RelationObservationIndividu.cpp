/*
 * Links observations to individuals and finds the links from either side. An individual is
 * identified by number and genre together, while an observation needs only its number.
 * ObservationsDIndividu builds on NumerosDIndividu and replaces each relation number by the
 * observation it points to.
 */
#include "schooldata/viescolaire/TableMrv_RelationObservationIndividu.h"

#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Observation.h"

namespace calvane {

TXiRelationObservationIndividu::TXiRelationObservationIndividu(TXiObservation& AObservations)
    : FObservations(AObservations) {
  // The observation comes last, so a search on the first two fields lists an individual's links by
  // observation number.
  FIndexIndividu = CreerIndex(true, {"NumeroIndividu", "GenreIndividu", "NumeroObservation"});
  FIndexObservation = CreerIndex(false, {"NumeroObservation"});
}

void TXiRelationObservationIndividu::DeclarerReferencements() {
  DeclarerReferencement("NumeroObservation", &FObservations, false);
  // Number and genre are declared together, since the number alone does not say which individual
  // is meant.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::vector<uint32_t> TXiRelationObservationIndividu::NumerosDObservation(
    uint32_t ANumeroObservation) {
  TypeRelationObservationIndividu cle;
  cle.NumeroObservation = ANumeroObservation;
  return FIndexObservation->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationObservationIndividu::NumerosDIndividu(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu) {
  TypeRelationObservationIndividu cle;
  cle.NumeroIndividu = ANumeroIndividu;
  cle.GenreIndividu = AGenreIndividu;
  // Comparing one field would mix individuals of different genres that share a number.
  return FIndexIndividu->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationObservationIndividu::ObservationsDIndividu(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenreIndividu) {
  std::vector<uint32_t> observations;
  for (uint32_t numero : NumerosDIndividu(ANumeroIndividu, AGenreIndividu))
    observations.push_back(Donnees(numero).NumeroObservation);
  return observations;
}

std::unique_ptr<TXiRelationObservationIndividu> TXiRelationObservationIndividu::CreerDansBase(
    TBaseXi& ABase) {
  // The observation table must outlive the object returned, which keeps a reference to it.
  return CreerPossede<TXiRelationObservationIndividu>(TableDeBase<TXiObservation>(ABase));
}

}  // namespace calvane
