#pragma once

#include <cstdint>

namespace calvane {

class TBaseXiMrv;

// Whether the teacher may enter the pupil's exam appraisal of a discipline: he may enter the
// appraisal of one of the class's services (groups included) whose subject is of that
// discipline for the pupil. Main thread only.
bool ProfesseurPeutSaisirAppreciationBrevet(TBaseXiMrv& ABase, uint32_t AProfesseur,
                                            uint32_t AEleve, uint32_t AClasse,
                                            uint32_t AMetaMatiere);

}  // namespace calvane
