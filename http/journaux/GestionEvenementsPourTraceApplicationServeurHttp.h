#pragma once

#include "foundation/invocation/InvocateurMultiple.h"
#include "http/commun/CustomJournal.h"
#include "http/commun/EvenementsModeExclusif.h"
#include "transport/client/QsClientServeur.h"

namespace calvane {

// Writes the application's exclusive-mode events and the events of its link with the data
// server (connection, disconnection, orderly disconnection, network error) as lines of the
// application trace. Subscribes at construction and unsubscribes at destruction; the two
// event managers and the journal belong to the caller and must outlive this object (either
// manager may be null). Main thread only.
class TGestionEvenementsPourTraceApplicationServeurHttp {
 public:
  TGestionEvenementsPourTraceApplicationServeurHttp(
      TGestionnaireInvocateursMultiples* AGestionnaireEvenementsAppli,
      TJournalHttpPeriodiqueSimple* ATraceApplication,
      TGestionnaireInvocateursMultiples* AGestionnaireEvenementsCS);
  ~TGestionEvenementsPourTraceApplicationServeurHttp();
  TGestionEvenementsPourTraceApplicationServeurHttp(
      const TGestionEvenementsPourTraceApplicationServeurHttp&) = delete;
  TGestionEvenementsPourTraceApplicationServeurHttp& operator=(
      const TGestionEvenementsPourTraceApplicationServeurHttp&) = delete;

  // The names the lines use: "Serveur", "ServeurHttp"...; "<Silencieux>" for the silent
  // cause; "General", "Send"...
  static std::string NomGenreProcess(TypeGenreProcess AGenre);
  static std::string NomCauseDeconnexion(TypeModeDeconnexionApplicatif ACause);
  static std::string NomEvenementErreurSocket(TypeEvenementErreurSocket AEvenement);

 private:
  void SurChangementModeExclusif(TEvenementChangementModeExclusif& AEvenement);
  void SurChangementVerrouModeExclusif(TEvenementChangementVerrouModeExclusif& AEvenement);
  void SurConnexionServeur(TEvenementConnexionServeur& AEvenement);
  void SurDeconnexionServeur(TEvenementDeconnexionServeur& AEvenement);
  void SurDeconnexionApplicatif(TEvenementDeconnexionApplicatif& AEvenement);
  void SurErreurSocket(TEvenementErreurSocketTCP& AEvenement);

  // Subscribes (or, with false, unsubscribes) the six handlers.
  void Abonner(bool AAbonner);

  TGestionnaireInvocateursMultiples* FGestionnaireEvenementsAppli;
  TGestionnaireInvocateursMultiples* FGestionnaireEvenementsCS;
  TJournalHttpPeriodiqueSimple* FTraceApplication;
};

}  // namespace calvane
