#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "sessions/scolaire/I_GestionnaireRequetesHttpMrv.h"
#include "sessions/securite/I_BaseControleSecuriteHttp.h"

namespace calvane {

// What the request objects and their controls reach: the school base they serve.
class TConteneurHttpUtilitaires : public TObjetInterfacable {
  CALVANE_CLASSE(TConteneurHttpUtilitaires, TObjetInterfacable)

 public:
  explicit TConteneurHttpUtilitaires(IBaseScolaireEspaces* ABase = nullptr) : FBase(ABase) {}

  IBaseScolaireEspaces* Base() const { return FBase; }
  void SetBase(IBaseScolaireEspaces* ABase) { FBase = ABase; }
  // The relations and rights of the base; null when it offers none.
  IBaseControleSecuriteHttp* BaseControle() const {
    return dynamic_cast<IBaseControleSecuriteHttp*>(FBase);
  }

 private:
  IBaseScolaireEspaces* FBase;
};

}  // namespace calvane
