#include "web/comptes/RequeteHttpCompteEleve.h"
#include "web/comptes/RequeteHttpCompteGadgets.h"
#include "web/comptes/RequeteHttpFicheEleve.h"
#include "web/comptes/RequeteHttpInformationsEntreprise.h"
#include "web/comptes/RequeteHttpInformationsPersonnelles.h"
#include "web/comptes/RequeteHttpPresenceUtilisateur.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

// The presence of the user reads the base only.
TRef<TRequeteHttpConsultation> PresenceUtilisateur(const TContexteRouteWeb& AContexte) {
  return Creer<TRequeteHttpNotifieeWeb<TRequeteHttpPresenceUtilisateur>>(
      AContexte.Aides, AContexte.Dependances.BaseScolaire);
}

const TRouteLectureWeb KLecturesComptes[] = {
    {"PageCompteEleve", PageWeb<TRequeteHttpCompteEleve>, {Pa}, {O::Onglet_CompteEleve}},
    {"PageCompteGadgets", PageWeb<TRequeteHttpCompteGadgets>, {El}, {O::Onglet_CompteGadget}},
    {"PageInfosPerso",
     PageWeb<TRequeteHttpInformationsPersonnelles>,
     {Pr, Pa, En, Et},
     {O::Onglet_InfosPerso}},
    {"InfosEntreprise", PageWeb<TRequeteHttpInformationsEntreprise>, {En}, {O::Onglet_Entreprise}},
    {"Presence", PresenceUtilisateur, {}, {}, C::Aucun, true},
    {"FicheEleve", PageWeb<TRequeteHttpFicheEleve>, {Pr, Et}, {}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesComptes() {
  return KLecturesComptes;
}

}  // namespace calvane
