/*
 * Declares the reads that belong to no single domain: the home page, the two steps of a file
 * transfer and the textbooks. The textbooks have their own factory because their request also
 * takes the publisher exchanges, which the shared templates are not given here.
 */
#include "sessions/nathan/RequeteHttpManuelsEleves.h"
#include "web/requetes/RequeteHttpAccueil.h"
#include "web/requetes/RequetesHttpTransfertDeFichier.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

// The textbooks run on the exchanges with the publisher.
TRef<TRequeteHttpConsultation> ManuelsEleves(const TContexteRouteWeb& AContexte) {
  return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpManuelsEleves>>(
      AContexte.Aides, AContexte.Dependances.BaseScolaire, AContexte.EchangesNathan,
      AContexte.Aides.BaseXi(), AContexte.Aides.XmlDonnee(), AContexte.Dependances.Horloge);
}

// AnnonceTransfertDeFichier and ConfirmationTransfertDeFichier carry the same spaces and the same
// six tabs, since they are two steps of one transfer. Change both rows together, or a tab could
// announce a file it isn't listed to confirm.
const TRouteLectureWeb KLecturesRequetes[] = {
    {"AnnonceTransfertDeFichier",
     PageSimple<TRequeteHttpAnnonceTransfertDeFichier>,
     {Pr, En, Et},
     {O::Onglet_Agenda, O::Onglet_Dossier, O::Onglet_Saisie_CahierDeTextes,
      O::Onglet_Saisie_AppreciationDeFinDeStage, O::Onglet_CahierDeTexte_Progression,
      O::Onglet_QCM_Saisie}},
    {"PageAccueil",
     PageRequetesEspaces<TRequeteHttpAccueil>,
     {Pr, Pa, El, MEl, MPa, MPr, Et},
     {O::Onglet_Accueil}},
    {"ConfirmationTransfertDeFichier",
     PageSimple<TRequeteHttpConfirmationTransfertDeFichier>,
     {Pr, En, Et},
     {O::Onglet_Agenda, O::Onglet_Dossier, O::Onglet_Saisie_CahierDeTextes,
      O::Onglet_Saisie_AppreciationDeFinDeStage, O::Onglet_CahierDeTexte_Progression,
      O::Onglet_QCM_Saisie}},
    {"ManuelsEleves", ManuelsEleves, {Pr}, {O::Onglet_IManuels}, C::IManuelNathan},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesRequetes() {
  return KLecturesRequetes;
}

}  // namespace calvane
