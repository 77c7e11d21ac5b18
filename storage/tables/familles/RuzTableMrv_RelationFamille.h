#pragma once

// The stored form of the table "RELATIONFAMILLE": the members of families,
// each found in the table of its kind.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/familles/TableMrv_RelationFamille.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationFamille {
  uint32_t Ident = 0;
  uint32_t IdentElement = 0;
  uint32_t IdentFamille = 0;
  uint32_t IdentSousFamille = 0;
  // Kept as a byte: a kind out of range must survive the read to be seen.
  uint8_t GenreFamilleElement = FAM_Aucun;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationFamille, (),
                      (Ident, IdentElement, IdentFamille, IdentSousFamille, GenreFamilleElement))

// A member of no kind, or of a kind out of range, is reported and kept as 0.
class TRuzRelationFamille : public TRuzXiMrvType<TXiRelationFamille, TypeRuzRelationFamille> {
  CALVANE_CLASSE(TRuzRelationFamille, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationFamille& ARuz, TypeRelationFamille& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationFamille& AArticle, TypeRuzRelationFamille& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzRelationFamille RuzDeTable(const TXiRelationFamille*);

// Declares the resource text of the unknown member.
void EnregistrerRuzTableMrv_RelationFamille();

}  // namespace calvane
