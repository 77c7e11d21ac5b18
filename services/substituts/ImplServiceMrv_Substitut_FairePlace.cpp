// Making room for a course at a place: the courses in the way are cancelled (normal ones)
// or lose the weeks (substitutes), unless something may not move.

#include <algorithm>
#include <map>

#include "foundation/base/BaseXi.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cours/ServiceDirectFacade.h"
#include "services/cours/ServiceMrv_AnnulationCours.h"
#include "services/substituts/ImplServiceMrv_Substitut_Direct.h"
#include "services/substituts/ModifCoursLocal.h"
#include "storage/tables/eleves/ErreursPoseSubstitut.h"
#include "timetable/superposition/UtilitaireMrv_AnalyseSuperposition.h"
#include "timetable/temporaires/MrvCoursTemporaires.h"

namespace calvane {

// Frees a place on given weeks by clearing the courses that overlap it. One transaction covers two
// phases: an analysis, run with the accepted courses masked, collects the obstacles and the
// courses in the way; then these courses are taken off, or an exception refuses the request.
// Accepted courses are those allowed to keep their own weeks. The other entry points end in the
// same method, with one accepted course, with a temporary course that carries a resource, or with
// each substitute of a period in turn.
void TServiceSubstitutDirect::FairePlace(uint32_t ACours, const TypeDomaine& ADomaine,
                                         uint32_t APlace, uint32_t ADuree,
                                         TypeForcageSubstitut AForcer,
                                         const std::vector<TCoursGenantAccepte>& AAcceptes,
                                         bool APourCoursBidon, bool APourHistorique) {
  const uint32_t placesParJour = PlacesParJour();
  if (placesParJour != 0 && (APlace % placesParJour) + ADuree > placesParJour + 1)
    throw EArgumentInvalide("Le cours dépasse de la grille");
  TypeCours cours;
  LireCours(ACours, cours);
  // History mode demands a course that already has the history status, no accepted course and
  // APourCoursBidon false. In return it skips the refusal on obstacles and leaves the substitutes
  // in the way untouched.
  if (APourHistorique &&
      (APourCoursBidon || cours.StatutCours != EnseignementHistorique || !AAcceptes.empty()))
    throw EArgumentInvalide("FairePlace pour créer historique : arguments interdits");
  TBaseXiMrv* base = BaseMrv();
  if (!base) return;
  const TypePlaceEtDuree emplacement = CreerPlaceEtDuree(APlace, ADuree, SemaineAB, ADomaine);

  EnTransactionCours([&] {
    TAnalyseurSuperposition analyseur(*base, TypeDateEffet{}, cAnalyseZavSemaine,
                                      cAnnulationsModeNormal);
    TypeObstaclesSuperposition obstacles;
    std::vector<uint32_t> genants;
    std::map<uint32_t, TypeDomaine> dejaAnnules;
    {
      // The mask object lives in this block alone, so it is destroyed before the first
      // cancellation. genants and dejaAnnules are declared outside to carry the findings past it.
      TModifCoursLocal masque(Base());
      for (const TCoursGenantAccepte& accepte : AAcceptes)
        masque.IgnorerCours(accepte.Numero, accepte.Domaine);
      if (!APourCoursBidon && analyseur.ChercherGenants(ACours, emplacement, {rasRessourceAbsente})
                                  .Contient(rasRessourceAbsente))
        obstacles.Inclure(rasRessourceAbsente);
      obstacles += analyseur.ChercherGenants(ACours, emplacement, {rasGenantsCollectifs});
      // Both lists are read after the search for collective obstacles, which also runs when the
      // absence search above is skipped.
      genants = analyseur.GetListeGenantsSimples();
      dejaAnnules = analyseur.GetCousinsDejaAnnules();
    }
    if (!CoursExiste(ACours)) throw EErreurAnormale("FairePlaceSubstitut a détruit son argument");

    // An empty list must give false here, although all_of alone would answer true: the flag later
    // permits cancelling the accepted courses instead, which needs at least one.
    const bool tousNormaux =
        !AAcceptes.empty() &&
        std::all_of(AAcceptes.begin(), AAcceptes.end(), [&](const TCoursGenantAccepte& AAccepte) {
          return CoursExiste(AAccepte.Numero) &&
                 EstStatutNormal(Cours().Donnees(AAccepte.Numero).StatutCours);
        });
    // Collective obstacles block at each forcing level, and cForcerNon adds the others. If
    // obstacles holds just rasRessourceAbsente, cForcerNon gives a non-empty intersection and a
    // refusal, while cForcerSemainesMemeVerrouillees gives an empty one and the clearing goes on.
    TypeObstaclesSuperposition bloquants{rasGenantsCollectifs};
    if (AForcer == cForcerNon) {
      bloquants += TypeObstaclesSuperposition{rasGenantsSimples, rasGenantsSimplesDontNormaux,
                                              rasGenantsSimplesDontHistoriquesNonVerrouilles,
                                              rasGenantsSimplesDontSubstitutsNonVerrouilles,
                                              rasRessourceAbsente};
      if (tousNormaux)
        bloquants += TypeObstaclesSuperposition{rasGenantsSimplesDontHistoriquesVerrouilles,
                                                rasGenantsSimplesDontSubstitutsVerrouilles};
    }
    if (!(obstacles * bloquants).Vide() && !APourHistorique)
      throw EErreurPoseSubstitutFairePlace(Base(), obstacles, emplacement, genants);

    // The last accepted course is named as the one that displaces the substitutes; without any, it
    // is the course being placed.
    const uint32_t deposePar = AAcceptes.empty() ? ACours : AAcceptes.back().Numero;
    for (uint32_t genant : genants) {
      // Clearing an earlier course of the list may have removed this one.
      if (!CoursExiste(genant)) continue;
      // Weeks accepted for this very course are left to it: with ADomaine 10 to 12 and an
      // acceptance on 11, weeks 10 and 12 remain to be cleared.
      TypeDomaine semaines = ADomaine;
      for (const TCoursGenantAccepte& accepte : AAcceptes)
        if (accepte.Numero == genant) semaines = semaines - accepte.Domaine;
      if (semaines.EstVide()) continue;
      // Copied by value, because the calls below change the course table.
      const TypeCours ligne = Cours().Donnees(genant);
      if (!EstStatutNormal(ligne.StatutCours)) {
        if (ligne.StatutCours == ConseilDeClasse || APourHistorique) continue;
        EnleverDomaineSubstitut(genant, semaines, deposePar, AForcer);
        if (!CoursExiste(genant)) continue;
        // These are the weeks the substitute still holds after the removal. They are tolerated if
        // the accepted courses are all normal and each covers them, and it is then the accepted
        // courses that are cancelled there. If week 14 remains and an acceptance covers 13 alone,
        // the exception is thrown.
        const TypeDomaine restantes = Cours().Donnees(genant).DomaineCours * semaines;
        if (restantes.EstVide()) continue;
        const TypePlaceEtDuree ici = CreerPlaceEtDuree(APlace, ADuree, SemaineAB, restantes);
        if (!tousNormaux) throw EErreurPoseSubstitutFairePlace(Base(), obstacles, ici, {genant});
        for (const TCoursGenantAccepte& accepte : AAcceptes) {
          if (!(restantes <= accepte.Domaine))
            throw EErreurPoseSubstitutFairePlace(Base(), obstacles, ici, {genant});
          ServiceAnnulations()->AjouterPourLeCours(accepte.Numero, cacPourFairePlace, 0, restantes);
        }
        continue;
      }
      // With APourCoursBidon, substitutes can be pushed out but a normal course cannot, whatever
      // the forcing.
      if (APourCoursBidon)
        throw EErreurPoseSubstitutFairePlace(Base(), obstacles, emplacement, genants);
      TypeOptionsAnnulationCours options;
      if (AForcer == cForcerSemainesMemeVerrouillees) options.Inclure(cForcerSemainesVerrouillees);
      TypeDomaine annule;
      std::vector<uint32_t> crees;
      AnnulerCours(genant, semaines * ligne.DomaineCours, cacPourFairePlace, 0, options, annule,
                   crees);
    }
    // A course only absent from the place for another cause would come back over this one the
    // day that cause goes: it is held cancelled to make room as well.
    for (const auto& [cousin, absentes] : dejaAnnules) {
      if (!CoursExiste(cousin)) continue;
      TypeDomaine semaines = absentes;
      for (const TCoursGenantAccepte& accepte : AAcceptes)
        if (accepte.Numero == cousin) semaines = semaines - accepte.Domaine;
      // The domain is read again because the loop above may have changed it. With absences on 5 to
      // 8, an acceptance on 6 and a course now on 1 to 7, weeks 5 and 7 are recorded.
      semaines = semaines * Cours().Donnees(cousin).DomaineCours;
      if (!semaines.EstVide())
        ServiceAnnulations()->AjouterPourLeCours(cousin, cacPourFairePlace, 0, semaines);
    }
  });
}

void TServiceSubstitutDirect::FairePlaceSubstitut(uint32_t ANumeroSubstitut,
                                                  const TypeDomaine& ADomaine, uint32_t APlace,
                                                  uint32_t ADuree, TypeForcageSubstitut AForcer,
                                                  uint32_t ACousinGenantNormal,
                                                  const TypeDomaine& ADomaineGenantNormal,
                                                  bool APourCoursBidon, bool APourHistorique) {
  std::vector<TCoursGenantAccepte> acceptes;
  // Number 0 stands for no accepted course.
  if (ACousinGenantNormal != 0) acceptes.push_back({ACousinGenantNormal, ADomaineGenantNormal});
  FairePlace(ANumeroSubstitut, ADomaine, APlace, ADuree, AForcer, acceptes, APourCoursBidon,
             APourHistorique);
}

void TServiceSubstitutDirect::FairePlaceRessource(TypeGenreRessource AGenre, uint32_t ANoRessource,
                                                  const TypeDomaine& ADomaine, uint32_t APlace,
                                                  uint32_t ADuree, uint32_t ANoCoursGenantNormal,
                                                  TypeForcageSubstitut AForcer) {
  if (ADomaine.EstVide()) return;
  const TRef<IServiceSubstitut> facade = Facade();
  const uint32_t temporaire = facade->CreerSubstitutTmp(0, TypeDomaine(), ADomaine, ADuree);
  // Built before the relations are added, so that its destructor also runs when making room
  // throws.
  TSubstitutTmpLibere liberation(*facade, temporaire);
  auto& base = dynamic_cast<TBaseXiMrv&>(Base());
  // A room shared with the accepted course is held as many times as that course holds it.
  int32_t fois = 1;
  // This counts the accepted course's room rows over ADomaine: two rows give two relations below,
  // and none still gives one.
  if (AGenre == Salle && ANoCoursGenantNormal != 0)
    fois = std::max<int32_t>(1, static_cast<int32_t>(Relations()
                                                         .NumerosDeCoursEtGenreDansDomaine(
                                                             ANoCoursGenantNormal, Salle, ADomaine)
                                                         .size()));
  for (int32_t i = 0; i < fois; ++i) {
    const uint32_t relation =
        CreerRelationTemporaireDe(base, temporaire, ANoRessource, AGenre, ADomaine);
    if (AGenre == Groupe) AjouterComposantesDeGroupeDeRelation(base, relation);
  }
  FairePlaceSubstitut(temporaire, ADomaine, APlace, ADuree, AForcer, ANoCoursGenantNormal, ADomaine,
                      true, false);
}

void TServiceSubstitutDirect::FairePlaceTousSubstituts(const TypeDomaine& ADomaine) {
  TBaseXiMrv* base = BaseMrv();
  auto* requetes = base ? base->Requetes<TRequetesSubstituts>() : nullptr;
  EnTransactionCours([&] {
    for (uint32_t numero :
         Cours().NumerosCoursDeStatuts({EnseignementRemplacement, EnseignementAnnule,
                                        EnseignementPermanence, EnseignementHistorique})) {
      // Making room for an earlier substitute of the list may have deleted this one.
      if (!CoursExiste(numero)) continue;
      const TypeCours cours = Cours().Donnees(numero);
      if (cours.DomaineCours.EstDisjoint(ADomaine)) continue;
      std::vector<TCoursGenantAccepte> acceptes;
      // The courses this substitute stands for are accepted on their weeks, so that the analysis
      // does not take them for courses in its way.
      if (requetes)
        for (const auto& nominal : requetes->ChercherCoursNominaux(numero, ADomaine))
          if (nominal.Numero != numero) acceptes.push_back({nominal.Numero, nominal.Domaine});
      // A substitute that cannot be given its room is passed over and the loop goes on with the
      // next; exceptions of other types leave the method.
      try {
        FairePlace(numero, cours.DomaineCours, cours.Place, cours.Duree,
                   cForcerSemainesMemeVerrouillees, acceptes, false, false);
      } catch (const EErreurPoseSubstitut&) {
      }
    }
    MettreAJourAnnulationsPourFairePlace(ADomaine);
  });
}

}  // namespace calvane
