/*
 * The year's weeks are grouped by the calendar periods they share, and each group is reduced to
 * its first A week and first B week, linked by a twin table. CalculerDomaineCalculateur does the
 * grouping and leaves its result in one process-wide slot keyed by the base's address.
 * MettreAJourDomaineCalculateur forces a fresh computation and keeps a copy in the attached
 * object, which answers the twin and unpaired-week queries. The static queries read the slot
 * instead, so they need no attached object.
 */
#include "timetable/domaines/MrvDomainesPourCalcul.h"

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The last base whose calculator weeks were computed, with its weeks.
struct TCacheDomaineCalculateur {
  const TBaseXiMrv* Base = nullptr;
  TypeDomaine Domaine;
  TypeIntegerParSemaine AutreSemaine{};
};

// There is one slot for the whole process: two bases queried in turn replace each other's weeks,
// and each switch recomputes.
TCacheDomaineCalculateur& CacheCalculateur() {
  static TCacheDomaineCalculateur cache;
  return cache;
}

template <class X>
X* TableCalcul(TBaseXiMrv& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// Without year parameters the set is empty, so the grouping loop has nothing to walk and the
// calculator weeks come out empty.
TypeDomaine Frequence(const TBaseXiMrv& ABase, int32_t AFrequence) {
  const TParametresAnnee* annee = ABase.Blocs().Annee;
  return annee ? annee->GetDomaineFrequence(AFrequence) : TypeDomaine();
}

}  // namespace

void CalculerDomaineCalculateur(TBaseXiMrv& ABase, bool AForcer, TypeDomaine& ADomaine,
                                TypeIntegerParSemaine& AAutreSemaine) {
  TCacheDomaineCalculateur& cache = CacheCalculateur();
  // The address alone decides a hit, so periods changed since the last computation are not seen
  // here until a forced call refreshes the slot.
  if (!AForcer && cache.Base == &ABase) {
    ADomaine = cache.Domaine;
    AAutreSemaine = cache.AutreSemaine;
    return;
  }
  ADomaine.Vider();
  AAutreSemaine.fill(0);
  const TypeDomaine semainesA = Frequence(ABase, 1);
  const TypeDomaine semainesB = Frequence(ABase, 2);
  auto* periodes = TableCalcul<TXiPeriodeCalendrier>(ABase);
  TypeDomaine reste = Frequence(ABase, 0);
  while (!reste.EstVide()) {
    const int32_t premiere = reste.PremiereSemaine();
    // The weeks in exactly the periods of the first one.
    TypeDomaine classe = reste;
    // Each set met here contains premiere, so premiere stays in classe. Removing classe from reste
    // at the end of the turn therefore always shortens reste, and the loop ends.
    if (periodes)
      for (uint32_t numero : periodes->ListeNumeros()) {
        const TypeDomaine& domaine = periodes->Donnees(numero).DomainePeriode;
        if (domaine.Contient(premiere)) classe.Intersecter(domaine);
      }
    const int32_t a = (classe * semainesA).PremiereSemaine();
    const int32_t b = (classe * semainesB).PremiereSemaine();
    if (a) ADomaine.AjouterSemaine(a);
    if (b) ADomaine.AjouterSemaine(b);
    // Week s sits at index s - 1. With a = 3 and b = 4, index 2 receives 4 and index 3 receives 3.
    if (a && b) {
      AAutreSemaine[static_cast<size_t>(a - 1)] = b;
      AAutreSemaine[static_cast<size_t>(b - 1)] = a;
    } else {
      AAutreSemaine[static_cast<size_t>(premiere - 1)] = premiere;
    }
    reste.EnleverDomaine(classe);
  }
  // Forced calls store their result too, so the static queries agree with the object that has just
  // recomputed.
  cache.Base = &ABase;
  cache.Domaine = ADomaine;
  cache.AutreSemaine = AAutreSemaine;
}

TDomainesPourCalcul::TDomainesPourCalcul(TBaseXiMrv& ABase) : FBase(ABase) {}

TDomainesPourCalcul::~TDomainesPourCalcul() {
  OublierBase(FBase);
}

