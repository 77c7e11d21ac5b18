#pragma once

// The labels of letter templates, as messages and sent letters show them.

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

 private:
  TXiLettreTypeCP& FLettresTypes;
  TXiLettreEnvoyee& FLettresEnvoyees;
  TXiFichierExterne& FFichiersExternes;
  TXiSMSType& FSMSTypes;
};

}  // namespace calvane
