#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

TypeRelationMatiereEleve CleRelationMatiereEleve(TypeGenreAnnee AGenreAnnee, uint32_t AEleve,
                                                 uint32_t AMatiere, uint32_t AOrdre) {
  TypeRelationMatiereEleve cle;
  cle.GenreAnnee = AGenreAnnee;
  cle.NumeroEleve = AEleve;
  cle.NumeroMatiere = AMatiere;
  cle.Ordre = AOrdre;
  return cle;
}

}  // namespace

TXiRelationMatiereEleve::TXiRelationMatiereEleve(TXiMatiere& AMatieres, TXiEleve& AEleves)
    : FMatieres(AMatieres), FEleves(AEleves) {
  FIndexEleveMatiere = CreerIndex(true, {"GenreAnnee", "NumeroEleve", "NumeroMatiere"});
  FIndexEleveOrdre = CreerIndex(true, {"GenreAnnee", "NumeroEleve", "Ordre"});
  CreerIndex(false, {"GenreAnnee", "NumeroMatiere", "NumeroEleve"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere", "GenreAnnee", "NumeroEleve", "Ordre"});
  FIndexEleve = CreerIndex(false, {"NumeroEleve"});
}

void TXiRelationMatiereEleve::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
  DeclarerReferencement("NumeroEleve", &FEleves, false);
}

void TXiRelationMatiereEleve::DeclarerValeursInterdites() {
  DeclarerValeurInterdite("NumeroMatiere", FMatieres.MatiereVide());
}

uint32_t TXiRelationMatiereEleve::RelationDEleveEtMatiere(TypeGenreAnnee AGenreAnnee,
                                                          uint32_t ANumeroEleve,
                                                          uint32_t ANumeroMatiere) {
  return FIndexEleveMatiere->ChercherNumero(
      CleRelationMatiereEleve(AGenreAnnee, ANumeroEleve, ANumeroMatiere, 0), 3);
}

std::vector<uint32_t> TXiRelationMatiereEleve::RelationsDEleve(uint32_t ANumeroEleve) {
  return FIndexEleve->NumerosPourCle(CleRelationMatiereEleve(IA_EnCours, ANumeroEleve, 0, 0), 1);
}

std::vector<uint32_t> TXiRelationMatiereEleve::RelationsDeMatiere(uint32_t ANumeroMatiere) {
  return FIndexMatiere->NumerosPourCle(CleRelationMatiereEleve(IA_EnCours, 0, ANumeroMatiere, 0),
                                       1);
}

std::vector<uint32_t> TXiRelationMatiereEleve::RelationsDEleveDepuisOrdre(
    uint32_t ANumeroEleve, TypeGenreAnnee AGenreAnnee, uint32_t AOrdreMin) {
  std::vector<uint32_t> relations;
  for (uint32_t relation : FIndexEleveOrdre->NumerosPourCle(
           CleRelationMatiereEleve(AGenreAnnee, ANumeroEleve, 0, 0), 2))
    if (Donnees(relation).Ordre >= AOrdreMin) relations.push_back(relation);
  return relations;
}

std::vector<uint32_t> TXiRelationMatiereEleve::MatieresDEleveDepuisOrdre(uint32_t ANumeroEleve,
                                                                         TypeGenreAnnee AGenreAnnee,
                                                                         uint32_t AOrdreMin) {
  std::vector<uint32_t> matieres;
  for (uint32_t relation : RelationsDEleveDepuisOrdre(ANumeroEleve, AGenreAnnee, AOrdreMin))
    matieres.push_back(Donnees(relation).NumeroMatiere);
  return matieres;
}

std::unique_ptr<TXiRelationMatiereEleve> TXiRelationMatiereEleve::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationMatiereEleve>(TableDeBase<TXiMatiere>(ABase),
                                               TableDeBase<TXiEleve>(ABase));
}

}  // namespace calvane
