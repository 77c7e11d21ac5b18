#include "web/livret/MrvRequeteHttpListeCompetencesLivretScolaire.h"
#include "web/livret/MrvRequeteHttpLivretScolaire.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

// The skills of the record book read the base only and send no rights.
TRef<TRequeteHttpConsultation> ListeCompetencesLivretScolaire(const TContexteRouteWeb& AContexte) {
  return Creer<TRequeteHttpListeCompetencesLivretScolaire>(AContexte.Dependances.BaseScolaire);
}

const TRouteLectureWeb KLecturesLivret[] = {
    {"LivretScolaire",
     PageWeb<TRequeteHttpLivretScolaire>,
     {Pr, Pa, El},
     {O::Onglet_LivretScolaire}},
    {"ListeCompetencesLivretScolaire",
     ListeCompetencesLivretScolaire,
     {Pr},
     {O::Onglet_LivretScolaire}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesLivret() {
  return KLecturesLivret;
}

}  // namespace calvane
