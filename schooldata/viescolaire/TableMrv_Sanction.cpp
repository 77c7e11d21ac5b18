/*
 * Stores the sanctions of pupils, finds them by any of their links or by date, and tells which
 * ones are exclusions. The lookups by one number go through NumerosSelon; the author needs a
 * lookup of its own because a kind goes with the number. The kind of a sanction is not in its row
 * but comes from its nature, in the natures table. Searches by period use the day on which the
 * sanction was asked for, not the day it takes effect or begins. New rows and the search for old
 * sanctions take today's date from the same replaceable clock.
 */
#include "schooldata/viescolaire/TableMrv_Sanction.h"

#include <cmath>

#include "foundation/temps/CustomTime.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/JourUnAnEtUnJourAvant.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "schooldata/viescolaire/TableMrv_StructureAccueil.h"

namespace calvane {

// The unit comes as a raw byte, so a stored value outside the enum reaches the default case and
// gives 0. Fractions are kept: 1.5 months gives 45 days and half a week 3.5.
float NombreDeJoursDeDuree(uint8_t AGenre, float ADuree) {
  switch (AGenre) {
    case DS_Jour:
      return ADuree;
    case DS_Semaine:
      return ADuree * 7.0F;
    case DS_Mois:
      return ADuree * 30.0F;
    default:
      return 0;
  }
}

TXiSanction::TXiSanction(TXiEleve& AEleves, TXiStructureAccueil& AStructures, TXiSMSType& ASMSTypes,
                         TXiPersonnel& APersonnels, TXiObjetDossier& AObjetsDossier,
                         TXiNatureSanction& ANatures, TXiLettreType& ALettresTypes)
    : FEleves(AEleves),
      FStructures(AStructures),
      FSMSTypes(ASMSTypes),
      FPersonnels(APersonnels),
      FObjetsDossier(AObjetsDossier),
      FNatures(ANatures),
      FLettresTypes(ALettresTypes) {
  CreerIndex(false, {"DateDebut"});
  CreerIndex(false, {"NumeroEleve", "DateDemande"});
  CreerIndex(false, {"NumeroEleve", "DateEffective"});
  // The second column sets the order in which SanctionsDEleve, and SanctionsDEleveEntreDates after
  // it, return a pupil's sanctions.
  FIndexEleveNature = CreerIndex(false, {"NumeroEleve", "NumeroNatureSanction"});
  FIndexDateDemande = CreerIndex(false, {"DateDemande"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexNature = CreerIndex(false, {"NumeroNatureSanction"});
  FIndexObjetDossier = CreerIndex(false, {"NumeroObjetDossier"});
  // The column order matters to SanctionsDIndividu, which fills both columns and matches on the
  // two.
  FIndexIndividu = CreerIndex(false, {"GenreIndividu", "NumeroIndividu"});
  FIndexPersonnel = CreerIndex(false, {"NumeroPersonnel"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
  FIndexStructure = CreerIndex(false, {"NumeroStructureAccueil"});
}

void TXiSanction::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, true);
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroNatureSanction", &FNatures, false);
  DeclarerReferencement("NumeroObjetDossier", &FObjetsDossier, false);
  DeclarerReferencement("NumeroPersonnel", &FPersonnels, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
  DeclarerReferencement("NumeroStructureAccueil", &FStructures, true);
  // The table that NumeroIndividu points into depends on GenreIndividu in the same row, so this
  // link is declared with both field names and not with one target table.
  DeclarerReferencementIndividuAuteur(*this, "NumeroIndividu", "GenreIndividu", true);
}

// The whole part of a TDateTime is the day and the fraction the time, so 45000.75 becomes 45000.
// An empty FMaintenant is tested before the call, as calling an empty std::function throws.
TDateTime TXiSanction::Aujourdhui() const {
  return std::floor(FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
}

void TXiSanction::InitialiserNouvelArticle(TypeSanction& AArticle) const {
  // The base class goes first, so that the values set below have the last word.
  TXiMrv<TypeSanction>::InitialiserNouvelArticle(AArticle);
  AArticle.DateDemande = Aujourdhui();
  AArticle.NumeroPersonnel = AArticle.NumeroLettreType = AArticle.NumeroSMSType = 0;
  AArticle.PublicationWeb = false;
  AArticle.Sursis = GSU_SansSursis;
}

// AChamp must be the first column of AIndex, as the 1 compares that column alone. This is how the
// index on pupil and nature can serve a search by pupil only.
std::vector<uint32_t> TXiSanction::NumerosSelon(TIndex* AIndex, uint32_t TypeSanction::*AChamp,
                                                uint32_t AValeur) {
  TypeSanction cle;
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiSanction::SanctionsDEleve(uint32_t AEleve) {
  return NumerosSelon(FIndexEleveNature, &TypeSanction::NumeroEleve, AEleve);
}

std::vector<uint32_t> TXiSanction::SanctionsDeNature(uint32_t ANature) {
  return NumerosSelon(FIndexNature, &TypeSanction::NumeroNatureSanction, ANature);
}

std::vector<uint32_t> TXiSanction::SanctionsDeLettreType(uint32_t ALettreType) {
  return NumerosSelon(FIndexLettreType, &TypeSanction::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiSanction::SanctionsDeSMSType(uint32_t ASMSType) {
  return NumerosSelon(FIndexSMSType, &TypeSanction::NumeroSMSType, ASMSType);
}

std::vector<uint32_t> TXiSanction::SanctionsDObjetDossier(uint32_t AObjetDossier) {
  return NumerosSelon(FIndexObjetDossier, &TypeSanction::NumeroObjetDossier, AObjetDossier);
}

std::vector<uint32_t> TXiSanction::SanctionsDePersonnel(uint32_t APersonnel) {
  return NumerosSelon(FIndexPersonnel, &TypeSanction::NumeroPersonnel, APersonnel);
}

std::vector<uint32_t> TXiSanction::SanctionsDeStructureAccueil(uint32_t AStructure) {
  return NumerosSelon(FIndexStructure, &TypeSanction::NumeroStructureAccueil, AStructure);
}

std::vector<uint32_t> TXiSanction::SanctionsDIndividu(uint32_t AIndividu,
                                                      TypeGenreIndividuAuteur AGenre) {
  TypeSanction cle;
  cle.GenreIndividu = AGenre;
  cle.NumeroIndividu = AIndividu;
  // Both columns are compared: individual 12 of one kind is not individual 12 of another.
  return FIndexIndividu->NumerosPourCle(cle, 2);
}

TypeGenreSanction TXiSanction::GenreSanction(uint32_t ASanction) const {
  if (!ArticleExiste(ASanction)) return GS_Autre_Sanction;
  // The number of the nature is passed on unchecked; the natures table answers for a missing one.
  return FNatures.GenreSanction(Donnees(ASanction).NumeroNatureSanction);
}

bool TXiSanction::EstExclusion(uint32_t ASanction, bool ADefinitiveComprise) const {
  // A sanction that is missing, or whose nature is missing, counts as no exclusion.
  if (!ArticleExiste(ASanction) || !FNatures.ArticleExiste(Donnees(ASanction).NumeroNatureSanction))
    return false;
  switch (GenreSanction(ASanction)) {
    case GS_ExclusionTemporaireEtablissement:
    case GS_ExclusionTemporaireClasse:
    case GS_Autre_Exclusion:
    case GS_ExclusionInternat:
    case GS_ExclusionDP:
      return true;
    case GS_ExclusionDefinitive:
      // The caller decides here: the same definitive exclusion gives true or false according to
      // ADefinitiveComprise.
      return ADefinitiveComprise;
    default:
      return false;
  }
}

// Walks the date index from the first day on instead of reading the whole table. With sanctions
// asked for on days 10, 12, 12 and 15, the range 11 to 12 starts at the first 12, takes both and
// stops at 15. A range whose end lies before its start gives an empty list.
std::vector<uint32_t> TXiSanction::SanctionsEntreDates(TDateTime ADebut, TDateTime AFin) {
  std::vector<uint32_t> sanctions;
  TypeSanction cle;
  cle.DateDemande = ADebut;
  // RangPourCle needs this variable but its result is not read: the first day may well have no
  // sanction, and the walk starts from the returned rank all the same.
  bool trouve = false;
  const int32_t nombre = FIndexDateDemande->Nombre();
  // Ranks count from 1.
  for (int32_t rang = FIndexDateDemande->RangPourCle(cle, 1, trouve); rang >= 1 && rang <= nombre;
       ++rang) {
    const uint32_t numero = FIndexDateDemande->NumeroParRang(rang);
    // The index is in date order, so the first date past AFin ends the search. A date equal to
    // AFin is still taken.
    if (Donnees(numero).DateDemande > AFin) break;
    sanctions.push_back(numero);
  }
  return sanctions;
}

std::vector<uint32_t> TXiSanction::SanctionsDePlusDUnAn(TDateTime AAujourdhui) {
  // Starting at 0, the default of DateDemande, also brings in the rows whose date was never set.
  return SanctionsEntreDates(0, JourUnAnEtUnJourAvant(AAujourdhui));
}

std::vector<uint32_t> TXiSanction::SanctionsDePlusDUnAn() {
  return SanctionsDePlusDUnAn(Aujourdhui());
}

std::vector<uint32_t> TXiSanction::SanctionsDEleveEntreDates(uint32_t AEleve, TDateTime ADebut,
                                                             TDateTime AFin) {
  // Starts from all the pupil's sanctions and removes those outside the period; std::erase_if
  // keeps the order of the rest, so they stay sorted by nature. For days 10 to 12, a sanction of
  // day 10 or 12 stays and one of day 13 goes.
  std::vector<uint32_t> sanctions = SanctionsDEleve(AEleve);
  std::erase_if(sanctions, [&](uint32_t ASanction) {
    const TDateTime date = Donnees(ASanction).DateDemande;
    return date < ADebut || date > AFin;
  });
  return sanctions;
}

std::unique_ptr<TXiSanction> TXiSanction::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiSanction>(
      TableDeBase<TXiEleve>(ABase), TableDeBase<TXiStructureAccueil>(ABase),
      TableDeBase<TXiSMSType>(ABase), TableDeBase<TXiPersonnel>(ABase),
      TableDeBase<TXiObjetDossier>(ABase), TableDeBase<TXiNatureSanction>(ABase),
      TableDeBase<TXiLettreType>(ABase));
}

}  // namespace calvane
