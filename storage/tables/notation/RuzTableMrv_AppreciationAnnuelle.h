#pragma once

// The stored form of the yearly appraisals ("APPRECIATIONANNUELLE").

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_AppreciationAnnuelle.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAppreciationAnnuelle {
  uint32_t Ident = 0;
  uint32_t IdentEleve = 0;
  uint32_t IdentMetaMatiere = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentService = 0;
  bool Prioritaire = false;
  std::string Libelle;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAppreciationAnnuelle, (),
                      (Ident, IdentEleve, IdentMetaMatiere, IdentNiveau, IdentService, Prioritaire,
                       Libelle))

class TRuzAppreciationAnnuelle
    : public TRuzXiMrvType<TXiAppreciationAnnuelle, TypeRuzAppreciationAnnuelle> {
  CALVANE_CLASSE(TRuzAppreciationAnnuelle, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAppreciationAnnuelle& ARuz, TypeAppreciationAnnuelle& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAppreciationAnnuelle& AArticle, TypeRuzAppreciationAnnuelle& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzAppreciationAnnuelle RuzDeTable(const TXiAppreciationAnnuelle*);

}  // namespace calvane
