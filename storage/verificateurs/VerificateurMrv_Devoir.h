#pragma once

// The verifiers of the assessments: an assessment names an existing service,
// else it moves to one of its links' services that all its graded pupils
// attend, else it goes.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurDevoir_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurDevoir_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurDevoir_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurDevoir : public TVerificateurDevoir_Base {
 public:
  using TVerificateurDevoir_Base::TVerificateurDevoir_Base;
  const char* NomClasse() const override { return "TVerificateurDevoir"; }
  void AjouterVerificateurs() override;

  static void VerifierRelationDevoirServiceDeDevoir(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);

  static void VerifierServiceDeDevoir(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
