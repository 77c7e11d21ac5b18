/*
 * Turns a table of wanted resources, one number per relation and week, into timetable changes.
 * AppliquerSubstitution drives the run: it unplaces the courses, splits them until a pass changes
 * nothing, removes the old resources, adds the new ones, corrects rooms by fortnight and places
 * the courses again. The order matters because each step feeds the next: Deposer notes positions
 * in FInfosPoseCours for Reposer, the split rewrites the vectors of FSubst that Remplacer reads,
 * and Remplacer queues in FAjouts what Ajouter carries out. Refusals from the facade come back as
 * false in most steps, but as exceptions during the split.
 */
#include "services/cours/UtilitaireMrv_SubstitutionRessource.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <set>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/Types_TraitementEmploiDuTemps.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ImplServiceMrv_RessourceCours_Direct.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_Cours_Direct.h"
#include "services/interfaces/salles/ServicePrioriteRessourceGroupeDeSalles.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/absences/ServiceCours.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

namespace {

// Weeks count from 1 and the array from 0, so week 1 reads index 0 and week 52 index 51. Nothing
// checks the range; callers loop from 1 to 52.
uint32_t Valeur(const std::array<uint32_t, 52>& AVecteur, int32_t ASemaine) {
  return AVecteur[static_cast<size_t>(ASemaine - 1)];
}

// Whether the vector holds one value over the weeks; AValeur gets it (0 for no week).
bool EstConstant(const std::array<uint32_t, 52>& AVecteur, const TypeDomaine& ADomaine,
                 uint32_t& AValeur) {
  // When the answer is false, AValeur keeps the value of the first week met: weeks 3, 4 and 5
  // holding 7, 7 and 9 return false with 7. Fractionner relies on this when it ignores the result.
  AValeur = 0;
  bool premier = true;
  for (int32_t semaine = 1; semaine <= 52; ++semaine) {
    if (!ADomaine.Contient(semaine)) continue;
    if (premier) {
      AValeur = Valeur(AVecteur, semaine);
      premier = false;
    } else if (Valeur(AVecteur, semaine) != AValeur) {
      return false;
    }
  }
  return true;
}

// The split and the corrections take QZ1 as the week-A weeks and QZ2 as the week-B weeks;
// PeriodeDeSemaine cuts its periods to H.
TypeDomaine DomaineDeFrequence(TBaseXi& ABase, int32_t AFrequence) {
  return ParametresDeBase<TParametresAnnee>(ABase).GetDomaineFrequence(AFrequence);
}

}  // namespace

void EnregistrerExceptionsSubstitutionRessource() {
  EExceptionSerialisable::DeclarerMetaInfoClasse<ESubstitutionInvalide>();
}

// A snapshot of the course row as it stands, so it must be taken before the course is unplaced if
// Place and Etat are to be restored. Post stays cFixNone until the split decides otherwise.
TApplicateurSubstitutionRessource::TEmplacementCours::TEmplacementCours(const TypeCours& ACours)
    : Domaine(ACours.DomainePotentiel),
      Place(ACours.Place),
      Etat(ACours.Etat),
      Periode(ACours.Periode),
      FilsVolatils(ACours.CoursFilsVolatiles) {}

std::string TApplicateurSubstitutionRessource::TEmplacementCours::Str(uint32_t ACours) const {
  std::string texte = "info pose cours " + std::to_string(ACours) + " : p " +
                      std::to_string(Place) + " etat " +
                      boost::describe::enum_to_string(Etat, "?") + " sem " +
                      boost::describe::enum_to_string(Periode, "?") + " dom " + Domaine.ToString() +
                      " " + (FilsVolatils ? "*désancré*" : "") + " ";
  // Post is set while a course is divided by fortnight, so these endings can show on the trace of
  // a duplicate but not on the lines written by Deposer.
  if (Post == cFixSupprimer) texte += " * NE SERA PAS CREE";
  if (Post == cFixEtendreAB) texte += " * a été étendu AB car jumeau non créable";
  return texte;
}

// The qualified call reaches the namespace's function; a bare Tracer here would name this member
// and call itself without end.
void TApplicateurSubstitutionRessource::Tracer(const std::string& ALigne) {
  if (TraceActive(tcRepartitionSalles)) ::calvane::Tracer(ALigne);
}

