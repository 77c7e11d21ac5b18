/*
 * Runs the course engine's constraints, either directly on the grid or once per cousin of the
 * resource under evaluation. For cousins, AppliquerSurCousins drives the pass: Initialiser readies
 * the tables by day, each cousin becomes the current row before Appliquer, and Finaliser sets the
 * tables aside. The constraints read the cousin through the current rows and the shared context,
 * so their helpers make sense only while that cousin is current.
 */
#include "timetable/contraintes/MrvContrainteCours.h"

#include <algorithm>
#include <typeinfo>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/traces/TraceCalculateur.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

namespace {

// A null context fails with the same std::bad_cast as a context of another kind, so callers can
// use the reference without testing it.
TContexteContraintesCours& ContexteCoursDe(TContexteContraintes* AContexte) {
  TContexteContraintesCours* contexte = AContexte ? AContexte->CommeContexteCours() : nullptr;
  if (!contexte) throw std::bad_cast();
  return *contexte;
}

}  // namespace

void InterdireSemaineEntiere(TValeursPlaces& AValeursPlaces, const TypeDomaine& ASemaines,
                             uint32_t ADernierePlace, TypeDiagnostic ADiagnostic,
                             TypeGenreDiagnostic AGenre) {
  // The bound is included: 3 refuses places 0, 1, 2 and 3, and 0 still refuses one place.
  for (uint32_t place = 0; place <= ADernierePlace; ++place)
    AValeursPlaces.InterdirePlace(ASemaines, place, ADiagnostic, AGenre, false);
}

TContrainteCours::TContrainteCours(TBaseXiMrv* ABase, const TypeDiagnostics& ADiagnostics,
                                   TypeDiagnostic ADiagnosticPourViolation,
                                   TContrainte* AContrainteMere)
    : TContrainte(ABase, ADiagnostics, AContrainteMere),
      FViolable(std::make_unique<TViolable>(ABase, ADiagnosticPourViolation)) {}

void TContrainteCours::Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) {
  TContrainte::Appliquer(AValeursPlaces, ADomaine);
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
}

TContexteContraintesCours& TContrainteCours::ContexteCours() const {
  return ContexteCoursDe(Contexte());
}

// FViolable is handed the address of the inherited FValeursIntermediaires, which exists before it
// and is destroyed after it.
TContrainteIndirecteCours::TContrainteIndirecteCours(TBaseXiMrv* ABase,
                                                     const TypeDiagnostics& ADiagnostics,
                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                     TContrainte* AContrainteMere)
    : TContrainteIndirecte(ABase, ADiagnostics, AContrainteMere),
      FViolable(
          std::make_unique<TViolable>(ABase, ADiagnosticPourViolation, &FValeursIntermediaires)) {}

TContexteContraintesCours& TContrainteIndirecteCours::ContexteCours() const {
  return ContexteCoursDe(Contexte());
}

// The number comes from whatever course row is current at the call, or is 0 when the constraint
// has no base.
std::string TContrainteIndirecteCours::StrPourTrace() const {
  uint32_t courant = 0;
  if (FBaseXiMrv) courant = TableDeBase<TXiCours>(*FBaseXiMrv).Courant().NumeroArticleCourant();
  return TContrainteIndirecte::StrPourTrace() + " pour cousin " + std::to_string(courant);
}

void TContrainteIndirecteCours::Initialiser(TValeursPlaces& AValeursPlaces,
                                            const TypeDomaine& ADomaine) {
  TContrainteIndirecte::Initialiser(AValeursPlaces, ADomaine);
  const TypeInfoGrilleCalcul& info = AValeursPlaces.InfoBase();
  // A constraint runs once for each resource of a course, each candidate of a trial among them:
  // the tables of its last pass serve again, emptied, when they have the grid's size.
  if (PlacesOuCousinGenantParJour.empty()) PlacesOuCousinGenantParJour.swap(FJoursGardes);
  // Added days start as null slots and get a table below; a kept table is reused only if its size
  // matches, so going from 10 to 12 places a day replaces them all.
  PlacesOuCousinGenantParJour.resize(info.JoursParSemaine);
  for (auto& jour : PlacesOuCousinGenantParJour)
    if (jour && jour->GetCount() == info.PlacesParJour)
      jour->Vider();
    else
      jour = std::make_unique<TTableauDomaineSuivi>(info.PlacesParJour);
  FJoursGardes.clear();
}

