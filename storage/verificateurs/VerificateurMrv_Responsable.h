#pragma once

// The verifiers of guardians: the text-message flag of the contact details is
// 0 or 1, the unique key is stored without surrounding blanks, both of a
// guardian's logins designate an account, and a CAS login is kept only by a
// guardian linked to a pupil. The corrections go through the base's guardian
// and login services; without them the findings are reported and left.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurResponsable_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurResponsable_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurResponsable_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurResponsable : public TVerificateurResponsable_Base {
 public:
  using TVerificateurResponsable_Base::TVerificateurResponsable_Base;
  const char* NomClasse() const override { return "TVerificateurResponsable"; }
  void AjouterVerificateurs() override;

  static void VerifierAuthentifiantsDesResponsables(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
  static void VerifierAuthentifiantCASDesResponsablesNonUtilises(TBaseXiMrv& ABase,
                                                                 TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