// The service and the substitution are held by reference and must outlive the object. FAjouts,
// FCoursRetenus and FSallesRetenues are filled by a run and not emptied after it, so a second run
// would replay the additions of the first.
TApplicateurSubstitutionRessource::TApplicateurSubstitutionRessource(
    TServiceRessourceCoursDirect& AService, TSubstitutionParRelation& ASubst,
    const TypeDateEffet& ADateEffet)
    : FService(AService), FSubst(ASubst), FDateEffet(ADateEffet) {}

// A zero means no substitution that week, so it is left out: values in weeks 10 and 11 with a
// filter of weeks 11 to 20 give week 11 alone.
TypeDomaine TApplicateurSubstitutionRessource::Substituees(const TVecteur& AVecteur) const {
  TypeDomaine semaines;
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (Valeur(AVecteur, semaine) != 0) semaines.AjouterSemaine(semaine);
  return semaines * FSubst.DomaineFiltre;
}

// Widening can bring in weeks outside the filter, which is why Remplacer intersects with
// DomaineFiltre again afterwards. An empty domain stays empty instead of being sent to the
// service.
TypeDomaine TApplicateurSubstitutionRessource::Elargi(const TypeDomaine& ADomaine,
                                                      const TypeCours& ACours) const {
  if (ADomaine.EstVide()) return ADomaine;
  return FService.PeriodesTouchees(ADomaine, ACours.NumeroCalendrier);
}

TypeDomaine TApplicateurSubstitutionRessource::PeriodeDeSemaine(int32_t ASemaine,
                                                                const TypeCours& ACours) const {
  TypeDomaine semaine;
  semaine.AjouterSemaine(ASemaine);
  // A calendar without periods is one period: the year.
  TypeDomaine periode;
  // Either pointer can be null; the period then stays empty and takes the same fallback to the
  // full year as a calendar without periods.
  if (TBaseXiMrv* base = FService.BaseMrv())
    if (auto* domaines = base->Requetes<TRequetesDomaines>())
      domaines->DomaineDesPeriodesTouchees(semaine, ACours.NumeroCalendrier, periode);
  if (periode.EstVide()) periode = TypeDomaine::Plein();
  return periode * DomaineDeFrequence(FService.Base(), H) * FSubst.DomaineFiltre;
}

// The courses sharing the identifier and calendar of ACours. An identifier of 0 means no family is
// looked up, and ACours is appended when missing, so the result holds at least that course.
std::vector<uint32_t> TApplicateurSubstitutionRessource::CoursDeLaFamille(uint32_t ACours) const {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  std::vector<uint32_t> famille;
  if (cours.IdentifiantCours != 0)
    famille =
        FService.Cours().NumerosCoursDIdentifiant(cours.IdentifiantCours, cours.NumeroCalendrier);
  if (std::find(famille.begin(), famille.end(), ACours) == famille.end()) famille.push_back(ACours);
  return famille;
}

// A false result does not undo what was already changed, and the courses are then not placed again
// by this run.
bool TApplicateurSubstitutionRessource::AppliquerSubstitution(uint32_t ARestreindreAuCours) {
  const TRef<IServiceCours> facade = FService.Facade();
  // Compaction stays locked while courses are split and their relations half changed. Both the
  // exception path and the normal end unlock it, then compact all the courses.
  facade->VerrouillerCompactage();
  Tracer("Début application substitution");
  bool reussi = false;
  try {
    reussi = Deposer();
    if (reussi) {
      // Each pass stops at its first change, because a split creates courses, relations and
      // vectors that the next pass must see. The loop ends on a pass that finds nothing to split.
      while (Fractionner(ARestreindreAuCours)) {
      }
      reussi = Remplacer(ARestreindreAuCours) && Ajouter();
    }
    if (reussi) {
      // FCoursRetenus gets an entry per relation handled, so a course with three relations appears
      // three times; the set has it corrected once.
      std::set<uint32_t> corriges;
      for (uint32_t cours : FCoursRetenus) {
        const auto info = FInfosPoseCours.find(cours);
        if (info == FInfosPoseCours.end() || !FService.CoursExiste(cours) ||
            !corriges.insert(cours).second)
          continue;
        // Which weeks stand alone in their fortnight is not known here: a single-fortnight
        // course only loses the relations that lie in the other fortnight.
        CorrigerDomainesRelationDuCours(cours, Salle, TypeDomaine(), info->second.Periode);
      }
      // Placing comes after the relations have their final weeks, so the courses are placed with
      // their new resources.
      Reposer();
    }
  } catch (...) {
    FInfosPoseCours.clear();
    facade->DeverrouillerCompactage();
    facade->CompacterTousCours(true);
    throw;
  }
  if (reussi) MettreAJourGroupesDeSalles();
  // Cleared on the exception path too, so InfosPoseCours() is empty once the run is over, whatever
  // its outcome.
  FInfosPoseCours.clear();
  facade->DeverrouillerCompactage();
  facade->CompacterTousCours(true);
  // Done last, on the courses as compaction has left them, and reread there because some may have
  // disappeared.
  if (reussi) SupprimerFilsDeLAutreQuinzaine();
  return reussi;
}

