#pragma once

// The verifiers of pupil absences: absences of one pupil do not overlap.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurAbsenceEleve_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurAbsenceEleve_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurAbsenceEleve_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurAbsenceEleve : public TVerificateurAbsenceEleve_Base {
 public:
  using TVerificateurAbsenceEleve_Base::TVerificateurAbsenceEleve_Base;
  const char* NomClasse() const override { return "TVerificateurAbsenceEleve"; }
  void AjouterVerificateurs() override;

  static void VerifierChevauchementAbsence(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
