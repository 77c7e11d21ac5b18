#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"

#include "foundation/temps/CustomTime.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_EmploiDuTemps.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/grille/Requetes_Places.h"

namespace calvane {

namespace {

// The homework book is the timetable's second use.
constexpr int32_t kContexteCahierDeTexte = 2;

}  // namespace

TRequetesCahierDeTexte::TRequetesCahierDeTexte(const TSourcesRequetesCahierDeTexte& ASources)
    : FSources(ASources) {}

bool TRequetesCahierDeTexte::EstCahierValide(uint32_t ACahier) {
  auto& cahiers = FSources.Cahiers;
  if (ACahier == 0 || !cahiers.ArticleExiste(ACahier) || cahiers.EstDetache(ACahier)) return false;
  const uint32_t cours = cahiers.Donnees(ACahier).NumeroCours;
  if (cours == 0 || !FSources.Cours.ArticleExiste(cours)) return false;
  const TypeDomaine semaines = FSources.Cours.Donnees(cours).DomaineCours;
  const TypeDomaine horsSubstitutions =
      semaines - FSources.Substituts.DomaineAnnuleCours(cours, semaines, {cacSubstitut});
  const int32_t semaine = cahiers.Semaine(ACahier);
  return horsSubstitutions.Contient(semaine) &&
         FSources.EmploiDuTemps.EstCoursUtilisable(cours, semaine, false, kContexteCahierDeTexte);
}

bool TRequetesCahierDeTexte::EstCahierVisible(uint32_t ACahier) {
  auto& cahiers = FSources.Cahiers;
  if (!cahiers.ArticleExiste(ACahier)) return false;
  const TypeCahierDeTexte& cahier = cahiers.Donnees(ACahier);
  if (!FSources.Cours.ArticleExiste(cahier.NumeroCours)) return false;
  const TypePlaceEtDuree placeEtDuree = FSources.Cours.PlaceEtDuree(cahier.NumeroCours);
  const uint32_t dernierePlace = FSources.Places.PlaceAnnee(
      placeEtDuree.Place + placeEtDuree.Duree - 1, cahiers.Semaine(ACahier));
  const TDateTime fin = FSources.Places.DateHeureDePlace(dernierePlace, true);
  const TDateTime maintenant = FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant();
  return cahier.Publie || maintenant >= fin;
}

TDateTime TRequetesCahierDeTexte::DateDuCahier(uint32_t ACahier) {
  auto& cahiers = FSources.Cahiers;
  if (ACahier == 0 || !cahiers.ArticleExiste(ACahier)) return 0;
  const uint32_t cours = cahiers.Donnees(ACahier).NumeroCours;
  if (cours == 0 || !FSources.Cours.ArticleExiste(cours)) return 0;
  return FSources.RequetesCours.DateHeureDeCoursEnSemaine(cours, cahiers.Semaine(ACahier), false,
                                                          false);
}

uint32_t TRequetesCahierDeTexte::CahierDeTravail(uint32_t ATravail) {
  return FSources.RelationsElements.CahierDeTexteDElement(tGECDT_TravailAFaire, ATravail);
}

bool TRequetesCahierDeTexte::TravailConcerneEleve(uint32_t ATravail, uint32_t AEleve) {
  if (!FSources.Travaux.ArticleExiste(ATravail)) return false;
  const uint32_t cahier = CahierDeTravail(ATravail);
  if (!FSources.Cahiers.ArticleExiste(cahier)) return false;
  const uint32_t cours = FSources.Cahiers.Donnees(cahier).NumeroCours;
  const TDateTime date = DateDuCahier(cahier);
  if (!FSources.CoursDEleve.EleveSuitCoursALaDate(AEleve, cours, 0, date)) return false;
  return FSources.RelationsEleves.EstPourTousLesEleves(ATravail) ||
         FSources.RelationsEleves.RelationDeTravailAFaireEtEleve(ATravail, AEleve) != 0;
}

std::vector<uint32_t> TRequetesCahierDeTexte::ElevesDeTravail(uint32_t ATravail) {
  const uint32_t cahier = CahierDeTravail(ATravail);
  if (!EstCahierValide(cahier)) return {};
  if (!FSources.RelationsEleves.EstPourTousLesEleves(ATravail))
    return FSources.RelationsEleves.ElevesDeTravailAFaire(ATravail);
  const TDateTime date = DateDuCahier(cahier);
  return FSources.CoursDEleve
      .ElevesDeCoursEntreDates(FSources.Cahiers.Donnees(cahier).NumeroCours, 0, date, date)
      .Items();
}

bool TRequetesCahierDeTexte::TravailConcerneClasse(uint32_t AClasse, uint32_t ATravail) {
  if (FSources.RelationsEleves.EstPourTousLesEleves(ATravail)) return true;
  if (!FSources.Travaux.ArticleExiste(ATravail)) return false;
  const TDateTime date = FSources.Travaux.Donnees(ATravail).Date;
  for (uint32_t eleve : FSources.Eleves.ElevesDeClasse(AClasse, false, date, date).Items())
    if (FSources.RelationsEleves.RelationDeTravailAFaireEtEleve(ATravail, eleve) != 0) return true;
  return false;
}

}  // namespace calvane