// Gathers the weeks by course before touching anything, so a course with several substituted
// relations is unplaced in one call over the union of their weeks.
bool TApplicateurSubstitutionRessource::Deposer() {
  TXiRelationCoursRessource& relations = FService.Relations();
  std::map<uint32_t, TypeDomaine> aDeposer, fils;
  for (const auto& [numero, vecteur] : FSubst.Vecteurs) {
    if (!relations.ArticleExiste(numero)) continue;
    uint32_t numeroCours = relations.Donnees(numero).NumeroCours;
    TypeCours cours;
    FService.LireCours(numeroCours, cours);
    const TypeDomaine semaines = Elargi(Substituees(vecteur), cours);
    if (semaines.EstVide()) continue;
    // A child is unplaced through its father: its weeks are added to the father's, and the child
    // only gets an entry in FInfosPoseCours.
    if (cours.Parente == CoursFils) {
      fils[numeroCours].AjouterDomaine(semaines);
      numeroCours = cours.NumeroCoursPere;
    }
    aDeposer[numeroCours].AjouterDomaine(semaines);
  }
  const TRef<IServiceCours> facade = FService.Facade();
  Tracer("Dépose des cours à substituer");
  for (const auto& [numeroCours, semaines] : aDeposer) {
    TypeCours cours;
    FService.LireCours(numeroCours, cours);
    TEmplacementCours emplacement(cours);
    // Narrowed from the whole potential domain to the weeks being unplaced, so that Reposer does
    // not place the course on other weeks.
    emplacement.Domaine = semaines;
    // Recorded before the call to Deposer, which takes away the placement this entry must
    // remember.
    FInfosPoseCours[numeroCours] = emplacement;
    Tracer("[non-fils] " + emplacement.Str(numeroCours));
    if (!facade
             ->Deposer(FDateEffet, numeroCours, semaines,
                       {cAutoriserDeposeVerrouilles, cEtendreDeposeQuinzaineNonPlacee})
             .Vide())
      return false;
  }
  // Children need entries of their own because Reposer places them separately, before the
  // non-children.
  for (const auto& [numeroCours, semaines] : fils) {
    TypeCours cours;
    FService.LireCours(numeroCours, cours);
    FInfosPoseCours[numeroCours] = TEmplacementCours(cours);
    Tracer("[fils] " + FInfosPoseCours[numeroCours].Str(numeroCours));
  }
  Tracer("Fin dépose");
  return true;
}

// Pairs relations by kind and resource: a relation of ACopie takes the vector of the AModele
// relation with the same resource. It must therefore run before resources are replaced, while both
// courses still hold the old ones.
void TApplicateurSubstitutionRessource::CopierVecteurs(uint32_t AModele, uint32_t ACopie,
                                                       const TypeDomaine& ADomaine) {
  TXiRelationCoursRessource& relations = FService.Relations();
  for (uint32_t numero : relations.NumerosDeCours(ACopie)) {
    const TypeRelationCoursRessource copie = relations.Donnees(numero);
    const uint32_t modele =
        relations.RelationDeCoursEtRessource(AModele, copie.GenreRessource, copie.NumeroRessource);
    const auto vecteur = FSubst.Vecteurs.find(modele);
    // Without a matching relation, or a vector for it, the copy's relation is left as it is.
    if (modele == 0 || vecteur == FSubst.Vecteurs.end()) continue;
    // Weeks outside ADomaine stay at 0, meaning no substitution: a model holding 8, 8, 9 in weeks
    // 1 to 3, copied over weeks 1 and 2, gives 8, 8, 0.
    TVecteur nouveau{};
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (ADomaine.Contient(semaine))
        nouveau[static_cast<size_t>(semaine - 1)] = Valeur(vecteur->second, semaine);
    FSubst.Vecteurs[numero] = nouveau;
  }
}