TDomainesPourCalcul& TDomainesPourCalcul::Installer(TBaseXiMrv& ABase) {
  if (TDomainesPourCalcul* existant = DomainesPourCalculDeBase(ABase)) return *existant;
  std::unique_ptr<TDomainesPourCalcul> domaines = CreerPossede<TDomainesPourCalcul>(ABase);
  TDomainesPourCalcul& resultat = *domaines;
  // release gives up the pointer, which is why resultat is bound beforehand. The object starts
  // with no weeks until MettreAJourDomaineCalculateur is called.
  ABase.AttacherObjet(ClasseStatique(), domaines.release(), true);
  return resultat;
}

TDomainesPourCalcul* TDomainesPourCalcul::DomainesPourCalculDeBase(TBaseXiMrv& ABase) {
  return dynamic_cast<TDomainesPourCalcul*>(ABase.ObjetAttache(ClasseStatique()));
}

void TDomainesPourCalcul::MettreAJourDomaineCalculateur() {
  // The weeks come first because the period filter below reads FDomaineCalculateur. If either
  // table is absent, the weeks are still updated and the unpaired map stays empty.
  CalculerDomaineCalculateur(FBase, true, FDomaineCalculateur, FAutreSemaineMemeQuinzaine);
  FQuinzainesSansJumelles.clear();
  auto* periodes = TableCalcul<TXiPeriodeCalendrier>(FBase);
  auto* calendriers = TableCalcul<TXiRelationAlternancePeriodeCalendrierCalendrier>(FBase);
  if (!periodes || !calendriers) return;
  const TypeDomaine semainesA = Frequence(FBase, 1);
  const TypeDomaine semainesB = Frequence(FBase, 2);
  for (uint32_t periode : periodes->ListeNumeros()) {
    const TypeDomaine domaine = periodes->Donnees(periode).DomainePeriode * FDomaineCalculateur;
    // A period holding both kinds among its calculator weeks is left out. If 5 is an A week and 6
    // a B week, {5, 6} is skipped while {5} is kept.
    if (domaine.EstVide() || (!domaine.EstDisjoint(semainesA) && !domaine.EstDisjoint(semainesB)))
      continue;
    for (uint32_t calendrier : calendriers->CalendriersDePeriode(periode))
      FQuinzainesSansJumelles[calendrier].AjouterDomaine(domaine);
  }
}

TypeDomaine TDomainesPourCalcul::CompleterJumelles(const TypeDomaine& ADomaine) const {
  TypeDomaine resultat = ADomaine;
  // The test reads ADomaine, not resultat, so a twin just added is not visited in its turn.
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (ADomaine.Contient(semaine)) resultat.AjouterSemaine(AutreSemaineMemeQuinzaine(semaine));
  return resultat;
}

int32_t TDomainesPourCalcul::AutreSemaineMemeQuinzaine(int32_t ASemaine) const {
  return ASemaine >= 1 && ASemaine <= 52
             ? FAutreSemaineMemeQuinzaine[static_cast<size_t>(ASemaine - 1)]
             : 0;
}

TypeDomaine TDomainesPourCalcul::QuinzainesSansJumelles(uint32_t ACalendrier) const {
  const auto trouve = FQuinzainesSansJumelles.find(ACalendrier);
  return trouve == FQuinzainesSansJumelles.end() ? TypeDomaine() : trouve->second;
}

TypeDomaine TDomainesPourCalcul::DomaineCalculateurDeBase(TBaseXiMrv& ABase) {
  TypeDomaine domaine;
  TypeIntegerParSemaine autre{};
  CalculerDomaineCalculateur(ABase, false, domaine, autre);
  return domaine;
}

void TDomainesPourCalcul::OublierBase(const TBaseXiMrv& ABase) {
  if (CacheCalculateur().Base == &ABase) CacheCalculateur() = TCacheDomaineCalculateur();
}

TypeDomaine TDomainesPourCalcul::DomainePourEvaluationCours(TBaseXiMrv& ABase,
                                                            const TypeCours& ACours,
                                                            const TypeDomaine& ADomaineEvaluation) {
  const bool place = ACours.Etat == Pose || ACours.Etat == Impose;
  // For a placed course on weeks {3, 4, 5}, evaluated over 3 to 10 with calculator weeks {3, 4},
  // the answer is {3, 4}.
  TypeDomaine domaine =
      ADomaineEvaluation * (place ? ACours.DomaineCours : ACours.DomainePotentiel);
  const TypeDomaine calculateur = DomaineCalculateurDeBase(ABase);
  if (!calculateur.EstVide()) domaine.Intersecter(calculateur);
  return domaine;
}

}  // namespace calvane
