#pragma once

// Léa's competences of last year in the demonstration base: a mathematics evaluation of that
// year, "Calcul mental de l'an dernier", by DUPONT on "Calculer mentalement", where she is
// acquired, and one of a physics subject on the same competence, "Mesures de l'an dernier",
// where she is acquired too, which the mathematics service does not list. DUPONT's profile
// opens the class grid and the maths pillar's entry; that pillar is official at stage 3
// (read-only), and the school's own level "Fragile", made after "Acquis", comes before it.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no pupil PETIT, no teacher DUPONT, no maths subject, no
// competence "M3.1" or no acquisition level.
void AjouterCompetencesHistoriquesDemo(TBaseXiMrv& ABase);

}  // namespace calvane
