/*
 * Declares one read route for recovering login details and two write routes for changing
 * passwords, kept in separate tables because reads and writes have different row types.
 */
#include "web/motdepasse/RequeteHttpRecupererInfosConnexion.h"
#include "web/motdepasse/RequeteHttpSaisieMotDePasse.h"
#include "web/motdepasse/RequeteHttpSaisieMotDePasseEleve.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesMotDePasse[] = {
    {"RecupererInfosConnexion",
     PageRequetesEspaces<TRequeteHttpRecupererInfosConnexion>,
     {Pa, El},
     {},
     C::RecupereMDP,
     true},
};

// Both writes need a tab, but a different one: O::Onglet_Compte for SaisieMotDePasse,
// O::Onglet_CompteEleve for SaisieMotDePasseEleve, which is offered in one space only.
const TRouteSaisieWeb KSaisiesMotDePasse[] = {
    {"SaisieMotDePasse",
     SaisieWeb<TRequeteHttpSaisieMotDePasse, 9>,
     {Pr, Pa, El, En, Ac, Et},
     {O::Onglet_Compte}},
    {"SaisieMotDePasseEleve",
     SaisieWeb<TRequeteHttpSaisieMotDePasseEleve, 12>,
     {Pa},
     {O::Onglet_CompteEleve}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesMotDePasse() {
  return KLecturesMotDePasse;
}

std::span<const TRouteSaisieWeb> SaisiesMotDePasse() {
  return KSaisiesMotDePasse;
}

}  // namespace calvane
