#pragma once

// The labels of letter templates, as messages and sent letters show them.

#include <cstdint>
#include <string>

#include "foundation/base/BaseXi.h"

namespace calvane {

class TXiFichierExterne;
class TXiLettreEnvoyee;
class TXiLettreTypeCP;
class TXiSMSType;

class TRequetesMessage : public TRequetesXi {
  CALVANE_CLASSE(TRequetesMessage, TRequetesXi)

 public:
  // Keeps every reference for its whole life and owns none.
  TRequetesMessage(TXiLettreTypeCP& ALettresTypes, TXiLettreEnvoyee& ALettresEnvoyees,
                   TXiFichierExterne& AFichiersExternes, TXiSMSType& ASMSTypes)
      : FLettresTypes(ALettresTypes),
        FLettresEnvoyees(ALettresEnvoyees),
        FFichiersExternes(AFichiersExternes),
        FSMSTypes(ASMSTypes) {}

  TXiFichierExterne& FichiersExternes() const { return FFichiersExternes; }
  TXiSMSType& SMSTypes() const { return FSMSTypes; }

  // The template's label; ADefaut when the template is missing.
  std::string LibelleLettreType(uint32_t ALettre, const std::string& ADefaut) const;
  // A missing template reads "Supprimé" when asked, empty otherwise.
  std::string LibelleLettreTypeOuSupprime(uint32_t ALettre, bool ASignalerSuppression) const;
  // The template label a sent letter keeps; empty when the letter is missing.
  std::string LibelleLettreEnvoyee(uint32_t ALettreEnvoyee) const;

 private:
  TXiLettreTypeCP& FLettresTypes;
  TXiLettreEnvoyee& FLettresEnvoyees;
  TXiFichierExterne& FFichiersExternes;
  TXiSMSType& FSMSTypes;
};

}  // namespace calvane
