#pragma once

// The verifiers of the base's establishments: one of them is principal.

#include "storage/verificateurs/VerificateurTableMrv.h"

namespace calvane {

class TBaseXiMrv;

class TVerificateurEtablissementBase : public TVerificateurTableMrv {
 public:
  explicit TVerificateurEtablissementBase(TBaseXiMrv& ABase);
  const char* NomClasse() const override { return "TVerificateurEtablissementBase"; }
  void AjouterVerificateurs() override;
};

}  // namespace calvane