void TApplicateurSubstitutionRessource::EnregistrerFractions(uint32_t ACours,
                                                             const std::vector<uint32_t>& AAvant,
                                                             uint32_t ACree) {
  // A course without an entry gives the default one, whose state APoser makes Reposer leave the
  // fractions unplaced.
  const TEmplacementCours modele =
      FInfosPoseCours.count(ACours) ? FInfosPoseCours[ACours] : TEmplacementCours();
  std::vector<uint32_t> candidats = CoursDeLaFamille(ACours);
  // A course without an identifier has a family of itself alone, so the created course has to be
  // added by hand.
  if (ACree != 0 && std::find(candidats.begin(), candidats.end(), ACree) == candidats.end())
    candidats.push_back(ACree);
  for (uint32_t numero : candidats) {
    // What was in the family before the split is not new and keeps its own entry.
    if (std::find(AAvant.begin(), AAvant.end(), numero) != AAvant.end() ||
        !FService.CoursExiste(numero))
      continue;
    TypeCours fraction;
    FService.LireCours(numero, fraction);
    TEmplacementCours emplacement = modele;
    // The fraction inherits place, state and period from the model but covers its own weeks, and
    // it does not inherit the model's Post.
    emplacement.Domaine = fraction.DomainePotentiel;
    emplacement.Post = cFixNone;
    FInfosPoseCours[numero] = emplacement;
    Tracer("[fractionné] " + emplacement.Str(numero));
    CopierVecteurs(ACours, numero, fraction.DomainePotentiel);
  }
}

void TApplicateurSubstitutionRessource::FractionnerSurPeriode(uint32_t ACours,
                                                              const TypeDomaine& APeriode) {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  // Taken before the split: comparing this list with the family afterwards is how
  // EnregistrerFractions recognises the new courses.
  const std::vector<uint32_t> avant = CoursDeLaFamille(ACours);
  uint32_t cree = 0;
  const TypeRefus refus =
      FService.Facade()->Fractionner(ACours, Elargi(APeriode, cours), cModeManuel, cree);
  // A refusal here is thrown, not returned, so AppliquerSubstitution leaves through its exception
  // path.
  if (!refus.Vide()) throw EOperationNonApplicable("Fractionnement refusé pour la substitution");
  EnregistrerFractions(ACours, avant, cree);
}

// Works on its own copy of the row, so a caller holding a TypeCours must read it again to see the
// new period.
void TApplicateurSubstitutionRessource::ChangerPeriode(uint32_t ACours, TypeGenrePeriode APeriode) {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  cours.Periode = APeriode;
  if (cours.AlternanceAutomatique) FService.FixerAlternanceAutomatique(cours);
  FService.DoModifierCours(ACours, cours);
}

