#pragma once

// The stored form of the table "ETABLISSEMENT", the other schools pupils
// come from or go to. The status is stored on four bytes.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzEtablissement {
  uint32_t Ident = 0;
  std::string Nom;
  std::string Abreviation;
  std::string Sigle;
  uint32_t IdentCoordonnees = 0;
  uint32_t IdentGenreEtablissement = 0;
  TypeUtilisationsEtablissement Utilisation;
  std::string NumeroRNE;
  std::string Academie;
  uint32_t IdentZone = 0;
  uint32_t Statut = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzEtablissement, (),
                      (Ident, Nom, Abreviation, Sigle, IdentCoordonnees, IdentGenreEtablissement,
                       Utilisation, NumeroRNE, Academie, IdentZone, Statut))

class TRuzEtablissement : public TRuzXiMrvType<TXiEtablissement, TypeRuzEtablissement> {
  CALVANE_CLASSE(TRuzEtablissement, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzEtablissement& ARuz, TypeEtablissement& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeEtablissement& AArticle, TypeRuzEtablissement& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzEtablissement RuzDeTable(const TXiEtablissement*);

}  // namespace calvane
