#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// assessments, grades, grade masks, assessment links, teachers' assessment statistics and
// appraisals, with the descriptions of their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesNotationMrv();

}  // namespace calvane
