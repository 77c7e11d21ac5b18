#pragma once

// The stored form of the table "RELATIONCAHIERDETEXTEELEMENT": the lesson
// contents and homework of each homework-book entry, in their order, with the
// progression element they were taken from.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRelationCahierDeTexteElement {
  uint32_t Ident = 0;
  uint32_t IdentCahierDeTexte = 0;
  TypeGenreElementCDT GenreElementCDT = tGECDT_ContenuDeCours;
  uint32_t IdentElementCDT = 0;
  int32_t Ordre = 0;
  uint32_t IdentRelationDossierProgressionElement = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRelationCahierDeTexteElement, (),
                      (Ident, IdentCahierDeTexte, GenreElementCDT, IdentElementCDT, Ordre,
                       IdentRelationDossierProgressionElement))

class TRuzRelationCahierDeTexteElement
    : public TRuzXiMrvType<TXiRelationCahierDeTexteElement, TypeRuzRelationCahierDeTexteElement> {
  CALVANE_CLASSE(TRuzRelationCahierDeTexteElement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRelationCahierDeTexteElement& ARuz,
                      TypeRelationCahierDeTexteElement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRelationCahierDeTexteElement& AArticle,
                      TypeRuzRelationCahierDeTexteElement& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

// Declares the texts of the homework-book element links.
void EnregistrerRuzTableMrv_RelationCahierDeTexteElement();

TRuzRelationCahierDeTexteElement RuzDeTable(const TXiRelationCahierDeTexteElement*);

}  // namespace calvane
