#pragma once

// The stored form of the table "ACTEMEDICAL": the infirmary's medical acts.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_ActeMedical.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzActeMedical {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzActeMedical, (), (Ident, Libelle))

class TRuzActeMedical : public TRuzXiMrvType<TXiActeMedical, TypeRuzActeMedical> {
  CALVANE_CLASSE(TRuzActeMedical, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzActeMedical& ARuz, TypeActeMedical& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeActeMedical& AArticle, TypeRuzActeMedical& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurActeMedical {
  static constexpr const char* kNomTable = "ACTEMEDICAL";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
