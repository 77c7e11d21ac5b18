#pragma once

// The stored image of the school base that the server downloads: the
// client/server school base, created with no option, whose files the server
// accepts by the product that wrote them, their version and their format.
// From the end of each load until it is closed, the server's published-files
// manager follows the base's external-file table.

#include "storage/bases/RuzBaseClientServeurMrv.h"
#include "storage/cadre/I_SynchronisationFichiersPublies.h"

namespace calvane {

class TCvlRuzBaseServeurHttp : public TRuzBaseClientServeurMrv {
  CALVANE_CLASSE(TCvlRuzBaseServeurHttp, TRuzBaseClientServeurMrv)

 public:
  TCvlRuzBaseServeurHttp(TBaseXi& ABaseXi, TypeVersion AVersionProgramme,
                         TInstanciateursTables AInstanciateurs,
                         TContexteAcceptationFichierMrv AContexte);
  ~TCvlRuzBaseServeurHttp() override;

  // Stops the synchronisation of the published files, then closes as every
  // base does, even when stopping fails.
  void Fermer() override;

 protected:
  // After the inherited step: the published-files manager registered in the
  // interface registry (none: nothing) starts following the external-file
  // table; a second load restarts it.
  void ApresLecture(TRef<IErreur>& AErreur) override;

 private:
  void StopperSynchronisationFichiersPublies();

  // The manager started by the last load, until it is stopped.
  TRef<ISynchronisationFichiersPublies> FFichiersPublies;
};

}  // namespace calvane
