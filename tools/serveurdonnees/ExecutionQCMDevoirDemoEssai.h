#pragma once

// The quiz a teacher gives with one of his assessments, from the grades' entry: read before
// anything changes, then carried out on the kept demonstration base through the runs' service,
// inside the entry's transaction, as the data server does. "ExecutionQCM" of the entry's
// "donnees" holds "QCM" (a row: one of the quizzes of the service's teacher) and the
// publication's "DateDebutPublication" and "DateFinPublication" (date-times, the start not after
// the end); the run takes the quiz's own settings and counts in the average.

#include <boost/json/object.hpp>
#include <cstdint>
#include <optional>

#include "foundation/serialisation/InfoType.h"

namespace calvane {

class TBaseXiMrv;
class TCryptageXml;

struct TExecutionQCMDevoirDemo {
  uint32_t QCM = 0;
  TDateTime Debut = 0;
  TDateTime Fin = 0;
};

// The run that AExecution ("ExecutionQCM") asks of the service AService; nothing when a member
// does not read or names no row. A quiz that is not the teacher's own, or dates that do not make
// a publication, is refused with its reason (ERefusSaisieDemo).
std::optional<TExecutionQCMDevoirDemo> LireExecutionQCMDevoirDemo(
    TBaseXiMrv& ABase, const boost::json::object* AExecution, TCryptageXml* ACryptage,
    uint32_t AService);

// The quiz that AElement (a row) names when it is one of AProfesseur's own; 0 when it names no
// quiz. Another's quiz is refused with its reason (ERefusSaisieDemo).
uint32_t QCMDuProfesseurDemo(TBaseXiMrv& ABase, const boost::json::object* AElement,
                             TCryptageXml* ACryptage, uint32_t AProfesseur);

// The assessment's run made, or its quiz and dates changed when it has one; the runs' service
// refuses a run that pupils have started.
void EnregistrerExecutionQCMDevoirDemo(TBaseXiMrv& ABase, const TExecutionQCMDevoirDemo& AExecution,
                                       uint32_t ADevoir);

}  // namespace calvane
