#pragma once

// The year's averages: the weighted mean of the period averages of the
// class's notation genre, each weighted by the class's coefficient of the
// period; and the sport average of the exam sheet. The grading context is
// changed period by period and always put back. Main thread only.

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "schooldata/notes/TableauDeNotes.h"

namespace calvane {

struct TDescriptionCalculMoyenne;

// The current pupil's annual average in the service; AAscendant false takes
// the periods from the last. ATableNette receives the period averages with
// their class coefficients.
void CalculerMoyennesAnnuellesEleveService(TBaseXi& ABase, uint32_t AService, uint32_t AProfesseur,
                                           uint32_t AClasse, bool AAscendant,
                                           TDescriptionCalculMoyenne* AFormule,
                                           TypeTableauDeNotes* ATableNette, TypeNote& AHyper,
                                           TypeNote& ANette, TypeNote& ABrute,
                                           TDateTime ADatePublication);
// The current pupil's annual general average.
void CalculerMoyennesGeneralesAnnuellesEleve(TBaseXi& ABase, uint32_t AProfesseur, uint32_t AClasse,
                                             TypeNote& ABrute, TypeTableauDeNotes* ATableNette,
                                             TypeNote& AHyper, TypeNote& ANette,
                                             TDateTime ADatePublication);
// Over every assessment of the pupil's physical-education services: when
// nothing averages, exempted (-4) for at least one exemption and no more
// absences, else absent (-3) for an absence.
void CalculerMoyenneEPSBrevet(TBaseXi& ABase, uint32_t AEleve, TypeNote& ABrute, TypeNote& ANette,
                              TypeNote& AHyper, TDateTime ADatePublication);
// The pupils' sport averages of the current service's year, on 20.
void CalculerMoyenneEPSBrevetService(TBaseXi& ABase, uint32_t AService, TypeNote& ABrute,
                                     TypeNote& ANette, TypeNote& AHyper,
                                     TDateTime ADatePublication);

}  // namespace calvane
