/*
 * Records which teachers share a progression and which of them own it, then answers questions from
 * both sides. Searches start from link rows found through three indexes, and Donnees turns a link
 * into the teacher or progression it names. Listings by title work the other way: they walk the
 * progressions' title index and keep those linked to the teacher, and the search by level and
 * subject filters that list further.
 */
#include "schooldata/professeurs/TableMrv_RelationProgressionProfesseur.h"

#include <algorithm>

#include "schooldata/cahierdetexte/TableMrv_Progression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationProgressionProfesseur::TXiRelationProgressionProfesseur(TXiProfesseur& AProfesseurs,
                                                                   TXiProgression& AProgressions)
    : FProfesseurs(AProfesseurs), FProgressions(AProgressions) {
  // Unique on the pair, so a teacher has one link to a progression and is either owner or not,
  // never both.
  FIndexLien = CreerIndex(true, {"NumeroProgression", "NumeroProfesseur"});
  // The owner flag comes second: the first field alone gives all links of a progression, both
  // fields give one side only.
  FIndexProprietaire = CreerIndex(false, {"NumeroProgression", "Proprietaire"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

uint32_t TXiRelationProgressionProfesseur::RelationDeProgressionEtProfesseur(uint32_t AProgression,
                                                                             uint32_t AProfesseur) {
  TypeRelationProgressionProfesseur cle;
  cle.NumeroProgression = AProgression;
  cle.NumeroProfesseur = AProfesseur;
  return FIndexLien->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::RelationsDeProgression(
    uint32_t AProgression) {
  TypeRelationProgressionProfesseur cle;
  cle.NumeroProgression = AProgression;
  // Goes through the owner index rather than FIndexLien because false sorts before true, which
  // puts the owners last.
  return FIndexProprietaire->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProfesseursDeProgression(
    uint32_t AProgression) {
  TypeRelationProgressionProfesseur cle;
  cle.NumeroProgression = AProgression;
  std::vector<uint32_t> professeurs;
  // FIndexLien orders one progression's links by teacher, so the result needs no sort.
  for (uint32_t lien : FIndexLien->NumerosPourCle(cle, 1))
    professeurs.push_back(Donnees(lien).NumeroProfesseur);
  return professeurs;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProfesseursSelonProprietaire(
    uint32_t AProgression, bool AProprietaire) const {
  TypeRelationProgressionProfesseur cle;
  cle.NumeroProgression = AProgression;
  cle.Proprietaire = AProprietaire;
  std::vector<uint32_t> professeurs;
  for (uint32_t lien : FIndexProprietaire->NumerosPourCle(cle, 2))
    professeurs.push_back(Donnees(lien).NumeroProfesseur);
  // The owner index does not order by teacher within one flag value, hence the sort; std::unique
  // drops only adjacent equals, so it must come after.
  std::sort(professeurs.begin(), professeurs.end());
  professeurs.erase(std::unique(professeurs.begin(), professeurs.end()), professeurs.end());
  return professeurs;
}

bool TXiRelationProgressionProfesseur::EstProprietaire(uint32_t AProfesseur,
                                                       uint32_t AProgression) {
  // The arguments are swapped for this call: here the teacher comes first, there the progression.
  // Both are plain numbers, so a mix-up would compile.
  const uint32_t lien = RelationDeProgressionEtProfesseur(AProgression, AProfesseur);
  // The test for 0 must come first, as there is no row to read without a link.
  return lien != 0 && Donnees(lien).Proprietaire;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDeProfesseur(
    uint32_t AProfesseur) {
  TypeRelationProgressionProfesseur cle;
  cle.NumeroProfesseur = AProfesseur;
  std::vector<uint32_t> liens = FIndexProfesseur->NumerosPourCle(cle, 1);
  // FIndexProfesseur holds the teacher alone, so link order is set here. Links 4 and 7 naming
  // progressions 9 and 2 give 9, then 2.
  std::sort(liens.begin(), liens.end());
  std::vector<uint32_t> progressions;
  for (uint32_t lien : liens) progressions.push_back(Donnees(lien).NumeroProgression);
  return progressions;
}

bool TXiRelationProgressionProfesseur::EstProgressionDeProfesseur(uint32_t AProgression,
                                                                  uint32_t AProfesseur) {
  if (AProgression == 0 || AProfesseur == 0) return false;
  return RelationDeProgressionEtProfesseur(AProgression, AProfesseur) != 0;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDeProfesseurParTitre(
    uint32_t AProfesseur) {
  std::vector<uint32_t> progressions;
  // Ranks start at 1 and include Nombre(). Every progression in the index costs one pair search,
  // so the time grows with the whole table, not with the teacher's share.
  TXiProgression::TIndex& index = *FProgressions.IndexTitre();
  for (int32_t rang = 1; rang <= index.Nombre(); ++rang) {
    const uint32_t progression = index.NumeroParRang(rang);
    if (EstProgressionDeProfesseur(progression, AProfesseur)) progressions.push_back(progression);
  }
  return progressions;
}

std::vector<uint32_t> TXiRelationProgressionProfesseur::ProgressionsDeProfesseurPourNiveauEtMatiere(
    uint32_t AProfesseur, uint32_t ANiveau, uint32_t AMatiere) {
  const std::vector<uint32_t> candidates =
      FProgressions.ProgressionsDeNiveauEtMatiere(ANiveau, AMatiere);
  std::vector<uint32_t> progressions;
  // Walking the teacher's list, not the candidates, keeps title order: with 8, 3, 5 by title and
  // candidates 3, 5, 8, the result is 8, 3, 5.
  for (uint32_t progression : ProgressionsDeProfesseurParTitre(AProfesseur))
    if (std::find(candidates.begin(), candidates.end(), progression) != candidates.end())
      progressions.push_back(progression);
  return progressions;
}

void TXiRelationProgressionProfesseur::DeclarerReferencements() {
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  DeclarerReferencement("NumeroProgression", &FProgressions, false);
}

std::unique_ptr<TXiRelationProgressionProfesseur> TXiRelationProgressionProfesseur::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationProgressionProfesseur>(TableDeBase<TXiProfesseur>(ABase),
                                                        TableDeBase<TXiProgression>(ABase));
}

}  // namespace calvane
