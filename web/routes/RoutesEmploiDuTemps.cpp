#include "web/emploidutemps/RequeteHttpAbsenceMobileListeCours.h"
#include "web/emploidutemps/RequeteHttpCreneauxLibres.h"
#include "web/emploidutemps/RequeteHttpEmploiDuTemps.h"
#include "web/emploidutemps/RequeteHttpEmploiDuTempsDomainePresence.h"
#include "web/emploidutemps/RequeteHttpEquipePedagogique.h"
#include "web/emploidutemps/RequeteHttpEvaluationCours.h"
#include "web/emploidutemps/RequeteHttpFicheCours.h"
#include "web/emploidutemps/RequeteHttpListeElevesGAEV.h"
#include "web/emploidutemps/RequeteHttpListeSalles.h"
#include "web/emploidutemps/RequeteHttpRemplacements.h"
#include "web/emploidutemps/RequeteHttpRessourcesSaisieCours.h"
#include "web/emploidutemps/RequeteHttpSaisieCahierDeTextes_General.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesEmploiDuTemps[] = {
    {"PageEmploiDuTemps",
     PageWeb<TRequeteHttpEmploiDuTemps>,
     {},
     {O::Onglet_EmploiDuTemps, O::Onglet_Saisie_CahierDeTextes, O::Onglet_Saisie_Absences,
      O::Onglet_EmploiDuTempsClasse, O::Onglet_Affectation_Progression,
      O::Onglet_EmploiDuTempsSalle, O::Onglet_EmploiDuTempsProfesseur}},
    {"PageEmploiDuTemps_DomainePresence",
     PageWeb<TRequeteHttpEmploiDuTempsDomainePresence>,
     {},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_Affectation_Progression,
      O::Onglet_EmploiDuTempsSalle, O::Onglet_EmploiDuTempsProfesseur}},
    {"FicheCours",
     PageWebHorloge<TRequeteHttpFicheCours>,
     {},
     {O::Onglet_Accueil, O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse,
      O::Onglet_Affectation_Progression, O::Onglet_EmploiDuTempsSalle,
      O::Onglet_EmploiDuTempsProfesseur}},
    {"PageRemplacements", PageWeb<TRequeteHttpRemplacements>, {Pa}, {O::Onglet_Remplacements}},
    {"ListeElevesGAEV", PageWeb<TRequeteHttpListeElevesGAEV>, {Pr}, {O::Onglet_EmploiDuTemps}},
    {"PageEquipePedagogique",
     PageWeb<TRequeteHttpEquipePedagogique>,
     {Pa},
     {O::Onglet_EquipePedagogique}},
    {"PageSaisieCahierDeTextes_General",
     PageWeb<TRequeteHttpSaisieCahierDeTextes_General>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes}},
    {"PageMobileListeCours",
     PageWebHorloge<TRequeteHttpAbsenceMobileListeCours>,
     {MPr},
     {O::Onglet_Saisie_Absences}},
    {"ListeSalles", PageWeb<TRequeteHttpListeSalles>, {Pr, Et}, {O::Onglet_EmploiDuTempsSalle}},
    {"CreneauxLibres", PageWeb<TRequeteHttpCreneauxLibres>, {Pr, Et}, {O::Onglet_CreneauxLibres}},
    {"RessourcesSaisieCours",
     PageWeb<TRequeteHttpRessourcesSaisieCours>,
     {Pr},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_EmploiDuTempsSalle}},
    {"EvaluationCours",
     PageWeb<TRequeteHttpEvaluationCours>,
     {Pr},
     {O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse, O::Onglet_EmploiDuTempsSalle}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesEmploiDuTemps() {
  return KLecturesEmploiDuTemps;
}

}  // namespace calvane
