#pragma once

// The address, telephone and web records that pages and prints show, filled
// from a contact-details row; a missing row gives the new-row defaults.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"

namespace calvane {

struct TypeInfosAdresse {
  std::string Adresse1;
  std::string Adresse2;
  std::string Adresse3;
  std::string Adresse4;
  std::string CodePostal;
  std::string Ville;
  std::string Pays;
  std::string CodeDepartement;
  uint32_t NumeroVille = 0;
  uint32_t NumeroDepartement = 0;
  uint32_t NumeroPays = 0;
  bool AdressePrivee = false;
  bool CourrierPapierAutorise = false;
};

struct TypeInfosTelephone {
  std::string TelephoneFixe;
  std::string IndicatifTelPortable;
  std::string NumeroTelPortable;
  std::string AutreTelephone;
  bool SMSAutorise = false;
};

struct TypeInfosWeb {
  std::string Email;
  std::string SiteInternet;
  bool EMailAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCoordonnees, TRequetesXi)

 public:
  // Keeps the tables for its whole life and owns none.
  TRequetesCoordonnees(TXiCoordonnees& ACoordonnees, TXiVille& AVilles, TXiPays& APays,
                       TXiDepartement& ADepartements);

  void InfosAdresse(uint32_t ACoordonnees, TypeInfosAdresse& AInfos) const;
  void InfosTelephone(uint32_t ACoordonnees, TypeInfosTelephone& AInfos) const;
  void InfosWeb(uint32_t ACoordonnees, TypeInfosWeb& AInfos) const;

 private:
  TXiCoordonnees& FCoordonnees;
  TXiVille& FVilles;
  TXiPays& FPays;
  TXiDepartement& FDepartements;
};

}  // namespace calvane
