/*
 * Stores boarding absences between two moments and finds them by pupil, motive, letter, SMS or
 * date. Two indexes start with the pupil: one continues with the start and serves the period
 * searches, the other with the end and serves the plain list. The searches that stop early rely on
 * walking an index sorted by start. The list of old absences takes the current time from a
 * replaceable clock.
 */
#include "schooldata/absences/TableMrv_AbsenceInternat.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"

namespace calvane {

TXiAbsenceInternat::TXiAbsenceInternat(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs,
                                       TXiLettreType& ALettres, TXiSMSType& ASMS)
    : FEleves(AEleves), FMotifs(AMotifs), FLettres(ALettres), FSMS(ASMS) {
  // Unique on pupil and start; the next index is not, since two absences of a pupil may end at the
  // same moment.
  FIndexEleveDebut = CreerIndex(true, {"NumeroEleve", "DateDebut"});
  FIndexEleveFin = CreerIndex(false, {"NumeroEleve", "DateFin"});
  FIndexDebut = CreerIndex(false, {"DateDebut"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexMotif = CreerIndex(false, {"NumeroMotif"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiAbsenceInternat::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
}

void TXiAbsenceInternat::InitialiserNouvelArticle(TypeAbsenceInternat& AArticle) const {
  // The base runs first so that the values set below are the ones that remain.
  TXiMrv<TypeAbsenceInternat>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroLettreType = 0;
  AArticle.NumeroMotif = FMotifs.MotifNonEncoreConnu();
}

// AChamp must be the first column of AIndex, because only that column is compared. For motive 7,
// the key gets NumeroMotif = 7 and FIndexMotif returns the matching rows; pairing that field with
// another index would search for the wrong value.
std::vector<uint32_t> TXiAbsenceInternat::NumerosSelon(TIndex* AIndex,
                                                       uint32_t TypeAbsenceInternat::*AChamp,
                                                       uint32_t AValeur) {
  TypeAbsenceInternat cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesDEleve(uint32_t AEleve) {
  // Uses the index by end, so this list must not feed a loop that stops on the start date.
  return NumerosSelon(FIndexEleveFin, &TypeAbsenceInternat::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesDeLettreType(uint32_t ALettreType) {
  return NumerosSelon(FIndexLettreType, &TypeAbsenceInternat::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesDeMotif(uint32_t AMotif) {
  return NumerosSelon(FIndexMotif, &TypeAbsenceInternat::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesDeSMSType(uint32_t ASMSType) {
  return NumerosSelon(FIndexSMSType, &TypeAbsenceInternat::NumeroSMSType, ASMSType);
}

bool TXiAbsenceInternat::EstReglee(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) && Donnees(AAbsence).Reglee;
}

TDateTime TXiAbsenceInternat::DateDebutAbsence(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).DateDebut : 0;
}

TDateTime TXiAbsenceInternat::DateFinAbsence(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).DateFin : 0;
}

TypeEnsembleCardinal TXiAbsenceInternat::AbsencesDEleveSelonReglee(uint32_t AEleve, bool AReglee) {
  TypeEnsembleCardinal absences;
  for (uint32_t numero : AbsencesDEleve(AEleve))
    if (Donnees(numero).Reglee == AReglee) absences.Add(numero);
  return absences;
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesDEleveEntre(uint32_t AEleve, TDateTime ADebut,
                                                              TDateTime AFin) {
  std::vector<uint32_t> absences;
  for (uint32_t numero :
       NumerosSelon(FIndexEleveDebut, &TypeAbsenceInternat::NumeroEleve, AEleve)) {
    const TypeAbsenceInternat& absence = Donnees(numero);
    if (absence.DateDebut > AFin) break;
    if (absence.DateFin >= ADebut) absences.push_back(numero);
  }
  return absences;
}

uint32_t TXiAbsenceInternat::AbsenceDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  // A period reduced to one instant: an absence that starts or ends exactly then counts. Of
  // several, the earliest start wins.
  const std::vector<uint32_t> absences = AbsencesDEleveEntre(AEleve, ADate, ADate);
  return absences.empty() ? 0 : absences.front();
}

std::vector<uint32_t> TXiAbsenceInternat::AbsencesAvantDate(bool AInclusive, TDateTime ADate) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : FIndexDebut->ListeNumeros().Items()) {
    // A number without a row is passed over before its data is read.
    if (!ArticleExiste(numero)) continue;
    const TDateTime debut = Donnees(numero).DateDebut;
    // With ADate 200.0, a start at 200.0 is kept only when AInclusive is set, and a start at 200.5
    // stops the walk either way.
    if (AInclusive ? debut > ADate : debut >= ADate) break;
    absences.push_back(numero);
  }
  return absences;
}

TypeEnsembleCardinal TXiAbsenceInternat::AbsencesAnciennes() {
  // An empty std::function tests false; calling it would throw, hence the test first.
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  const TDateTime limite = JourUnAnEtUnJourAvant(maintenant);
  TypeEnsembleCardinal absences;
  for (uint32_t numero : FIndexDebut->ListeNumeros().Items()) {
    // The time of day is dropped from the start: with a limit of 200, an absence starting at
    // 200.75 is still included, where the raw value would have ended the walk.
    if (std::floor(Donnees(numero).DateDebut) > limite) break;
    absences.Add(numero);
  }
  return absences;
}

std::unique_ptr<TXiAbsenceInternat> TXiAbsenceInternat::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAbsenceInternat>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
      TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
