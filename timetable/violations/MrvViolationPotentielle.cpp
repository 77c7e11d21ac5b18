/*
 * Turns pre-violations into violation objects and measures what a course would add to one of them.
 * InstancierViolation picks the factory declared for the diagnostic and falls back on the base
 * class, so a declaration affects only objects made after it. An object copies its pre-violation
 * but reads courses, relations and linked resources from the base at each call, so its answers
 * follow the base's current state. A contribution needs an overlap with the accomplice span first,
 * then common weeks, and only then is the quantity computed.
 */
#include "timetable/violations/MrvViolationPotentielle.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/visu/RequetesVisu_Ressource.h"
#include "timetable/domaines/TableauDomaine.h"
#include "timetable/traces/TraceCalculateur.h"

namespace calvane {

namespace {

// One entry per diagnostic; empty until the violation manager declares its classes.
std::array<TFabriqueViolationPotentielle, kNombreDiagnostics>& Classes() {
  // Built on the first call, so a declaration made during static initialisation still finds it.
  // The braces set each entry to null, which InstancierViolation reads as no class.
  static std::array<TFabriqueViolationPotentielle, kNombreDiagnostics> classes{};
  return classes;
}

// The ranges are half-open: 4 for 2 places and 6 for 3 only touch, since 6 < 6 fails. The zero
// tests matter because an empty range starting at 5 would otherwise pass as crossing 4 to 6.
bool PlagesSeCroisent(uint32_t ADebut1, uint32_t ADuree1, uint32_t ADebut2, uint32_t ADuree2) {
  return ADuree1 != 0 && ADuree2 != 0 && ADebut1 < ADebut2 + ADuree2 && ADebut2 < ADebut1 + ADuree1;
}

}  // namespace

// FBase is a reference, so the base must outlive the violation.
TViolationPotentielle::TViolationPotentielle(TBaseXiMrv& ABase,
                                             const TypePreViolation& APreViolation)
    : FBase(ABase),
      FIdentite(APreViolation.FIdentite),
      FDomaine(APreViolation.FDomaine),
      FDebutDP(APreViolation.FDebutDP),
      FDureeDP(APreViolation.FDureeDP),
      FDebutComplicite(APreViolation.FDebutComplicite),
      FDureeComplicite(APreViolation.FDureeComplicite) {}

// Weeks, accomplice span and lunch window may differ between two mergeable violations. Whoever
// keeps one of them keeps its spans and must join the weeks through EtendreDomaine.
bool TViolationPotentielle::EstFusionnableAvec(const TViolationPotentielle& AViolation) const {
  return IdentitesEgales(FIdentite, AViolation.FIdentite);
}

bool TViolationPotentielle::ConcerneLaMemeRessourceQue(
    const TypeIdentiteViolation& AIdentite) const {
  // Kind and number must both match. This answer needs no query object.
  if (AIdentite.FGenreRessource == FIdentite.FGenreRessource &&
      AIdentite.FNumeroRessource == FIdentite.FNumeroRessource)
    return true;
  // Without the query object only the exact match above counts.
  auto* ressources = FBase.Requetes<TRequetesRessource>();
  return ressources && ressources->RessourcesSeRecouvrent(
                           TypeDateEffet{}, FIdentite.FGenreRessource, FIdentite.FNumeroRessource,
                           AIdentite.FGenreRessource, AIdentite.FNumeroRessource);
}

std::string TViolationPotentielle::FormatViolation() const {
  const std::string diagnostic(TexteDiagnostic(FIdentite.FDiagnostic));
  const std::string genre =
      TRequetesVisuRessource::LibelleGenreRessource(FIdentite.FGenreRessource);
  const std::string plage = PlageEnChaine(FIdentite.FPlage);
  const std::string semaines = FDomaine.ToString();
  const char* modele = "diag %s ress %u [%s] jours %u-%u plage %s dom %s complicite %u-%u";
  // The printed bound is inclusive: a start of 10 and a length of 3 give 10-12.
  const uint32_t finComplicite = FDebutComplicite + FDureeComplicite - 1;
  // This pass only measures; the second writes, and both must be given the same arguments.
  const int taille = std::snprintf(
      nullptr, 0, modele, diagnostic.c_str(), FIdentite.FNumeroRessource, genre.c_str(),
      unsigned{FIdentite.FPremierJour}, unsigned{FIdentite.FDernierJour}, plage.c_str(),
      semaines.c_str(), FDebutComplicite, finComplicite);
  // A negative result from snprintf becomes a length of zero.
  std::string texte(static_cast<size_t>(std::max(taille, 0)), '\0');
  // The extra one is for the final zero, which lands on the string's own terminator.
  std::snprintf(texte.data(), texte.size() + 1, modele, diagnostic.c_str(),
                FIdentite.FNumeroRessource, genre.c_str(), unsigned{FIdentite.FPremierJour},
                unsigned{FIdentite.FDernierJour}, plage.c_str(), semaines.c_str(), FDebutComplicite,
                finComplicite);
  return texte;
}

TypeContributionViolation TViolationPotentielle::ContributionCoursCourant(
    uint32_t ANumeroCours, TypeInfosPoseViolation& AInfosPose, bool /*AEstCoursEvalue*/,
    uint32_t& ANumeroMaitre) const {
  TypeContributionViolation resultat;
  // This class names no master course, so the output is zero on all paths.
  ANumeroMaitre = 0;
  auto& tableCours = TableDeBase<TXiCours>(FBase);
  const TypeCours cours = tableCours.Donnees(ANumeroCours);
  // The caller's structure is updated even when the method then returns without a contribution.
  if (!AInfosPose.PereEstDepose) AInfosPose.PlaceTestee = tableCours.PlaceReelle(cours);
  const uint32_t debut = AInfosPose.PlaceTestee;
  const uint32_t duree = cours.Duree;
  // Leaving here spares the resource queries and the walk over the relations.
  if (!PlagesSeCroisent(debut, duree, FDebutComplicite, FDureeComplicite)) return resultat;

  // The weeks on which the violation's resource, or one linked to it, is in the course.
  TypeListeGenreRessourceEtNumero liees;
  if (auto* ressources = FBase.Requetes<TRequetesRessource>())
    ressources->RessourcesLiees(TypeDateEffet{}, FIdentite.FGenreRessource,
                                FIdentite.FNumeroRessource, true, true, false, false, liees);
  // With no query object or no linked resource, the violation's own resource is still examined.
  if (liees.Count() == 0) liees.Ajouter({FIdentite.FGenreRessource, FIdentite.FNumeroRessource});
  auto& relations = TableDeBase<TXiRelationCoursRessource>(FBase);
  TypeDomaine contribue;
  for (int32_t i = 0; i < liees.Count(); ++i) {
    // On weeks, * intersects and + unites, so a week reached through several relations or
    // resources counts once.
    const TypeGenreRessourceEtNumero ressource = liees.Element(i);
    for (uint32_t relation :
         relations.NumerosDeCoursEtRessource(ANumeroCours, ressource.Genre, ressource.Numero))
      contribue = contribue + relations.Donnees(relation).DomaineRelation * FDomaine;
  }
  // A lifted course is measured on its potential weeks cut to the tested period, a placed one on
  // the weeks it holds.
  if (AInfosPose.PereEstDepose)
    contribue = contribue * cours.DomainePotentiel *
                DomaineDePeriode(FBase, static_cast<uint32_t>(AInfosPose.FrequenceTestee));
  else
    contribue = contribue * cours.DomaineCours;
  resultat.FDomaineContribue = contribue;
  if (contribue.EstVide()) return resultat;

  // Length of the overlap. For a span of 5 places from 10, a course of 4 from 8 gives min(12 - 10,
  // 5) = 2, and one from 12 gives min(15 - 12, 4) = 3. The crossing test above keeps the unsigned
  // subtractions from wrapping.
  int32_t places = 0;
  if (debut < FDebutComplicite)
    places = static_cast<int32_t>(std::min(debut + duree - FDebutComplicite, FDureeComplicite));
  else
    places = static_cast<int32_t>(std::min(FDebutComplicite + FDureeComplicite - debut, duree));
  // Breaking a morning-or-afternoon span across lunch costs both halves.
  const uint32_t placesParSemaine = FBase.Blocs().Grille->GetInfoGrilleCalcul().PlacesParSemaine;
  // An overlap of 3 places becomes 5, and one of 1 stays 1. The whole course is tested against the
  // lunch window, not just its part inside the accomplice span.
  if (FIdentite.FPlage == pvMatinOuSoir && FDebutDP != placesParSemaine &&
      PlagesSeCroisent(debut, duree, FDebutDP, FDureeDP))
    places = 2 * places - 1;
  resultat.FQuantiteContribuee.SetPlaces(places);
  return resultat;
}

void DeclarerClasseViolation(const TypeDiagnostics& ADiagnostics,
                             TFabriqueViolationPotentielle AClasse) {
  // Diagnostics outside the set keep their entry; a null factory brings the base class back for
  // those inside it.
  for (size_t diagnostic = 0; diagnostic < kNombreDiagnostics; ++diagnostic)
    if (ADiagnostics.Contient(static_cast<TypeDiagnostic>(diagnostic)))
      Classes()[diagnostic] = AClasse;
}

void InitialiserClassesViolation() {
  Classes().fill(nullptr);
}

std::unique_ptr<TViolationPotentielle> InstancierViolation(TBaseXiMrv& ABase,
                                                           const TypePreViolation& APreViolation) {
  // The bound is tested before indexing, so a diagnostic outside the table gets the base class.
  const size_t diagnostic = APreViolation.FIdentite.FDiagnostic;
  if (diagnostic < kNombreDiagnostics && Classes()[diagnostic])
    return Classes()[diagnostic](ABase, APreViolation);
  return std::make_unique<TViolationPotentielle>(ABase, APreViolation);
}

}  // namespace calvane
