#pragma once

// What Léa's transcript and report card show of her beyond her grades in the demonstration
// base: her birth, national number and regime in the pupil's zone of their
// headers; at the foot of her transcript her half-days of absence and latenesses on a framed
// pale yellow, her general appraisal of the first term on a framed pale blue, and the
// signatures of the head, with her signature's picture, and of the main teacher.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no pupil Léa PETIT.
void AjouterDetailsReleveDemo(TBaseXiMrv& ABase);

}  // namespace calvane
