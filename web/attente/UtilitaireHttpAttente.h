#pragma once

#include <boost/json/object.hpp>
#include <optional>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "web/utilitaires/ConteneurHttp.h"

namespace calvane {

class TParametresHttpRequeteCP;
class TUtilitaireDivers;
class TUtilitaireHttpDialogueServeurMrv;

// The waiting signature of a reply ("_SignatureAttente_": how the web client waits and what
// it sends back), and the answers to the repeated requests of entries forwarded to the data
// server. No state of its own; main thread only.
class TUtilitaireHttpAttente : public TConteneurHttp {
  CALVANE_CLASSE(TUtilitaireHttpAttente, TConteneurHttp)

 public:
  TUtilitaireHttpAttente(TBaseXiMrv& ABaseXi, TUtilitaireDivers& AUtilitaireDivers,
                         TUtilitaireHttpDialogueServeurMrv& ADialogue, TXmlDonnee& AXmlDonnee);

  // Adds "_SignatureAttente_" ("Parametres", then "Donnees" when given) to the root.
  static void AjouterSignatureAttente(boost::json::object& ARacine,
                                      boost::json::object AParametresAttente,
                                      std::optional<boost::json::object> ADonnees = std::nullopt);
  // The waiting parameters; "delai" only for a delay above 0, "date" now when ADate is 0 or
  // less.
  boost::json::object CreerParametresAttente(bool ASansBlocageInterface, bool ARepeterRequete,
                                             bool ADeserialisation, TDateTime ADate = 0,
                                             double ADelai = 0) const;
  // A repeated request of a forwarded entry: the answer and the entry's parameters when the
  // data server has answered; otherwise the reply is marked in error once the entry expired,
  // or gets back the request's own waiting signature while it waits.
  void TraiterAttenteSaisie(TParametresHttpRequeteCP& AParametres,
                            std::optional<boost::json::object>& AReponse,
                            std::string& AParametresSaisie) const;

 private:
  TUtilitaireDivers& FUtilitaireDivers;
  TUtilitaireHttpDialogueServeurMrv& FDialogue;
};

}  // namespace calvane
