#pragma once

// The monthly warning to the administrators that integration in a digital workspace without
// CAS is being withdrawn: a companion of each loaded school base.

#include <memory>

#include "application/messages/GestionMessageALireClient.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_GestionParametresENT.h"
#include "shared/application/TachesPlanifiees.h"

namespace calvane {

class TRuzBase;
class TAlerteurFinENTSansCAS;

// The alerter's task: each run warns when it is due; a failure is dropped.
class TTacheAlerteFinENTSansCAS : public TCustomTachePlanifiee {
  CALVANE_CLASSE(TTacheAlerteFinENTSansCAS, TCustomTachePlanifiee)

 public:
  TTacheAlerteFinENTSansCAS(TAlerteurFinENTSansCAS& AAlerteur, TypeHorloge AMaintenant);

 protected:
  void Travailler() override;

 private:
  TAlerteurFinENTSansCAS& FAlerteur;
};

// Scheduled once a day at 05:00 (every hour from now with the debug option), switched on when
// the image has read its base and off when it is destroyed. Each run, while the web service of
// the portals without CAS is on, on the 7th of the month (any day with the debug option), leaves
// the warning for the super-user among the messages to read ("APPLICATIF"). Main thread only;
// owned by the base it serves.
class TAlerteurFinENTSansCAS : public TObjetInterfacable {
  CALVANE_CLASSE(TAlerteurFinENTSansCAS, TObjetInterfacable)

 public:
  // AMaintenant gives "now" (the local clock when empty). The alerter follows AImage's events
  // for as long as both live.
  TAlerteurFinENTSansCAS(TRef<IGestionParametresENT> AGestionParametresENT,
                         TRef<IGestionMessageALireClient> AGestionMessageALireClient,
                         TRuzBase& AImage, bool ADebug,
                         TCustomTachePlanifiee::TypeHorloge AMaintenant = {});
  ~TAlerteurFinENTSansCAS() override;

  void AlerterSiNecessaire();
  ITachePlanifiee& Tache() { return *FTachePlanifiee; }

 private:
  TRef<IGestionParametresENT> FGestionParametresENT;
  TRef<IGestionMessageALireClient> FGestionMessageALireClient;
  TRef<TTacheAlerteFinENTSansCAS> FTachePlanifiee;
  bool FDebug;
  TCustomTachePlanifiee::TypeHorloge FMaintenant;
  // Cleared when the alerter goes, so that a later event of the image reaches nothing.
  std::shared_ptr<TAlerteurFinENTSansCAS*> FAbonnement;
};

}  // namespace calvane
