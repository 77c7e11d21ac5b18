#include "transport/client/InterlocuteurReseau.h"

#include "foundation/invocation/ImplServiceGestionProxies.h"

namespace calvane {

bool TInterlocuteurReseau::Connecte() {
  TRef<ICommuniquantReseau> communiquant = Communiquant();
  if (!communiquant) return false;
  switch (FCanal) {
    case TypeDefinitionProtocole::UDP:
      return communiquant->UdpActif();
    case TypeDefinitionProtocole::TCP:
      return communiquant->TcpActif();
  }
  return false;
}

void TInterlocuteurReseau::Envoyer(TOrdreReseau& AOrdre, int32_t AAutorisations,
                                   TRef<IErreur>& AResultat, bool ASynchrone) {
  AResultat.Reset();
  TRef<ICommuniquantReseau> communiquant = Communiquant();
  // Orders travel on the TCP channel whatever the interlocutor's own.
  if (!communiquant || !communiquant->TcpActif()) {
    AResultat = Creer<TErreur>(kMessageConnexionClose);
    return;
  }
  if (ASynchrone)
    communiquant->EnvoyerOrdreReseauSynchrone(FCanal, Destinataire(), AResultat, AAutorisations,
                                              AOrdre);
  else
    communiquant->EnvoyerOrdreReseauAsynchrone(FCanal, Destinataire(), AResultat, AAutorisations,
                                               AOrdre);
}

void TInterlocuteurReseau::EnvoyerSynchrone(TOrdreReseau& AOrdre, int32_t AAutorisations,
                                            TRef<IErreur>& AResultat) {
  Envoyer(AOrdre, AAutorisations, AResultat, true);
}

void TInterlocuteurReseau::EnvoyerAsynchrone(TOrdreReseau& AOrdre, int32_t AAutorisations,
                                             TRef<IErreur>& AResultat) {
  Envoyer(AOrdre, AAutorisations, AResultat, false);
}

void TInterlocuteurReseau::TransmettreDonnees(TOctets& ADonnees, uint32_t AFlags, TOctets& AReponse,
                                              bool AAsynchrone) {
  TRef<TOrdreInvocationService> ordre = Creer<TOrdreInvocationService>();
  ordre->FInterlocuteur = TRef<IInterlocuteur>(this);
  ordre->FOctetsRequete = std::move(ADonnees);
  ADonnees.clear();
  ordre->FReponseAttendue = !AAsynchrone;
  TRef<IErreur> erreur;
  Envoyer(*ordre, static_cast<int32_t>(AFlags), erreur, !AAsynchrone);
  // The order refers back to this interlocutor: let go before it ends.
  ordre->FInterlocuteur.Reset();
  AReponse.clear();
  if (erreur) throw Exception(erreur->GetMessage());
  if (!AAsynchrone) AReponse = std::move(ordre->FOctetsReponse);
}

TInterlocuteurServeur::TInterlocuteurServeur(int32_t AGenre,
                                             std::vector<TQsClientServeur*> ACommuniquants,
                                             uint32_t AAutorisations)
    : TInterlocuteurReseau(AGenre, TypeDefinitionProtocole::TCP),
      FCommuniquants(std::move(ACommuniquants)),
      FAutorisations(AAutorisations) {
  for (TQsClientServeur* communiquant : FCommuniquants) {
    communiquant->Abonner<TEvenementDeconnexionServeur>(
        TGestionnaireEvenement<TEvenementDeconnexionServeur>::De<
            &TInterlocuteurServeur::SurDeconnexion>(this));
    communiquant->Abonner<TEvenementIdentConnexionAttribue>(
        TGestionnaireEvenement<TEvenementIdentConnexionAttribue>::De<
            &TInterlocuteurServeur::SurIdentConnexion>(this));
  }
}

TInterlocuteurServeur::~TInterlocuteurServeur() {
  for (TQsClientServeur* communiquant : FCommuniquants) {
    communiquant->Desabonner<TEvenementDeconnexionServeur>(
        TGestionnaireEvenement<TEvenementDeconnexionServeur>::De<
            &TInterlocuteurServeur::SurDeconnexion>(this));
    communiquant->Desabonner<TEvenementIdentConnexionAttribue>(
        TGestionnaireEvenement<TEvenementIdentConnexionAttribue>::De<
            &TInterlocuteurServeur::SurIdentConnexion>(this));
  }
  LibererListeProxies();
}

TRef<ICommuniquantReseau> TInterlocuteurServeur::Communiquant() {
  for (TQsClientServeur* communiquant : FCommuniquants)
    if (communiquant->TcpActif()) return TRef<ICommuniquantReseau>(communiquant);
  return nullptr;
}

TListeProxiesServicesInvocables* TInterlocuteurServeur::ListeProxies() {
  if (FListeProxies || !Connecte()) return FListeProxies.get();
  auto liste = std::make_unique<TListeProxiesServicesInvocables>();
  TRef<TRuzInvocateurService> invocateur =
      Creer<TRuzInvocateurService>(*this, kTypeDeClientTous, kCleListeProxiesPropre);
  invocateur->SetAutorisationsSupplementaires(FAutorisations);
  try {
    RecupererProxiesDistants(*liste, TRef<IInvocateurService>(invocateur.get()), nullptr);
  } catch (const std::exception&) {
    invocateur->Detacher();
    return nullptr;
  }
  FListeProxies = std::move(liste);
  FInvocateur = invocateur;
  return FListeProxies.get();
}

void TInterlocuteurServeur::LibererListeProxies() {
  // The invoker refers to this interlocutor, and its proxies to the invoker.
  if (FInvocateur) FInvocateur->Detacher();
  FInvocateur.Reset();
  FListeProxies.reset();
}

void TInterlocuteurServeur::SurDeconnexion(TEvenementDeconnexionServeur&) {
  LibererListeProxies();
  FIdentConnexion = 0;
  FIdentPair = 0;
}

void TInterlocuteurServeur::SurIdentConnexion(TEvenementIdentConnexionAttribue& AEvenement) {
  if (AEvenement.AIdentLocal != 0) return;
  FIdentConnexion = AEvenement.AIdentDirect;
  switch (FIdentifiant) {
    case 1:
    case 16:
      FIdentPair = AEvenement.AIdentServeurDonnees;
      break;
    case 2:
    case 4:
    case 8:
      FIdentPair = AEvenement.AIdentReserve;
      break;
    default:
      break;
  }
}

}  // namespace calvane
