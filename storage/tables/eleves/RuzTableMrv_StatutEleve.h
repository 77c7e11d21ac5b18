#pragma once

// The stored form of the table "STATUTELEVE".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_StatutEleve.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzStatutEleve {
  uint32_t Ident = 0;
  std::string LibelleLong;
  std::string LibelleCourt;
  std::string CodeSconet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzStatutEleve, (), (Ident, LibelleLong, LibelleCourt, CodeSconet))

class TRuzStatutEleve : public TRuzXiMrvType<TXiStatutEleve, TypeRuzStatutEleve> {
  CALVANE_CLASSE(TRuzStatutEleve, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzStatutEleve& ARuz, TypeStatutEleve& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeStatutEleve& AArticle, TypeRuzStatutEleve& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurStatutEleve {
  static constexpr const char* kNomTable = "STATUTELEVE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
