#pragma once

// The stored form of the table "RAISONNONCOTISATIONMUTUELLE": the reasons
// for not paying the mutual fund, from bases 22 on.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_RaisonNonCotisationMutuelle.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzRaisonNonCotisationMutuelle {
  uint32_t Ident = 0;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzRaisonNonCotisationMutuelle, (), (Ident, Libelle))

class TRuzRaisonNonCotisationMutuelle
    : public TRuzXiMrvType<TXiRaisonNonCotisationMutuelle, TypeRuzRaisonNonCotisationMutuelle> {
  CALVANE_CLASSE(TRuzRaisonNonCotisationMutuelle, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzRaisonNonCotisationMutuelle& ARuz,
                      TypeRaisonNonCotisationMutuelle& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeRaisonNonCotisationMutuelle& AArticle,
                      TypeRuzRaisonNonCotisationMutuelle& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurRaisonNonCotisationMutuelle {
  static constexpr const char* kNomTable = "RAISONNONCOTISATIONMUTUELLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
