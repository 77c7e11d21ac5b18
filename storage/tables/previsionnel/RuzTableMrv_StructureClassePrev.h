#pragma once

// The stored form of the table "STRUCTURECLASSEPREV": forecast class structures.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_StructureClassePrev.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzStructureClassePrev {
  uint32_t Ident = 0;
  uint32_t IdentDiscipline = 0;
  int32_t Effectif = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  uint32_t NombreStructures = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStructureClassePrev, (),
                      (Ident, IdentDiscipline, Effectif, GenreDuree, NombreStructures))

class TRuzStructureClassePrev
    : public TRuzXiMrvType<TXiStructureClassePrev, TypeRuzStructureClassePrev> {
  CALVANE_CLASSE(TRuzStructureClassePrev, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzStructureClassePrev& ARuz, TypeStructureClassePrev& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeStructureClassePrev& AArticle, TypeRuzStructureClassePrev& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzStructureClassePrev RuzDeTable(const TXiStructureClassePrev*);

}  // namespace calvane
