#pragma once

// The stored forms of the tables "RELATIONCLASSEMEF" (the MEF each class
// follows) and "RELATIONDIVISIONMEFGEP" (the same link in the national
// database's mirror).

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/niveaux/TableMrv_RelationClasseMEF.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationClasseMEF {
  uint32_t Ident = 0;
  uint32_t IdentClasse = 0;
  uint32_t IdentMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationClasseMEF, (), (Ident, IdentClasse, IdentMEF))

class TRuzRelationClasseMEF : public TRuzXiMrvType<TXiRelationClasseMEF, TypeRuzRelationClasseMEF> {
  CALVANE_CLASSE(TRuzRelationClasseMEF, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationClasseMEF& ARuz, TypeRelationClasseMEF& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationClasseMEF& AArticle, TypeRuzRelationClasseMEF& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TypeRuzRelationDivisionMEFGEP {
  uint32_t Ident = 0;
  uint32_t IdentDivision = 0;
  uint32_t IdentMEF = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDivisionMEFGEP, (), (Ident, IdentDivision, IdentMEF))

class TRuzRelationDivisionMEFGEP
    : public TRuzXiMrvType<TXiRelationDivisionMEFGEP, TypeRuzRelationDivisionMEFGEP> {
  CALVANE_CLASSE(TRuzRelationDivisionMEFGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDivisionMEFGEP& ARuz,
                      TypeRelationDivisionMEFGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDivisionMEFGEP& AArticle,
                      TypeRuzRelationDivisionMEFGEP& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzRelationClasseMEF RuzDeTable(const TXiRelationClasseMEF*);

TRuzRelationDivisionMEFGEP RuzDeTable(const TXiRelationDivisionMEFGEP*);

}  // namespace calvane
