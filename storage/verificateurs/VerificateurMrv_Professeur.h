#pragma once

// The verifiers of teachers: trimmed unique names, a known individual number,
// no homonym among historical teachers, one national-mirror teacher per
// establishment.

#include "foundation/erreurs/Erreur.h"
#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurProfesseur_Base : public TVerificateurTableMrv {
 public:
  explicit TVerificateurProfesseur_Base(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurProfesseur_Base"; }
  void AjouterVerificateurs() override;
};

class TVerificateurProfesseur : public TVerificateurProfesseur_Base {
 public:
  using TVerificateurProfesseur_Base::TVerificateurProfesseur_Base;
  const char* NomClasse() const override { return "TVerificateurProfesseur"; }
  void AjouterVerificateurs() override;

  static void VerifierDoublonsCorrespondanceProfesseurs(TBaseXiMrv& ABaseXi,
                                                        TRef<IErreur>& AErreurMere);
};

}  // namespace calvane
