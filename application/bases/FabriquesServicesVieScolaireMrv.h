#pragma once

namespace calvane {

// Registers, among the factories of the local services of a school base, those of the
// school-life services that run in this process (the pupils' absences, the follow-ups of
// absences and lateness, the canteen absences and the half-board control, the programmations of
// punishments and their postponements, the natures of punishment and of sanction, the subject
// poles), with the descriptions of their interfaces, the texts of the grid entries' refusals and
// the detention entry's exceptions. Called once at start-up.
void EnregistrerFabriquesServicesVieScolaireMrv();

}  // namespace calvane
