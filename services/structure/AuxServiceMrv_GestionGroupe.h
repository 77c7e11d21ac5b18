#pragma once

// The rules that a class or a class part meets when it joins a group, shared by the services
// that change a group's composition. Plain routines over the school base, run inside the
// caller's transaction; they raise the composition refusals and reach the other services
// through the base. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

class TBaseXiMrv;

// Makes the component AComposante of genre AGenre join the group, after the refusals of a
// composition (wrong genre, already there, linked to a component, GAEV mismatch, no such
// group); with ASansLien only the checks and the courses' adaptation run. ARessourcesLiees
// (may be null) receives the resources linked to the component. Answers the group.
uint32_t TraiterAjoutComposante(TBaseXiMrv& ABase, const TypeDateEffet& ADateEffetAjout,
                                const TypeDateEffet& ADateEffetLiens,
                                std::vector<TypeGenreRessourceEtNumero>* ARessourcesLiees,
                                bool ASansAdaptationCours, bool AMiseAJourServices,
                                bool AAutoriserSuppressionSubstituts, bool ASansLien,
                                bool AParSemaines, TypeGenreRessource AGenre, uint32_t AComposante,
                                uint32_t AGroupe);

// Whether the component may join the group by their GAEV status: always into an empty group;
// otherwise with the same status, and a GAEV group takes no second part of one class.
bool ComposanteCompatibleGAEV(TBaseXiMrv& ABase, uint32_t AGroupe, TypeGenreRessource AGenre,
                              uint32_t AComposante);

// A partition name of the class made from AVoulu: AVoulu itself when no partition of the class
// holds it, otherwise numbered with ACompteur advanced until free (ACompteur stays advanced).
std::string NomDePartitionLibre(TBaseXiMrv& ABase, uint32_t AClasse, const std::string& AVoulu,
                                uint32_t& ACompteur);
// The same for a class part, from ACompteurInitial, against every part of the class.
std::string NomDePartieDeClasseLibre(TBaseXiMrv& ABase, uint32_t AClasse, const std::string& AVoulu,
                                     uint32_t ACompteurInitial);

}  // namespace calvane
