#pragma once

// The official booklet of a stream that the ministry presets, whose teachings the booklet heads
// with the stream's own titles: class 1S of level 1ERE, with the terms of 4A, its pupil Inès
// GARNIER (login "ines.garnier", password "Demo13") of the preset stream "1ère S", whose booklet
// teaches French as a common teaching and mathematics as a teaching specific to the series, with
// the items "Démontrer" and "Modéliser"; both fed by the services of the class's principal
// teacher Sophie LAMBERT ("sophie.lambert", "Demo14", with DUPONT's rights), who teaches no other
// class. Inès, born on 14 March 2010, has 13 in French and 16 in mathematics in the first term,
// masters "Modéliser" (3) and has yearly appraisals in French and in the artistic workshop, an
// optional teaching of no service; her mother Nadia GARNIER
// ("nadia.garnier", "Demo15") downloads the booklet, which the class's third-term report card,
// published from the start of the year, opens to families.

namespace calvane {

class TBaseXiMrv;

// Nothing without class 4A, DUPONT, or the meta-subjects of mathematics and French (made with
// the final-year class, AjouterBrevetDemo).
void AjouterLivretLyceeDemo(TBaseXiMrv& ABase);

}  // namespace calvane
