#pragma once

#include <vector>

#include "http/chaines/ListeRessourceImp.h"
#include "printing/grids/OptionsImprimableGrille.h"
#include "schooldata/ressources/GenreRessource.h"

namespace calvane {

class TBaseXiMrv;

// Printed kinds and the base's resource kinds.
TypeGenreRessource GenreRessourceDeGenreImp(TypeGenreRessourceImp AGenre);
TypeGenreRessourceImp GenreImpDeGenreRessource(TypeGenreRessource AGenre);

// The resources whose courses make up the timetable of a teacher, group, class, class part
// or room under the course filter, in that order and without repeats; empty for any other
// kind (a pupil's courses are his own, see the pupil's course queries).
std::vector<TypeRessourceImp> RessourcesComposantEmploi(TBaseXiMrv& ABase,
                                                        const TypeRessourceImp& ARessource,
                                                        TypeOptionsFiltreCours AFiltre);

}  // namespace calvane
