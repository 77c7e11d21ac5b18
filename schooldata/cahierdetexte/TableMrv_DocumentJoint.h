#pragma once

// The documents a teacher attaches to the homework book.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/fichiers/LienExterne.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TCatalogueTablesMrv;
class TXiFichierExterne;
class TXiProfesseur;

struct TypeDocumentJoint {
  uint32_t Ident = 0;
  TypeLienExterne LienExterne;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDocumentJoint, (), (Ident, LienExterne, NumeroProfesseur))

class TXiDocumentJoint : public TXiMrv<TypeDocumentJoint> {
  CALVANE_CLASSE(TXiDocumentJoint, TXiMrv<TypeDocumentJoint>)

 public:
  TXiDocumentJoint(TXiProfesseur& AProfesseurs, TXiFichierExterne& AFichiers);

  void DeclarerReferencements() override;

 private:
  TXiProfesseur& FProfesseurs;
  TXiFichierExterne& FFichiers;
  TIndex* FIndexProfesseur;
};

void EnregistrerTableMrv_DocumentJoint(TCatalogueTablesMrv& ACatalogue);

}  // namespace calvane
