/*
 * Stores pupils' absences as spans of year places and answers searches on them through the indexes
 * built in the constructor. A search by one column fills that column of a blank key and asks the
 * matching index for the rows. The span searches instead walk rows in order of first place and
 * stop at the first one that starts too late, so they depend on that order. Single-row readers
 * test that the row exists first, while loops over numbers taken from an index read the rows
 * directly. Motive data, such as the exemption mark, is looked up in the motive table.
 */
#include "schooldata/absences/TableMrv_AbsenceEleve.h"

#include <algorithm>

#include "schooldata/absences/TableMrv_MotifAbsenceEleve.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiAbsenceEleve::TXiAbsenceEleve(TXiEleve& AEleves, TXiMotifAbsenceEleve& AMotifs,
                                 TXiLettreType& ALettres, TXiSMSType& ASMS,
                                 TXiProfesseur& AProfesseurs)
    : FEleves(AEleves),
      FMotifs(AMotifs),
      FLettres(ALettres),
      FSMS(ASMS),
      FProfesseurs(AProfesseurs) {
  FIndexReglee = CreerIndex(false, {"Reglee"});
  CreerIndex(false, {"StatutSignalement"});
  CreerIndex(false, {"VuVieScolaire"});
  // Unique, so a pupil cannot have two absences starting at the same place. The column order
  // matters: the pupil comes first so that a key of one column finds the pupil's rows, and the
  // place comes second so that they come out by first place.
  FIndexEleve = CreerIndex(true, {"NumeroEleve", "PlaceDebut"});
  CreerIndex(false, {"PlaceFin"});
  FIndexPlaceDebut = CreerIndex(false, {"PlaceDebut"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexLettreTypeEntreprise = CreerIndex(false, {"NumeroLettreTypeEntreprise"});
  FIndexMotif = CreerIndex(false, {"NumeroMotif"});
  CreerIndex(false, {"NumeroMotifParent"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

// The whole row is reset first, so a reused record keeps nothing of its former contents.
void TXiAbsenceEleve::InitialiserNouvelArticle(TypeAbsenceEleve& AArticle) const {
  AArticle = TypeAbsenceEleve{};
  AArticle.HorsEtablissement = true;
  AArticle.NumeroMotif = FMotifs.MotifNonEncoreConnu();
  // The parent starts as the motive itself, so both motive columns refer to the same predefined
  // row.
  AArticle.NumeroMotifParent = AArticle.NumeroMotif;
  // -1 stands apart from 0, which is a real count of half-days.
  AArticle.DemiJourneesBulletin = -1;
  AArticle.StatutSignalement = AucunSignalement;
  AArticle.ModeCalculDJBulletin = TypeModeCalculDJBulletin::DJBrute;
}

void TXiAbsenceEleve::DeclarerReferencements() {
  // The last argument separates the pupil and the motives from the letters, the SMS and the
  // teacher, whose columns stay at 0 in a new row.
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroMotifParent", &FMotifs, false);
  DeclarerReferencement("NumeroLettreType", &FLettres, true);
  DeclarerReferencement("NumeroLettreTypeEntreprise", &FLettres, true);
  DeclarerReferencement("NumeroSMSType", &FSMS, true);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDEleve(uint32_t AEleve) {
  std::vector<uint32_t> absences;
  AbsencesDEleve(AEleve, absences);
  return absences;
}

void TXiAbsenceEleve::AbsencesDEleve(uint32_t AEleve, std::vector<uint32_t>& AAbsences) {
  TypeAbsenceEleve cle;
  cle.NumeroEleve = AEleve;
  // The 1 limits the comparison to the first index column, the pupil. The key's PlaceDebut, left
  // at 0, therefore does not restrict the result.
  FIndexEleve->NumerosPourCle(cle, 1, AAbsences);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDeLettreType(uint32_t ALettreType) {
  TypeAbsenceEleve cle;
  cle.NumeroLettreType = ALettreType;
  return FIndexLettreType->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDeLettreTypeEntreprise(uint32_t ALettreType) {
  TypeAbsenceEleve cle;
  cle.NumeroLettreTypeEntreprise = ALettreType;
  return FIndexLettreTypeEntreprise->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDeMotif(uint32_t AMotif) {
  TypeAbsenceEleve cle;
  cle.NumeroMotif = AMotif;
  return FIndexMotif->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDeProfesseur(uint32_t AProfesseur) {
  TypeAbsenceEleve cle;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexProfesseur->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDeSMSType(uint32_t ASMSType) {
  TypeAbsenceEleve cle;
  cle.NumeroSMSType = ASMSType;
  return FIndexSMSType->NumerosPourCle(cle, 1);
}

// 0 is also the column's default value, so a caller that must tell a missing row from a stored 0
// has to check that the row exists.
uint32_t TXiAbsenceEleve::PlaceDebut(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).PlaceDebut : 0;
}

uint32_t TXiAbsenceEleve::PlaceFin(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).PlaceFin : 0;
}

uint32_t TXiAbsenceEleve::NumeroMotif(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).NumeroMotif : 0;
}

uint32_t TXiAbsenceEleve::NumeroEleve(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).NumeroEleve : 0;
}

TypeModeCalculDJBulletin TXiAbsenceEleve::ModeCalculDJBulletin(uint32_t AAbsence) const {
  // The fallback differs from the row default, DJBrute, so a missing row does not pass for one
  // with raw half-days.
  return ArticleExiste(AAbsence) ? Donnees(AAbsence).ModeCalculDJBulletin
                                 : TypeModeCalculDJBulletin::Personnalise;
}

// Test this before doing arithmetic on PlaceFin: for an open absence it holds the largest 32-bit
// value, and adding 1 wraps to 0.
bool TXiAbsenceEleve::EstAbsenceOuverte(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) && Donnees(AAbsence).PlaceFin == kPlaceFinOuverte;
}

bool TXiAbsenceEleve::EstMotifDispense(uint32_t AAbsence) const {
  return ArticleExiste(AAbsence) && FMotifs.Dispense(Donnees(AAbsence).NumeroMotif);
}

// With places 10 to 20, an absence 3-8 is skipped, 5-open and 12-15 are kept, and one starting at
// 21 ends the walk. The order says nothing about last places, so each earlier start has to be
// examined, however old it is.
std::vector<uint32_t> TXiAbsenceEleve::AbsencesSurPlaces(uint32_t APremiere, uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  const int32_t nombre = FIndexPlaceDebut->Nombre();
  // Ranks count from 1.
  for (int32_t rang = 1; rang <= nombre; ++rang) {
    const uint32_t numero = FIndexPlaceDebut->NumeroParRang(rang);
    const TypeAbsenceEleve& absence = Donnees(numero);
    if (absence.PlaceDebut > ADerniere) break;
    // Unsigned: an open end (all bits set) reaches every later place.
    if (absence.PlaceFin >= APremiere) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesDEleveSurPlaces(uint32_t AEleve, uint32_t APremiere,
                                                               uint32_t ADerniere) {
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesDEleve(AEleve)) {
    const TypeAbsenceEleve& absence = Donnees(numero);
    // Stopping here is right only because AbsencesDEleve gives the rows by first place; with
    // another order, later matches would be lost.
    if (absence.PlaceDebut > ADerniere) break;
    if (absence.PlaceFin >= APremiere) absences.push_back(numero);
  }
  return absences;
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesReglees(bool AReglee) {
  TypeAbsenceEleve cle;
  cle.Reglee = AReglee;
  return FIndexReglee->NumerosPourCle(cle, 1);
}

// Intersects two lists: the table's rows with the wanted state and the pupil's rows. The outer
// loop runs over the pupil's, so the result stays by first place. With pupil rows 40, 12, 33 and
// state rows 12, 40, 77, it gives 40, 12.
std::vector<uint32_t> TXiAbsenceEleve::AbsencesDEleveReglees(uint32_t AEleve, bool AReglee) {
  std::vector<uint32_t> reglees = AbsencesReglees(AReglee);
  // binary_search needs its range in ascending order of row number.
  std::sort(reglees.begin(), reglees.end());
  std::vector<uint32_t> absences;
  for (uint32_t numero : AbsencesDEleve(AEleve))
    if (std::binary_search(reglees.begin(), reglees.end(), numero)) absences.push_back(numero);
  return absences;
}

std::vector<uint32_t> TXiAbsenceEleve::AbsencesSelonModeCalcul(TypeSetModeCalculDJBulletin AModes) {
  std::vector<uint32_t> absences;
  // The mode is tested first, so the motive is looked up only for rows in a wanted mode.
  for (uint32_t numero : ListeNumeros())
    if (AModes.Contient(Donnees(numero).ModeCalculDJBulletin) && !EstMotifDispense(numero))
      absences.push_back(numero);
  // The result is by row number, unlike the pupil searches, which follow the first place.
  std::sort(absences.begin(), absences.end());
  return absences;
}

uint32_t TXiAbsenceEleve::DerniereAbsenceDEleve(uint32_t AEleve) {
  const std::vector<uint32_t> absences = AbsencesDEleve(AEleve);
  // The list ascends by first place, so its last element is the latest start, which need not be
  // the highest row number.
  return absences.empty() ? 0 : absences.back();
}

// If several absences are open, the one with the earliest first place is returned.
uint32_t TXiAbsenceEleve::AbsenceOuverteDEleve(uint32_t AEleve) {
  for (uint32_t numero : AbsencesDEleve(AEleve))
    if (Donnees(numero).PlaceFin == kPlaceFinOuverte) return numero;
  return 0;
}

// The new table keeps references to these five tables, so they must remain alive while it is in
// use.
std::unique_ptr<TXiAbsenceEleve> TXiAbsenceEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiAbsenceEleve>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiMotifAbsenceEleve>(ABase),
      TableDeBase<TXiLettreType>(ABase), TableDeBase<TXiSMSType>(ABase),
      TableDeBase<TXiProfesseur>(ABase));
}

}  // namespace calvane
