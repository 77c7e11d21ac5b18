#pragma once

// The title of a result graph: the options' title, on option the teacher's, pupil's or class's
// name, then the period or the dates the results are of.

#include <cstdint>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "printing/graphes/OptionsGrapheResultat.h"

namespace calvane {

class TBaseXiMrv;

// Empty without a title in the options. ANumero is the teacher, pupil or class the graph is of
// (by the options' kind of data); APeriode the current grading period, 0 for the dates.
std::string ConstruireTitre(TBaseXiMrv& ABase, const TOptionsGrapheResultat& AOptions,
                            uint32_t ANumero, uint32_t APeriode, TDateTime ADebut, TDateTime AFin);

}  // namespace calvane