// Makes at most one division, by period or by fortnight, then returns true so that the caller
// starts again from fresh data.
bool TApplicateurSubstitutionRessource::Fractionner(uint32_t ARestreindreAuCours) {
  TXiRelationCoursRessource& relations = FService.Relations();
  const TypeDomaine semainesA = DomaineDeFrequence(FService.Base(), QZ1);
  const TypeDomaine semainesB = DomaineDeFrequence(FService.Base(), QZ2);
  std::vector<uint32_t> numeros;
  for (const auto& entree : FSubst.Vecteurs) numeros.push_back(entree.first);
  for (uint32_t numero : numeros) {
    if (!relations.ArticleExiste(numero)) continue;
    const TypeRelationCoursRessource relation = relations.Donnees(numero);
    const uint32_t k = relation.NumeroCours;
    if (ARestreindreAuCours != 0 && k != ARestreindreAuCours) continue;
    // This reference stays valid while the split adds vectors, since inserting into a std::map
    // does not move its elements.
    TVecteur& vecteur = FSubst.Vecteurs[numero];
    const TypeDomaine x = Substituees(vecteur);
    uint32_t valeur = 0;
    // One value over the substituted weeks needs no split, even if other weeks keep the old
    // resource; Remplacer handles that by weeks.
    if (EstConstant(vecteur, x, valeur)) continue;
    TypeCours cours;
    FService.LireCours(k, cours);
    for (int32_t w = 1; w <= 52; ++w) {
      if (!x.Contient(w)) continue;
      const TypeDomaine p = PeriodeDeSemaine(w, cours);
      // The substituted weeks go beyond one period and the course cannot hold a resource on part
      // of its weeks. With x on weeks 1 to 20 and p on weeks 1 to 10, the course keeps 1 to 10 and
      // the rest goes to another course.
      if (!(x <= p) && !cours.AdmetRessourcesPartielles()) {
        FractionnerSurPeriode(k, p);
        // These weeks now belong to the other course. They are reset only after the split, because
        // CopierVecteurs has just read them from this vector.
        for (int32_t semaine = 1; semaine <= 52; ++semaine)
          if (x.Contient(semaine) && !p.Contient(semaine))
            vecteur[static_cast<size_t>(semaine - 1)] = 0;
        return true;
      }
      // Weeks without substitution keep the course's room: only the substituted ones must
      // agree within a fortnight.
      uint32_t a = 0, b = 0;
      // A fortnight without substituted weeks counts as constant with 0. Values of 5 in the A
      // weeks and 6 in the B weeks give a = 5 and b = 6; 5 then 7 within the A weeks is refused.
      if (!EstConstant(vecteur, p * semainesB * x, b) ||
          !EstConstant(vecteur, p * semainesA * x, a))
        throw ESubstitutionInvalide("Solution invalide : comporte des quinzaines hétérogènes");
      // Equal values, or a course already on one fortnight, need no division. With a = 5 and b = 0
      // it goes on: the B half will keep the old resource.
      if (cours.Periode != SemaineAB || a == b) continue;

      // A week-A course and its week-B copy, each with the rooms of its fortnight.
      if (!(cours.DomainePotentiel <= Elargi(p, cours))) FractionnerSurPeriode(k, p);
      ChangerPeriode(k, SemaineA);
      // Read again because ChangerPeriode and a possible split by period changed the stored row,
      // not this copy.
      FService.LireCours(k, cours);
      TEmplacementCours& emplacement = FInfosPoseCours[k];
      emplacement.Periode = SemaineA;
      emplacement.Domaine = cours.DomainePotentiel;
      // A period without A weeks leaves nothing for the week-A course: it is marked for removal
      // and its copy is marked to return to both fortnights. The test on the B weeks below does
      // the reverse.
      emplacement.Post = (p * semainesA).EstVide() ? cFixSupprimer : cFixNone;
      const std::vector<uint32_t> copies =
          ServiceDirectDeFacade<IServiceCoursDirect>(FService.ListeProxies())
              ->Dupliquer({k}, 0, p, 0, dupCreerSurModeleAccepterFils);
      const uint32_t copie = copies.empty() ? 0 : copies[0];
      if (copie == 0) throw EOperationNonApplicable("Duplication refusée pour la substitution");
      ChangerPeriode(copie, SemaineB);
      TypeCours ligneCopie;
      FService.LireCours(copie, ligneCopie);
      // Must precede the loop that rewrites the vectors of k; afterwards the week-B values would
      // be gone.
      CopierVecteurs(k, copie, ligneCopie.DomainePotentiel);
      TEmplacementCours emplacementCopie = emplacement;
      emplacementCopie.Periode = SemaineB;
      emplacementCopie.Domaine = ligneCopie.DomainePotentiel;
      emplacementCopie.Post = emplacement.Post == cFixSupprimer ? cFixEtendreAB : cFixNone;
      if ((p * semainesB).EstVide()) {
        emplacementCopie.Post = cFixSupprimer;
        emplacement.Post = cFixEtendreAB;
      }
      FInfosPoseCours[copie] = emplacementCopie;
      Tracer("Cours " + std::to_string(k) + " passe semaineA sur " + p.ToString() + " avec copie " +
             std::to_string(copie) + " semaineB");
      if (emplacementCopie.Post == cFixSupprimer || emplacement.Post == cFixEtendreAB)
        Tracer("   (finalement passera à AB car cours jumeau ne sera pas créé)");
      Tracer("[duplicata] " + emplacementCopie.Str(copie));
      for (uint32_t autre : relations.NumerosDeCours(k)) {
        const auto vecteurAutre = FSubst.Vecteurs.find(autre);
        if (vecteurAutre == FSubst.Vecteurs.end()) continue;
        // The weeks on which the relation, the period and the copy all exist; the vector of k is 0
        // elsewhere.
        const TypeDomaine couvertes =
            p * relations.Donnees(autre).DomaineRelation * ligneCopie.DomainePotentiel;
        uint32_t valeurA = 0;
        // The result is ignored on purpose of the value alone: valeurA is the first substituted A
        // week's resource, or 0 when there is none, and then the relation keeps its resource.
        EstConstant(vecteurAutre->second, p * semainesA * Substituees(vecteurAutre->second),
                    valeurA);
        // The A value fills the B weeks too, so the next pass finds the vector constant. With A
        // weeks 1 and 3 and values 5, 6, 5, 6, course k ends with 5, 5, 5, 5 while the copy keeps
        // 5, 6, 5, 6.
        TVecteur nouveau{};
        for (int32_t semaine = 1; semaine <= 52; ++semaine)
          if (couvertes.Contient(semaine)) nouveau[static_cast<size_t>(semaine - 1)] = valeurA;
        vecteurAutre->second = nouveau;
      }
      return true;
    }
  }
  return false;
}

