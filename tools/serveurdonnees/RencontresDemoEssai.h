#pragma once

// The parent-teacher evenings of the demonstration base, each from 17:00 for one hour, where
// Léa's father meets her teacher DUPONT for ten minutes in her maths subject: "Réunion des 4e"
// on the year's first Monday after its first day, its wishes open and its planning published
// from the year's first day, the meeting at 17:20, the father unable to come at 17:40 and the
// session closing at 17:55. The teacher's profile opens his meetings and his planning and lets
// him enter his unavailabilities and his wishes; the families may wish for no meeting.
// With the other sessions, "Entretiens de juin" two weeks before the year's end, its wishes
// open over the year and its planning not published, the meeting not placed, and "Réunion de
// rentrée", whose wishes closed the day before the year began, the meeting not placed.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no pupil PETIT, guardian PETIT or teacher DUPONT.
void AjouterRencontresDemo(TBaseXiMrv& ABase, bool AAutresSessions);

}  // namespace calvane
