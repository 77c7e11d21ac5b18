#pragma once

// The verifiers of login accounts: exactly one person holds an account, its
// values lie within their enumerations, its population is that of its holder,
// and the product's own logins have a password.

#include <functional>
#include <memory>

#include "foundation/erreurs/Erreur.h"
#include "foundation/serialisation/InfoType.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurAuthentifiant_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurAuthentifiant_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurAuthentifiant_Base"; }
};

class TVerificateurAuthentifiant : public TVerificateurAuthentifiant_Base {
 public:
  using TVerificateurAuthentifiant_Base::TVerificateurAuthentifiant_Base;
  const char* NomClasse() const override { return "TVerificateurAuthentifiant"; }
  void AjouterVerificateurs() override;

  static void VerifierLesReferencementsDesAuthentifiants(TBaseXiMrv& ABase,
                                                         TRef<IErreur>& AErreurMere);
  // The value check, its clock given (the current local date and time by default).
  static std::unique_ptr<TVerificationArticle> CreerVerificationCoherence(
      TBaseXiMrv& ABase, std::function<TDateTime()> AMaintenant);
};

}  // namespace calvane
