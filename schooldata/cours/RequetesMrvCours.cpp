/*
 * Builds the query objects of the course domain and wires them together. Each step takes tables,
 * parameters and already made queries from the factory, then creates its own query object there or
 * completes an existing one. Steps never call each other: they meet only through the factory, so
 * the ranks in kEtapesRequetesMrvCours carry the dependencies. EtapesRequetesMrvCours hands that
 * list out.
 */
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/calendrier/TableMrv_Alternance.h"
#include "schooldata/calendrier/TableMrv_Calendrier.h"
#include "schooldata/calendrier/TableMrv_PeriodeCalendrier.h"
#include "schooldata/calendrier/TableMrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "schooldata/classes/Requetes_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_Partition.h"
#include "schooldata/cours/Requetes_Alternance.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/Requetes_CalculDisponibilite.h"
#include "schooldata/cours/Requetes_Contraintes.h"
#include "schooldata/cours/Requetes_Cours.h"
#include "schooldata/cours/Requetes_CoursDEleve.h"
#include "schooldata/cours/Requetes_CoursDeRessource.h"
#include "schooldata/cours/Requetes_Disponibilite.h"
#include "schooldata/cours/Requetes_EtiquetteCours.h"
#include "schooldata/cours/Requetes_Modalite.h"
#include "schooldata/cours/Requetes_SaisiePrecision.h"
#include "schooldata/cours/Requetes_Substituts.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/cours/TableMrv_EtiquetteCours.h"
#include "schooldata/cours/TableMrv_Ponderation.h"
#include "schooldata/cours/TableMrv_RelationCoursEtiquette.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"
#include "schooldata/cours/TableMrv_SaisiePrecision.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/grille/Requetes_Places.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/groupes/TableMrv_RelationGroupeComposante.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/Requetes_Niveau.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_ContraintesProfesseur.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/ressources/CollectionsGenreRessource.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/ressources/Requetes_Ressource.h"
#include "schooldata/ressources/RessourcesLiees.h"
#include "schooldata/salles/TableMrv_RelationSalles.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tables/DomainesRequetesMrv.h"
#include "schooldata/tables/FabriqueRequetesMrv.h"

