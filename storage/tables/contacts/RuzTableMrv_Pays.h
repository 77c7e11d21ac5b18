#pragma once

// The stored form of the countries ("PAYS"), every field copied unchanged.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/contacts/TableMrv_Pays.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzPays {
  uint32_t Ident = 0;
  std::string Code;
  std::string Nom;
  std::string Nationalite;
};
BOOST_DESCRIBE_STRUCT(TypeRuzPays, (), (Ident, Code, Nom, Nationalite))

class TRuzPays : public TRuzXiMrvType<TXiPays, TypeRuzPays> {
  CALVANE_CLASSE(TRuzPays, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzPays& ARuz, TypePays& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypePays& AArticle, TypeRuzPays& ARuz, uint8_t AMode, uint32_t ANumero,
                      TRef<IErreur>& AErreur) override;
};

struct TInstanciateurPays {
  static constexpr const char* kNomTable = "PAYS";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
