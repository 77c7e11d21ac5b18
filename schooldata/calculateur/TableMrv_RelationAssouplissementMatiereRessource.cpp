#include "schooldata/calculateur/TableMrv_RelationAssouplissementMatiereRessource.h"

#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationAssouplissementMatiereRessource::TXiRelationAssouplissementMatiereRessource(
    TXiMatiere& AMatieres)
    : FMatieres(AMatieres) {
  FIndexRessource = CreerIndex(false, {"GenreRessource", "NumeroRessource", "NumeroMatiere"});
  FIndexMatiere = CreerIndex(false, {"NumeroMatiere"});
}

void TXiRelationAssouplissementMatiereRessource::DeclarerReferencements() {
  DeclarerReferencement("NumeroMatiere", &FMatieres, false);
}

void TXiRelationAssouplissementMatiereRessource::Vider() {
  TXiMrv<TypeRelationAssouplissementMatiereRessource>::Vider();
  FRelationVide = 0;
}

std::vector<uint32_t> TXiRelationAssouplissementMatiereRessource::RelationsDeRessource(
    TypeGenreRessource AGenre, uint32_t ARessource) {
  TypeRelationAssouplissementMatiereRessource cle;
  cle.GenreRessource = AGenre;
  cle.NumeroRessource = ARessource;
  return FIndexRessource->NumerosPourCle(cle, 2);
}

uint32_t TXiRelationAssouplissementMatiereRessource::RelationDOrigine(
    TypeOrigineCreationRelationAssouplissementMatiereRessource AOrigine) {
  for (uint32_t numero : ListeNumeros())
    if (Donnees(numero).OrigineCreation == AOrigine) return numero;
  return 0;
}

std::unique_ptr<TXiRelationAssouplissementMatiereRessource>
TXiRelationAssouplissementMatiereRessource::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationAssouplissementMatiereRessource>(TableDeBase<TXiMatiere>(ABase));
}

}  // namespace calvane
