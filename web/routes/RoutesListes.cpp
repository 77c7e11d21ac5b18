/*
 * Ties the request names of the list, orientation, work placement and class photo pages to the
 * code that answers them. The rows form one constant table. Each gives a name, a factory that
 * makes the request object, the spaces it is offered in and the tabs it belongs to. Nothing runs
 * here: TableRoutesWeb collects the span, and a request is made only when a row's factory is
 * called.
 */
#include "web/listes/RequeteHttpAssistantSaisieAppreciations.h"
#include "web/listes/RequeteHttpListeAppreciations.h"
#include "web/listes/RequeteHttpListeEleves.h"
#include "web/listes/RequeteHttpListeEmails.h"
#include "web/listes/RequeteHttpListeMatieres.h"
#include "web/listes/RequeteHttpListeMemosEleves.h"
#include "web/listes/RequeteHttpListeMois.h"
#include "web/listes/RequeteHttpListeNiveaux.h"
#include "web/listes/RequeteHttpListeOrientations.h"
#include "web/listes/RequeteHttpListePeriodes.h"
#include "web/listes/RequeteHttpListeProfesseurs.h"
#include "web/listes/RequeteHttpOrientations.h"
#include "web/listes/RequeteHttpStageGeneral.h"
#include "web/listes/RequeteHttpStageSuivi.h"
#include "web/listes/RequeteHttpTrombinoscope.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

// Rows are filled by position, so a later value can't be given without the ones before it:
// ListeEmails spells out C::Aucun only to reach the flag that follows. Several rows may share a
// tab, as PageStage.General and PageAppreciationFinDeStage do, but each keeps its own request
// class.
const TRouteLectureWeb KLecturesListes[] = {
    {"PageAssistantSaisieAppreciations",
     PageWeb<TRequeteHttpAssistantSaisieAppreciations>,
     {Pr},
     {O::Onglet_Saisie_AppreciationsBulletin, O::Onglet_Saisie_AppreciationsGenerales,
      O::Onglet_Saisie_AppreciationsReleve, O::Onglet_Saisie_AppreciationsBrevet_ParDiscipline}},
    {"PageListeOrientations",
     PageWeb<TRequeteHttpListeOrientations>,
     {Pa},
     {O::Onglet_Orientation}},
    {"PageOrientations", PageWeb<TRequeteHttpOrientations>, {Pa}, {O::Onglet_Saisie_Orientation}},
    {"PageStage.General",
     PageWeb<TRequeteHttpStageGeneral>,
     {Pr, Pa, El, En},
     {O::Onglet_Saisie_AppreciationDeFinDeStage}},
    {"PageAppreciationFinDeStage",
     PageWeb<TRequeteHttpStageSuivi>,
     {Pr, Pa, El, En},
     {O::Onglet_Saisie_AppreciationDeFinDeStage}},
    {"ListeEmails", PageWeb<TRequeteHttpListeEmails>, {Pr, Pa, Et}, {}, C::Aucun, true},
    {"ListeEleves", PageWeb<TRequeteHttpListeEleves>, {Pr, Et}, {}},
    {"ListeMatieres", PageWeb<TRequeteHttpListeMatieres>, {Pr, Ac}, {}},
    {"ListeNiveaux", PageWeb<TRequeteHttpListeNiveaux>, {Pr, Pa}, {}},
    {"ListeMois", PageWeb<TRequeteHttpListeMois>, {Pr, Pa, El, En}, {}},
    {"ListeAprrecioations", PageWeb<TRequeteHttpListeAppreciations>, {Pr}, {}},
    {"PageTrombinoscope",
     PageWeb<TRequeteHttpTrombinoscope>,
     {Pr, Et},
     {O::Onglet_TrombinoscopeClasse}},
    {"ListeProfesseurs",
     PageWeb<TRequeteHttpListeProfesseurs>,
     {Pr},
     {O::Onglet_EmploiDuTempsProfesseur}},
    {"ListePeriodes", PageWeb<TRequeteHttpListePeriodes>, {Pr, Et}, {}},
    {"ListeMemosEleves", PageWeb<TRequeteHttpListeMemosEleves>, {Pr}, {O::Onglet_Saisie_Absences}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesListes() {
  // The span points at the table without copying it, which holds because the array has static
  // storage. Its length comes from the array type, so a new row needs no count to update.
  return KLecturesListes;
}

}  // namespace calvane
