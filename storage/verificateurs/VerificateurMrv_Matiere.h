/*
 * Declares a verifier in two levels: the base declares the correctors of broken references, and
 * the derived class calls it, then adds the checks on each subject.
 */
#pragma once

// The verifiers of subjects: trimmed code and label, one national-mirror
// subject per establishment.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurMatiere_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurMatiere_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurMatiere_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurMatiere : public TVerificateurMatiere_Base {
 public:
  using TVerificateurMatiere_Base::TVerificateurMatiere_Base;
  const char* NomClasse() const override { return "TVerificateurMatiere"; }
  void AjouterVerificateurs() override;

  // Runs the correspondence check by itself, with correction, and passes AErreurMere on for the
  // errors.
  static void VerifierDoublonsCorrespondanceMatieres(TBaseXiMrv& ABaseXi,
                                                     TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
