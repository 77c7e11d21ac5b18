#pragma once

// The two questions the class-council service asks before it makes a participant obligatory:
// which of the wanted conflicts hold for him at the council's place. Each builds a card of the
// council, reads it and frees it; nothing stays between calls. Main thread only.

#include <cstdint>

#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/viescolaire/TableMrv_ConvocationConseil.h"
#include "storage/tables/viescolaire/Type_FicheConseil.h"

namespace calvane {

class TBaseXiMrv;

// Empty when the council or its course cannot be read or the course is not placed.
TypeDiagnosticsConseil DiagnostiquerConvoqueConseil(TBaseXiMrv& ABase,
                                                    TypeGenreConvocationConseil AGenre,
                                                    uint32_t APersonne,
                                                    TypeDiagnosticsConseil ADiagnostics,
                                                    uint32_t AConseil);
// As if the resource sat in the council's course with that obligatory flag: a resource not
// in the course yet is added to it for the question only, and taken out again whatever
// happens.
TypeDiagnosticsConseil DiagnostiquerRessourceConseil(TBaseXiMrv& ABase, TypeGenreRessource AGenre,
                                                     uint32_t ARessource,
                                                     TypeDiagnosticsConseil ADiagnostics,
                                                     uint32_t AConseil, bool AObligatoire);

// A link of the course to the resource over the weeks, from the table's default row, written
// straight into the table; the caller deletes it before returning.
uint32_t CreerRelationCoursRessourceTemporaire(TBaseXiMrv& ABase, uint32_t ACours,
                                               uint32_t ARessource, const TypeDomaine& ADomaine,
                                               TypeGenreRessource AGenre);

}  // namespace calvane
