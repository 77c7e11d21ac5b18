/*
 * Selects the observations made on pupils by pupil, date, kind, author or punishment, and decides
 * whether a given user may change one. Date selections walk an index from a starting rank and stop
 * at the first row past the bound, and the day, genre and notebook-fault queries are built on top
 * of that walk. The genre is not stored in the row: it is read from the table of kinds through
 * NumeroObservation.
 */
#include "schooldata/viescolaire/TableMrv_ObservationIndividuEleve.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {

TXiObservationIndividuEleve::TXiObservationIndividuEleve(TXiEleve& AEleves, TXiPunition& APunitions,
                                                         TXiObservation& AObservations)
    : FEleves(AEleves), FPunitions(APunitions), FObservations(AObservations) {
  // Column order matters here: pupil first lets one pupil's rows be read as a block sorted by
  // date, while the next index puts the date first to scan all pupils over a period.
  FIndexEleve = CreerIndex(false, {"NumeroEleve", "DTObservation"});
  FIndexDate = CreerIndex(false, {"DTObservation", "NumeroEleve"});
  FIndexType = CreerIndex(false, {"NumeroObservation"});
  FIndexIndividu = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
  FIndexPunition = CreerIndex(false, {"NumeroPunition"});
}

void TXiObservationIndividuEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroObservation", &FObservations, false);
  DeclarerReferencement("NumeroPunition", &FPunitions, true);
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

