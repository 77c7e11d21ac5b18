#pragma once

// The stored form of the table "VILLE".

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/contacts/TableMrv_Ville.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzVille {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t IdentDepartement = 0;
  std::string CodeCommuneInsee;
};
BOOST_DESCRIBE_STRUCT(TypeRuzVille, (), (Ident, Libelle, IdentDepartement, CodeCommuneInsee))

class TRuzVille : public TRuzXiMrvType<TXiVille, TypeRuzVille> {
  CALVANE_CLASSE(TRuzVille, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzVille& ARuz, TypeVille& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeVille& AArticle, TypeRuzVille& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurVille {
  static constexpr const char* kNomTable = "VILLE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
