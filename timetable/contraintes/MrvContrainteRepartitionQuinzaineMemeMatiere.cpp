/*
 * Compares how much of the course's subject the resource already has in the two fortnight weeks
 * and forbids the heavier one. Applicable filters the runs and courses concerned, Initialiser
 * zeroes the weekly counters, Appliquer adds one cousin per call, and Finaliser compares the
 * totals. The order matters, because the counters mean nothing until the cousins have been through
 * Appliquer. Equal loads forbid nothing.
 */
#include "timetable/contraintes/MrvContrainteRepartitionQuinzaineMemeMatiere.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calculateur/ParametresCalculateur.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TContrainteRepartitionQuinzaineMemeMatiere::TContrainteRepartitionQuinzaineMemeMatiere(
    TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(ABase, {DiagRepartitionQuinzaine}, DiagAucun) {}

bool TContrainteRepartitionQuinzaineMemeMatiere::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  if (!ParametresDeBase<TParametresCalculateur>(base).GetOptionsCalculQuinzaines().Contient(
          oqRepartirQuinzaineMemeMatiere) ||
      contexte.OptionsEvaluation.Contient(oeAvecPermutations))
    return false;
  const auto& cours = contexte.TableCours();
  const uint32_t numero = contexte.CoursAEvaluer.Numero;
  // A course held in both fortnight weeks has no week to choose. The existence test here also
  // matters later, since Finaliser reads the course's row without testing again.
  if (!cours.ArticleExiste(numero) || cours.Donnees(numero).Periode == SemaineAB) return false;
  const TypeGenreRessource genre = contexte.RessourceAEvaluer.Genre;
  return genre == Classe || genre == PartieDivision;
}

void TContrainteRepartitionQuinzaineMemeMatiere::Initialiser(TValeursPlaces& AValeursPlaces,
                                                             const TypeDomaine& ADomaine) {
  TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
  // The counters outlive one application, so loads left from an earlier one would otherwise be
  // added to this one.
  FNbCoursQMemeSemaine.fill(0);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Appliquer(TValeursPlaces& /*AValeursPlaces*/,
                                                           const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  // Cousins held in both weeks would weigh equally on each side, and failed or unplaced ones
  // occupy nothing yet.
  if (cousin.Periode == SemaineAB || cousin.Etat == EnEchec || cousin.Etat == APoser) return;
  // The subject the cousin teaches the resource: its relation's, else its own.
  const TypeRelationCoursRessource& relation = contexte.TableRelations().Courant().Fenetre();
  const uint32_t matiere = relation.NumeroMatiere ? relation.NumeroMatiere : cousin.NumeroMatiere;
  // The context's list of subjects under evaluation decides which cousins count; Applicable has no
  // say in this.
  if (!contexte.NumerosMatieresAEvaluer.Contains(matiere)) return;
  const TypeDomaine semaines = contexte.DomaineLienStdRcrMemeJour(ADomaine * cousin.DomaineCours);
  // Loads are counted in places, not in courses: a cousin lasting 4 adds 4 to each week it is
  // held. Index 0 stays unused, so the week number is the index.
  for (int32_t semaine = 1; semaine <= 52; ++semaine)
    if (semaines.Contient(semaine))
      FNbCoursQMemeSemaine[static_cast<size_t>(semaine)] += static_cast<int32_t>(cousin.Duree);
}

void TContrainteRepartitionQuinzaineMemeMatiere::Finaliser(TValeursPlaces& AValeursPlaces,
                                                           const TypeDomaine& ADomaine) {
  const TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TParametresAnnee& annee = ParametresDeBase<TParametresAnnee>(base);
  const TypeDomaine semainesA = ADomaine * annee.GetDomaineFrequence(1);
  const TypeDomaine semainesB = ADomaine * annee.GetDomaineFrequence(2);
  // The load of a side is its busiest week, not a sum, so a side with more weeks in the domain
  // does not look heavier for that reason. Weeks loaded 2, 4 and 2 give 4; a side without weeks
  // gives 0.
  auto maximum = [&](const TypeDomaine& ASemaines) {
    int32_t valeur = 0;
    for (int32_t semaine = 1; semaine <= 52; ++semaine)
      if (ASemaines.Contient(semaine))
        valeur = std::max(valeur, FNbCoursQMemeSemaine[static_cast<size_t>(semaine)]);
    return valeur;
  };
  const int32_t chargeA = maximum(semainesA);
  const int32_t chargeB = maximum(semainesB);
  // With loads of 4 for A and 2 for B, the A weeks are refused, unless the course's own period is
  // already A.
  if (chargeA != chargeB) {
    const bool lourdeB = chargeA < chargeB;
    const TypeDomaine& lourdes = lourdeB ? semainesB : semainesA;
    // A course of the heavier week itself stays there.
    const TypeGenrePeriode periode =
        contexte.TableCours().Donnees(contexte.CoursAEvaluer.Numero).Periode;
    const bool voulue = (periode == SemaineB && lourdeB) || (periode == SemaineA && !lourdeB);
    if (!voulue && !lourdes.EstVide()) {
      // A run on a single place needs just that place refused in the heavy weeks; other runs
      // refuse the whole week. The bound passed is the last place index, hence the test that the
      // week has places before subtracting one from an unsigned count.
      if (contexte.OptionsEvaluation.Contient(oeAvecPlaceUnique))
        AValeursPlaces.InterdirePlace(lourdes, contexte.CoursAEvaluer.PlaceUnique,
                                      DiagRepartitionQuinzaine, DiagnoPourCours, false);
      else if (contexte.InfoBase.PlacesParSemaine > 0)
        InterdireSemaineEntiere(AValeursPlaces, lourdes, contexte.InfoBase.PlacesParSemaine - 1,
                                DiagRepartitionQuinzaine);
    }
  }
  // The base class closes the application on every path, including when the loads are equal.
  TContrainteIndirecteCours::Finaliser(AValeursPlaces, ADomaine);
}

}  // namespace calvane
