/*
 * Declares the read routes for the parents' meetings: the unavailabilities and the planning.
 */
#include "web/rencontres/RequeteHttpRencontreIndisponibilites.h"
#include "web/rencontres/RequeteHttpRencontrePlanning.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

// RencontrePlanning serves two tabs with one request and, unlike the row before it, also carries
// C::AccesRencontres.
const TRouteLectureWeb KLecturesRencontres[] = {
    {"RencontreIndisponibilites",
     PageWebHorloge<TRequeteHttpRencontreIndisponibilites>,
     {Pr, Pa},
     {O::Onglet_Rencontre_Indisponibilites}},
    {"RencontrePlanning",
     PageWebHorloge<TRequeteHttpRencontrePlanning>,
     {Pr, Pa},
     {O::Onglet_Rencontre_Desiderata, O::Onglet_Rencontre_Planning},
     C::AccesRencontres},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesRencontres() {
  return KLecturesRencontres;
}

}  // namespace calvane
