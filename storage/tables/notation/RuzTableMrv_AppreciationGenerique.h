#pragma once

// The stored form of the ready-made appraisal sentences
// ("APPRECIATIONGENERIQUE").

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/notation/TableMrv_AppreciationGenerique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAppreciationGenerique {
  uint32_t Ident = 0;
  uint32_t IdentFamilleGenerique = 0;
  std::string Libelle;
  uint32_t IdentProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAppreciationGenerique, (),
                      (Ident, IdentFamilleGenerique, Libelle, IdentProfesseur))

class TRuzAppreciationGenerique
    : public TRuzXiMrvType<TXiAppreciationGenerique, TypeRuzAppreciationGenerique> {
  CALVANE_CLASSE(TRuzAppreciationGenerique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAppreciationGenerique& ARuz, TypeAppreciationGenerique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAppreciationGenerique& AArticle, TypeRuzAppreciationGenerique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzAppreciationGenerique RuzDeTable(const TXiAppreciationGenerique*);

}  // namespace calvane
