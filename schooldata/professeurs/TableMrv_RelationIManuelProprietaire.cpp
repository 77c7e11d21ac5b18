/*
 * Finds the licence rows of digital textbooks by textbook, by owner or by activation key. Each
 * search fills the leading fields of an index in a blank row, then passes that row with the number
 * of fields to compare. The results are row numbers, through which ProprietaireAvecStatut goes on
 * to read the states. The constructor creates the indexes, so they are there before the first
 * search.
 */
#include "schooldata/professeurs/TableMrv_RelationIManuelProprietaire.h"

#include "schooldata/professeurs/TableMrv_IManuel.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationIManuelProprietaire::TXiRelationIManuelProprietaire(TXiIManuel& AManuels)
    : FManuels(AManuels) {
  // Serves two searches: 3 fields give one owner's licence of a textbook, 1 field gives the
  // textbook's licences. NumeroIManuel must stay first for the second.
  FIndexManuelProprietaire =
      CreerIndex(true, {"NumeroIManuel", "GenreProprietaire", "NumeroProprietaire"});
  FIndexCle = CreerIndex(true, {"CleActivation"});
  FIndexProprietaire = CreerIndex(false, {"GenreProprietaire", "NumeroProprietaire"});
}

void TXiRelationIManuelProprietaire::DeclarerReferencements() {
  DeclarerReferencement("NumeroIManuel", &FManuels, false);
  // The owner is a teacher or a pupil according to GenreProprietaire, so this number has no fixed
  // target table as NumeroIManuel has.
  DeclarerReferencementParGenre<TypeGenreProprietaireIManuel>(false, false, "GenreProprietaire",
                                                              "NumeroProprietaire");
}

void TXiRelationIManuelProprietaire::InitialiserNouvelArticle(
    TypeRelationIManuelProprietaire& ALicence) const {
  // The reset comes first because it puts Statut at 0, which the next line replaces with 4.
  ALicence = TypeRelationIManuelProprietaire{};
  ALicence.Statut = KStatutInitial;
}

uint32_t TXiRelationIManuelProprietaire::ChercherRelation(uint32_t ANumeroIManuel,
                                                          TypeGenreProprietaireIManuel AGenre,
                                                          uint32_t ANumeroProprietaire) {
  TypeRelationIManuelProprietaire cle;
  cle.NumeroIManuel = ANumeroIManuel;
  cle.GenreProprietaire = AGenre;
  cle.NumeroProprietaire = ANumeroProprietaire;
  return FIndexManuelProprietaire->ChercherNumero(cle, 3);
}

uint32_t TXiRelationIManuelProprietaire::NumeroDeCleActivation(const std::string& ACleActivation) {
  TypeRelationIManuelProprietaire cle;
  cle.CleActivation = ACleActivation;
  return FIndexCle->ChercherNumero(cle, 1);
}

std::vector<uint32_t> TXiRelationIManuelProprietaire::NumerosDIManuel(uint32_t ANumeroIManuel) {
  TypeRelationIManuelProprietaire cle;
  cle.NumeroIManuel = ANumeroIManuel;
  // With 1 field compared, the blank key's genre, PIM_Professeur, plays no part: pupils' licences
  // come back too.
  return FIndexManuelProprietaire->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationIManuelProprietaire::NumerosDeProprietaire(
    uint32_t ANumeroProprietaire, TypeGenreProprietaireIManuel AGenre) {
  TypeRelationIManuelProprietaire cle;
  cle.GenreProprietaire = AGenre;
  cle.NumeroProprietaire = ANumeroProprietaire;
  return FIndexProprietaire->NumerosPourCle(cle, 2);
}

bool TXiRelationIManuelProprietaire::ProprietaireAvecStatut(uint32_t ANumeroProprietaire,
                                                            TypeGenreProprietaireIManuel AGenre,
                                                            int32_t AStatut) {
  // Stops at the first match: licences in states 4 and 5, asked for 5, give true at the second.
  for (uint32_t numero : NumerosDeProprietaire(ANumeroProprietaire, AGenre))
    if (Article(numero, 1)->Statut == AStatut) return true;
  return false;
}

bool TXiRelationIManuelProprietaire::EleveAvecLicenceOuverte(uint32_t AEleve) {
  return AEleve != 0 && ProprietaireAvecStatut(AEleve, PIM_Eleve, KStatutOuvert);
}

std::unique_ptr<TXiRelationIManuelProprietaire> TXiRelationIManuelProprietaire::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationIManuelProprietaire>(TableDeBase<TXiIManuel>(ABase));
}

}  // namespace calvane
