/*
 * Prepares the object that tells a web client how to wait, and settles the requests it repeats
 * while waiting. Parameters made by CreerParametresAttente fit the first argument of
 * AjouterSignatureAttente, which places them in the reply. When the client asks again,
 * TraiterAttenteSaisie looks the entry up in the server dialogue by its number and session.
 */
#include "web/attente/UtilitaireHttpAttente.h"

#include "sessions/dialogue/ParametresHttpRequeteCP.h"
#include "sessions/dialogue/ParametresHttpSession.h"
#include "sessions/json/JSONUtilitaire.h"
#include "web/saisie/UtilitaireHttpDialogueServeurMrv.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

// Both helpers are kept by reference and must outlive this object.
TUtilitaireHttpAttente::TUtilitaireHttpAttente(TBaseXiMrv& ABaseXi,
                                               TUtilitaireDivers& AUtilitaireDivers,
                                               TUtilitaireHttpDialogueServeurMrv& ADialogue,
                                               TXmlDonnee& AXmlDonnee)
    : TConteneurHttp(ABaseXi, AXmlDonnee),
      FUtilitaireDivers(AUtilitaireDivers),
      FDialogue(ADialogue) {}

// A signature already present in the root is replaced, not merged.
void TUtilitaireHttpAttente::AjouterSignatureAttente(boost::json::object& ARacine,
                                                     boost::json::object AParametresAttente,
                                                     std::optional<boost::json::object> ADonnees) {
  boost::json::object signature;
  signature["Parametres"] = std::move(AParametresAttente);
  // Without data the key is absent, not null.
  if (ADonnees) signature["Donnees"] = std::move(*ADonnees);
  ARacine["_SignatureAttente_"] = std::move(signature);
}

// A false flag is left out of the object. With only ARepeterRequete set and a delay of 2.5, the
// result holds "delai", "date" and "repeterRequete".
boost::json::object TUtilitaireHttpAttente::CreerParametresAttente(bool ASansBlocageInterface,
                                                                   bool ARepeterRequete,
                                                                   bool ADeserialisation,
                                                                   TDateTime ADate,
                                                                   double ADelai) const {
  boost::json::object parametres;
  if (ASansBlocageInterface) TJSONUtilitaire::SetBoolean(&parametres, "sansBlocageInterface", true);
  if (ADelai > 0) TJSONUtilitaire::SetDouble(&parametres, "delai", ADelai);
  TJSONUtilitaire::SetDateTime(&parametres, "date", true,
                               ADate > 0 ? ADate : FDialogue.HorlogeDialogue().Maintenant());
  if (ARepeterRequete) TJSONUtilitaire::SetBoolean(&parametres, "repeterRequete", true);
  if (ADeserialisation) TJSONUtilitaire::SetBoolean(&parametres, "deserialisation", true);
  return parametres;
}

void TUtilitaireHttpAttente::TraiterAttenteSaisie(TParametresHttpRequeteCP& AParametres,
                                                  std::optional<boost::json::object>& AReponse,
                                                  std::string& AParametresSaisie) const {
  // Both outputs are emptied first, so an early return cannot leave values from a former call.
  AReponse.reset();
  AParametresSaisie.clear();
  uint32_t idSaisie = 0;
  // A request without waiting data, or with a missing or zero number, is no repeated entry: the
  // reply is left untouched.
  if (!AParametres.FJSONDonneesAttente ||
      !TJSONUtilitaire::GetCardinal(AParametres.FJSONDonneesAttente, "TraitementId", idSaisie) ||
      idSaisie == 0)
    return;
  bool attenteFin = false;
  if (FDialogue.DemandeClientReponseServeur(idSaisie,
                                            AParametres.FParametresHttpSession.FNumeroSession,
                                            attenteFin, AParametresSaisie, AReponse))
    return;
  // Whatever the dialogue wrote here is dropped when there is no answer to go with it.
  AParametresSaisie.clear();
  if (attenteFin) {
    FUtilitaireDivers.SignalerErreur(AParametres, {});
  } else if (AParametres.FJSONSignatureAttente) {
    // Sends back a copy of the signature, so the client has what it needs to ask again.
    AParametres.FJSONRacineReponse["_SignatureAttente_"] = *AParametres.FJSONSignatureAttente;
  }
}

}  // namespace calvane