namespace calvane {

namespace {

// Static functions without state, so that their addresses can stand in the constexpr table below.
// In them, Table and Parametres fetch stored data, Creer makes a query object, and Faite asks for
// one that an earlier step must have made.
struct TEtapesRequetesMrvCours {
  static void Alternance(TFabriqueRequetesMrv& AFabrique) {
    auto& calendriers = AFabrique.Table<TXiCalendrier>();
    auto& periodesCalendrier = AFabrique.Table<TXiPeriodeCalendrier>();
    auto& relationsCalendrier = AFabrique.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& alternancesTable = AFabrique.Table<TXiAlternance>();
    // The arguments of this and the other Creer calls follow the constructor's order, which is
    // often not that of the locals above.
    auto& alternances = AFabrique.Creer<TRequetesAlternance>(
        alternancesTable, calendriers, cours, periodesCalendrier, relationsCalendrier);
    // Gives the factory a way to go from a course number to its alternation, reading the course
    // row at each call. The captured names are references to the factory's objects, not to locals
    // of this step, so the function can be called after the step returns, as long as those objects
    // live.
    AFabrique.SetAlternanceDeCours([&alternances, &cours](uint32_t ACours) {
      return alternances.AlternanceDeCours(cours.Donnees(ACours));
    });
  }
  // Asks for no other query object, so its rank is not bound by any step of this table.
  static void Contraintes(TFabriqueRequetesMrv& AFabrique) {
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& salles = AFabrique.Table<TXiSalle>();
    AFabrique.Creer<TRequetesContraintes>(professeurs, salles, groupes, parties,
                                          AFabrique.Table<TXiContraintesClasse>(), classes,
                                          AFabrique.Table<TXiContraintesProfesseur>());
  }
  static void PartieDeClasse(TFabriqueRequetesMrv& AFabrique) {
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& partitions = AFabrique.Table<TXiPartition>();
    AFabrique.Creer<TRequetesPartieDeClasse>(parties, partitions, liens);
  }
  // TRequetesDomaines and TRequetesPlaces have no step in this table, so they must be made at a
  // rank below this step's 430. In turn, the steps at 560, 570 and 1050 ask for the TRequetesCours
  // created here.
  static void Cours(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& calendriers = AFabrique.Table<TXiCalendrier>();
    auto& periodesCalendrier = AFabrique.Table<TXiPeriodeCalendrier>();
    auto& relationsCalendrier = AFabrique.Table<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& salles = AFabrique.Table<TXiSalle>();
    auto& domaines = AFabrique.Faite<TRequetesDomaines>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    AFabrique.Creer<TRequetesCours>(classes, parties, salles, relationsCalendrier, calendriers,
                                    periodesCalendrier, liens, cours, matieres, grille, annee,
                                    domaines, places);
  }
  // Works from the grid and the tables alone: despite its place after Cours, it does not use
  // TRequetesCours.
  static void CacheOccupation(TFabriqueRequetesMrv& AFabrique) {
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    AFabrique.Creer<TRequetesCacheOccupation>(grille, liens, cours, classes, parties);
  }
  // The step with the most dependencies: it asks for six query objects. TRequetesAlternance (rank
  // 10) and TRequetesCours (rank 430) come from this table, and the other four must also be ready
  // before 560. A new Faite line here needs its maker at a lower rank.
  static void CoursDeRessource(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& calendriers = AFabrique.Table<TXiCalendrier>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& substitutsLiens = AFabrique.Table<TXiRelationCoursSubstitut>();
    auto& annulations = AFabrique.Table<TXiAnnulationCours>();
    auto& alternancesTable = AFabrique.Table<TXiAlternance>();
    auto& matieres = AFabrique.Table<TXiMatiere>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& salles = AFabrique.Table<TXiSalle>();
    auto& composantes = AFabrique.Table<TXiRelationGroupeComposante>();
    auto& alternances = AFabrique.Faite<TRequetesAlternance>();
    auto& domaines = AFabrique.Faite<TRequetesDomaines>();
    auto& modalites = AFabrique.Faite<TRequetesModalite>();
    auto& places = AFabrique.Faite<TRequetesPlaces>();
    auto& requetesCours = AFabrique.Faite<TRequetesCours>();
    auto& ressources = AFabrique.Faite<TRequetesRessource>();
    auto& coursDeRessource = AFabrique.Creer<TRequetesCoursDeRessource>(
        liens, composantes, substitutsLiens, cours, matieres, alternancesTable, salles, parties,
        annulations, annee, places, ressources, requetesCours, alternances, domaines);
    // The calendars and the modality queries are not constructor arguments but are set afterwards.
    // Until both lines have run the object lacks them, so it should not be queried between Creer
    // and the end of this step.
    coursDeRessource.SetCalendriers(calendriers);
    coursDeRessource.SetRequetesModalite(modalites);
  }
  // Hands the cache its calculations as functions rather than as query objects: the linked
  // resources, a course's time for a resource and its weighting. It takes them from
  // TRequetesRessource, TRequetesCours and TRequetesCoursDeRessource, so it has to come after 560.
  static void CacheRessourceOccupation(TFabriqueRequetesMrv& AFabrique) {
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& professeurs = AFabrique.Table<TXiProfesseur>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& salles = AFabrique.Table<TXiSalle>();
    auto& requetesCours = AFabrique.Faite<TRequetesCours>();
    auto& ressources = AFabrique.Faite<TRequetesRessource>();
    auto& coursDeRessource = AFabrique.Faite<TRequetesCoursDeRessource>();
    // A local bundle that is filled here and then given away. Its two lambdas capture the query
    // objects held by the factory and nothing that ends with this step.
    TSourcesCacheRessourceOccupation sourcesOccupation;
    sourcesOccupation.RessourcesLiees = ressources.FonctionRessourcesLiees();
    // The weekly time of the course for the resource over W, out of its
    // frequency over the whole year and its length on the grid.
    sourcesOccupation.DureeOccupationCours = [&coursDeRessource, &requetesCours](
                                                 uint32_t ACours, const TypeDomaine& ADomaine,
                                                 TypeGenreRessource AGenre, uint32_t ARessource) {
      // The full year comes first and the weeks asked about second. Both are TypeDomaine, so
      // exchanging them would compile and give another duration. The course's length is asked for
      // at each call, not once when the step runs.
      return coursDeRessource.DureeDeCoursPourRessource(
          {}, ACours, -1, TypeDomaine::Plein(), ADomaine, requetesCours.DureeDeCours(ACours),
          ARessource, AGenre);
    };
    sourcesOccupation.PonderationDeCoursPourRessource =
        [&coursDeRessource](uint32_t ACours, const TypeDomaine& ADomaine, TypeGenreRessource AGenre,
                            uint32_t ARessource) {
          // The callback receives the kind before the resource, while the query takes the resource
          // before the kind, so the arguments cannot be passed on in the order they arrive.
          return coursDeRessource.PonderationDeCoursPourRessource({}, ACours, ADomaine, ARessource,
                                                                  AGenre);
        };
    // The bundle is moved, so sourcesOccupation must not be read after this call; any further
    // function has to be set above it.
    AFabrique.Creer<TRequetesCacheRessourceOccupation>(
        professeurs, groupes, classes, parties, salles, cours, liens,
        AFabrique.Table<TXiPonderation>(), std::move(sourcesOccupation));
  }
  // Needs two tables and no query object, so nothing in this table has to precede it.
  static void Disponibilite(TFabriqueRequetesMrv& AFabrique) {
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& relationsSalles = AFabrique.Table<TXiRelationSalles>();
    AFabrique.Creer<TRequetesDisponibilite>(parties, relationsSalles);
  }
  // Depends on TRequetesCoursDeRessource, hence a rank above 560. That puts it indirectly after
  // Cours and Alternance too, since the step at 560 asks for both.
  static void Niveau(TFabriqueRequetesMrv& AFabrique) {
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& classes = AFabrique.Table<TXiClasse>();
    auto& groupes = AFabrique.Table<TXiGroupe>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& coursDeRessource = AFabrique.Faite<TRequetesCoursDeRessource>();
    AFabrique.Creer<TRequetesNiveau>(classes, groupes, AFabrique.Table<TXiNiveau>(), liens, parties,
                                     coursDeRessource);
  }
  static void SaisiePrecision(TFabriqueRequetesMrv& AFabrique) {
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    AFabrique.Creer<TRequetesSaisiePrecision>(AFabrique.Table<TXiSaisiePrecision>(), liens);
  }
  // TRequetesRessource and TRequetesSubstituts have no step in this table and must exist before
  // rank 780. No query object created by the other steps here is asked for directly.
  static void CalculDisponibilite(TFabriqueRequetesMrv& AFabrique) {
    auto& annee = AFabrique.Parametres<TParametresAnnee>();
    auto& grille = AFabrique.Parametres<TParametresGrille>();
    auto& cours = AFabrique.Table<TXiCours>();
    auto& liens = AFabrique.Table<TXiRelationCoursRessource>();
    auto& parties = AFabrique.Table<TXiPartieDeClasse>();
    auto& salles = AFabrique.Table<TXiSalle>();
    auto& relationsSalles = AFabrique.Table<TXiRelationSalles>();
    auto& ressources = AFabrique.Faite<TRequetesRessource>();
    // This local ends with the step, so the query object has to keep its own copy of the function
    // and not a reference to it.
    const TFonctionRessourcesLiees ressourcesLiees = ressources.FonctionRessourcesLiees();
    auto& substituts = AFabrique.Faite<TRequetesSubstituts>();
    AFabrique.Creer<TRequetesCalculDisponibilite>(AFabrique.Table<TXiDisponibilite>(), liens, cours,
                                                  salles, relationsSalles, parties, annee, grille,
                                                  substituts, ressourcesLiees);
  }
  static void EtiquetteCours(TFabriqueRequetesMrv& AFabrique) {
    AFabrique.Creer<TRequetesEtiquetteCours>(AFabrique.Table<TXiEtiquetteCours>(),
                                             AFabrique.Table<TXiRelationCoursEtiquette>());
  }
  // Courses of a pupil: the shared course dates and the resources met through a course.
  static void RequetesCoursDuCoursDEleve(TFabriqueRequetesMrv& AFabrique) {
    // Creates nothing: it takes three finished objects and attaches two of them to the pupil's
    // queries. It therefore has to follow Cours (430), CoursDeRessource (560) and the step that
    // makes TRequetesCoursDEleve, which is not in this table. Its rank of 1050 is the highest
    // here.
    auto& requetesCours = AFabrique.Faite<TRequetesCours>();
    auto& coursDeRessource = AFabrique.Faite<TRequetesCoursDeRessource>();
    auto& coursDEleve = AFabrique.Faite<TRequetesCoursDEleve>();
    coursDEleve.AttacherRequetesCours(requetesCours, coursDeRessource);
  }
};

// The ranks rise down the list and must respect what each step asks for. For example, Niveau at
// 600 needs CoursDeRessource at 560, which needs Cours at 430 and Alternance at 10; giving Niveau
// rank 555 would have it ask for an object not yet made. The gaps leave room for further steps,
// including those of other domains that supply objects such as TRequetesRessource. A new step
// function does nothing until it has a row here.
constexpr TEtapeRequetesMrv kEtapesRequetesMrvCours[] = {
    {TPhaseRequetesMrv::Requetes, 10, &TEtapesRequetesMrvCours::Alternance},
    {TPhaseRequetesMrv::Requetes, 110, &TEtapesRequetesMrvCours::Contraintes},
    {TPhaseRequetesMrv::Requetes, 350, &TEtapesRequetesMrvCours::PartieDeClasse},
    {TPhaseRequetesMrv::Requetes, 430, &TEtapesRequetesMrvCours::Cours},
    {TPhaseRequetesMrv::Requetes, 550, &TEtapesRequetesMrvCours::CacheOccupation},
    {TPhaseRequetesMrv::Requetes, 560, &TEtapesRequetesMrvCours::CoursDeRessource},
    {TPhaseRequetesMrv::Requetes, 570, &TEtapesRequetesMrvCours::CacheRessourceOccupation},
    {TPhaseRequetesMrv::Requetes, 580, &TEtapesRequetesMrvCours::Disponibilite},
    {TPhaseRequetesMrv::Requetes, 600, &TEtapesRequetesMrvCours::Niveau},
    {TPhaseRequetesMrv::Requetes, 620, &TEtapesRequetesMrvCours::SaisiePrecision},
    {TPhaseRequetesMrv::Requetes, 780, &TEtapesRequetesMrvCours::CalculDisponibilite},
    {TPhaseRequetesMrv::Requetes, 820, &TEtapesRequetesMrvCours::EtiquetteCours},
    {TPhaseRequetesMrv::Requetes, 1050, &TEtapesRequetesMrvCours::RequetesCoursDuCoursDEleve},
};

}  // namespace

// The span copies nothing. It views an array of static storage duration, so callers may keep it
// for the whole run. The array itself is in the unnamed namespace, which makes this function the
// way to reach it from elsewhere.
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCours() {
  return kEtapesRequetesMrvCours;
}

}  // namespace calvane
