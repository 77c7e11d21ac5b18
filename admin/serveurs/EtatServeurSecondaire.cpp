#include "admin/serveurs/EtatServeurSecondaire.h"

namespace calvane {

TypeEtatServeurSecondaire SousEtatServeurHttp(bool AInterlocuteur,
                                              const TypeInfosEtatConnexionServeur* AConnexion,
                                              const TypeParametresConnexion* AParametres,
                                              const TypeInfosEtatServeur* APublication) {
  if (!AInterlocuteur || !AConnexion || !AParametres || !APublication) return ESS_Indetermine;
  const TypeInfosEtatConnexionServeur& connexion = *AConnexion;
  if (connexion.ActifUDP) {
    // Discovery with reconnection only connects once a server has been chosen.
    const bool serveurChoisi =
        !AParametres->AdresseIpServeur.empty() && !AParametres->PortTcpServeur.empty();
    return connexion.ReconnexionAutomatique && serveurChoisi ? ESS_EnCoursDeConnexion
                                                             : ESS_EnRechercheDeServeur;
  }
  if (connexion.ActifTCP) {
    if (!connexion.Connecte) return ESS_EnCoursDeConnexion;
    if (!connexion.BaseChargee) return ESS_Connecte;
    return APublication->Publie ? ESS_Publie : ESS_NonPublie;
  }
  return connexion.ReconnexionAutomatique ? ESS_EnCoursDeConnexion : ESS_EnRechercheDeServeur;
}

TypeEtatCommande EtatCommandeConnexion(TypeEtatServeurSecondaire AEtat) {
  switch (AEtat) {
    case ESS_Indetermine:
      return {"Se connecter", false};
    case ESS_Inactif:
    case ESS_EnRechercheDeServeur:
      return {"Se connecter", true};
    case ESS_EnCoursDeConnexion:
      return {"Interrompre", true};
    case ESS_Connecte:
    case ESS_NonPublie:
      return {"Se déconnecter", true};
    case ESS_Publie:
      return {"Se déconnecter", false};
  }
  return {"Se connecter", false};
}

TypeEtatCommande EtatCommandePublication(TypeEtatServeurSecondaire AEtat) {
  switch (AEtat) {
    case ESS_NonPublie:
      return {"Publier", true};
    case ESS_Publie:
      return {"Arrêter la publication", true};
    default:
      return {"Publier", false};
  }
}

}  // namespace calvane
