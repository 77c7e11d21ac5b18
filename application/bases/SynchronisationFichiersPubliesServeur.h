#pragma once

// What the server's base is given to keep the spaces' published files in step
// with its external-file table: from the end of a load until the base closes,
// the published-files manager lists the rows of the kinds the data server
// publishes and follows each change of the table. The manager follows one
// table at a time: the last base loaded. Main thread only.

#include "foundation/evenements/Publisher.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "storage/cadre/I_SynchronisationFichiersPublies.h"

namespace calvane {

class TBaseXi;
class TGestionnaireFichiersPubliesTrelvix;

class TSynchronisationFichiersPubliesServeur : public TObjetInterfacable,
                                               public virtual ISynchronisationFichiersPublies {
  CALVANE_CLASSE(TSynchronisationFichiersPubliesServeur, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, ISynchronisationFichiersPublies)

 public:
  // AFichiers lives until Detacher.
  explicit TSynchronisationFichiersPubliesServeur(TGestionnaireFichiersPubliesTrelvix& AFichiers)
      : FFichiers(&AFichiers) {}
  ~TSynchronisationFichiersPubliesServeur() override;

  void DemarrerSynchronisation(TRuzBase& ABase, TXiFichierExterne& ATable) override;
  void StopperSynchronisation() override;
  void RacinesRedeclarees(TXiFichierExterne& ATable) override;
  // Stops, then lets go of the manager before it is freed: a base that still holds this
  // object then starts and stops nothing.
  void Detacher();

 private:
  void SurChangement(TPublisher& ASender, const TypeSegments& AEvenement, std::any& AArgument);
  TypeCallbackNotification Rappel();

  TGestionnaireFichiersPubliesTrelvix* FFichiers;
  TBaseXi* FBase = nullptr;
  TXiFichierExterne* FTable = nullptr;
};

}  // namespace calvane
