#pragma once

#include "application/connexion/ImplStockageConnexionServeurPourMaj.h"
#include "application/connexion/MachineAEtatsClientQuelm.h"
#include "foundation/texte/TraceSimple.h"

namespace calvane {

// The short run of the update-client application: connect to the stored data server, let the
// host description decide, disconnect, and end the program.
class TMachineAEtatsClientPourMaj : public TMachineAEtatsClientQuelm {
  CALVANE_CLASSE(TMachineAEtatsClientPourMaj, TMachineAEtatsClientQuelm)

 public:
  // ATrace may be null.
  TMachineAEtatsClientPourMaj(TRef<IInformationsMachineAEtats> AInformations,
                              TRef<IStockageConnexionServeurPourMaj> AStockage,
                              TTraceSimple* ATrace);

  IInformationsMachineAEtats& InformationsPourMaj() { return *FInformationsPourMaj; }
  void Tracer(const std::string& ATexte) {
    if (FTrace) FTrace->Tracer(ATexte);
  }

 protected:
  void CreerEtats() override;

 private:
  TRef<IInformationsMachineAEtats> FInformationsPourMaj;
  TRef<IStockageConnexionServeurPourMaj> FStockage;
  TTraceSimple* FTrace;
};

}  // namespace calvane
