#pragma once

// Léa's past year in the demonstration base: her class of last year, "5A" (a class of the
// past classes' table, of a new level "5EME"), and her maths averages of that year, 13 for her
// and 11.5 for her class, under the meta-subject of the base's maths subject (made for it when the
// subject has none).

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no pupil PETIT or no maths subject.
void AjouterHistoriqueDemo(TBaseXiMrv& ABase);

}  // namespace calvane
