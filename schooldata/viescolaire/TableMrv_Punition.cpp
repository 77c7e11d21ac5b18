/*
 * Stores the punishments and answers questions about them by filling a TypePunition as a search
 * key, reading one of the indexes built in the constructor, and sometimes filtering the rows
 * found. The count passed with a key says how many leading fields of the index are compared, so
 * each lookup depends on the field order chosen there. Questions about kind and scheduling are
 * passed on to the table of natures. Course exclusions are recognised in two ways: most methods
 * compare with the one predefined nature, while the teacher's list compares genres.
 */
#include "schooldata/viescolaire/TableMrv_Punition.h"

#include <algorithm>
#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"

namespace calvane {

// The related tables are held by reference, so they must outlive this object. The field order of
// each index below decides which searches it can serve and in which order their results come.
TXiPunition::TXiPunition(TXiEleve& AEleves, TXiLettreType& ALettresTypes, TXiMatiere& AMatieres,
                         TXiNaturePunition& ANatures, TXiObjetDossier& AObjetsDossier,
                         TXiPersonnel& APersonnels, TXiProfesseur& AProfesseurs,
                         TXiSMSType& ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMatieres(AMatieres),
      FNatures(ANatures),
      FObjetsDossier(AObjetsDossier),
      FPersonnels(APersonnels),
      FProfesseurs(AProfesseurs),
      FSMSTypes(ASMSTypes) {
  FIndexEleveDate = CreerIndex(false, {"NumeroEleve", "DateDemande"});
  FIndexNatureDate = CreerIndex(false, {"NumeroNaturePunition", "DateDemande"});
  // Serves a pupil and a nature with two key fields, or an exact date as well with three.
  // FIndexElevePlaceNature cannot do the former, because the place stands between its pupil and
  // its nature.
  FIndexEleveNatureDate = CreerIndex(false, {"NumeroEleve", "NumeroNaturePunition", "DateDemande"});
  // Used with one key field for all of a pupil's punishments and with three for one place and
  // nature. Changing its order would also change the order of the lists drawn from
  // PunitionsDEleve.
  FIndexElevePlaceNature =
      CreerIndex(false, {"NumeroEleve", "PlaceDemandee", "NumeroNaturePunition"});
  // The date leads here, so that PunitionsEntreDates can walk a span of days across all pupils.
  FIndexDate = CreerIndex(false, {"DateDemande"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
  FIndexObjetDossier = CreerIndex(false, {"NumeroObjetDossier"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnelDemandeur"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseurDemandeur"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiPunition::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, true);
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroMatiere", &FMatieres, true);
  DeclarerReferencement("NumeroNaturePunition", &FNatures, false);
  DeclarerReferencement("NumeroObjetDossier", &FObjetsDossier, true);
  DeclarerReferencement("NumeroPersonnelDemandeur", &FPersonnels, true);
  DeclarerReferencement("NumeroProfesseurDemandeur", &FProfesseurs, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

// AChamp must be the first field of AIndex, since a single key field is compared. With
// FIndexMatiere, NumeroMatiere and 12, the key holds 12 there and defaults elsewhere, and the
// defaults play no part. With an index led by another field, the search would run on that field's
// default 0 instead.
std::vector<uint32_t> TXiPunition::NumerosSelon(TIndex* AIndex, uint32_t TypePunition::*AChamp,
                                                uint32_t AValeur) {
  TypePunition cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

// Reads the place index rather than the date index, which would give the same rows in another
// order. PunitionsDEleveFiltrees and the lists built on it inherit this order.
std::vector<uint32_t> TXiPunition::PunitionsDEleve(uint32_t AEleve) {
  return NumerosSelon(FIndexElevePlaceNature, &TypePunition::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiPunition::PunitionsDeNature(uint32_t ANature) {
  return NumerosSelon(FIndexNatureDate, &TypePunition::NumeroNaturePunition, ANature);
}

std::vector<uint32_t> TXiPunition::PunitionsDeLettreType(uint32_t ALettreType) {
  return NumerosSelon(FIndexLettreType, &TypePunition::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiPunition::PunitionsDeSMSType(uint32_t ASMSType) {
  return NumerosSelon(FIndexSMSType, &TypePunition::NumeroSMSType, ASMSType);
}

std::vector<uint32_t> TXiPunition::PunitionsDeMatiere(uint32_t AMatiere) {
  return NumerosSelon(FIndexMatiere, &TypePunition::NumeroMatiere, AMatiere);
}

std::vector<uint32_t> TXiPunition::PunitionsDObjetDossier(uint32_t AObjetDossier) {
  return NumerosSelon(FIndexObjetDossier, &TypePunition::NumeroObjetDossier, AObjetDossier);
}

std::vector<uint32_t> TXiPunition::PunitionsDePersonnelDemandeur(uint32_t APersonnel) {
  return NumerosSelon(FIndexPersonnel, &TypePunition::NumeroPersonnelDemandeur, APersonnel);
}

std::vector<uint32_t> TXiPunition::PunitionsDeProfesseurDemandeur(uint32_t AProfesseur) {
  return NumerosSelon(FIndexProfesseur, &TypePunition::NumeroProfesseurDemandeur, AProfesseur);
}

TypeGenrePunition TXiPunition::GenrePunition(uint32_t APunition) const {
  if (!ArticleExiste(APunition)) return GP_Autre;
  return GenrePunitionDeLigne(Donnees(APunition));
}

// Takes a row already read, so a loop over rows need not look the punishment up again by its
// number.
TypeGenrePunition TXiPunition::GenrePunitionDeLigne(const TypePunition& APunition) const {
  return FNatures.GenrePunition(APunition.NumeroNaturePunition);
}

bool TXiPunition::EstExclusionDeCours(uint32_t APunition) {
  if (!ArticleExiste(APunition)) return false;
  const uint32_t exclusion = FNatures.GetNatureExclusionCours();
  // Zero means there is no predefined exclusion nature. Without the first test, a punishment whose
  // nature number is 0 would then pass for an exclusion.
  return exclusion != 0 && Donnees(APunition).NumeroNaturePunition == exclusion;
}

bool TXiPunition::NatureEstProgrammable(uint32_t APunition) const {
  return ArticleExiste(APunition) &&
         FNatures.EstProgrammable(Donnees(APunition).NumeroNaturePunition);
}

bool TXiPunition::EstProgrammable(uint32_t APunition) const {
  const TypeGenrePunition genre = GenrePunition(APunition);
  // A missing punishment has genre GP_Autre and so passes the genre test. It is the existence test
  // inside NatureEstProgrammable that turns the answer to false.
  return (genre == GP_Retenues || genre == GP_TIG || genre == GP_Autre) &&
         NatureEstProgrammable(APunition);
}

// Narrower than EstProgrammable by one genre: a GP_Autre punishment with a nature that can be
// scheduled gives true there and false here.
bool TXiPunition::EstRetenueOuTIGProgrammable(uint32_t APunition) const {
  const TypeGenrePunition genre = GenrePunition(APunition);
  return (genre == GP_Retenues || genre == GP_TIG) && EstProgrammable(APunition);
}

bool TXiPunition::EstRetenueProgrammable(uint32_t APunition) const {
  return GenrePunition(APunition) == GP_Retenues && EstProgrammable(APunition);
}

bool TXiPunition::DossierObligatoire(uint32_t APunition) const {
  return ArticleExiste(APunition) &&
         FObjetsDossier.DossierObligatoire(Donnees(APunition).NumeroObjetDossier);
}

// The 0 for a missing punishment is also the default of the field, so a caller cannot tell a
// missing row from one without a pupil. DateDemande has the same ambiguity.
uint32_t TXiPunition::NumeroEleve(uint32_t APunition) const {
  return ArticleExiste(APunition) ? Donnees(APunition).NumeroEleve : 0;
}

TDateTime TXiPunition::DateDemande(uint32_t APunition) const {
  return ArticleExiste(APunition) ? Donnees(APunition).DateDemande : 0;
}

bool TXiPunition::RetenueMultiple(uint32_t APunition) const {
  return ArticleExiste(APunition) && Donnees(APunition).RetenueMultiple;
}

bool TXiPunition::PublicationWeb(uint32_t APunition) const {
  return ArticleExiste(APunition) && Donnees(APunition).PublicationWeb;
}

// Reads all the pupil's punishments and tests each one, keeping the order of PunitionsDEleve. The
// cost grows with the pupil's whole history, not with the length of the period.
std::vector<uint32_t> TXiPunition::PunitionsDEleveFiltrees(uint32_t AEleve, TDateTime ADebut,
                                                           TDateTime AFin,
                                                           TypeFiltreExclusion AFiltre) {
  // Toutes never uses the exclusion nature, so it is not looked up in that case.
  const uint32_t exclusion =
      AFiltre == TypeFiltreExclusion::Toutes ? 0 : FNatures.GetNatureExclusionCours();
  std::vector<uint32_t> resultat;
  for (uint32_t numero : PunitionsDEleve(AEleve)) {
    const TypePunition& punition = Donnees(numero);
    // Both bounds are kept: from 100 to 102, rows dated 100 and 102 stay. A bound is compared as
    // it stands, so a row dated 102.5 would be dropped.
    if (punition.DateDemande < ADebut || punition.DateDemande > AFin) continue;
    // With no predefined nature this is false for every row: Exclusions then returns an empty list
    // and Autres returns the whole period.
    const bool estExclusion = exclusion != 0 && punition.NumeroNaturePunition == exclusion;
    if (AFiltre == TypeFiltreExclusion::Exclusions && !estExclusion) continue;
    if (AFiltre == TypeFiltreExclusion::Autres && estExclusion) continue;
    resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiPunition::PunitionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) {
  return PunitionsDEleveFiltrees(AEleve, ADebut, AFin, TypeFiltreExclusion::Toutes);
}

// Builds the full list just to count it, so a caller needing both should take the list and its
// size.
int32_t TXiPunition::NombrePunitionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                     TDateTime AFin) {
  return static_cast<int32_t>(PunitionsDEleveEntreDates(AEleve, ADebut, AFin).size());
}

std::vector<uint32_t> TXiPunition::ExclusionsDeCoursDEleveEntreDates(uint32_t AEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  return PunitionsDEleveFiltrees(AEleve, ADebut, AFin, TypeFiltreExclusion::Exclusions);
}

// Complements ExclusionsDeCoursDEleveEntreDates: over the same dates, each punishment falls in
// exactly one of the two lists. One with a school's own nature of the exclusion genre falls in
// this one.
std::vector<uint32_t> TXiPunition::AutresPunitionsDEleveEntreDates(uint32_t AEleve,
                                                                   TDateTime ADebut,
                                                                   TDateTime AFin) {
  return PunitionsDEleveFiltrees(AEleve, ADebut, AFin, TypeFiltreExclusion::Autres);
}

std::vector<uint32_t> TXiPunition::PunitionsEntreDates(TDateTime ADebut, TDateTime AFin) {
  TypePunition cle;
  cle.DateDemande = ADebut;
  bool trouve = false;
  std::vector<uint32_t> resultat;
  // Nothing in the loop tests the lower bound: it relies on the rank returned being that of the
  // first row dated ADebut or later. The value of trouve is ignored because a period may well
  // begin on a day without punishments.
  for (int32_t rang = FIndexDate->RangPourCle(cle, 1, trouve);; ++rang) {
    const uint32_t numero = FIndexDate->NumeroParRang(rang);
    // Number 0 marks the end of the index and must be tested before the row is read. The rows come
    // in date order, so the first one after AFin ends the walk.
    if (numero == 0 || Donnees(numero).DateDemande > AFin) break;
    resultat.push_back(numero);
  }
  // The index gives date order, while callers are promised increasing numbers. If number 7 was
  // asked for a day before number 3, the walk yields 7, 3 and the sort makes it 3, 7.
  std::sort(resultat.begin(), resultat.end());
  return resultat;
}

std::vector<uint32_t> TXiPunition::PunitionsDePlusDUnAn(TDateTime AAujourdhui) {
  // Starting from 0 also takes in rows whose DateDemande was left at its default.
  return PunitionsEntreDates(0, JourUnAnEtUnJourAvant(AAujourdhui));
}

std::vector<uint32_t> TXiPunition::PunitionsDePlusDUnAn() {
  // Dropping the time of day gives the limit a whole day to start from, so the result does not
  // vary with the hour of the call.
  return PunitionsDePlusDUnAn(std::floor(TUtilitaireDateTime::Maintenant()));
}

std::vector<uint32_t> TXiPunition::ExclusionsDeCoursDEleveALaDate(uint32_t AEleve,
                                                                  TDateTime ADate) {
  const uint32_t exclusion = FNatures.GetNatureExclusionCours();
  // Going on with 0 would search for punishments that have no nature and return them as
  // exclusions.
  if (exclusion == 0) return {};
  TypePunition cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroNaturePunition = exclusion;
  cle.DateDemande = ADate;
  // All three index fields are compared, so the date must equal the stored one exactly. A time of
  // day in ADate would miss a row stored as a whole day.
  return FIndexEleveNatureDate->NumerosPourCle(cle, 3);
}

uint32_t TXiPunition::ExclusionDeCoursDEleveDemandeeALaPlace(uint32_t AEleve, uint32_t APlace) {
  const uint32_t exclusion = FNatures.GetNatureExclusionCours();
  if (exclusion == 0) return 0;
  TypePunition cle;
  cle.NumeroEleve = AEleve;
  cle.PlaceDemandee = APlace;
  cle.NumeroNaturePunition = exclusion;
  const std::vector<uint32_t> numeros = FIndexElevePlaceNature->NumerosPourCle(cle, 3);
  // Several exclusions may share the pupil, place and nature, since the index does not tell them
  // apart. The first in index order is returned.
  return numeros.empty() ? 0 : numeros.front();
}

std::vector<uint32_t> TXiPunition::ExclusionsDeCoursDEleveSurPlaces(uint32_t AEleve,
                                                                    uint32_t APremiere,
                                                                    uint32_t ADerniere) {
  const uint32_t exclusion = FNatures.GetNatureExclusionCours();
  if (exclusion == 0) return {};
  TypePunition cle;
  cle.NumeroEleve = AEleve;
  cle.NumeroNaturePunition = exclusion;
  std::vector<uint32_t> resultat;
  // Leaving the date out of the count takes every date, and the index then supplies the rows in
  // date order.
  for (uint32_t numero : FIndexEleveNatureDate->NumerosPourCle(cle, 2)) {
    const uint32_t place = Donnees(numero).PlaceDemandee;
    // Only the starting place counts, as DureePunition is not read. An exclusion from place 10
    // lasting 3 places is found for 8 to 10 but not for 11 to 12.
    if (place >= APremiere && place <= ADerniere) resultat.push_back(numero);
  }
  return resultat;
}

std::vector<uint32_t> TXiPunition::PunitionsDeProfesseurPourEleveALaDate(uint32_t AEleve,
                                                                         uint32_t AProfesseur,
                                                                         TDateTime ADate) {
  // By genre, unlike the exclusion lists: a school's own nature of the exclusion genre
  // covers places like the predefined one, so it is left out here too.
  TypePunition cle;
  cle.NumeroEleve = AEleve;
  cle.DateDemande = ADate;
  std::vector<uint32_t> resultat;
  // The index narrows the search to the pupil and the exact date; teacher and genre are not in it
  // and are tested on each row.
  for (uint32_t numero : FIndexEleveDate->NumerosPourCle(cle, 2)) {
    const TypePunition& punition = Donnees(numero);
    // A row whose nature is missing has genre GP_Autre, so it stays in the list.
    if (punition.NumeroProfesseurDemandeur == AProfesseur &&
        GenrePunitionDeLigne(punition) != GP_ExclusionCours)
      resultat.push_back(numero);
  }
  return resultat;
}

// The tables are taken from ABase by type, in the order of the constructor's parameters, and must
// outlive the object returned.
std::unique_ptr<TXiPunition> TXiPunition::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiPunition>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiLettreType>(ABase),
      TableDeBase<TXiMatiere>(ABase), TableDeBase<TXiNaturePunition>(ABase),
      TableDeBase<TXiObjetDossier>(ABase), TableDeBase<TXiPersonnel>(ABase),
      TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
