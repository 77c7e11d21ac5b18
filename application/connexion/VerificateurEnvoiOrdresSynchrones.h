#pragma once

#include <set>
#include <string>

#include "foundation/objet/ObjetInterfacable.h"
#include "http/espaces/I_VerificateurEnvoiOrdresSynchrones.h"
#include "transport/client/QsClientServeur.h"

namespace calvane {

class TGestionnaireInvocateursMultiples;

// A synchronous order to the data server while a web call runs: the call would hold the main
// loop, and every other request with it, until the data server answers.
class EOrdreSynchronePendantAppel : public Exception {
 public:
  using Exception::Exception;
};

// Knows whether a web call is running when a synchronous order leaves for the data server. Such
// an order is a fault of the code that sends it. Refusing, the order raises
// EOrdreSynchronePendantAppel, which ends the call with an error, and a line goes into the
// "Exceptions" journal each time. Not refusing (the default while some calls still send such
// orders, the login among them), the order goes on and the journal gets one line per kind of
// order, so that the calls to rework are known without filling the journal. Subscribed to the
// data client's events for its life. Main thread only.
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
  void SetRefuser(bool ARefuser) { FRefuser = ARefuser; }

 private:
  void AvantEnvoiOrdreSynchrone(TEvenementDebugAvantEnvoiOrdreSynchrone& AEvenement);

  TGestionnaireInvocateursMultiples& FGestionnaire;
  bool FAppelEnCours = false;
  bool FRefuser = false;
  std::set<std::string> FOrdresSignales;
};

}  // namespace calvane
