#pragma once

// The documents attached to lesson contents and homework.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/cahierdetexte/GenreElementCDT.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDocumentJoint;

struct TypeRelationDocumentJointTAF {
  uint32_t Ident = 0;
  uint32_t NumeroDocumentJoint = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t NumeroElementCDT = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationDocumentJointTAF, (),
                      (Ident, NumeroDocumentJoint, GenreElementCDT, NumeroElementCDT))

class TXiRelationDocumentJointTAF : public TXiMrv<TypeRelationDocumentJointTAF> {
  CALVANE_CLASSE(TXiRelationDocumentJointTAF, TXiMrv<TypeRelationDocumentJointTAF>)

 public:
  static std::unique_ptr<TXiRelationDocumentJointTAF> CreerDansBase(TBaseXi& ABase);
  explicit TXiRelationDocumentJointTAF(TXiDocumentJoint& ADocuments);

  // The document and the element by its kind; neither may be 0.
  void DeclarerReferencements() override;

  // The documents attached to the element, by ascending link row.
  std::vector<uint32_t> DocumentsDElement(TypeGenreElementCDT AGenre, uint32_t ANumeroElement);
  // The element's links, in index order.
  std::vector<uint32_t> RelationsDElement(TypeGenreElementCDT AGenre, uint32_t ANumeroElement);
  // The document's attachments, by kind then element.
  std::vector<uint32_t> RelationsDeDocument(uint32_t ADocument);

 private:
  TXiDocumentJoint& FDocuments;
  TIndex* FIndexElement;
  TIndex* FIndexDocument;
};

}  // namespace calvane
