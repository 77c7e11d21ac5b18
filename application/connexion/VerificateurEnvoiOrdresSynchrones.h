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
// an order is a fault of the code that sends it, and is refused: it raises
// EOrdreSynchronePendantAppel, which ends the call with an error, and a line goes into the
// "Exceptions" journal each time. One service is let through, by name: the data server's service
// of the web spaces (IServiceTrelvix), which the web dialogue calls during the call itself (an
// entry, the login's notice, a sign-on's change), its calls waiting for the data server's
// acknowledgement because the call reports a transmission that failed. Not refusing (for a server
// that must keep going while some call is reworked), the order goes on and the journal gets one
// line per kind of order, so that the calls to rework are known without filling the journal.
// Subscribed to the data client's events for its life. Main thread only.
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
  bool FRefuser = true;
  std::set<std::string> FOrdresSignales;
};

}  // namespace calvane
