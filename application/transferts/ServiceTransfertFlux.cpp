#include "application/transferts/ServiceTransfertFlux.h"

#include <algorithm>

#include "application/transferts/CommandesTransfertFlux.h"
#include "foundation/objet/DictionnaireExtensions.h"
#include "platform/erreurs/Exception.h"
#include "shared/communication/GestionnaireInterlocuteurs.h"
#include "transport/client/InterlocuteurReseau.h"

namespace calvane {

namespace {

// Sends the order to the interlocutor of that number and waits for its reply;
// an error of the reply raises.
void Executer(int32_t AConnexion, int32_t AOption, TOrdreReseau& AOrdre) {
  TRef<IGestionnaireInterlocuteurs> interlocuteurs =
      TSingletonDictionnaireExtensions::Extension<IGestionnaireInterlocuteurs>();
  TRef<IInterlocuteur> interlocuteur =
      interlocuteurs ? interlocuteurs->GetInterlocuteur(AConnexion) : TRef<IInterlocuteur>();
  auto* reseau = dynamic_cast<TInterlocuteurReseau*>(interlocuteur.get());
  if (!reseau) throw Exception("Pas d'interlocuteur pour le transfert de flux");
  AOrdre.FInterlocuteur = interlocuteur;
  TRef<IErreur> erreur;
  try {
    reseau->EnvoyerSynchrone(AOrdre, AOption, erreur);
  } catch (...) {
    AOrdre.FInterlocuteur.Reset();
    throw;
  }
  AOrdre.FInterlocuteur.Reset();
  if (erreur) throw Exception(erreur->GetMessage());
  if (AOrdre.FResultat && AOrdre.FResultat->EstErreur())
    throw Exception(AOrdre.FResultat->GetMessage());
}

}  // namespace

void TServiceTransfertFlux::DemanderInfosFlux(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                              TypeResultatAnnonceFlux& AAnnonce,
                                              TRef<TInfosFlux>& AInfosRetour, int32_t AOption) {
  TRef<TCommandeDemanderInfosFlux> commande = Creer<TCommandeDemanderInfosFlux>();
  commande->FInfosFlux = AInfos;
  Executer(AConnexion, AOption, *commande);
  AAnnonce.Taille = commande->FTailleFlux;
  AAnnonce.Identifiant = commande->FResultatTransfert;
  AInfosRetour = commande->FInfosRetour;
}

void TServiceTransfertFlux::DemanderFlux(int32_t AConnexion, int32_t AOption, TStream& AFlux,
                                         int32_t ATailleBloc, int32_t AIdentifiant) {
  const int64_t position = AFlux.Position();
  const int64_t demande = std::min<int64_t>(ATailleBloc, AFlux.Size() - position);
  if (demande <= 0 || position > INT32_MAX) throw Exception("Bloc de flux demandé hors du flux");
  TRef<TCommandeDemanderFlux> commande = Creer<TCommandeDemanderFlux>();
  commande->IdentTransfert = AIdentifiant;
  commande->IdentBloc = static_cast<int32_t>(position);
  commande->Taille = static_cast<int32_t>(demande);
  Executer(AConnexion, AOption, *commande);
  const auto recus = static_cast<int64_t>(commande->FOctets.size());
  if (recus > demande)
    throw Exception("Bloc de flux reçu plus long que demandé (" + std::to_string(recus) + " > " +
                    std::to_string(demande) + ")");
  if (recus == 0) throw Exception("Bloc de flux reçu vide");
  AFlux.WriteBuffer(commande->FOctets.data(), recus);
}

void TServiceTransfertFlux::SignalerFinReception(int32_t AConnexion, int32_t AOption, bool ASucces,
                                                 int32_t AIdentifiant) {
  TRef<TCommandeSignalerTransfertFluxTermine> commande =
      Creer<TCommandeSignalerTransfertFluxTermine>();
  commande->IdentTransfert = AIdentifiant;
  commande->Drapeau = ASucces;
  Executer(AConnexion, AOption, *commande);
}

void TServiceTransfertFlux::EnvoyerInfosFlux(const TRef<TInfosFlux>& AInfos, int32_t AConnexion,
                                             TypeResultatAnnonceFlux& AAnnonce, int32_t AOption) {
  TRef<TCommandeEnvoyerInfosFlux> commande = Creer<TCommandeEnvoyerInfosFlux>();
  commande->FInfosFlux = AInfos;
  commande->FTailleFlux = AAnnonce.Taille;
  Executer(AConnexion, AOption, *commande);
  AAnnonce.Identifiant = commande->FResultatTransfert;
}

void TServiceTransfertFlux::EnvoyerFlux(int32_t AConnexion, int32_t AOption, TStream& AFlux,
                                        int32_t ATailleBloc, int32_t AIdentifiant) {
  const int64_t position = AFlux.Position();
  const int64_t nombre = std::min<int64_t>(ATailleBloc, AFlux.Size() - position);
  if (nombre <= 0 || position > INT32_MAX) throw Exception("Bloc de flux envoyé hors du flux");
  TRef<TCommandeEnvoyerFlux> commande = Creer<TCommandeEnvoyerFlux>();
  commande->IdentTransfert = AIdentifiant;
  commande->IdentBloc = static_cast<int32_t>(position);
  commande->FOctets.resize(static_cast<size_t>(nombre));
  AFlux.ReadBuffer(commande->FOctets.data(), nombre);
  Executer(AConnexion, AOption, *commande);
}

TRef<TInfosFlux> TServiceTransfertFlux::SignalerFinEnvoi(int32_t AConnexion, int32_t AOption,
                                                         bool ASucces, int32_t AIdentifiant) {
  TRef<TCommandeSignalerTransfertFluxTermine> commande =
      Creer<TCommandeSignalerTransfertFluxTermine>();
  commande->IdentTransfert = AIdentifiant;
  commande->Drapeau = ASucces;
  Executer(AConnexion, AOption, *commande);
  return commande->FInfosFinales;
}

}  // namespace calvane
