/*
 * Stores pupils' lateness rows and answers questions about them by pupil, place, reason, teacher,
 * punishment or message template. Most searches fill a key row and compare only the leading
 * columns of an index, so the column order set in the constructor decides both what can be found
 * and how the results are sorted. The range and last-row methods build on the per-pupil list being
 * in place order. The methods on a list of pupils look up one row per pupil at the place, then
 * gather or compare them. New rows take their reason from the reason table.
 */
#include "schooldata/absences/TableMrv_Retard.h"

#include <algorithm>

#include "foundation/xi/IndexXi.h"
#include "schooldata/absences/TableMrv_MotifRetard.h"
#include "schooldata/courriers/TableMrv_LettreType.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/viescolaire/TableMrv_Punition.h"

namespace calvane {

TXiRetard::TXiRetard(TXiEleve& AEleves, TXiLettreType& ALettresTypes, TXiMotifRetard& AMotifs,
                     TXiProfesseur& AProfesseurs, TXiPunition& APunitions, TXiSMSType& ASMSTypes)
    : FEleves(AEleves),
      FLettresTypes(ALettresTypes),
      FMotifs(AMotifs),
      FProfesseurs(AProfesseurs),
      FPunitions(APunitions),
      FSMSTypes(ASMSTypes) {
  // A pupil is late at most once at a place.
  FIndexEleve = CreerIndex(true, {"NumeroEleve", "Place"});
  // Needed for ranges over all pupils, as the pupil index sorts by place only within one pupil.
  FIndexPlace = CreerIndex(false, {"Place"});
  FIndexLettreType = CreerIndex(false, {"NumeroLettreType"});
  FIndexLettreTypeEntreprise = CreerIndex(false, {"NumeroLettreTypeEntreprise"});
  FIndexMotif = CreerIndex(false, {"NumeroMotif"});
  CreerIndex(false, {"NumeroMotifParent"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
  FIndexPunition = CreerIndex(false, {"NumeroPunition"});
  FIndexSMSType = CreerIndex(false, {"NumeroSMSType"});
}

void TXiRetard::DeclarerReferencements() {
  DeclarerReferencement("NumeroEleve", &FEleves, false);
  DeclarerReferencement("NumeroLettreType", &FLettresTypes, true);
  DeclarerReferencement("NumeroLettreTypeEntreprise", &FLettresTypes, true);
  DeclarerReferencement("NumeroMotif", &FMotifs, false);
  DeclarerReferencement("NumeroMotifParent", &FMotifs, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, true);
  DeclarerReferencement("NumeroPunition", &FPunitions, true);
  DeclarerReferencement("NumeroSMSType", &FSMSTypes, true);
}

void TXiRetard::InitialiserNouvelArticle(TypeRetard& AArticle) const {
  TXiMrv<TypeRetard>::InitialiserNouvelArticle(AArticle);
  // Both reasons start on the same row. The reason table answers 0 when it has no such row, so its
  // predefined reasons must be there before lateness rows are created.
  AArticle.NumeroMotif = AArticle.NumeroMotifParent = FMotifs.GetMotifNonEncoreConnu();
  AArticle.NumeroLettreType = AArticle.NumeroLettreTypeEntreprise = 0;
  AArticle.NumeroProfesseur = AArticle.NumeroSMSType = 0;
}

std::vector<uint32_t> TXiRetard::RetardsDEleve(uint32_t AEleve) {
  TypeRetard cle;
  cle.NumeroEleve = AEleve;
  // Only the pupil column is compared. The rows come out in the order of the second column, Place,
  // and RetardsDEleveEntrePlaces and DernierRetardDEleve depend on that.
  return FIndexEleve->NumerosPourCle(cle, 1);
}

uint32_t TXiRetard::RetardDEleveALaPlace(uint32_t AEleve, uint32_t APlace) {
  TypeRetard cle;
  cle.NumeroEleve = AEleve;
  cle.Place = APlace;
  // Comparing both columns of the unique index leaves one possible row.
  return FIndexEleve->ChercherNumero(cle, 2);
}

std::vector<uint32_t> TXiRetard::NumerosSelon(TIndex* AIndex, uint32_t TypeRetard::*AChamp,
                                              uint32_t AValeur) {
  TypeRetard cle;
  // AChamp must be the first column of AIndex, since that is the only one compared. A mismatched
  // pair would compile but search on the field's default 0 instead of AValeur.
  cle.*AChamp = AValeur;
  return AIndex->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRetard::RetardsDeLettreType(uint32_t ALettreType) {
  return NumerosSelon(FIndexLettreType, &TypeRetard::NumeroLettreType, ALettreType);
}

std::vector<uint32_t> TXiRetard::RetardsDeLettreTypeEntreprise(uint32_t ALettreType) {
  return NumerosSelon(FIndexLettreTypeEntreprise, &TypeRetard::NumeroLettreTypeEntreprise,
                      ALettreType);
}

std::vector<uint32_t> TXiRetard::RetardsDeMotif(uint32_t AMotif) {
  return NumerosSelon(FIndexMotif, &TypeRetard::NumeroMotif, AMotif);
}

std::vector<uint32_t> TXiRetard::RetardsDeProfesseur(uint32_t AProfesseur) {
  return NumerosSelon(FIndexProfesseur, &TypeRetard::NumeroProfesseur, AProfesseur);
}

std::vector<uint32_t> TXiRetard::RetardsDePunition(uint32_t APunition) {
  return NumerosSelon(FIndexPunition, &TypeRetard::NumeroPunition, APunition);
}

std::vector<uint32_t> TXiRetard::RetardsDeSMSType(uint32_t ASMSType) {
  return NumerosSelon(FIndexSMSType, &TypeRetard::NumeroSMSType, ASMSType);
}

uint32_t TXiRetard::Place(uint32_t ARetard) const {
  return ArticleExiste(ARetard) ? Donnees(ARetard).Place : 0;
}

uint32_t TXiRetard::Duree(uint32_t ARetard) const {
  // A stored duration of 0 reads the same as a missing lateness, so a caller who must tell them
  // apart has to test the row itself.
  return ArticleExiste(ARetard) ? Donnees(ARetard).Duree : 0;
}

uint32_t TXiRetard::NumeroMotif(uint32_t ARetard) const {
  return ArticleExiste(ARetard) ? Donnees(ARetard).NumeroMotif : 0;
}

bool TXiRetard::Regle(uint32_t ARetard) const {
  return ArticleExiste(ARetard) && Donnees(ARetard).Regle;
}

bool TXiRetard::EstMotifConnu(uint32_t ARetard) {
  return ArticleExiste(ARetard) && !FMotifs.EstMotifNonEncoreConnu(Donnees(ARetard).NumeroMotif);
}

std::vector<uint32_t> TXiRetard::RetardsDEleveRegles(uint32_t AEleve, bool ARegle) {
  std::vector<uint32_t> retards = RetardsDEleve(AEleve);
  // Erasing in place keeps the remaining rows in their order, so the result stays sorted by place.
  std::erase_if(retards, [&](uint32_t ARetard) { return Donnees(ARetard).Regle != ARegle; });
  return retards;
}

std::vector<uint32_t> TXiRetard::RetardsDEleveEntrePlaces(uint32_t AEleve, uint32_t APremiere,
                                                          uint32_t ADerniere) {
  std::vector<uint32_t> retards;
  for (uint32_t numero : RetardsDEleve(AEleve)) {
    const uint32_t place = Donnees(numero).Place;
    // The rows are in place order, so none after this one can fit. With places 3, 7, 12 and 20 and
    // the range 7 to 12, 3 is skipped, 7 and 12 are kept, and 20 ends the loop.
    if (place > ADerniere) break;
    if (place >= APremiere) retards.push_back(numero);
  }
  return retards;
}

std::vector<uint32_t> TXiRetard::RetardsEntrePlaces(uint32_t APremiere, uint32_t ADerniere) {
  std::vector<uint32_t> retards;
  TypeRetard cle;
  cle.Place = APremiere;
  // The search fills this in, but the loop does not read it: a range may well begin at a place
  // where nobody is late.
  bool trouve = false;
  const int32_t nombre = FIndexPlace->Nombre();
  // Ranks count from 1.
  for (int32_t rang = FIndexPlace->RangPourCle(cle, 1, trouve); rang >= 1 && rang <= nombre;
       ++rang) {
    const uint32_t numero = FIndexPlace->NumeroParRang(rang);
    // The end is left out here, unlike in RetardsDEleveEntrePlaces. A row at place 20 is outside
    // 10 to 20 but inside 20 to 30, so ranges that follow one another never return a row twice.
    if (Donnees(numero).Place >= ADerniere) break;
    retards.push_back(numero);
  }
  return retards;
}

uint32_t TXiRetard::DernierRetardDEleve(uint32_t AEleve) {
  const std::vector<uint32_t> retards = RetardsDEleve(AEleve);
  // The last row in place order has the greatest place.
  return retards.empty() ? 0 : retards.back();
}

uint32_t TXiRetard::PlaceDernierRetardDEleve(uint32_t AEleve) {
  return Place(DernierRetardDEleve(AEleve));
}

std::vector<uint32_t> TXiRetard::RetardsDElevesALaPlace(const std::vector<uint32_t>& AEleves,
                                                        uint32_t APlace) {
  std::vector<uint32_t> retards;
  for (uint32_t eleve : AEleves) {
    const uint32_t retard = RetardDEleveALaPlace(eleve, APlace);
    // A row belongs to one pupil, so a repeat can only come from a pupil listed twice.
    if (retard != 0 && std::find(retards.begin(), retards.end(), retard) == retards.end())
      retards.push_back(retard);
  }
  return retards;
}

bool TXiRetard::ValeurCommuneALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                                      uint32_t TypeRetard::*AChamp, uint32_t& AValeur) {
  // Cleared first, so that AValeur is 0 on every path that returns false.
  AValeur = 0;
  if (AEleves.empty()) return false;
  // A pupil without lateness at the place has the value -1.
  auto valeur = [&](uint32_t AEleve) -> int64_t {
    const uint32_t retard = RetardDEleveALaPlace(AEleve, APlace);
    // The wider signed type keeps -1 apart from every 32-bit value. A pupil late with duration 0
    // gives 0 and a pupil not late gives -1, so the two do not share a common value.
    return retard != 0 ? int64_t{Donnees(retard).*AChamp} : -1;
  };
  // The first pupil's value is the reference for all the others. A list of one pupil has nothing
  // to compare and returns true.
  const int64_t premiere = valeur(AEleves.front());
  for (size_t rang = 1; rang < AEleves.size(); ++rang)
    if (valeur(AEleves[rang]) != premiere) return false;
  // When none of the pupils is late at the place, the common value is -1: the result is true with
  // AValeur at 0, the same answer as for a stored 0 shared by all.
  AValeur = premiere > 0 ? static_cast<uint32_t>(premiere) : 0;
  return true;
}

bool TXiRetard::MotifCommunALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                                    uint32_t& AMotif) {
  return ValeurCommuneALaPlace(AEleves, APlace, &TypeRetard::NumeroMotif, AMotif);
}

bool TXiRetard::DureeCommuneALaPlace(const std::vector<uint32_t>& AEleves, uint32_t APlace,
                                     uint32_t& ADuree) {
  return ValeurCommuneALaPlace(AEleves, APlace, &TypeRetard::Duree, ADuree);
}

std::unique_ptr<TXiRetard> TXiRetard::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRetard>(TableDeBase<TXiEleve>(ABase), TableDeBase<TXiLettreType>(ABase),
                                 TableDeBase<TXiMotifRetard>(ABase),
                                 TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiPunition>(ABase),
                                 TableDeBase<TXiSMSType>(ABase));
}

}  // namespace calvane
