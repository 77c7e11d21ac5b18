/*
 * Joins attached documents to lesson contents and homework, one row per attachment, and answers in
 * both directions. Each lookup fills a blank row as a key and says how many leading columns of the
 * index count, so the fields left at their defaults play no part. One index starts with the
 * element, the other with the document.
 */
#include "schooldata/cahierdetexte/TableMrv_RelationDocumentJointTAF.h"

#include "schooldata/cahierdetexte/TableMrv_DocumentJoint.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TXiRelationDocumentJointTAF::TXiRelationDocumentJointTAF(TXiDocumentJoint& ADocuments)
    : FDocuments(ADocuments) {
  // An element may carry several documents, so this one is not unique. The kind comes first
  // because the number alone is ambiguous: content 5 and homework 5 are two different elements.
  FIndexElement = CreerIndex(false, {"GenreElementCDT", "NumeroElementCDT"});
  // A document is attached once to an element.
  FIndexDocument = CreerIndex(true, {"NumeroDocumentJoint", "GenreElementCDT", "NumeroElementCDT"});
}

void TXiRelationDocumentJointTAF::DeclarerReferencements() {
  DeclarerReferencement("NumeroDocumentJoint", &FDocuments, false);
  // The kind held in the row picks the table in which the number is looked up.
  DeclarerReferencementParGenre<TypeGenreElementCDT>(false, false, "GenreElementCDT",
                                                     "NumeroElementCDT");
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDElement(TypeGenreElementCDT AGenre,
                                                                     uint32_t ANumeroElement) {
  TypeRelationDocumentJointTAF cle;
  cle.GenreElementCDT = AGenre;
  cle.NumeroElementCDT = ANumeroElement;
  return FIndexElement->NumerosPourCle(cle, 2);
}

std::vector<uint32_t> TXiRelationDocumentJointTAF::DocumentsDElement(TypeGenreElementCDT AGenre,
                                                                     uint32_t ANumeroElement) {
  TypeRelationDocumentJointTAF cle;
  cle.GenreElementCDT = AGenre;
  cle.NumeroElementCDT = ANumeroElement;
  std::vector<uint32_t> documents;
  // No document can come twice here, since the unique index refuses a second link between the same
  // pair.
  for (uint32_t numero : FIndexElement->NumerosPourCle(cle, 2))
    documents.push_back(Donnees(numero).NumeroDocumentJoint);
  return documents;
}

// Only the first column counts, so the default kind in the key does not narrow the result to
// lesson contents.
std::vector<uint32_t> TXiRelationDocumentJointTAF::RelationsDeDocument(uint32_t ADocument) {
  TypeRelationDocumentJointTAF cle;
  cle.NumeroDocumentJoint = ADocument;
  return FIndexDocument->NumerosPourCle(cle, 1);
}

std::unique_ptr<TXiRelationDocumentJointTAF> TXiRelationDocumentJointTAF::CreerDansBase(
    TBaseXi& ABase) {
  return CreerPossede<TXiRelationDocumentJointTAF>(TableDeBase<TXiDocumentJoint>(ABase));
}

}  // namespace calvane