// Takes the old resource off the substituted weeks and queues the new one in FAjouts. The
// additions wait until all the removals have been accepted, since a refusal here returns false
// before Ajouter runs.
bool TApplicateurSubstitutionRessource::Remplacer(uint32_t ARestreindreAuCours) {
  TXiRelationCoursRessource& relations = FService.Relations();
  const TRef<IServiceCours> facade = FService.Facade();
  for (const auto& [numero, vecteur] : FSubst.Vecteurs) {
    if (!relations.ArticleExiste(numero)) continue;
    const TypeRelationCoursRessource relation = relations.Donnees(numero);
    const uint32_t c = relation.NumeroCours;
    if (ARestreindreAuCours != 0 && c != ARestreindreAuCours) continue;
    TypeCours cours;
    FService.LireCours(c, cours);
    // Noted even when nothing is replaced, and with the father of a child, because the later
    // corrections and removals work from this list.
    FCoursRetenus.push_back(c);
    if (cours.Parente == CoursFils) FCoursRetenus.push_back(cours.NumeroCoursPere);
    const TypeGenreRessource genre = relation.GenreRessource;
    const uint32_t r = relation.NumeroRessource;
    if (genre == Salle) FSallesRetenues.insert(r);
    const TypeDomaine substituees = Substituees(vecteur);
    uint32_t v = 0;
    if (EstConstant(vecteur, substituees, v)) {
      if (substituees.EstVide() || v == r) continue;
      if (genre == Salle) FSallesRetenues.insert(v);
      // Whole periods are taken, then cut to the filter: a substitution in week 4 moves the other
      // filtered weeks of its period as well.
      const TypeDomaine f = Elargi(substituees, cours) * FSubst.DomaineFiltre;
      TypeOptionsModifRessource options{cSupprimerDePereSiInutilisee, cSansGererComposantes};
      if (v != 0) {
        FAjouts.push_back({c, genre, v, f});
        // Tells the facade that a replacement follows, as the addition was queued just above.
        options.Inclure(cRemplacantGaranti);
      }
      if (!facade
               ->SetDomaineRelationCoursRessource(FDateEffet, numero, relation.DomaineRelation - f,
                                                  options)
               .Vide())
        return false;
      continue;
    }
    // Mixed vectors can still arrive here, for instance from a course that admits partial
    // resources, and are handled week by week.
    for (int32_t semaine = 1; semaine <= 52; ++semaine) {
      if (!substituees.Contient(semaine)) continue;
      v = Valeur(vecteur, semaine);
      if (v == r) continue;
      if (genre == Salle) FSallesRetenues.insert(v);
      if (!relations.ArticleExiste(numero))
        throw EExceptionSerialisable("Erreur de traitement FS7819");
      // Read again at each turn, since an earlier week has already shortened the relation.
      const TypeDomaine restantes = relations.Donnees(numero).DomaineRelation;
      TypeDomaine uneSemaine;
      uneSemaine.AjouterSemaine(semaine);
      // Cutting to the remaining weeks keeps a week from being queued twice. The first week of a
      // period takes what is left of it; a later one can get an empty domain, which Ajouter skips.
      const TypeDomaine f = Elargi(uneSemaine, cours) * FSubst.DomaineFiltre * restantes;
      TypeOptionsModifRessource options{cSansGererComposantes};
      if (v != 0) {
        FAjouts.push_back({c, genre, v, f});
        options.Inclure(cRemplacantGaranti);
      }
      if (!facade->SetDomaineRelationCoursRessource(FDateEffet, numero, restantes - f, options)
               .Vide())
        return false;
    }
  }
  return true;
}

