#include "web/competences/RequeteHttpB2IParEleve.h"
#include "web/competences/RequeteHttpCompetence.h"
#include "web/competences/RequeteHttpCompetenceEnGrille.h"
#include "web/competences/RequeteHttpCompetenceParEvaluation.h"
#include "web/competences/RequeteHttpEvaluations.h"
#include "web/competences/RequeteHttpListeCompetences.h"
#include "web/competences/RequeteHttpListeEvaluations.h"
#include "web/competences/RequeteHttpListeLVE.h"
#include "web/competences/RequeteHttpListePaliers.h"
#include "web/competences/RequeteHttpListePiliers.h"
#include "web/competences/RequeteHttpListeServicesDEvaluation.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesCompetences[] = {
    {"PageListeEvaluations",
     PageWeb<TRequeteHttpListeEvaluations>,
     {Pr, Et},
     {O::Onglet_ListeEvaluation, O::Onglet_ListeEvaluationHistorique}},
    {"ListePiliers", PageWeb<TRequeteHttpListePiliers>, {Pr, Et}, {}},
    {"ListeServicesDEvaluation",
     PageWeb<TRequeteHttpListeServicesDEvaluation>,
     {Pr, Et},
     {O::Onglet_ListeEvaluation}},
    {"PageCompetences",
     PageWeb<TRequeteHttpCompetence>,
     {Pr, Pa, El, Et},
     {O::Onglet_Competences_Releve}},
    {"PageCompetencesB2IParEleve",
     PageWeb<TRequeteHttpB2IParEleve>,
     {Pr},
     {O::Onglet_B2I_ParEleve}},
    {"PageCompetencesEnGrille",
     PageWeb<TRequeteHttpCompetenceEnGrille>,
     {Pr},
     {O::Onglet_B2I_ParPilier, O::Onglet_Competences_Grille}},
    {"PageCompetencesParEvaluation",
     PageWeb<TRequeteHttpCompetenceParEvaluation>,
     {Pr, Et},
     {O::Onglet_Evaluation, O::Onglet_ListeEvaluation, O::Onglet_ListeEvaluationHistorique}},
    {"PageCompetences_ListeLVE",
     PageWeb<TRequeteHttpListeLVE>,
     {Pr, Pa, El},
     {O::Onglet_InfoScolarite}},
    {"PageEvaluations", PageWeb<TRequeteHttpEvaluations>, {Pr, Et}, {O::Onglet_Evaluation}},
    {"ListeCompetences",
     PageWeb<TRequeteHttpListeCompetences>,
     {Pr, Et},
     {O::Onglet_Competences_Releve, O::Onglet_B2I_ParPilier, O::Onglet_Competences_Grille}},
    {"ListePaliers",
     PageWeb<TRequeteHttpListePaliers>,
     {Pr, Et},
     {O::Onglet_Competences_Releve, O::Onglet_B2I_ParEleve, O::Onglet_B2I_ParPilier,
      O::Onglet_Evaluation, O::Onglet_Competences_Grille}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesCompetences() {
  return KLecturesCompetences;
}

}  // namespace calvane
