#pragma once

#include <string>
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

// Group names are written the timetable product's way unless the program is this one.
bool ImpressionPourProduitCalvane();

// The display name of a printed resource, trimmed, a pupil's with his birth date when asked;
// empty for a kind without one or a missing row.
std::string NomRessourceImp(TBaseXiMrv& ABase, const TypeRessourceImp& ARessource,
                            bool AAvecNaissance);

}  // namespace calvane
