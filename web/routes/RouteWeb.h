#pragma once

// The rows of the web spaces' route lists and the creators most of them share.

#include "http/espaces/Type_GenreEspace.h"
#include "schooldata/publication/TypeGenreOngletInternet.h"
#include "sessions/registre/GestionnaireRequetesHttp.h"
#include "sessions/registre/RoutesRequetesHttp.h"
#include "web/requetes/RequeteHttpConsultationWeb.h"
#include "web/utilitaires/ListeUtilitaires.h"

namespace calvane {

// Every request of the web spaces shares the base's helpers.
using TContexteRouteWeb = TContexteRouteHttp<TListeUtilitaires>;
using TRouteLectureWeb = TRouteLectureHttp<TListeUtilitaires>;
using TRouteSaisieWeb = TRouteSaisieHttp<TListeUtilitaires>;

// A page of the spaces: the handler over the base and the helpers, its replies carrying the
// rights of the user's page.
template <class TRequete>
TRef<TRequeteHttpConsultation> PageWeb(const TContexteRouteWeb& AContexte) {
  return Creer<TRequeteHttpNotifieeWeb<TRequete>>(
      AContexte.Aides, AContexte.Dependances.BaseScolaire, AContexte.Aides);
}

// The same for a handler that reads the registry's clock.
template <class TRequete>
TRef<TRequeteHttpConsultation> PageWebHorloge(const TContexteRouteWeb& AContexte) {
  return Creer<TRequeteHttpNotifieeWeb<TRequete>>(AContexte.Aides,
                                                  AContexte.Dependances.BaseScolaire,
                                                  AContexte.Aides, AContexte.Dependances.Horloge);
}

// A handler of the spaces that adds the rights itself, or sends none.
template <class TRequete>
TRef<TRequeteHttpConsultation> PageSimple(const TContexteRouteWeb& AContexte) {
  return Creer<TRequete>(AContexte.Dependances.BaseScolaire, AContexte.Aides);
}

// A handler that reads the publication settings of the spaces and the registry's clock.
template <class TRequete>
TRef<TRequeteHttpConsultation> PageRequetesEspaces(const TContexteRouteWeb& AContexte) {
  return Creer<TRequete>(AContexte.Dependances.BaseScolaire, AContexte.Aides,
                         AContexte.Dependances.Requetes, AContexte.Dependances.Horloge);
}

// A write with a handler of its own and its write code, forwarded through the base's dialogue.
template <class TRequete, int32_t KCode>
TRef<TRequeteHttpSaisie> SaisieWeb(const TContexteRouteWeb& AContexte) {
  return Creer<TRequeteHttpNotifieeWeb<TRequete>>(
      AContexte.Aides, AContexte.Dependances.BaseScolaire, AContexte.Dependances.Dialogue, KCode,
      AContexte.Aides);
}

// Short names for the route lists.
namespace routes_web {
using O = TypeGenreOngletInternet;
using C = TypeControleRouteHttp;
inline constexpr TypeGenreEspace Pr = TypeGenreEspace::Espace_Professeur;
inline constexpr TypeGenreEspace Pa = TypeGenreEspace::Espace_Parent;
inline constexpr TypeGenreEspace El = TypeGenreEspace::Espace_Eleve;
inline constexpr TypeGenreEspace En = TypeGenreEspace::Espace_Entreprise;
inline constexpr TypeGenreEspace Ac = TypeGenreEspace::Espace_Academie;
inline constexpr TypeGenreEspace Et = TypeGenreEspace::Espace_Etablissement;
inline constexpr TypeGenreEspace MEl = TypeGenreEspace::Mobile_Eleve;
inline constexpr TypeGenreEspace MPa = TypeGenreEspace::Mobile_Parent;
inline constexpr TypeGenreEspace MPr = TypeGenreEspace::Mobile_Professeur;
}  // namespace routes_web

}  // namespace calvane
