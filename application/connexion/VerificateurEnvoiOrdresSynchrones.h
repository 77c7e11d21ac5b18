#pragma once

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/VerificateurEnvoiOrdresSynchrones.h"
#include "transport/client/QsClientServeur.h"

namespace calvane {

class TGestionnaireInvocateursMultiples;

// A debugging aid: knows whether a web call is running when a synchronous order leaves for the
// data server, so that a breakpoint on that event can tell the two cases apart. Subscribed to
// the data client's events for its life. Main thread only.
class TVerificateurEnvoiOrdresSynchrones : public TObjetInterfacable,
                                           public virtual IVerificateurEnvoiOrdresSynchrones {
  CALVANE_CLASSE(TVerificateurEnvoiOrdresSynchrones, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IVerificateurEnvoiOrdresSynchrones)

 public:
  // AGestionnaire must outlive this object.
  explicit TVerificateurEnvoiOrdresSynchrones(TGestionnaireInvocateursMultiples& AGestionnaire);
  ~TVerificateurEnvoiOrdresSynchrones() override;

  void DebutAppel() override { FAppelEnCours = true; }
  void FinAppel() override { FAppelEnCours = false; }
  bool AppelEnCours() const { return FAppelEnCours; }

 private:
  void AvantEnvoiOrdreSynchrone(TEvenementDebugAvantEnvoiOrdreSynchrone& AEvenement);

  TGestionnaireInvocateursMultiples& FGestionnaire;
  bool FAppelEnCours = false;
};

}  // namespace calvane