// After this GenantsDuJour returns null for any day. The swap replaces what was kept before, so a
// second call before the next Initialiser drops the kept tables and that pass allocates new ones.
void TContrainteIndirecteCours::LibererPlacesOuCousinGenantParJour() {
  FJoursGardes.swap(PlacesOuCousinGenantParJour);
  PlacesOuCousinGenantParJour.clear();
}

void TContrainteIndirecteCours::Finaliser(TValeursPlaces& AValeursPlaces,
                                          const TypeDomaine& ADomaine) {
  LibererPlacesOuCousinGenantParJour();
  // The grid outlasts this pass, so its link to the violable constraint is cut before the base
  // class finishes.
  AValeursPlaces.SetContrainteViolable(nullptr);
  TContrainteIndirecte::Finaliser(AValeursPlaces, ADomaine);
}

// With 10 places a day, place 23 gives day 2 and position 3. On false, Cours and Place are already
// set but Jour, Position and Duree keep their old values. Cours points into the course table's
// window, so it follows the current row and must not be kept once another course becomes current.
bool TContrainteIndirecteCours::PlaceDuCousin(TypePlaceCousin& APlace) const {
  const TContexteContraintesCours& contexte = ContexteCours();
  const uint32_t parJour = contexte.InfoBase.PlacesParJour;
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  APlace.Cours = &cousin;
  APlace.Place = contexte.PlaceVraieCousin(cousin);
  if (parJour == 0 || APlace.Place >= contexte.InfoBase.PlacesParSemaine) return false;
  APlace.Jour = APlace.Place / parJour;
  APlace.Position = APlace.Place - APlace.Jour * parJour;
  APlace.Duree = std::max<uint32_t>(cousin.Duree, 1);
  return true;
}

void TContrainteIndirecteCours::ViderPlacesOuCousinGenantParJour() {
  const uint32_t parJour = Contexte() ? Contexte()->InfoBase.PlacesParJour : 0;
  for (auto& jour : PlacesOuCousinGenantParJour) {
    // Only missing tables are made here; the number of days stays as Initialiser left it, so
    // outside a pass there is nothing to empty.
    if (!jour) jour = std::make_unique<TTableauDomaineSuivi>(parJour);
    jour->Vider();
  }
}

void TContrainteIndirecteCours::CumulerGenantsDuCousin() {
  TContexteContraintesCours& contexte = ContexteCours();
  // This read is what makes the context work out an entry that was left to its first reader.
  const TTableauDomaine* genants = contexte.Genants();
  if (!genants || !FBaseXiMrv || contexte.InfoBase.PlacesParJour == 0) return;
  const uint32_t place = TableDeBase<TXiCours>(*FBaseXiMrv).Courant().Fenetre().Place;
  const uint32_t jour = place / contexte.InfoBase.PlacesParJour;
  if (jour >= PlacesOuCousinGenantParJour.size() || !PlacesOuCousinGenantParJour[jour]) return;
  TTableauDomaineSuivi& table = *PlacesOuCousinGenantParJour[jour];
  // Weeks are added to what earlier cousins of the same day left there, and the shorter of the two
  // tables bounds the walk.
  for (size_t i = 0; i < table.GetCount() && i < genants->GetCount(); ++i)
    table.Ajouter(genants->GetDomaine(i), i);
}

void TContrainteIndirecteCours::PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite,
                                                TypePlageViolation APlage, uint32_t AFinMatin,
                                                uint32_t ADebutSoir) {
  FViolable->PlagerViolation(ADebutComplicite, AFinComplicite, APlage, AFinMatin, ADebutSoir);
}

namespace {

// The current rows of the course and relation tables, saved for a pass and
// put back at its end, also when it fails.
class TCourantsSauves {
 public:
  TCourantsSauves(TXiCours& ACours, TXiRelationCoursRessource& ARelations)
      : FCours(ACours.Courant()), FRelations(ARelations.Courant()) {
    FCours.Sauver();
    FRelations.Sauver();
  }
  // Runs on every way out of the scope, exceptions included. Copying is deleted because a second
  // destructor would restore rows that were saved once.
  ~TCourantsSauves() {
    FRelations.Restaurer();
    FCours.Restaurer();
  }
  TCourantsSauves(const TCourantsSauves&) = delete;
  TCourantsSauves& operator=(const TCourantsSauves&) = delete;

