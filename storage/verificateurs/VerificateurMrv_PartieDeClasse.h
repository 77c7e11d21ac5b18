#pragma once

// The verifiers of the class parts: a part's class agrees with its
// partition's, a part of the placeholder class is unnamed, and its generation
// mode carries a value that fits it; a part generated for the product
// without pupils goes.

#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurPartieDeClasse_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurPartieDeClasse_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurPartieDeClasse_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurPartieDeClasse : public TVerificateurPartieDeClasse_Base {
 public:
  using TVerificateurPartieDeClasse_Base::TVerificateurPartieDeClasse_Base;
  const char* NomClasse() const override { return "TVerificateurPartieDeClasse"; }
  void AjouterVerificateurs() override;

  // Parts generated for the product without any pupil, deleted.
  static void VerifierPartiesGenereesPourCV(TBaseXiMrv& ABase, TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
