#pragma once

// The stored form of the table "RELATIONCOURS": the parent and the child
// course of a complex course. Each row read or changed sets the child's
// parent in the course table.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCours.h"
#include "storage/tables/ConversionReferences.h"

namespace calvane {

struct TypeRuzRelationCours {
  uint32_t Ident = 0;
  uint32_t IdentCoursPere = 0;
  uint32_t IdentCoursFils = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCours, (), (Ident, IdentCoursPere, IdentCoursFils))

class TRuzRelationCours : public TRuzXiMrvGenerique<TXiRelationCours, TypeRuzRelationCours> {
  CALVANE_CLASSE(TRuzRelationCours, TRuzXiMrv)

 public:
  using TRuzXiMrvGenerique::TRuzXiMrvGenerique;

 protected:
  void ApresCreationArticleLu(const TypeRuzRelationCours& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur, const TypeRelationCours& AArticle) override;
  void ApresModification(uint8_t AModification, uint32_t ANumero) override;

 private:
  // The child course of the relation takes its parent.
  void NoterPereDuFils(const TypeRelationCours& ARelation) const;
};

TRuzRelationCours RuzDeTable(const TXiRelationCours*);

}  // namespace calvane
