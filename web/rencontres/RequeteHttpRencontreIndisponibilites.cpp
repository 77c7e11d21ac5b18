/*
 * Answers with two sets of slot numbers, the user's unavailable slots and those of the session
 * itself, beside the session's start, length and wish-entry dates. It first resolves the session,
 * then turns the kind of space into a teacher or a guardian, then checks the right to meetings,
 * and writes the session's data only after all three. One walk over the session's minutes fills
 * both sets, which therefore share the numbering of IndicePlace.
 */
#include "web/rencontres/RequeteHttpRencontreIndisponibilites.h"

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/formatage/HttpChaine.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/rencontres/TableMrv_DisponibiliteRencontre.h"
#include "schooldata/rencontres/TableMrv_SessionRencontre.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "sessions/dialogue/ExceptionsConsultationHttp.h"
#include "sessions/json/JSONUtilitaire.h"
#include "sessions/reponses/XmlDonnee.h"
#include "web/droits/UtilitaireHttpDroits.h"
#include "web/rencontres/SessionRencontreHttp.h"
#include "web/utilitaires/ListeUtilitaires.h"
#include "web/utilitaires/UtilitaireDivers.h"

namespace calvane {

namespace {

boost::json::value EnsembleJSON(const TypeEnsembleCardinal& AEnsemble) {
  return TJSONUtilitaire::CreerVariable(
      TypeHttpVariable::TypeHttpSetOf,
      boost::json::string(THttpChaine::EnsembleCardinalToString(AEnsemble)));
}

}  // namespace

void TRequeteHttpRencontreIndisponibilites::Traiter(TParametresHttpConsultation& AParametres) {
  TBaseXiMrv& base = FUtilitaires.BaseXi();
  auto& sessions = TableDeBase<TXiSessionRencontre>(base);
  const uint32_t session = LireSessionRencontreHttp(
      FUtilitaires.XmlDonnee(), sessions,
      TJSONUtilitaire::GetObjet(AParametres.FJSONParametres, "sessionRencontre"));
  if (session == 0) {
    TUtilitaireDivers::SignalerErreur(AParametres, "session introuvable");
    return;
  }
  const uint8_t genre = GenreUtilisateurDEspace(AParametres.GenreEspace());
  TypeGenreRencontre element = GR_Aucun;
  if (genre == GenreMembreHttp_Enseignant)
    element = GR_Professeur;
  else if (genre == GenreMembreHttp_Responsable)
    element = GR_Responsable;
  if (element == GR_Aucun) {
    TUtilitaireDivers::SignalerErreur(AParametres, "Genre ressource non geré");
    return;
  }
  const uint32_t utilisateur = AParametres.FParametresSession.FNumeroUtilisateur;
  // The user kind is reused as the resource kind, so both enumerations must keep the same values
  // for teachers and guardians.
  const auto ressource = static_cast<TypeHttpRessource>(genre);
  TUtilitaireHttpDroits& droits = FUtilitaires.Droits();
  // A missing right throws instead of signalling an error, and does so before any session field
  // reaches the reply.
  if (!droits.PeutAccederMesRencontres(utilisateur, ressource))
    throw EExceptionSecuriteHttp(std::string(Classe().Nom));

  const TypeSessionRencontre& ligne = sessions.Donnees(session);
  boost::json::object& reponse = AParametres.FJSONReponse;
  TJSONUtilitaire::SetCardinal(&reponse, "debutSession", ligne.DebutSession);
  TJSONUtilitaire::SetCardinal(&reponse, "duree", ligne.Duree);
  auto& disponibilites = TableDeBase<TXiDisponibiliteRencontre>(base);
  // One reader serves both cases: the session's own unavailability is stored under GR_Session with
  // the session's number in place of a user's.
  auto indisponibilites = [&](TypeGenreRencontre AGenre, uint32_t ANumero) {
    TypeIndisponibiliteRencontre minutes;
    disponibilites.LireIndisponibilites(session, AGenre, ANumero, minutes);
    return minutes;
  };
  const TypeIndisponibiliteRencontre duUtilisateur = indisponibilites(element, utilisateur);
  const TypeIndisponibiliteRencontre deLaSession = indisponibilites(GR_Session, session);
  TypeEnsembleCardinal places;
  TypeEnsembleCardinal placesSession;
  // The end minute is excluded: a session starting at 1050 and lasting 60 is read from 1050 to
  // 1109.
  for (uint32_t minute = ligne.DebutSession; minute < ligne.DebutSession + ligne.Duree; ++minute) {
    // Multiples of five are counted from midnight, not from the start, and a slot is judged by
    // that single minute. A start at 1052 would make 1055 the first minute tested.
    if (minute % 5 != 0) continue;
    if (EstMinuteIndisponible(duUtilisateur, minute))
      places.Add(IndicePlace(minute, ligne.DebutSession));
    if (EstMinuteIndisponible(deLaSession, minute))
      placesSession.Add(IndicePlace(minute, ligne.DebutSession));
  }
  TJSONUtilitaire::SetDateTime(&reponse, "dateDebutSaisie", true, ligne.DebutPublicationDesiderata);
  TJSONUtilitaire::SetDateTime(&reponse, "dateFinSaisie", true, ligne.FinPublicationDesiderata);
  TJSONUtilitaire::SetBoolean(
      &reponse, "avecSaisie",
      droits.PeutSaisirIndisponibilites(utilisateur, ressource, FHorloge.Maintenant(), session));
  reponse["placesIndisponibilites"] = EnsembleJSON(places);
  reponse["placesIndisponibilitesSession"] = EnsembleJSON(placesSession);
}

}  // namespace calvane
