#pragma once

// The domain folders that hold a table of tables: schooldata/<domaine>/
// TablesMrv<Domaine>.h declares TTablesMrv<Domaine>, whose Visiter walks its
// rows. The catalogue and the stored base's instantiators read every domain
// through this one list, each domain in a unit of its own; the base orders the
// tables by their rank, whatever the order of the domains here.

#include <type_traits>

namespace calvane {

template <class... Domaines>
struct TListeDomainesTables {};

using TDomainesTablesMrv = TListeDomainesTables<
    struct TTablesMrvAbsences, struct TTablesMrvAnnee, struct TTablesMrvCahierDeTexte,
    struct TTablesMrvCalculateur, struct TTablesMrvCalendrier, struct TTablesMrvClasses,
    struct TTablesMrvCompetences, struct TTablesMrvContacts, struct TTablesMrvCourriers,
    struct TTablesMrvCours, struct TTablesMrvDep, struct TTablesMrvDroits, struct TTablesMrvEleves,
    struct TTablesMrvEntreprises, struct TTablesMrvEquipes, struct TTablesMrvEtablissements,
    struct TTablesMrvFamilles, struct TTablesMrvFichiers, struct TTablesMrvGep,
    struct TTablesMrvGrille, struct TTablesMrvGroupes, struct TTablesMrvHistoriques,
    struct TTablesMrvInternet, struct TTablesMrvJournal, struct TTablesMrvMatieres,
    struct TTablesMrvModalites, struct TTablesMrvNiveaux, struct TTablesMrvNotation,
    struct TTablesMrvOrientation, struct TTablesMrvPersonnels, struct TTablesMrvPrevisionnel,
    struct TTablesMrvProfesseurs, struct TTablesMrvProfils, struct TTablesMrvPublication,
    struct TTablesMrvReleves, struct TTablesMrvRencontres, struct TTablesMrvResponsables,
    struct TTablesMrvRessources, struct TTablesMrvSalles, struct TTablesMrvStages,
    struct TTablesMrvStatistiques, struct TTablesMrvUtilisateurs, struct TTablesMrvVieScolaire>;

// Calls AFonction(std::type_identity<Domaine>{}) for every domain of the list.
template <class Fonction>
void PourChaqueDomaineTablesMrv(Fonction&& AFonction) {
  [&]<class... Domaines>(TListeDomainesTables<Domaines...>) {
    (AFonction(std::type_identity<Domaines>{}), ...);
  }(TDomainesTablesMrv{});
}

}  // namespace calvane
