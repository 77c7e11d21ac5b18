/*
 * Declares the read routes of school life: absences, roll call, files, punishments, exemptions and
 * medical details. Names containing "Saisie" appear here too, because these routes open the entry
 * pages and are reads, not writes. The table is constant and TableRoutesWeb takes it as a span
 * with the other domains.
 */
#include "web/routes/RoutesWeb.h"
#include "web/viescolaire/RequeteHttpAbsenceMobileFeuilleAppel.h"
#include "web/viescolaire/RequeteHttpAbsenceSaisie.h"
#include "web/viescolaire/RequeteHttpAbsenceSaisie_General.h"
#include "web/viescolaire/RequeteHttpAbsencesEtRetards.h"
#include "web/viescolaire/RequeteHttpDetailAbsences.h"
#include "web/viescolaire/RequeteHttpDispenses.h"
#include "web/viescolaire/RequeteHttpDossiers.h"
#include "web/viescolaire/RequeteHttpDossiers_Fenetre.h"
#include "web/viescolaire/RequeteHttpInfosMedicales.h"
#include "web/viescolaire/RequeteHttpPunitions.h"
#include "web/viescolaire/RequeteHttpRecapitulatifAbsenceEleve.h"
#include "web/viescolaire/RequeteHttpSaisieCarnetCorrespondance.h"
#include "web/viescolaire/RequeteHttpSuivisAbsenceRetard.h"
#include "web/viescolaire/RequeteHttpVieScolaire.h"

namespace calvane {

namespace {

using namespace routes_web;

// One tab often covers several requests, and their spaces may differ. Under
// O::Onglet_Saisie_Absences, three rows list Pr and Et while PageMobileFeuilleAppel lists only
// MPr. Likewise O::Onglet_Dossier covers PageDossiers for Pr and Pa, but PageDossiers_Fenetre for
// Pr alone. Check every row of a tab before changing who may open it. The choice between PageWeb
// and PageWebHorloge follows what the request's constructor takes.
const TRouteLectureWeb KLecturesVieScolaire[] = {
    {"PageInfoMedicales", PageWeb<TRequeteHttpInfosMedicales>, {Pa}, {O::Onglet_InfoMedicale}},
    {"PageDossiers", PageWebHorloge<TRequeteHttpDossiers>, {Pr, Pa}, {O::Onglet_Dossier}},
    {"PageDossiers_Fenetre", PageWeb<TRequeteHttpDossiers_Fenetre>, {Pr}, {O::Onglet_Dossier}},
    {"PageSaisieCarnetCorrespondance",
     PageWeb<TRequeteHttpSaisieCarnetCorrespondance>,
     {Pr, Et},
     {O::Onglet_Saisie_CarnetCorrespondance}},
    {"PagePresence", PageWeb<TRequeteHttpVieScolaire>, {Pa, El, En}, {O::Onglet_Absences}},
    {"PageSaisieAbsences_General",
     PageWeb<TRequeteHttpAbsenceSaisie_General>,
     {Pr, Et},
     {O::Onglet_Saisie_Absences}},
    {"DetailAbsences",
     PageWebHorloge<TRequeteHttpDetailAbsences>,
     {Pr, Et},
     {O::Onglet_Saisie_Absences}},
    {"PageSaisieAbsences",
     PageWebHorloge<TRequeteHttpAbsenceSaisie>,
     {Pr, Et},
     {O::Onglet_Saisie_Absences}},
    {"PageMobileFeuilleAppel",
     PageWeb<TRequeteHttpAbsenceMobileFeuilleAppel>,
     {MPr},
     {O::Onglet_Saisie_Absences}},
    {"PagePunitions", PageWebHorloge<TRequeteHttpPunitions>, {Et}, {O::Onglet_Punitions}},
    {"PageDispenses", PageWeb<TRequeteHttpDispenses>, {Et}, {O::Onglet_Dispenses}},
    {"PageAbsencesEtRetards",
     PageWeb<TRequeteHttpAbsencesEtRetards>,
     {Et},
     {O::Onglet_AbsencesEtRetards}},
    {"PageSuivisAbsenceRetard",
     PageWeb<TRequeteHttpSuivisAbsenceRetard>,
     {Et},
     {O::Onglet_SuivisAbsenceRetard}},
    {"RecapitulatifAbsenceEleve",
     PageWeb<TRequeteHttpRecapitulatifAbsenceEleve>,
     {Pa, El, En},
     {O::Onglet_Absences}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesVieScolaire() {
  // The array converts to a span that carries its own length, so rows can be added or removed
  // without touching this function.
  return KLecturesVieScolaire;
}

}  // namespace calvane
