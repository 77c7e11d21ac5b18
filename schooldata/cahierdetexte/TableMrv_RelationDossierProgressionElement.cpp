/*
 * Files lesson contents and homework in progression folders and finds them again from either side.
 * From a folder, its links come by rank and can be cut at a rank or filtered by kind. From an
 * element, the lowest-numbered link stands for all the others and leads to one folder, then to
 * that folder's progression. An element is identified by its kind and number together.
 */
#include "schooldata/cahierdetexte/TableMrv_RelationDossierProgressionElement.h"

#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDossierProgressionElement::TXiRelationDossierProgressionElement(
    TXiProfesseur& AProfesseurs, TXiDossierProgression& ADossiers)
    : FProfesseurs(AProfesseurs), FDossiers(ADossiers) {
  // An element is filed at most once in a given folder, but nothing here stops it from being in
  // several folders.
  FIndexLien =
      CreerIndex(true, {"NumeroDossierProgression", "GenreElementCDT", "NumeroElementCDT"});
  // The kind is left out of this index, so contents and homework share one sequence of ranks
  // within a folder.
  FIndexOrdre = CreerIndex(false, {"NumeroDossierProgression", "Ordre"});
  FIndexElement = CreerIndex(false, {"GenreElementCDT", "NumeroElementCDT"});
  FIndexProfesseur = CreerIndex(false, {"NumeroProfesseur"});
}

void TXiRelationDossierProgressionElement::DeclarerReferencements() {
  DeclarerReferencement("NumeroDossierProgression", &FDossiers, false);
  DeclarerReferencement("NumeroProfesseur", &FProfesseurs, false);
  // The number refers to a row in the table of its kind, so the two columns are declared together.
  DeclarerReferencementParGenre<TypeGenreElementCDT>(false, false, "GenreElementCDT",
                                                     "NumeroElementCDT");
}

uint32_t TXiRelationDossierProgressionElement::RelationDeDossierEtElement(
    uint32_t ADossier, TypeGenreElementCDT AGenre, uint32_t AElement) {
  TypeRelationDossierProgressionElement cle;
  cle.NumeroDossierProgression = ADossier;
  cle.GenreElementCDT = AGenre;
  cle.NumeroElementCDT = AElement;
  return FIndexLien->ChercherNumero(cle);
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::RelationsDeDossier(uint32_t ADossier) {
  TypeRelationDossierProgressionElement cle;
  cle.NumeroDossierProgression = ADossier;
  return FIndexOrdre->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::RelationsDeDossierAPartirDe(
    uint32_t ADossier, int32_t ARang) {
  std::vector<uint32_t> relations;
  // Links of both kinds are kept, since they are ranked together. Those exactly at ARang are
  // included.
  for (uint32_t relation : RelationsDeDossier(ADossier))
    if (Donnees(relation).Ordre >= ARang) relations.push_back(relation);
  return relations;
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::ElementsDeDossier(
    uint32_t ADossier, TypeGenreElementCDT AGenre) {
  std::vector<uint32_t> elements;
  // Filtering keeps the folder's order but not its ranks. With content 10 at rank 1, homework 7 at
  // rank 2 and content 12 at rank 3, the contents are 10 and 12 and the homework is 7.
  for (uint32_t relation : RelationsDeDossier(ADossier))
    if (Donnees(relation).GenreElementCDT == AGenre)
      elements.push_back(Donnees(relation).NumeroElementCDT);
  return elements;
}

int32_t TXiRelationDossierProgressionElement::OrdreMaximum(uint32_t ADossier) {
  const std::vector<uint32_t> relations = RelationsDeDossier(ADossier);
  // Taken over both kinds: a folder ending with homework at rank 3 gives 3 even if its last
  // content is at rank 1.
  return relations.empty() ? 0 : Donnees(relations.back()).Ordre;
}

std::vector<uint32_t> TXiRelationDossierProgressionElement::RelationsDElement(
    uint32_t AElement, TypeGenreElementCDT AGenre) {
  TypeRelationDossierProgressionElement cle;
  cle.GenreElementCDT = AGenre;
  cle.NumeroElementCDT = AElement;
  return FIndexElement->NumerosPourCle(cle, 2);
}

// Links come by row number, so the front one is the lowest. An element filed through links 4 and 9
// is represented by link 4, and DossierDElement and ProgressionDElement then ignore the folder of
// link 9.
uint32_t TXiRelationDossierProgressionElement::PremiereRelationDElement(
    uint32_t AElement, TypeGenreElementCDT AGenre) {
  const std::vector<uint32_t> relations = RelationsDElement(AElement, AGenre);
  return relations.empty() ? 0 : relations.front();
}

uint32_t TXiRelationDossierProgressionElement::ProgressionDElement(uint32_t AElement,
                                                                   TypeGenreElementCDT AGenre) {
  // An element filed nowhere gives link 0, then folder 0, which is what is passed on here.
  return FDossiers.NumeroProgression(DossierDElement(AElement, AGenre));
}

std::unique_ptr<TXiRelationDossierProgressionElement>
TXiRelationDossierProgressionElement::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationDossierProgressionElement>(
      TableDeBase<TXiProfesseur>(ABase), TableDeBase<TXiDossierProgression>(ABase));
}

}  // namespace calvane
