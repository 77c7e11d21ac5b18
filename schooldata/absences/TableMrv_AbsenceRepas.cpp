/*
 * Stores missed meals, one row for a pupil and a date, with a set of states for each meal of that
 * day. Searches on a pupil start from the pupil's rows in date order and filter them by period,
 * settled flag or meal state. Searches by motive, letter or SMS share one helper that fills a
 * single key column. The search for old rows walks the whole table by date and stops at the first
 * row that is too recent.
 */
#include "schooldata/absences/TableMrv_AbsenceRepas.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"

namespace calvane {

TXiAbsenceRepas::TXiAbsenceRepas(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs,
                                 TXiLettreType& ALettres, TXiSMSType& ASMS)
    : FEleves(AEleves), FMotifs(AMotifs), FLettres(ALettres), FSMS(ASMS) {
  // One row per pupil and date.
  FIndexEleve = CreerIndex(true, {"NumeroEleve", "DateRepas"});
  // Orders the rows of different pupils by date together, which the pupil index cannot do;
  // AbsencesRepasAvant relies on it.
  FIndexDate = CreerIndex(false, {"DateRepas"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexMotif = CreerIndex(false, {"NumeroMotif"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiAbsenceRepas::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
}

void TXiAbsenceRepas::InitialiserNouvelArticle(TypeAbsenceRepas& AArticle) const {
  // The base runs first so that it cannot undo the assignments below.
  TXiMrv<TypeAbsenceRepas>::InitialiserNouvelArticle(AArticle);
  AArticle.NumeroLettreType = AArticle.NumeroSMSType = 0;
  AArticle.NumeroMotif = FMotifs.MotifNonEncoreConnu();
}

// Only the pupil is compared; the index's second column puts the rows in ascending date order,
// which AbsencesRepasDEleveEntreDates needs to stop early.
std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDEleve(uint32_t AEleve) {
  TypeAbsenceRepas cle;
  cle.NumeroEleve = AEleve;
  return FIndexEleve->NumerosPourCle(cle, 1);
}

uint32_t TXiAbsenceRepas::AbsenceRepasDEleveALaDate(uint32_t AEleve, TDateTime ADate) {
  TypeAbsenceRepas cle;
  cle.NumeroEleve = AEleve;
  cle.DateRepas = ADate;
  // Both columns of the key are filled, so this looks for one precise row. ADate is used as given,
  // without dropping its time of day here.
  return FIndexEleve->ChercherNumero(cle);
}

// Both bounds are inclusive. With rows dated 100, 103 and 110 and a period from 101 to 105, the
// first is skipped, the second is kept and the third ends the loop.
std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDEleveEntreDates(uint32_t AEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesRepasDEleve(AEleve)) {
    const TDateTime date = Donnees(numero).DateRepas;
    if (date > AFin) break;
    if (date >= ADebut) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasPrevuesDEleveAuRepas(uint32_t AEleve,
                                                                         TypeGenreRepasEleve ARepas,
                                                                         TDateTime ADate) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesRepasDEleve(AEleve)) {
    const TypeAbsenceRepas& absence = Donnees(numero);
    // ADate is a lower bound, so the loop has no early exit: matching rows are at the end of the
    // list. ARepas picks the set of states of one meal, and a forecast for the other meal does not
    // count.
    if (absence.DateRepas >= ADate && absence.GenreAbsenceRepas[ARepas].Contient(EAR_Prevue))
      absences.push_back(numero);
  }
  return absences;
}

// The field given must be the one AIndex is built on, as the key's other columns keep their
// defaults and only the first index column is compared.
std::vector<uint32_t> TXiAbsenceRepas::NumerosSelon(TIndex* AIndex,
                                                    uint32_t TypeAbsenceRepas::*AChamp,
                                                    uint32_t AValeur) {
  TypeAbsenceRepas cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDeLettreType(uint32_t ALettreType) {
  return NumerosSelon(FIndexLettreType, &TypeAbsenceRepas::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDeMotif(uint32_t AMotif) {
  return NumerosSelon(FIndexMotif, &TypeAbsenceRepas::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDeSMSType(uint32_t ASMSType) {
  return NumerosSelon(FIndexSMSType, &TypeAbsenceRepas::NumeroSMSType, ASMSType);
}

TDateTime TXiAbsenceRepas::DateRepas(uint32_t AAbsence) const {
  // A missing row gives 0, which as a date sorts before later ones; check existence where that
  // would mislead.
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).DateRepas : 0;
}

bool TXiAbsenceRepas::Reglee(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) && Donnees(AAbsence).Reglee;
}

// Concerns the single date given, whereas AbsencesRepasPrevuesDEleveAuRepas also takes the dates
// after it.
bool TXiAbsenceRepas::EstAbsencePrevue(uint32_t AEleve, TypeGenreRepasEleve ARepas,
                                       TDateTime ADate) {
  return EtatAuRepas(AbsenceRepasDEleveALaDate(AEleve, ADate), ARepas, EAR_Prevue);
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasPrevuesDEleve(uint32_t AEleve,
                                                                  TDateTime ADate) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesRepasDEleve(AEleve)) {
    const TypeAbsenceRepas& absence = Donnees(numero);
    // One condition covers both meals, so a row forecast at midday and in the evening is added
    // once.
    if (absence.DateRepas >= ADate && (absence.GenreAbsenceRepas[RepasMidi].Contient(EAR_Prevue) ||
                                       absence.GenreAbsenceRepas[RepasSoir].Contient(EAR_Prevue)))
      absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDEleveReglees(uint32_t AEleve, bool AReglee) {
  std::vector<uint32_t> absences = AbsencesRepasDEleve(AEleve);
  // Removes the rows in the other state and leaves the rest in date order.
  std::erase_if(absences, [&](uint32_t AAbsence) { return Donnees(AAbsence).Reglee != AReglee; });
  return absences;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasAvant(bool AJusquA, TDateTime ADate) {
  std::vector<uint32_t> absences;
  // Whole days are compared, so the hour in ADate has no effect. With ADate 200.6, a row at 200.9
  // is kept when AJusquA is set and ends the walk when it is not.
  const TDateTime jour = std::floor(ADate);
  for (uint32_t numero : FIndexDate->ListeNumeros().Items()) {
    const TDateTime date = std::floor(Donnees(numero).DateRepas);
    // Dropping the hours does not disturb the ascending order, so no row after this one can
    // qualify.
    if (AJusquA ? date > jour : date >= jour) break;
    absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDePlusDUnAn() {
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  // With false, the limit day itself is left out: only rows from earlier days are returned.
  return AbsencesRepasAvant(false, JourUnAnAvant(maintenant));
}

// ARepas is a mask that may name several meals, while the loop variable is a single meal used as
// an array index; RepasDe turns it into its bit for the test.
std::vector<uint32_t> TXiAbsenceRepas::AbsencesRepasDEleveSelonEtat(TypeEtatAbsenceRepas AEtat,
                                                                    uint32_t AEleve,
                                                                    TypeRepasEleve ARepas,
                                                                    TDateTime ADebut,
                                                                    TDateTime AFin) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesRepasDEleveEntreDates(AEleve, ADebut, AFin)) {
    const TypeAbsenceRepas& absence = Donnees(numero);
    for (TypeGenreRepasEleve repas : {RepasMidi, RepasSoir})
      if ((ARepas & RepasDe(repas)) != 0 && absence.GenreAbsenceRepas[repas].Contient(AEtat)) {
        absences.push_back(numero);
        // Leaves the meal loop only. A row in state AEtat at both meals, with both in the mask, is
        // added at midday and not again for the evening.
        break;
      }
  }
  return absences;
}

// The four tables are held by reference, so they must outlive the use of the one created here.
std::unique_ptr<TXiAbsenceRepas> TXiAbsenceRepas::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAbsenceRepas>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
      TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
