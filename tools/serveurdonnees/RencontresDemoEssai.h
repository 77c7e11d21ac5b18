#pragma once

// The parent-teacher evening of the demonstration base: a session "Réunion des 4e" on the
// year's first Monday after its first day, from 17:00 for one hour, its wishes open and its
// planning published from the year's first day; Léa's father meets her teacher DUPONT at 17:20
// for ten minutes, in her maths subject; the father cannot come at 17:40 and the session closes
// at 17:55. The teacher's profile opens his meetings and his planning.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no pupil PETIT, guardian PETIT or teacher DUPONT.
void AjouterRencontresDemo(TBaseXiMrv& ABase);

}  // namespace calvane
