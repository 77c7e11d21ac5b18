#pragma once

// The domain folders that make query objects: schooldata/<domaine>/
// RequetesMrv<Domaine>.cpp defines EtapesRequetesMrv<Domaine>, the rows of its
// steps. A step stands in the lowest domain whose headers hold everything it
// wires (the sub-folders include only those below them), which may be above
// the folder of the object it makes. A new query object adds a row to its
// domain's list; only a new domain touches this one.

#include <span>

#include "schooldata/tables/EtapesRequetesMrv.h"

namespace calvane {

std::span<const TEtapeRequetesMrv> EtapesRequetesMrvAbsences();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvAnnee();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCahierDeTexte();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCalendrier();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvClasses();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCompetences();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvContacts();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCourriers();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvCours();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvDep();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvDroits();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEleves();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEntreprises();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEquipes();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvEtablissements();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvGep();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvHistoriques();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvInternet();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvMoyennes();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvNotation();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvParametres();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvPersonnels();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvPrevisionnel();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvProfesseurs();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvRencontres();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvResponsables();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvSalles();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvStages();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvVieScolaire();
std::span<const TEtapeRequetesMrv> EtapesRequetesMrvVisu();

inline constexpr std::span<const TEtapeRequetesMrv> (*kDomainesRequetesMrv[])() = {
    &EtapesRequetesMrvAbsences,    &EtapesRequetesMrvAnnee,        &EtapesRequetesMrvCahierDeTexte,
    &EtapesRequetesMrvCalendrier,  &EtapesRequetesMrvClasses,      &EtapesRequetesMrvCompetences,
    &EtapesRequetesMrvContacts,    &EtapesRequetesMrvCourriers,    &EtapesRequetesMrvCours,
    &EtapesRequetesMrvDep,         &EtapesRequetesMrvDroits,       &EtapesRequetesMrvEleves,
    &EtapesRequetesMrvEntreprises, &EtapesRequetesMrvEquipes,      &EtapesRequetesMrvEtablissements,
    &EtapesRequetesMrvGep,         &EtapesRequetesMrvHistoriques,  &EtapesRequetesMrvInternet,
    &EtapesRequetesMrvMoyennes,    &EtapesRequetesMrvNotation,     &EtapesRequetesMrvParametres,
    &EtapesRequetesMrvPersonnels,  &EtapesRequetesMrvPrevisionnel, &EtapesRequetesMrvProfesseurs,
    &EtapesRequetesMrvRencontres,  &EtapesRequetesMrvResponsables, &EtapesRequetesMrvSalles,
    &EtapesRequetesMrvStages,      &EtapesRequetesMrvVieScolaire,  &EtapesRequetesMrvVisu,
};

}  // namespace calvane
