/*
 * Attaches pupils' documents to school-life events and finds the links from the document or from
 * the event. An event is known by its kind and number together, so the two stay side by side in
 * both indexes. Each search fills the leading fields of one index and passes how many it filled.
 */
#include "schooldata/viescolaire/TableMrv_RelationDocJointEleveEvenementVS.h"

#include "schooldata/eleves/TableMrv_DocJointEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDocJointEleveEvenementVS::TXiRelationDocJointEleveEvenementVS(
    TXiDocJointEleve& ADocuments)
    : FDocuments(ADocuments) {
  // Serves three searches with one, two or three key fields: by document, by document and kind, or
  // for one exact link.
  FIndexDocument =
      CreerIndex(true, {"NumeroDocJointEleve", "GenreEvenementVS", "NumeroEvenementVS"});
  // Led by the event, for searches where the document is not known.
  FIndexEvenement =
      CreerIndex(true, {"GenreEvenementVS", "NumeroEvenementVS", "NumeroDocJointEleve"});
}

void TXiRelationDocJointEleveEvenementVS::DeclarerReferencements() {
  DeclarerReferencement("NumeroDocJointEleve", &FDocuments, false);
  // The table an event number belongs to depends on the row's kind, so this reference takes two
  // fields where the document's takes one.
  DeclarerReferencementParGenre<TypeGenreEvenementVS>(false, false, "GenreEvenementVS",
                                                      "NumeroEvenementVS");
}

uint32_t TXiRelationDocJointEleveEvenementVS::ChercherRelation(uint32_t ADocJoint,
                                                               TypeGenreEvenementVS AGenre,
                                                               uint32_t AEvenement) {
  TypeRelationDocJointEleveEvenementVS cle;
  cle.NumeroDocJointEleve = ADocJoint;
  cle.GenreEvenementVS = AGenre;
  cle.NumeroEvenementVS = AEvenement;
  return FIndexDocument->ChercherNumero(cle, 3);
}

std::vector<uint32_t> TXiRelationDocJointEleveEvenementVS::RelationsDEvenement(
    TypeGenreEvenementVS AGenre, uint32_t AEvenement) {
  TypeRelationDocJointEleveEvenementVS cle;
  cle.GenreEvenementVS = AGenre;
  cle.NumeroEvenementVS = AEvenement;
  // Both fields must count: with the kind alone, the links of every event of that kind would come
  // back.
  return FIndexEvenement->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationDocJointEleveEvenementVS::RelationsDeDocument(uint32_t ADocJoint) {
  TypeRelationDocJointEleveEvenementVS cle;
  cle.NumeroDocJointEleve = ADocJoint;
  // The kind keeps its default in the key but is not compared, so links of all kinds are found.
  return FIndexDocument->NumerosPourCle(cle, 1);
}

std::vector<uint32_t> TXiRelationDocJointEleveEvenementVS::RelationsDeDocumentEtGenre(
    uint32_t ADocJoint, TypeGenreEvenementVS AGenre) {
  TypeRelationDocJointEleveEvenementVS cle;
  cle.NumeroDocJointEleve = ADocJoint;
  cle.GenreEvenementVS = AGenre;
  return FIndexDocument->NumerosPourCle(cle, 2);
}

std::unique_ptr<TXiRelationDocJointEleveEvenementVS>
TXiRelationDocJointEleveEvenementVS::CreerDansBase(TBaseXi& ABase) {
  return CreerPossede<TXiRelationDocJointEleveEvenementVS>(TableDeBase<TXiDocJointEleve>(ABase));
}

}  // namespace calvane
