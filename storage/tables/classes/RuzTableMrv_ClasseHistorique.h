#pragma once

// The stored form of the table "CLASSEHISTORIQUE", the classes of past years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzClasseHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  uint32_t IdentNiveau = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzClasseHistorique, (), (Ident, Nom, IdentNiveau))

class TRuzClasseHistorique : public TRuzXiMrvType<TXiClasseHistorique, TypeRuzClasseHistorique> {
  CALVANE_CLASSE(TRuzClasseHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzClasseHistorique& ARuz, TypeClasseHistorique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeClasseHistorique& AArticle, TypeRuzClasseHistorique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurClasseHistorique {
  static constexpr const char* kNomTable = "CLASSEHISTORIQUE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
