#pragma once

// The stored form of the table "MUTUELLE": mutual insurers.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/eleves/TableMrv_Mutuelle.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzMutuelle {
  uint32_t Ident = 0;
  std::string Nom;
};
BOOST_DESCRIBE_STRUCT(TypeRuzMutuelle, (), (Ident, Nom))

class TRuzMutuelle : public TRuzXiMrvType<TXiMutuelle, TypeRuzMutuelle> {
  CALVANE_CLASSE(TRuzMutuelle, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzMutuelle& ARuz, TypeMutuelle& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeMutuelle& AArticle, TypeRuzMutuelle& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurMutuelle {
  static constexpr const char* kNomTable = "MUTUELLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
