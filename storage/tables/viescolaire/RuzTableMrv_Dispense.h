#pragma once

// The stored form of the table "DISPENSE": a pupil exempted from a subject
// between two dates. A deletion converts nothing, in either direction.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/viescolaire/TableMrv_Dispense.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzDispense {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMatiere = 0;
  TDateTime DateDebut = 0;
  TDateTime DateFin = 0;
  std::string Commentaire;
};
BOOST_DESCRIBE_STRUCT(TypeRuzDispense, (),
                      (Ident, IdentEleve, IdentMatiere, DateDebut, DateFin, Commentaire))

class TRuzDispense : public TRuzXiMrvType<TXiDispense, TypeRuzDispense> {
  CALVANE_CLASSE(TRuzDispense, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzDispense& ARuz, TypeDispense& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeDispense& AArticle, TypeRuzDispense& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzDispense RuzDeTable(const TXiDispense*);

}  // namespace calvane
