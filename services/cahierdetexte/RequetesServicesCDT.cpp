/*
 * Works out when a teacher next holds a lesson of the same subject, and from it the due day of
 * homework given in an entry. DateProchainCoursDeCahier takes the course, week and first teacher
 * from the entry and lets DateHeureProchainCoursProfesseur search the timetable, falling back on
 * the entry's own lesson. A date of 0 means "none" throughout, so it must be tested before use.
 */
#include "services/cahierdetexte/RequetesServicesCDT.h"

#include <cmath>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "shared/resultats/ExceptionsServices.h"

namespace calvane {

namespace {

// Turns absent requests into an exception, so callers can use the reference without a test.
template <class R>
R& RequetesDe(TBaseXiMrv& ABase) {
  R* requetes = ABase.Requetes<R>();
  if (!requetes) throw EErreurAnormale("Requêtes absentes");
  return *requetes;
}

TypeDomaine Semaine(int32_t ASemaine) {
  TypeDomaine domaine;
  domaine.AjouterSemaine(ASemaine);
  return domaine;
}

}  // namespace

// The pointer form of dynamic_cast gives null on a mismatch, which lets the service's own
// exception be raised instead of std::bad_cast.
TBaseXiMrv& BaseMrvDeService(TBaseXi& ABase) {
  auto* base = dynamic_cast<TBaseXiMrv*>(&ABase);
  if (!base) throw EErreurAnormale("Base scolaire attendue");
  return *base;
}

TDateTime DateHeureProchainCoursProfesseur(TBaseXiMrv& ABase, uint32_t AProfesseur, uint32_t ACours,
                                           int32_t ASemaine) {
  auto& requetes = RequetesDe<TRequetesCours>(ABase);
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& liens = TableDeBase<TXiRelationCoursRessource>(ABase);
  const TDateTime depuis = requetes.DateHeureDeCoursEnSemaine(ACours, ASemaine, true, false);
  if (depuis == 0) return 0;
  // The cancellation table may be absent from the base; no lesson then counts as cancelled.
  auto* annulations = TableDeBaseSiPresente<TXiAnnulationCours>(ABase);
  const uint32_t matiere = cours.NumeroMatiere(ACours);
  // Week by week from the lesson's own: the first week that has a later lesson holds the next.
  for (int32_t semaine = ASemaine; semaine <= 52; ++semaine) {
    TDateTime prochain = 0;
    const TypeDomaine laSemaine = Semaine(semaine);
    for (const uint32_t autre :
         liens.CoursDeRessource(Professeur, AProfesseur, TypeEnsembleStatut{EnseignementNormal},
                                laSemaine, {CoursPere}, false)) {
      if (cours.NumeroMatiere(autre) != matiere) continue;
      // A cancelled lesson is not held, so nothing can be due at it; a child course's lesson is
      // also its father's.
      if (annulations &&
          (annulations->EstAnnuleDansDomaine(autre, laSemaine) ||
           (cours.EstCoursFils(autre) &&
            annulations->EstAnnuleDansDomaine(cours.NumeroCoursPere(autre), laSemaine))))
        continue;
      const TDateTime date = requetes.DateHeureDeCoursEnSemaine(autre, semaine, true, false);
      // The strict comparison drops the starting lesson itself and those earlier in the week. From
      // Tuesday 10:00, with lessons on Monday, Friday and Thursday, Friday is kept first and then
      // replaced by Thursday.
      if (date > depuis && (prochain == 0 || date < prochain)) prochain = date;
    }
    if (prochain != 0) return prochain;
  }
  return 0;
}

TDateTime DateProchainCoursDeCahier(TBaseXiMrv& ABase, uint32_t ACahier) {
  auto& cahiers = TableDeBase<TXiCahierDeTexte>(ABase);
  cahiers.VerifierArticleExiste(ACahier, false);
  const TypeCahierDeTexte& cahier = cahiers.Donnees(ACahier);
  const int32_t semaine = cahier.Domaine.PremiereSemaine();
  TDateTime date = 0;
  // Teachers are read for the entry's first week only, the same week the search starts from.
  const TypeEnsembleCardinal professeurs =
      TableDeBase<TXiRelationCoursRessource>(ABase).RessourcesDeCoursDeGenre(
          cahier.NumeroCours, Professeur, Semaine(semaine));
  if (professeurs.Count() > 0)
    date =
        DateHeureProchainCoursProfesseur(ABase, *professeurs.begin(), cahier.NumeroCours, semaine);
  if (date == 0)
    date = RequetesDe<TRequetesCours>(ABase).DateHeureDeCoursEnSemaine(cahier.NumeroCours, semaine,
                                                                       true, false);
  // The whole part of a TDateTime is the day: 45000.4375 becomes 45000, and 0 stays 0.
  return std::trunc(date);
}

bool RattachementPossible(TBaseXiMrv& ABase, uint32_t ACours, int32_t ASemaine) {
  // Course 0 is settled first, so the requests are not even looked up for it.
  return ACours != 0 &&
         RequetesDe<TRequetesCahierDeTexte>(ABase).EstCoursSaisissable(ACours, ASemaine, true);
}

}  // namespace calvane
