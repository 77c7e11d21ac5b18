/*
 * Pairs the record stored for a link between a detached entry and a resource with the class that
 * converts it to and from the in-memory row. RuzVersArticle handles the stored-to-row direction
 * and ArticleVersRuz the reverse, both reporting through AErreur.
 */
#pragma once

// The stored form of the resources of detached homework-book entries
// ("RELATIONDETACHEMENTCDTRESSOURCE"), from 24.0.0.0.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cours/TableMrv_RelationDetachementCDTRessource.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationDetachementCDTRessource {
  uint32_t Ident = 0;
  uint32_t IdentDetachementCDT = 0;
  uint32_t IdentRessource = 0;
  TypeGenreRessource GenreRessource = Professeur;
  TypeDomaine DomaineRelation;
  uint32_t IdentMatiere = 0;
};
// Boost.Describe knows only the members listed here, so a field added to the struct must join this
// list too or code that walks the description will miss it.
BOOST_DESCRIBE_STRUCT(TypeRuzRelationDetachementCDTRessource, (),
                      (Ident, IdentDetachementCDT, IdentRessource, GenreRessource, DomaineRelation,
                       IdentMatiere))

class TRuzRelationDetachementCDTRessource
    : public TRuzXiMrvType<TXiRelationDetachementCDTRessource,
                           TypeRuzRelationDetachementCDTRessource> {
  CALVANE_CLASSE(TRuzRelationDetachementCDTRessource, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationDetachementCDTRessource& ARuz,
                      TypeRelationDetachementCDTRessource& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationDetachementCDTRessource& AArticle,
                      TypeRuzRelationDetachementCDTRessource& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Overload resolution on the table's pointer type yields, as the return type, the stored class
// that belongs to that table.
TRuzRelationDetachementCDTRessource RuzDeTable(const TXiRelationDetachementCDTRessource*);

// Declares the texts of the table.
void EnregistrerRuzTableMrv_RelationDetachementCDTRessource();

}  // namespace calvane
