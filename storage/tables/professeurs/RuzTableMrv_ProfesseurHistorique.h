#pragma once

// The stored form of the table "PROFESSEURHISTORIQUE", the teachers of past
// years.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/historiques/TableMrv_Historique.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzProfesseurHistorique {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Prenom;
  uint32_t IdentCivilite = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzProfesseurHistorique, (), (Ident, Nom, Prenom, IdentCivilite))

class TRuzProfesseurHistorique
    : public TRuzXiMrvType<TXiProfesseurHistorique, TypeRuzProfesseurHistorique> {
  CALVANE_CLASSE(TRuzProfesseurHistorique, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzProfesseurHistorique& ARuz, TypeProfesseurHistorique& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeProfesseurHistorique& AArticle, TypeRuzProfesseurHistorique& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurProfesseurHistorique {
  static constexpr const char* kNomTable = "PROFESSEURHISTORIQUE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
