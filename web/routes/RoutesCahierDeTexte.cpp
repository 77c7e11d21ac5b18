#include "web/cahierdetexte/RequeteHttpCahierDeTextes.h"
#include "web/cahierdetexte/RequeteHttpChargeDeTravail.h"
#include "web/cahierdetexte/RequeteHttpFicheCDT.h"
#include "web/cahierdetexte/RequeteHttpHttpListeContenuTAFsEtContenus.h"
#include "web/cahierdetexte/RequeteHttpListeCDTPourRattachement.h"
#include "web/cahierdetexte/RequeteHttpListeCDTProgression.h"
#include "web/cahierdetexte/RequeteHttpListeDocumentsJoints.h"
#include "web/cahierdetexte/RequeteHttpSaisieCahierDeTextes.h"
#include "web/cahierdetexte/RequeteHttpTAFCours.h"
#include "web/routes/RoutesWeb.h"

namespace calvane {

namespace {

using namespace routes_web;

const TRouteLectureWeb KLecturesCahierDeTexte[] = {
    {"PageCahierDeTexte",
     PageWeb<TRequeteHttpCahierDeTextes>,
     {},
     {O::Onglet_CahierDeTexte, O::Onglet_CahierDeTextesClasse, O::Onglet_CDT_TAF,
      O::Onglet_CDT_Contenu}},
    {"FicheCDT",
     PageWeb<TRequeteHttpFicheCDT>,
     {},
     {O::Onglet_Accueil, O::Onglet_EmploiDuTemps, O::Onglet_EmploiDuTempsClasse,
      O::Onglet_Affectation_Progression, O::Onglet_EmploiDuTempsSalle}},
    {"ListeCDTProgressions",
     PageWeb<TRequeteHttpListeCDTProgression>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes, O::Onglet_CahierDeTexte_Progression,
      O::Onglet_Affectation_Progression}},
    {"ListeContenuTAFsEtContenus",
     PageWeb<TRequeteHttpHttpListeContenuTAFsEtContenus>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes, O::Onglet_CahierDeTexte_Progression}},
    {"ChargeDeTravail",
     PageWeb<TRequeteHttpChargeDeTravail>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes}},
    {"PageSaisieCahierDeTextes",
     PageWeb<TRequeteHttpSaisieCahierDeTextes>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes}},
    {"TAFCours", PageWeb<TRequeteHttpTAFCours>, {Pr}, {O::Onglet_Saisie_CahierDeTextes}},
    {"ListeCDTPourRattachement",
     PageWeb<TRequeteHttpListeCDTPourRattachement>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes}},
    {"ListeDocumentsJoints",
     PageWeb<TRequeteHttpListeDocumentsJoints>,
     {Pr},
     {O::Onglet_Saisie_CahierDeTextes}},
};

}  // namespace

std::span<const TRouteLectureWeb> LecturesCahierDeTexte() {
  return KLecturesCahierDeTexte;
}

}  // namespace calvane
