#include "admin/serveurs/GestionASConnexionServeurSecondaire.h"

#include "shared/messages/I_MessageSimple.h"

namespace calvane {

void TGestionASConnexionServeurSecondaire::Actualiser() {
  const TRef<IServiceASConnexionServeurSecondaire> service =
      FGestion.Proxy<IServiceASConnexionServeurSecondaire>();
  if (!service) return;
  try {
    FInfosEtatConnexionServeur = service->GetInfosEtatConnexionServeur();
    FParametresConnexion = service->GetParametresConnexion();
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
  }
}

void TGestionASConnexionServeurSecondaire::SeConnecter() {
  // The password is stored by the server: only an authenticated administrator may give it.
  if (!FGestion.AuthentifierSuperUtilisateur()) return;
  const TRef<IServiceASConnexionServeurSecondaire> service =
      FGestion.Proxy<IServiceASConnexionServeurSecondaire>();
  if (!service || !FSaisieMotDePasse) return;
  std::string texte;
  if (!FSaisieMotDePasse(TGestionServeurAdministre::KUtilisateurSPR, texte)) return;
  TypeMotDePasseChiffre motDePasse;
  motDePasse.Creer(texte);
  try {
    service->SeConnecterAuServeur(motDePasse);
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
  }
  // The connection takes a few seconds: its progress shows as it comes.
  FGestion.ActualisationAcceleree(4000, 400);
}

void TGestionASConnexionServeurSecondaire::SeDeconnecter() {
  if (!FGestion.AuthentifierSuperUtilisateur()) return;
  const TRef<IServiceASConnexionServeurSecondaire> service =
      FGestion.Proxy<IServiceASConnexionServeurSecondaire>();
  if (!service) return;
  try {
    service->SeDeconnecterDuServeur();
  } catch (const std::exception& erreur) {
    MessageErreur(erreur.what(), "");
  }
  FGestion.ForcerActualisation(true);
}

}  // namespace calvane
