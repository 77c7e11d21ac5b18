#include "application/messages/GestionMessageALireClient.h"

#include "application/messages/I_ServiceMessagesALire.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"
#include "shared/messages/I_MessageSimple.h"

namespace calvane {

namespace {

// The relay's kind of the gathered messages, and their title.
constexpr int32_t KGenreAvertissementsALire = 2;
constexpr const char* KTitreAvertissementsALire = "Avertissements";

TRef<IServiceMessagesALire> ServiceMessagesDe(IGestionnaireInterlocuteurs* AInterlocuteurs,
                                              int32_t AGenre) {
  if (!AInterlocuteurs) return nullptr;
  TRef<IInterlocuteur> interlocuteur = AInterlocuteurs->GetInterlocuteur(AGenre);
  if (!interlocuteur || !interlocuteur->ListeProxies()) return nullptr;
  TListeProxiesServicesInvocables& proxies = *interlocuteur->ListeProxies();
  if (!proxies.ProxyRecense(IServiceMessagesALire::IID)) return nullptr;
  return proxies.GetProxyParInterface<IServiceMessagesALire>();
}

}  // namespace

TGestionMessageALireClient::TGestionMessageALireClient(
    TRef<IGestionUtilisateurConnecte> AUtilisateurConnecte,
    TRef<IBaseUtilisateursReseau> ABaseUtilisateurs, TRef<IGestionMessagesEvenementsReseau> ARelais,
    TRef<IGestionnaireInterlocuteurs> AInterlocuteurs)
    : FUtilisateurConnecte(std::move(AUtilisateurConnecte)),
      FBaseUtilisateurs(std::move(ABaseUtilisateurs)),
      FRelais(std::move(ARelais)),
      FInterlocuteurs(std::move(AInterlocuteurs)) {}

uint32_t TGestionMessageALireClient::NumeroPropre() {
  return FUtilisateurConnecte ? FUtilisateurConnecte->GetNumeroUtilisateur() : 0;
}

uint8_t TGestionMessageALireClient::GenrePropre() {
  TypeUtilisateurReseau utilisateur;
  if (FBaseUtilisateurs && FBaseUtilisateurs->LireUtilisateur(NumeroPropre(), utilisateur))
    return static_cast<uint8_t>(utilisateur.GenreUtilisateur);
  return GU_Invite;
}

std::string TGestionMessageALireClient::TexteMessages(const IResultats& AMessages) {
  std::string texte;
  for (const TRef<IResultat>& message : AMessages) {
    texte += "\r\n\r\n- ";
    if (TRef<IResultatAvecTitre> titre = Interroger<IResultatAvecTitre>(message))
      texte += titre->GetTitre() + "\r\n";
    texte += message->GetMessage();
  }
  const size_t debut = texte.find_first_not_of(" \t\r\n");
  return debut == std::string::npos ? std::string() : texte.substr(debut);
}

void TGestionMessageALireClient::LireMessages(const std::vector<int32_t>& AGenresInterlocuteurs,
                                              const std::string& AContextes) {
  IResultats messages;
  for (int32_t genre : AGenresInterlocuteurs) {
    TRef<IServiceMessagesALire> service = ServiceMessagesDe(FInterlocuteurs.get(), genre);
    if (!service) continue;
    TRef<IListeMessagesParDestinataire> liste;
    TRef<IResultat> resultat;
    try {
      resultat = service->GetMessages(GenrePropre(), NumeroPropre(), AContextes, liste);
    } catch (const std::exception&) {
      // A call that fails counts as no answer.
      continue;
    }
    if ((resultat && resultat->EstErreur()) || !liste) continue;
    for (const TRef<IResultat>& message : liste->Messages())
      if (message) messages.push_back(message);
  }
  if (messages.empty() || !FRelais) return;
  FRelais->AfficherMessage(KGenreAvertissementsALire, TexteMessages(messages),
                           KTitreAvertissementsALire);
}

void TGestionMessageALireClient::AjouterMessage(int32_t AGenreInterlocuteur,
                                                const std::string& AContexte, uint32_t AFlags,
                                                TRef<IResultat> AMessage,
                                                uint32_t ANumeroUtilisateur,
                                                uint8_t AGenreUtilisateur) {
  if (!AMessage) return;
  const bool pourSoi = ANumeroUtilisateur == NumeroPropre() && AGenreUtilisateur == GenrePropre();
  if (pourSoi && (AFlags & KMessageALireVersServeur) == 0) {
    std::string titre;
    if (TRef<IResultatAvecTitre> avecTitre = Interroger<IResultatAvecTitre>(AMessage))
      titre = avecTitre->GetTitre();
    MessageInformationTitre(AMessage->GetMessage(), titre);
    return;
  }
  TRef<IServiceMessagesALire> service =
      ServiceMessagesDe(FInterlocuteurs.get(), AGenreInterlocuteur);
  if (!service) return;
  try {
    service->AjouterMessage(AContexte, AGenreUtilisateur, ANumeroUtilisateur, AMessage);
  } catch (const std::exception&) {
    // A notice that cannot be left is not worth stopping its caller.
  }
}

void TGestionMessageALireClient::AjouterMessageSuperUtilisateur(int32_t AGenreInterlocuteur,
                                                                const std::string& AContexte,
                                                                TRef<IResultat> AMessage,
                                                                uint32_t AFlags) {
  const uint32_t superUtilisateur =
      FBaseUtilisateurs ? FBaseUtilisateurs->NumeroSuperUtilisateur() : 0;
  if (superUtilisateur == 0) return;
  AjouterMessage(AGenreInterlocuteur, AContexte, AFlags, std::move(AMessage), superUtilisateur,
                 GU_SuperUtilisateur);
}

}  // namespace calvane
