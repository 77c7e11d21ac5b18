#pragma once

// The server's connection to its data server: connect straight to the known
// address, log in, download the published base, and after a loss reconnect
// once the session's quiet time has passed (never while the data server
// refuses this client).

#include <functional>

#include "application/connexion/I_TelechargeurRuzBase.h"
#include "application/connexion/MachineAEtatsClientQuelm.h"
#include "foundation/stockage/RuzBase.h"

namespace calvane {

class TMachineAEtatsServeurHttp : public TMachineAEtatsClientQuelm {
  CALVANE_CLASSE(TMachineAEtatsServeurHttp, TMachineAEtatsClientQuelm)

 public:
  using TypeFabriqueBase = std::function<TRef<TRuzBase>()>;
  TMachineAEtatsServeurHttp(TRef<IInformationsMachineAEtats> AInformations,
                            TRef<ITelechargeurRuzBase> ATelechargeur, TypeFabriqueBase AFabrique);

  // The loaded base; null until a load succeeded.
  TRef<TRuzBase>& Base() { return FBase; }
  TypeStatutConnection FStatutDemande = TypeStatutConnection::DemandeModif;
  // Minutes without activity before a lost session is taken up again.
  double FDelaiReconnexion = 0.25;

  void ChargerBase();
  void Reconnecter();

 protected:
  void CreerEtats() override;
  bool ConnexionDirecte() override { return true; }

 private:
  TRef<ITelechargeurRuzBase> FTelechargeur;
  TypeFabriqueBase FFabrique;
  TRef<TRuzBase> FBase;
};

}  // namespace calvane
