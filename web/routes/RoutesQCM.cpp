/*
 * Declares the quiz routes: reads for the lists, questions, results and export, and one write for
 * the answers. TableRoutesWeb puts the two tables in separate members of the route table, so a
 * quiz request belongs in the table that matches its kind.
 */
#include "web/notation/RequeteHttpExportQCM.h"
#include "web/notation/RequeteHttpListeQCM.h"
#include "web/notation/RequeteHttpListeQCMCumuls.h"
#include "web/notation/RequeteHttpListeQCMRevision.h"
#include "web/notation/RequeteHttpQCMQuestions.h"
#include "web/notation/RequeteHttpQCMReponse.h"
#include "web/notation/RequeteHttpResultatsQCM.h"
#include "web/notation/RequeteHttpSaisieQCMReponses.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesQCM[] = {
    {"listeQCM", PageWeb<TRequeteHttpListeQCM>, {Pr}, {}},
    {"listeQCMCumuls", PageWeb<TRequeteHttpListeQCMCumuls>, {Pr}, {}},
    {"listeQCMRevision", PageWeb<TRequeteHttpListeQCMRevision>, {Pa, El, En}, {O::Onglet_CDT_QCM}},
    {"PageQCMReponse", PageWeb<TRequeteHttpQCMReponse>, {El}, {O::Onglet_QCM_Reponse}},
    {"ListeQCMQuestions", PageWeb<TRequeteHttpQCMQuestions>, {Pr, Pa, El, En, Ac, MEl}, {}},
    {"ResultatsQCM", PageWeb<TRequeteHttpResultatsQCM>, {Pr}, {}},
    {"ExportQCM", PageWeb<TRequeteHttpExportQCM>, {Pr}, {O::Onglet_QCM_Saisie}},
};

// The answers are accepted from two spaces, El and MEl, while the PageQCMReponse read is offered
// in El alone.
const TRouteSaisieWeb KSaisiesQCM[] = {
    {"SaisieQCMReponses", SaisieWeb<TRequeteHttpSaisieQCMReponses, 36>, {El, MEl}, {}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesQCM() {
  return KLecturesQCM;
}

// Returns a view of a static array, valid for the whole run.
std::span<const TRouteSaisieWeb> SaisiesQCM() {
  return KSaisiesQCM;
}

}  // namespace calvane
