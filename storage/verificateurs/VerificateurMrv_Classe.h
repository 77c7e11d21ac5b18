/*
 * Declares the class verifier in two layers, the base one declaring how broken references are
 * replaced and the derived one adding the row checks, with a static entry for a single check.
 */
#pragma once

// The verifiers of classes: every class has its link to each grading period.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurClasse_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurClasse_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurClasse_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurClasse : public TVerificateurClasse_Base {
 public:
  using TVerificateurClasse_Base::TVerificateurClasse_Base;
  const char* NomClasse() const override { return "TVerificateurClasse"; }
  void AjouterVerificateurs() override;

  // Needs no verifier object; what is found is handed back through AErreurMere.
  static void VerifierRelationPeriodeNotationClasse(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
