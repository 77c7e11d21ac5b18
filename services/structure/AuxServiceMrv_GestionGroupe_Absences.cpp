// A course that takes a new resource may meet its absences: it is cancelled for each absence on
// the weeks the absence takes it away, as a cancellation made when the absence was entered.

#include "schooldata/absences/Requetes_AbsenceRessource.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/moyennes/RequetesDeBaseMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/AuxServiceMrv_GestionGroupe.h"
#include "storage/tables/eleves/ServiceSubstitut.h"
#include "transport/client/AccesseursServices.h"

namespace calvane {

namespace {

// Each absence met by the course at its place over its own weeks, with those weeks.
bool AbsencesDuCours(TBaseXiMrv& ABase, uint32_t ACours, TAssociationCardinalDomaine& AAbsences) {
  auto& cours = TableDeBase<TXiCours>(ABase);
  if (!cours.ArticleExiste(ACours)) return false;
  const TypeCours article = cours.Donnees(ACours);
  if (!article.EstPlace() || article.DomaineCours.EstVide()) return false;
  return RequetesExigeesDeBaseMrv<TRequetesAbsenceRessource>(ABase).AbsencesSurCours(
      ACours,
      CreerPlaceEtDuree(cours.PlaceReelle(article), article.Duree, article.Periode,
                        article.DomaineCours),
      &AAbsences);
}

}  // namespace

TypeDomaine SemainesAbsencesDuCours(TBaseXiMrv& ABase, uint32_t ACours) {
  TAssociationCardinalDomaine absences;
  TypeDomaine semaines;
  if (!AbsencesDuCours(ABase, ACours, absences)) return semaines;
  uint32_t absence = 0;
  TypeDomaine domaine;
  for (bool suite = absences.PremierePaire(absence, domaine); suite;
       suite = absences.PaireSuivante(absence, domaine))
    semaines = semaines + domaine;
  return semaines * TableDeBase<TXiCours>(ABase).Donnees(ACours).DomaineCours;
}

void AnnulerCoursPourAbsences(TBaseXiMrv& ABase, uint32_t ACours) {
  TAssociationCardinalDomaine absences;
  if (!AbsencesDuCours(ABase, ACours, absences)) return;
  const TypeDomaine semainesCours = TableDeBase<TXiCours>(ABase).Donnees(ACours).DomaineCours;
  const TRef<IServiceSubstitut> service = ServiceListeCliente<IServiceSubstitut>(ABase);
  uint32_t absence = 0;
  TypeDomaine domaine;
  for (bool suite = absences.PremierePaire(absence, domaine); suite;
       suite = absences.PaireSuivante(absence, domaine)) {
    const TypeDomaine semaines = domaine * semainesCours;
    if (!semaines.EstVide()) service->AnnulerCours(ACours, semaines, cacAbsence, absence, {});
  }
}

}  // namespace calvane
