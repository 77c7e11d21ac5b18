/*
 * Refuses the starts at which the evaluated course would overlap a cousin that already holds the
 * same class, class part, teacher or room. Applicable filters on the resource, then Appliquer
 * handles one cousin per call, read from the current rows of the course and relation tables, so
 * the caller must have positioned both beforehand. The cousin's weeks and diagnostic come from the
 * free functions here, and the refusals go straight into the places grid, with no state kept
 * between cousins.
 */
#include "timetable/contraintes/MrvContrainteNonSimultaneiteRessource.h"

#include <algorithm>

#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "timetable/contexte/MrvContexteContraintesCours.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"
#include "timetable/contraintes/UtilitairesMrv_PermutationCours.h"
#include "timetable/genants/MrvCoursGenants.h"
#include "timetable/valeurs/MrvValPlaces.h"

namespace calvane {

TypeDomaine SemainesFrequenceCousin(TBaseXiMrv& ABase, const TypeCours& ACousin,
                                    const TypeDomaine& ADomaine) {
  if (ACousin.Periode != SemaineA && ACousin.Periode != SemaineB) return ADomaine;
  const int32_t frequence = ACousin.Periode == SemaineA ? 1 : 2;
  return ADomaine * ParametresDeBase<TParametresAnnee>(ABase).GetDomaineFrequence(frequence);
}

TypeDiagnostic DiagnosticOccupationCousin(const TypeCours& ACousin) {
  return ACousin.Etat == Impose ? DiagOccupeVerrouilleDure : DiagOccupe;
}

uint32_t OccurrencesRessource(TBaseXiMrv& ABase, TypeGenreRessource AGenre, uint32_t ANumero) {
  TypeContraintesRessource contraintes;
  // Without the query object the row keeps its default values, and the count returned is that
  // default.
  if (auto* requetes = ABase.Requetes<TRequetesContraintes>())
    requetes->ContraintesDeRessource(AGenre, ANumero, contraintes);
  return contraintes.NombreDOccurences;
}

TContrainteNonSimultaneiteRessource::TContrainteNonSimultaneiteRessource(TBaseXiMrv* ABase)
    : TContrainteIndirecteCours(ABase, {DiagOccupe, DiagOccupeVerrouilleDure}, DiagAucun) {}

// Appliquer treats a permutable cousin before it tests the day, so with permutations on, the
// cousins of unevaluated days have to be read too.
bool TContrainteNonSimultaneiteRessource::LitCousinsDesAutresJours() const {
  return ContexteCours().OptionsEvaluation.Contient(oeAvecPermutations);
}

bool TContrainteNonSimultaneiteRessource::Applicable(const TypeDomaine& ADomaine) const {
  if (!TContrainteIndirecteCours::Applicable(ADomaine)) return false;
  const TContexteContraintesCours& contexte = ContexteCours();
  const TypeRessourceContexte ressource = contexte.RessourceAEvaluer;
  switch (ressource.Genre) {
    case Classe:
    case PartieDivision:
      return true;
    case Professeur:
    case Salle:
      // With two occurrences or more, one cousin does not fill the resource, so this exclusive
      // rule steps aside.
      return ContexteCours()
                 .ContraintesDeRessource(ressource.Genre, ressource.Numero)
                 .NombreDOccurences == 1;
    default:
      return false;
  }
}

void TContrainteNonSimultaneiteRessource::Appliquer(TValeursPlaces& AValeursPlaces,
                                                    const TypeDomaine& ADomaine) {
  TContexteContraintesCours& contexte = ContexteCours();
  TBaseXiMrv& base = contexte.Base();
  const TypeCours& cousin = contexte.TableCours().Courant().Fenetre();
  const TypeDiagnostic diagnostic = DiagnosticOccupationCousin(cousin);
  const TypeDomaine semaines =
      contexte.DomaineLienStdRcrMemeJour(SemainesFrequenceCousin(base, cousin, ADomaine));
  if (semaines.EstVide()) return;
  const uint32_t place = contexte.PlaceVraieCousin(cousin);
  // Last place held, inclusive: a cousin of 3 places at 10 ends at 12. A zero duration counts as
  // one place, which keeps fin from falling below place.
  const uint32_t fin = place + std::max<uint32_t>(cousin.Duree, 1) - 1;
  const uint32_t duree = contexte.CoursAEvaluer.Duree;
  const TMasqueCours* masque = contexte.CoursAEvaluerPlus.Masque;
  // The set is looked for only when permutations are evaluated: the cast is paid per cousin.
  auto* jeu = contexte.OptionsEvaluation.Contient(oeAvecPermutations)
                  ? dynamic_cast<TJeuDeContraintesCours*>(Jeu())
                  : nullptr;
  // A permutable cousin gets its own kind of refusal and returns, so the plain refusal below is
  // not added on top of it.
  if (jeu && jeu->Permutables &&
      jeu->Permutables->EstCoursNumeroPermutable(cousin.NumeroCoursPere)) {
    AValeursPlaces.InterdireSurPlageCoursPermutable(semaines, place, fin, duree, masque, diagnostic,
                                                    DiagnoPourRessource);
    return;
  }
  // The zero test shields the division: with 10 places a day, place 25 falls on day 2, counted
  // from 0.
  if (contexte.InfoBase.PlacesParJour == 0 ||
      !contexte.JourEstAEvaluer(place / contexte.InfoBase.PlacesParJour))
    return;
  // A class part's cousin reached through a sister part's relation is in the
  // way through that part.
  uint32_t partieLiee = 0;
  // partieLiee stays 0 when the relation names the evaluated part itself.
  const TypeRelationCoursRessource& relation = contexte.TableRelations().Courant().Fenetre();
  if (contexte.RessourceAEvaluer.Genre == PartieDivision &&
      relation.GenreRessource == PartieDivision &&
      relation.NumeroRessource != contexte.RessourceAEvaluer.Numero)
    partieLiee = relation.NumeroRessource;
  AValeursPlaces.Interdire(semaines, place, fin, duree, masque, nullptr, diagnostic,
                           DiagnoPourRessource, true, TGenants::CreateSolo(cousin.NumeroCoursPere),
                           0, 0, partieLiee);
}

}  // namespace calvane
