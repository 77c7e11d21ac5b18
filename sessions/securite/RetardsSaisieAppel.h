#pragma once

namespace calvane {

class TParametresHttpConsultation;

// Whether a roll call's write enters latenesses: a member "Retard" or "DureeRetard" (ASCII case
// ignored, as a reader that ignores case would find it) in any object of "donnees", what is
// forwarded to the data server, whatever it holds. Parameters that nest deeper than a reader
// may follow count as entering some: they are not looked through.
bool SaisieAppelAvecRetards(const TParametresHttpConsultation& AParametres);

}  // namespace calvane
