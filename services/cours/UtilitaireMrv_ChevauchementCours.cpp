/*
 * Tells whether two courses overlap, and finds where inside its father's span a child course could
 * hold a second session. The search gives a temporary copy of the child the same resources, then
 * probes the span place by place with the superposition analyser. Local guard objects remove the
 * copy and unblock the publisher on every way out.
 */
#include "services/cours/UtilitaireMrv_ChevauchementCours.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

namespace {

// Intervals are half-open, so courses that only touch don't overlap: place 4 for 2 and place 6 for
// 1 fail on 6 < 6, while place 5 for 1 overlaps the first.
bool IntervallesSeCoupent(uint32_t ADebutA, uint32_t ADureeA, uint32_t ADebutB, uint32_t ADureeB) {
  return ADebutA < ADebutB + ADureeB && ADebutB < ADebutA + ADureeA;
}

}  // namespace

bool TChevauchementCours::Existe(TBaseXiMrv& ABaseXi, const TypeCours& ACoursA,
                                 const TypeCours& ACoursB) {
  const bool placeA = ACoursA.EstPlace();
  const bool placeB = ACoursB.EstPlace();
  // Unplaced courses are compared on their raw Place, and only when both are children of the same
  // father; their weeks aren't looked at.
  if (!placeA && !placeB) {
    // Only A against B counts as opposed: a child on SemaineAB still overlaps a sibling on either
    // fortnight.
    const bool quinzainesOpposees = (ACoursA.Periode == SemaineA && ACoursB.Periode == SemaineB) ||
                                    (ACoursA.Periode == SemaineB && ACoursB.Periode == SemaineA);
    return ACoursA.Parente == CoursFils && ACoursB.Parente == CoursFils &&
           ACoursA.NumeroCoursPere == ACoursB.NumeroCoursPere &&
           IntervallesSeCoupent(ACoursA.Place, ACoursA.Duree, ACoursB.Place, ACoursB.Duree) &&
           !quinzainesOpposees;
  }
  if (placeA != placeB) return false;
  // Both placed: real places must cross and the two courses must share at least one week.
  const auto& cours = TableDeBase<TXiCours>(ABaseXi);
  return IntervallesSeCoupent(cours.PlaceReelle(ACoursA), ACoursA.Duree, cours.PlaceReelle(ACoursB),
                              ACoursB.Duree) &&
         !ACoursA.DomaineCours.EstDisjoint(ACoursB.DomaineCours);
}

// A number with no row gives false, the same answer as no overlap.
bool TChevauchementCours::Existe(TBaseXiMrv& ABaseXi, uint32_t ANumeroCoursA,
                                 uint32_t ANumeroCoursB) {
  const auto& cours = TableDeBase<TXiCours>(ABaseXi);
  TypeCours a;
  TypeCours b;
  return cours.LireArticleSiExistant(ANumeroCoursA, a) &&
         cours.LireArticleSiExistant(ANumeroCoursB, b) && Existe(ABaseXi, a, b);
}