bool TApplicateurSubstitutionRessource::Ajouter() {
  TXiRelationCoursRessource& relations = FService.Relations();
  const TRef<IServiceCours> facade = FService.Facade();
  for (const TAjout& ajout : FAjouts) {
    if (ajout.Domaine.EstVide()) continue;
    // Looked up for each addition because an earlier one may have created the relation: room 8
    // queued for week 3 and then week 5 is created once, then extended.
    const uint32_t existante =
        relations.RelationDeCoursEtRessource(ajout.Cours, ajout.Genre, ajout.Ressource);
    TypeRefus refus;
    if (existante != 0)
      refus = facade->SetDomaineRelationCoursRessource(
          FDateEffet, existante, relations.Donnees(existante).DomaineRelation + ajout.Domaine,
          {cSansGererComposantes});
    else
      refus = facade->ModifierRessources(FDateEffet, ajout.Cours, ajout.Genre, 0, ajout.Ressource,
                                         ajout.Domaine, {cSansGererComposantes});
    if (!refus.Vide()) return false;
  }
  return true;
}

void TApplicateurSubstitutionRessource::CorrigerDomainesRelationDuCours(
    uint32_t ACours, TypeGenreRessource AGenre, const TypeDomaine& ADomaineMonoquinzaine,
    TypeGenrePeriode AQuinzaine) {
  TypeCours cours;
  FService.LireCours(ACours, cours);
  TypeGenrePeriode q = cours.Periode;
  // A father on both fortnights whose children all lie in one is treated as a course of that
  // fortnight. The test for no children is needed because all_of is true on an empty list.
  if (cours.Parente == CoursPere && cours.Periode == SemaineAB) {
    const std::vector<uint32_t> fils = FService.Cours().NumerosCoursFils(ACours);
    auto tous = [&](TypeGenrePeriode APeriode) {
      return !fils.empty() && std::all_of(fils.begin(), fils.end(), [&](uint32_t AFils) {
        return FService.Cours().Donnees(AFils).Periode == APeriode;
      });
    };
    if (tous(SemaineB)) q = SemaineB;
    if (tous(SemaineA)) q = SemaineA;
  }
  // AQuinzaine serves only for a course whose own period is SemaineQ. If no single fortnight comes
  // out of this, the relations are left alone.
  if (q == SemaineQ) q = AQuinzaine;
  if (q == SemaineAB || q == SemaineQ) return;
  const TypeDomaine autre =
      DomaineDeFrequence(FService.Base(), q == SemaineA ? QZ2 : QZ1) * cours.DomainePotentiel;
  TXiRelationCoursRessource& relations = FService.Relations();
  for (uint32_t numero : relations.NumerosDeCoursEtGenre(ACours, AGenre)) {
    if (!relations.ArticleExiste(numero)) continue;
    TypeRelationCoursRessource relation = relations.Donnees(numero);
    // A relation lying wholly in the other fortnight is emptied through the facade. That can
    // remove relations, hence the existence test at the start of each turn.
    if (relation.DomaineRelation <= autre) {
      FService.Facade()->SetDomaineRelationCoursRessource(
          FDateEffet, numero, TypeDomaine(), {cSupprimerDePereSiInutilisee, cSansGererComposantes});
      continue;
    }
    // A relation that touches the course's own fortnight loses no week here: it gains the other
    // fortnight's weeks named by ADomaineMonoquinzaine and is widened to whole periods. With the
    // empty domain passed by AppliquerSubstitution, only the widening acts.
    const TypeDomaine semaines =
        Elargi(relation.DomaineRelation + (autre * ADomaineMonoquinzaine), cours);
    if (semaines == relation.DomaineRelation) continue;
    relation.DomaineRelation = semaines;
    FService.DoModifierRelationCoursRessource(numero, relation);
  }
}

