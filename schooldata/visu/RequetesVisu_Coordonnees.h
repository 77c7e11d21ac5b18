#pragma once

// The texts of a contact record: town, department, country, telephone
// numbers and e-mail address.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TRequetesCoordonnees;
class TRequetesVisuPays;
class TXiVille;

class TRequetesVisuCoordonnees : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuCoordonnees, TRequetesVisu)

 public:
  // Keeps the references; owns nothing.
  TRequetesVisuCoordonnees(const TRequetesCoordonnees& ACoordonnees, TXiVille& AVilles,
                           const TRequetesVisuPays& APays)
      : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays) {}

  // All take a contact-record number; a missing record gives empty texts.
  std::string Ville(uint32_t ANumero) const;
  std::string Departement(uint32_t ANumero) const;
  std::string Pays(uint32_t ANumero) const;
  // Grouped in pairs with AGroupe, else as stored.
  std::string TelephoneFixe(uint32_t ANumero, bool AGroupe) const;
  std::string AutreTelephone(uint32_t ANumero, bool AGroupe) const;
  std::string IndicatifTelPortable(uint32_t ANumero) const;
  // Form 0 as stored, 1 grouped, 2 grouped behind the prefix; others empty.
  std::string TelephonePortable(uint32_t ANumero, int32_t AForme) const;
  std::string Email(uint32_t ANumero) const;

  // A text of at most ten characters as five pairs joined by four spaces
  // ("01 23 45 67 89"); a longer one trimmed only.
  static std::string GrouperTelephone(std::string_view ATexte);
  // The grouped number, behind "(prefix) " when asked and the prefix is not empty.
  static std::string TelephoneAvecIndicatif(std::string_view ATelephone,
                                            std::string_view AIndicatif, bool AAvecIndicatif);

 private:
  const TRequetesCoordonnees& FCoordonnees;
  TXiVille& FVilles;
  const TRequetesVisuPays& FPays;
};

}  // namespace calvane
