#pragma once

// A pupil who no longer belongs to any class, Hugo MARTIN, whose 5 in the demonstration's first
// assessment the grade table still holds: a class mean that counted him would move. Made before
// the base's image, like the other additions.

namespace calvane {

class TBaseXiMrv;

// The grade is left out when the base has no assessment.
void AjouterEleveSansClasseDemo(TBaseXiMrv& ABase);

}  // namespace calvane