 private:
  TGestionCourant_& FCours;
  TGestionCourant_& FRelations;
};

}  // namespace

void TContrainteIndirecteCours::AppliquerSurCousins(const std::vector<uint32_t>& ACousins,
                                                    TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  // Surdiagnostics follow the constraint set's setting around Initialiser and Finaliser, but are
  // switched off while each cousin is applied.
  const bool surdiagnostics = FJeu && FJeu->ActiverSurdiagnostics;
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
  AValeursPlaces.ActiverSurdiagnostic(surdiagnostics);
  Initialiser(AValeursPlaces, ADomaine);
  try {
    // The context's tables, whose windows the constraints read, found once with it.
    TContexteContraintesCours& contexte = ContexteCours();
    auto& cours = contexte.TableCours();
    auto& relations = contexte.TableRelations();
    TCourantsSauves courants(cours, relations);
    // With a single place to evaluate, cousins on other days are skipped unless the constraint
    // declares that it reads them.
    const bool jourEvalueSeul =
        contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique) && !LitCousinsDesAutresJours();
    const uint32_t parJour = contexte.InfoBase.PlacesParJour;
    const bool litGenants = LitPlacesGenantes();
    // Read from the rows themselves, the cousin's day costs neither window a copy.
    auto auJourEvalue = [&](uint32_t ARelation) {
      if (!relations.ArticleExiste(ARelation)) return false;
      const uint32_t numero = relations.Donnees(ARelation).NumeroCours;
      // The test on parJour comes before the division, so a grid without places skips the cousin
      // instead of dividing by zero.
      return cours.ArticleExiste(numero) && parJour != 0 &&
             contexte.JourEstAEvaluer(contexte.PlaceVraieCousin(cours.Donnees(numero)) / parJour);
    };
    for (uint32_t relation : ACousins) {
      if (jourEvalueSeul && !auJourEvalue(relation)) continue;
      if (!relations.Courant().Acceder(relation)) continue;
      // Read before the constraint applies, which may make other rows current.
      const TypeRelationCoursRessource& ligne = relations.Courant().Fenetre();
      if (!cours.Courant().Acceder(ligne.NumeroCours)) continue;
      // Without the reset in the other branch, the previous cousin's entry would stay current and
      // could be read as this one's.
      if (litGenants)
        contexte.AccederPlacesGenantesPourRelationCoursCousinEtCoursCourants(relation,
                                                                             ligne.NumeroCours);
      else
        contexte.SansPlacesGenantesCourantes();
      // Only weeks common to all three count: weeks 1 to 10 asked, a cousin on 5 to 20 and a
      // relation on even weeks leave 6, 8 and 10.
      const TypeDomaine semaines =
          ADomaine * contexte.DomaineVraiCousin(cours.Courant().Fenetre()) * ligne.DomaineRelation;
      if (semaines.EstVide()) continue;
      // The violation is prepared afresh for each cousin over the whole ADomaine, while Appliquer
      // receives only the shared weeks.
      FViolable->PreparerViolation(AValeursPlaces, ADomaine);
      AValeursPlaces.ActiverSurdiagnostic(false);
      Appliquer(AValeursPlaces, semaines);
    }
  } catch (...) {
    // The borrowed grids go back before the failure reaches the run.
    Finaliser(AValeursPlaces, ADomaine);
    // The saved rows are already back by now, since leaving the try block destroyed courants
    // before this handler began.
    throw;
  }
  // Reached even when no cousin was applied, so Finaliser can still conclude over the whole
  // ADomaine rather than over the last cousin's weeks.
  FViolable->PreparerViolation(AValeursPlaces, ADomaine);
  if (TraceActive(tcEvaluationContraintes)) Tracer("(" + StrPourTrace() + " ==> Finaliser)");
  AValeursPlaces.ActiverSurdiagnostic(surdiagnostics);
  Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
