#pragma once

// 4A's second and third terms for the demonstration base, as a school has them once its first
// term's report cards are out: each term's settings of 4A name the first term's report-card
// template and are not published to the families; over the second term, maths and French are
// graded, each with one assessment of January in which Léa has 11 in maths and 14 in French, and
// each with her report-card appraisal of the term. Made before the base's image, like the other
// additions; nothing when the base has no class 4A, no Léa or no first-term settings of 4A.

namespace calvane {

class TBaseXiMrv;

void AjouterDeuxiemeTrimestreDemo(TBaseXiMrv& ABase);

}  // namespace calvane
