#pragma once

// The stored form of the table "ANNEEPRECEDENTE": the school years before the
// current one.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/annee/TableMrv_AnneePrecedente.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzAnneePrecedente {
  uint32_t Ident = 0;
  std::string Libelle;
  TDateTime PremiereDate = 0;
  TDateTime DerniereDate = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzAnneePrecedente, (), (Ident, Libelle, PremiereDate, DerniereDate))

class TRuzAnneePrecedente : public TRuzXiMrvType<TXiAnneePrecedente, TypeRuzAnneePrecedente> {
  CALVANE_CLASSE(TRuzAnneePrecedente, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzAnneePrecedente& ARuz, TypeAnneePrecedente& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeAnneePrecedente& AArticle, TypeRuzAnneePrecedente& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurAnneePrecedente {
  static constexpr const char* kNomTable = "ANNEEPRECEDENTE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
