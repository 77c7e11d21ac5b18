#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the quizzes
// (quizzes with their content files, their runs and respondents), with the descriptions of
// their interfaces. Called once at start-up.
void EnregistrerFabriquesServicesQCMMrv();

}  // namespace calvane
