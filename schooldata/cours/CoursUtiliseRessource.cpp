/*
 * Answers through a single call to RessourceLieeDansCours, keeping no state of its own.
 */
#include "schooldata/cours/CoursUtiliseRessource.h"

#include "schooldata/cours/Requetes_CoursDeRessource.h"

namespace calvane {

bool CoursUtiliseRessource(TRequetesCoursDeRessource& ARequetes, const TypeDateEffet& ADateEffet,
                           TypeGenreRessource AGenre, uint32_t ARessource,
                           const TypeDomaine& ADomaine, uint32_t ACours) {
  // The course comes before the resource here, the reverse of this function's own parameters. Both
  // are uint32_t, so a swap would compile and ask about another course.
  return ARequetes.RessourceLieeDansCours(ADateEffet, {}, true, false, false, ADomaine, ACours,
                                          ARessource, AGenre);
}

}  // namespace calvane