std::vector<uint32_t> TXiObservationIndividuEleve::ObservationsDeType(uint32_t AObservation) {
  TypeObservationIndividuEleve cle;
  cle.NumeroObservation = AObservation;
  return FIndexType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiObservationIndividuEleve::ObservationsDIndividu(
    uint32_t ANumeroIndividu, TypeGenreIndividuAuteur AGenre) {
  TypeObservationIndividuEleve cle;
  cle.GenreIndividu = AGenre;
  cle.NumeroIndividu = ANumeroIndividu;
  return FIndexIndividu->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiObservationIndividuEleve::ObservationsDePunition(uint32_t APunition) {
  TypeObservationIndividuEleve cle;
  cle.NumeroPunition = APunition;
  return FIndexPunition->NumerosPourCle(cle, 1);
}

// Half-open interval: a row dated exactly ADebut is taken, one dated exactly AFin is not. Ranks
// start at 1, so the last valid one equals Nombre().
TypeEnsembleCardinal TXiObservationIndividuEleve::ObservationsEntreDates(TDateTime ADebut,
                                                                         TDateTime AFin) {
  TypeEnsembleCardinal observations;
  TypeObservationIndividuEleve cle;
  cle.DTObservation = ADebut;
  bool trouve = false;
  // The value of trouve is ignored: the walk starts at the returned rank even when no row bears
  // exactly that date.
  for (int32_t rang = FIndexDate->RangPourCle(cle, 1, trouve); rang <= FIndexDate->Nombre();
       ++rang) {
    const uint32_t observation = FIndexDate->NumeroParRang(rang);
    // Rows come in date order, so the first one at or after AFin ends the scan.
    if (Donnees(observation).DTObservation >= AFin) break;
    observations.Add(observation);
  }
  return observations;
}

TypeEnsembleCardinal TXiObservationIndividuEleve::ObservationsDePlusDUnAn(TDateTime AAujourdhui) {
  // The lower bound 0 leaves out no row with a date from 0 up, and the upper bound is excluded. An
  // argument of 0 stands for the current date.
  return ObservationsEntreDates(
      0, JourUnAnAvant(AAujourdhui != 0 ? AAujourdhui : TUtilitaireDateTime::Maintenant()));
}

TypeEnsembleCardinal TXiObservationIndividuEleve::ObservationsDEleveEntreDatesHeures(
    uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
  TypeEnsembleCardinal observations;
  TypeObservationIndividuEleve cle;
  cle.NumeroEleve = AEleve;
  cle.DTObservation = ADebut;
  bool trouve = false;
  for (int32_t rang = FIndexEleve->RangPourCle(cle, 2, trouve); rang <= FIndexEleve->Nombre();
       ++rang) {
    const TypeObservationIndividuEleve& observation = Donnees(FIndexEleve->NumeroParRang(rang));
    // The walk runs on the whole index, so the pupil must be tested too; without it, the rows of
    // the next pupil would be added once this one's are used up.
    if (observation.NumeroEleve != AEleve || observation.DTObservation >= AFin) break;
    observations.Add(FIndexEleve->NumeroParRang(rang));
  }
  return observations;
}

TypeEnsembleCardinal TXiObservationIndividuEleve::ObservationsDEleveEntreJours(
    uint32_t AEleve, TDateTime APremierJour, TDateTime ADernierJour) {
  // Hours are dropped and one day is added to turn two included days into a half-open interval.
  // With days 100.75 and 102.25 the bounds become 100 and 103, so a row at 102.9 is taken and one
  // at 103.0 is not.
  return ObservationsDEleveEntreDatesHeures(AEleve, std::floor(APremierJour),
                                            std::floor(ADernierJour) + 1);
}

TypeEnsembleCardinal TXiObservationIndividuEleve::ObservationsDeGenreDEleveEntreJours(
    uint32_t AEleve, TypeGenreObservationVS AGenre, TDateTime APremierJour,
    TDateTime ADernierJour) {
  // The genre is in no index of this table, so the pupil's rows for the period are gathered first
  // and then filtered one by one.
  return ObservationsDEleveEntreJours(AEleve, APremierJour, ADernierJour)
      .Extract([this, AGenre](uint32_t AObservation) {
        return FObservations.GenreObservation(Donnees(AObservation).NumeroObservation) == AGenre;
      });
}

uint32_t TXiObservationIndividuEleve::DefautDeCarnetDEleveAuJour(uint32_t AEleve, TDateTime ADate) {
  // The same date serves as first and last day, which covers the whole day whatever its hour.
  const TypeEnsembleCardinal defauts = DefautsDeCarnetDEleveEntreJours(AEleve, ADate, ADate);
  return defauts.Count() == 0 ? 0 : defauts.GetVal(0);
}

TypeEnsembleCardinal TXiObservationIndividuEleve::DefautsDeCarnetDElevesAuJour(
    const std::vector<uint32_t>& AEleves, TDateTime ADate) {
  TypeEnsembleCardinal defauts;
  // Adds at most one fault per pupil: someone with two faults that day contributes only the one
  // with the lowest number.
  for (uint32_t eleve : AEleves)
    if (const uint32_t defaut = DefautDeCarnetDEleveAuJour(eleve, ADate); defaut != 0)
      defauts.Add(defaut);
  return defauts;
}

bool TXiObservationIndividuEleve::EstVueSurLeWeb(uint32_t AObservation) const {
  const TypeObservationIndividuEleve* observation =
      AObservation == 0 ? nullptr : Article(AObservation, 0);
  return observation && observation->DTVisuWeb > 0;
}

// The order of the tests sets the answer. An administrative user is never stopped by a web reading
// and gets 2 only for a teacher's observation for the parents. For the others the web reading
// comes first, so an author whose own observation was seen gets 1, not 0. When the result is
// false, AEtat is left as it was.
bool TXiObservationIndividuEleve::EtatModification(uint32_t AObservation,
                                                   TypeGenreIndividuAuteur AGenre,
                                                   uint32_t ANumeroIndividu, uint8_t& AEtat) {
  const TypeObservationIndividuEleve* observation =
      AObservation == 0 ? nullptr : Article(AObservation, 0);
  if (!observation) return false;
  if (AGenre == GIA_Administratif)
    AEtat = observation->NumeroObservation == FObservations.ObservationPourLesParents() &&
                    observation->GenreIndividu == GIA_Professeur
                ? 2
                : 0;
  else if (observation->DTVisuWeb > 0)
    AEtat = 1;
  else
    AEtat = observation->GenreIndividu == AGenre && observation->NumeroIndividu == ANumeroIndividu
                ? 0
                : 2;
  return true;
}

// The new table keeps references to the three tables found in the base, so they must outlive it.
std::unique_ptr<TXiObservationIndividuEleve> TXiObservationIndividuEleve::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiObservationIndividuEleve>(TableDeBase<TXiEleve>(ABase),
                                                   TableDeBase<TXiPunition>(ABase),
                                                   TableDeBase<TXiObservation>(ABase));
}

}  // namespace calvane
