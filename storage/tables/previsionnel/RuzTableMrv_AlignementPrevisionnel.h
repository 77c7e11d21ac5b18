#pragma once

// The stored form of the table "ALIGNEMENTPREVISIONNEL": the forecast's
// alignments, each named by a subject.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/previsionnel/TableMrv_AlignementPrevisionnel.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAlignementPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentMatiere = 0;
  TColor Couleur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAlignementPrevisionnel, (), (Ident, IdentMatiere, Couleur))

class TRuzAlignementPrevisionnel
    : public TRuzXiMrvType<TXiAlignementPrevisionnel, TypeRuzAlignementPrevisionnel> {
  CALVANE_CLASSE(TRuzAlignementPrevisionnel, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAlignementPrevisionnel& ARuz,
                      TypeAlignementPrevisionnel& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAlignementPrevisionnel& AArticle,
                      TypeRuzAlignementPrevisionnel& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

TRuzAlignementPrevisionnel RuzDeTable(const TXiAlignementPrevisionnel*);

}  // namespace calvane
