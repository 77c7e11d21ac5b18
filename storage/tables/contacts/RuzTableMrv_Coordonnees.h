#pragma once

// The stored form of the table "COORDONNEES", the contact details. The one
// table whose rows are enciphered in the base image, from base version
// 23.0.0 on (the fourth number plays no part).

#include <boost/describe.hpp>
#include <cstdint>
#include <string>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzTelephonePortable {
  std::string Indicatif;
  std::string Numero;
};
BOOST_DESCRIBE_STRUCT(TypeRuzTelephonePortable, (), (Indicatif, Numero))

struct TypeRuzCoordonnees {
  uint32_t Ident = 0;
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  uint32_t IdentVille = 0;
  uint32_t IdentDepartement = 0;
  uint32_t IdentPays = 0;
  bool AdressePrivee = false;
  std::string TelephoneFixe;
  TypeRuzTelephonePortable TelephonePortable;
  // A byte, not a flag: the value read is kept as it stands (the row's field).
  uint8_t SMSAutorise = 0;
  std::string AutreTelephone;
  std::string EMail;
  bool EMailAutorise = false;
  bool CourrierPapierAutorise = false;
  std::string SiteInternet;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCoordonnees, (),
                      (Ident, Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, IdentVille,
                       IdentDepartement, IdentPays, AdressePrivee, TelephoneFixe, TelephonePortable,
                       SMSAutorise, AutreTelephone, EMail, EMailAutorise, CourrierPapierAutorise,
                       SiteInternet))

class TRuzCoordonnees : public TRuzXiMrvType<TXiCoordonnees, TypeRuzCoordonnees> {
  CALVANE_CLASSE(TRuzCoordonnees, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

  // Whether rows of a base of that version are enciphered.
  static bool ArticlesChiffresPourVersion(const TypeVersion& AVersion);

 protected:
  bool EstChiffre() override;
  void RuzVersArticle(const TypeRuzCoordonnees& ARuz, TypeCoordonnees& AArticle, uint8_t AMode,
                      TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCoordonnees& AArticle, TypeRuzCoordonnees& ARuz, uint8_t AMode,
                      uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

TRuzCoordonnees RuzDeTable(const TXiCoordonnees*);

}  // namespace calvane
