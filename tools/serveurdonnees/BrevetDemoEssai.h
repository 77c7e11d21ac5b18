#pragma once

// The demonstration's final-year class for the exam record: class 3C of level 3EME, whose exam
// record the school publishes from the year's first day; its pupil Hugo ROCHE (login
// "hugo.roche", password "Demo9") sits the lower-school exam "Diplôme national du brevet" on
// mathematics and French; his mathematics teacher Marc BLANC ("marc.blanc", "Demo10", with
// DUPONT's rights) is the class's principal teacher and teaches it no other subject. DUPONT has
// no service in 3C. The teachers' profile opens the appraisals' assistant, where BLANC keeps two
// ready-made yearly appraisals and one overall appraisal of the report card.

namespace calvane {

class TBaseXiMrv;

// Nothing when the base has no class 4A (whose term settings 3C takes) or no DUPONT.
void AjouterBrevetDemo(TBaseXiMrv& ABase);

}  // namespace calvane