void TApplicateurSubstitutionRessource::Reposer() {
  const TRef<IServiceCours> facade = FService.Facade();
  Tracer("Repose des cours, d'abord les fils sans poser le père");
  auto estPlace = [](TypeEtatCours AEtat) { return AEtat == Impose || AEtat == Pose; };
  for (auto& [numero, emplacement] : FInfosPoseCours) {
    TypeCours cours;
    // A recorded course may have been removed since, so it is read only if it still exists.
    if (!FService.LireCoursSiExistant(numero, cours) || cours.Parente != CoursFils) continue;
    if (!estPlace(emplacement.Etat)) continue;
    TypeResultatPlacement resultat;
    facade->PoserFils(FDateEffet, numero, emplacement.Place, emplacement.Periode, 0,
                      TypeDomaine::Plein(), {}, resultat);
  }
  Tracer("Repose : puis les non-fils");
  for (auto& [numero, emplacement] : FInfosPoseCours) {
    TypeCours cours;
    if (!FService.LireCoursSiExistant(numero, cours) || cours.Parente == CoursFils) continue;
    // Tested before the state, so a course marked for removal goes even if it was not placed.
    // Children never reach this point, the loop having skipped them.
    if (emplacement.Post == cFixSupprimer) {
      facade->Supprimer(FDateEffet, numero, {cSupprimerAussiSurDomaineCloture});
      continue;
    }
    if (emplacement.Post == cFixEtendreAB) {
      // Both the entry and the row change: Placer takes its period from the entry, while the row
      // must agree with it.
      emplacement.Periode = SemaineAB;
      if (cours.Periode != SemaineAB) ChangerPeriode(numero, SemaineAB);
    }
    // A course that was not placed before stays unplaced.
    if (!estPlace(emplacement.Etat)) continue;
    TypeResultatPlacement resultat;
    // The recorded weeks may be wider than the course after a split: unplaced on weeks 1 to 20 and
    // now limited to 1 to 10, it is placed on 1 to 10.
    facade->Placer(FDateEffet, numero, emplacement.Place, emplacement.Periode, 0,
                   emplacement.Domaine * cours.DomainePotentiel, {}, resultat);
    // Placing does not carry the former state, so a course that was Impose has its lock put back
    // here.
    if (emplacement.Etat == Impose) facade->ModifierVerrou(numero, VerrouilleMemePlace);
  }
  Tracer("Fin repose (avant compactage)");
}

// A room counts as a group when its NombreDOccurences exceeds 1. Old and new rooms are both in the
// set, since a group losing courses is affected as much as one gaining them.
void TApplicateurSubstitutionRessource::MettreAJourGroupesDeSalles() {
  auto* salles = TableDeBaseSiPresente<TXiSalle>(FService.Base());
  if (!salles) return;
  std::vector<uint32_t> groupes;
  for (uint32_t salle : FSallesRetenues)
    if (salles->ArticleExiste(salle) && salles->Donnees(salle).NombreDOccurences > 1)
      groupes.push_back(salle);
  if (groupes.empty()) return;
  const TRef<IServicePrioriteRessourceGroupeDeSalles> priorites =
      ServiceDirectDeFacade<IServicePrioriteRessourceGroupeDeSalles>(FService.ListeProxies());
  for (uint32_t groupe : groupes) priorites->MiseAJourDeGroupeDeSalles(groupe);
}

void TApplicateurSubstitutionRessource::SupprimerFilsDeLAutreQuinzaine() {
  const TypeDomaine semainesA = DomaineDeFrequence(FService.Base(), QZ1);
  const TypeDomaine semainesB = DomaineDeFrequence(FService.Base(), QZ2);
  std::vector<uint32_t> aSupprimer;
  std::set<uint32_t> vus;
  for (uint32_t numero : FCoursRetenus) {
    TypeCours cours;
    if (!vus.insert(numero).second || !FService.LireCoursSiExistant(numero, cours)) continue;
    if (cours.Parente != CoursPere || cours.Periode != SemaineAB) continue;
    TypeGenrePeriode autre;
    // A father still on both fortnights but whose weeks all lie in one has no use for children of
    // the other: with weeks of A alone, its SemaineB children go.
    if (cours.DomainePotentiel <= semainesA)
      autre = SemaineB;
    else if (cours.DomainePotentiel <= semainesB)
      autre = SemaineA;
    else
      continue;
    for (uint32_t fils : FService.Cours().NumerosCoursFils(numero))
      if (FService.Cours().Donnees(fils).Periode == autre) aSupprimer.push_back(fils);
  }
  // Deleted in one call after the search, so the lists of children are not changed while they are
  // being read.
  if (!aSupprimer.empty())
    FService.Facade()->Supprimer(
        FDateEffet, aSupprimer,
        {cAutoriserSuppressionVerrouilles, cSupprimerAussiSurDomaineCloture});
}

}  // namespace calvane
