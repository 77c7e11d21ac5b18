/*
 * Declares the stored record of the relation and the class that converts it to and from the
 * in-memory row.
 */
#pragma once

// The stored form of the table "RELATIONGROUPEDIVISIONGEP".

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/gep/TableMrv_RelationGroupeDivisionGEP.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationGroupeDivisionGEP {
  uint32_t Ident = 0;
  TypeGenreRelationRessourceGEP GenreRelationRessourceGEP = tgr_ClassePartie;
  // An Ident of the groups' or of the divisions' table, depending on GenreRelationRessourceGEP;
  // the number alone does not tell which.
  uint32_t IdentGroupe = 0;
  uint32_t IdentDivision = 0;
};
// Boost.Describe reports just the members listed here, so a field added to the struct has to be
// added to this list too.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationGroupeDivisionGEP, (),
                      (Ident, GenreRelationRessourceGEP, IdentGroupe, IdentDivision))

class TRuzRelationGroupeDivisionGEP
    : public TRuzXiMrvType<TXiRelationGroupeDivisionGEP, TypeRuzRelationGroupeDivisionGEP> {
  CALVANE_CLASSE(TRuzRelationGroupeDivisionGEP, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationGroupeDivisionGEP& ARuz,
                      TypeRelationGroupeDivisionGEP& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationGroupeDivisionGEP& AArticle,
                      TypeRuzRelationGroupeDivisionGEP& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;

 private:
  TXiClientServeur_* TableDuGroupe(TypeGenreRelationRessourceGEP AGenre) const;
};

// The unnamed parameter carries only a type: overload resolution on it leads from the in-memory
// table class to its stored class.
TRuzRelationGroupeDivisionGEP RuzDeTable(const TXiRelationGroupeDivisionGEP*);

}  // namespace calvane