void ChercherPlaceLibreFils(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffet,
                            uint32_t ANumeroFils, TypePlaceLibreFils& AResultat) {
  auto& publisher = ABase.Publisher();
  publisher.BloquerApi();
  struct TDeblocage {
    TPublisherBaseXi& Publisher;
    ~TDeblocage() { Publisher.DebloquerApi(); }
  } deblocage{publisher};
  AResultat = TypePlaceLibreFils{};
  auto& cours = TableDeBase<TXiCours>(ABase);
  auto& relations = TableDeBase<TXiRelationCoursRessource>(ABase);
  TypeCours fils;
  TypeCours pere;
  if (!cours.LireArticleSiExistant(ANumeroFils, fils) ||
      !cours.LireArticleSiExistant(fils.NumeroCoursPere, pere))
    return;
  const TypeEnsembleCardinal professeurs =
      relations.RessourcesDeCoursDeGenre(ANumeroFils, Professeur, fils.DomainePotentiel);
  // Without a teacher on its potential weeks, as with a missing child or father, the result keeps
  // its defaults.
  if (professeurs.Count() == 0) return;
  const auto* grille = ParametresDeBaseSiPresent<TParametresGrille>(ABase);
  // Stays at the number of places per week when the search finds nothing; a place found replaces
  // it with an offset from the father's start.
  AResultat.PlaceRelative = grille ? grille->GetPlacesParSemaine() : 0;
  AResultat.Periode = SemaineAB;
  AResultat.Etat = fils.Etat;
  // Siblings count only through the child's first teacher on the father's weeks, as
  // everywhere else a child's siblings are weighed.
  if (auto* requetes = ABase.Requetes<TRequetesCoursDeRessource>())
    for (uint32_t frere : requetes->FreresAvecMemeProfesseur(ANumeroFils))
      if (frere != ANumeroFils) AResultat.FreresMemeProfesseur = true;
  AResultat.DiffereDuPere = fils.NumeroMatiere != pere.NumeroMatiere;
  for (TypeGenreRessource genre : {Groupe, TypeGenreRessource::Classe, PartieDivision})
    if (!relations.NumerosDeCoursEtGenre(ANumeroFils, genre).empty())
      AResultat.DiffereDuPere = true;
  // A father on both fortnights lets the search try every week first, then A, then B; otherwise
  // only the child's own period is tried.
  const std::vector<TypeGenrePeriode> periodes =
      pere.Periode == SemaineAB ? std::vector<TypeGenrePeriode>{SemaineAB, SemaineA, SemaineB}
                                : std::vector<TypeGenrePeriode>{fils.Periode};

  TypeCours copie = fils;
  copie.Ident = 0;
  copie.Etat = EnEchec;
  copie.DansDomaine = true;
  const uint32_t temporaire = CreerCoursTemporaire(ABase, copie);
  // Declared after deblocage, hence destroyed before it: the copy is deleted while the publisher
  // is still blocked.
  struct TSuppression {
    TBaseXiMrv& Base;
    uint32_t Cours;
    ~TSuppression() { SupprimerCoursTemporaire(Base, Cours); }
  } suppression{ABase, temporaire};
  // The copy needs the child's resources, since conflicts over them are what the analyser is to
  // find.
  for (uint32_t numero : relations.NumerosDeCours(ANumeroFils)) {
    TypeRelationCoursRessource relation = relations.Donnees(numero);
    relation.Ident = 0;
    relation.NumeroCours = temporaire;
    CreerRelationTemporaire(ABase, relation);
  }
  TAnalyseurSuperposition analyseur(ABase, ADateEffet, cAnalyseAvecSubstitutsZavAnnuel,
                                    cAnnulationsModeNormal);
  // The child itself stays in its copy's way: the place found is one where a second session
  // of it can go, beside the first.
  analyseur.SetPereEnPersonnalisation(fils.NumeroCoursPere);
  // A place is refused as soon as one of these obstacles is met.
  const TypeObstaclesSuperposition arret{
      rasGenantsCollectifs,         rasGenantsFreres,
      rasGenantsSimplesDontNormaux, rasGenantsSimplesDontHistoriques,
      rasGenantsAvecResiduIllicite, rasHorsGrille};
  const uint32_t base = pere.EstPlace() ? cours.PlaceReelle(pere) : 0;
  bool trouve = false;
  // Keeps the first free run, even if a longer one follows. With a father of 4 places, a child of
  // 2 and only offset 0 taken, offset 1 is found, offset 2 brings Duree to 2, and offset 3 ends
  // the loop: PlaceRelative 1, Duree 2.
  for (uint32_t k = 0; k < pere.Duree; ++k) {
    if (!trouve) {
      for (TypeGenrePeriode periode : periodes)
        if (!analyseur.GenantsExistent(
                temporaire, CreerPlaceEtDuree(base + k, 1, periode, fils.DomainePotentiel),
                arret)) {
          AResultat.PlaceRelative = k;
          AResultat.Duree = 1;
          // A place free on both fortnights is reported with the child's own period, which may be
          // narrower; the following places are then tested on that period alone.
          AResultat.Periode = periode == SemaineAB ? fils.Periode : periode;
          trouve = true;
          break;
        }
      continue;
    }
    if (AResultat.Duree >= fils.Duree) break;
    if (analyseur.GenantsExistent(
            temporaire, CreerPlaceEtDuree(base + k, 1, AResultat.Periode, fils.DomainePotentiel),
            arret))
      break;
    ++AResultat.Duree;
  }
}

}  // namespace calvane
