#pragma once

// The stored form of the table "ELEVEHISTORIQUE", the pupils of past years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzEleveHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  TDateTime DateDeNaissance = 0;
  std::string NumeroNational;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEleveHistorique, (),
                      (Ident, Nom, Prenom, DateDeNaissance, NumeroNational))

class TRuzEleveHistorique : public TRuzXiMrvType<TXiEleveHistorique, TypeRuzEleveHistorique> {
  CALVANE_CLASSE(TRuzEleveHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEleveHistorique& ARuz, TypeEleveHistorique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEleveHistorique& AArticle, TypeRuzEleveHistorique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurEleveHistorique {
  static constexpr const char* kNomTable = "ELEVEHISTORIQUE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
