#pragma once

#include <cstdint>
#include <string>

#include "schooldata/notes/Note.h"
#include "schooldata/valeurs/TypeEvolution.h"

// The text of every cell of the current report card, read from its display record and tables:
// the printed card and the web pages show the same values because both ask here. Block
// operations work on line i (0 the block's main line, then its sub-lines, then its grouping
// line) of the current block of TableAffichageBulletin; they move the current rows of the lines
// and change nothing else. Without a current record, block or line, every text is empty.

namespace calvane {

class TBaseXi;

// A grade as the report card prints it: empty for -1 and -2, the special codes' texts, "0,00",
// and "000,0" from 100.
std::string TexteNoteBulletin(TBaseXi& ABase, TypeNote ANote);
// "+", "=", "-", or empty when there is no trend.
std::string TexteSigneEvolution(TypeEvolution AEvolution);

std::string TexteMatiereBloc(TBaseXi& ABase, bool ALibelleLong);
std::string TexteLibelleLigne(TBaseXi& ABase, uint32_t AIndice);
// The super-subject's label, and with AAvecMoyenne (when the block shows it) its grouping's
// average weighted by the main lines' coefficients.
std::string TexteSurMatiereBloc(TBaseXi& ABase, bool AAvecMoyenne);
std::string TexteVolumeHoraire(uint32_t AIndice);

// Pupil figures: on an optional subject whose main line is at most half the scale, wrapped in
// parentheses on the main line and left out on the sub-lines.
std::string TexteMoyenneEleve(TBaseXi& ABase, uint32_t AIndice);
std::string TexteMoyenneAnnuelle(TBaseXi& ABase, uint32_t AIndice);
// AIndiceRappel 1 or 2.
std::string TexteRappelMoyenne(TBaseXi& ABase, uint32_t AIndice, uint32_t AIndiceRappel);

// Class figures: none on an optional subject whose pupil average is at most half the scale.
std::string TexteMoyenneClasse(TBaseXi& ABase, uint32_t AIndice);
std::string TexteMoyenneInf(TBaseXi& ABase, uint32_t AIndice);
std::string TexteMoyenneSup(TBaseXi& ABase, uint32_t AIndice);

std::string TexteNbPoints(TBaseXi& ABase, uint32_t AIndice);
std::string TexteNbECTS(uint32_t AIndice);
std::string TexteEvolution(uint32_t AIndice);
TypeEvolution EvolutionLigne(uint32_t AIndice);
// How many of the class's pupils have an average from ABas to AHaut, both included.
std::string TexteRepartition(uint32_t AIndice, TypeNote ABas, TypeNote AHaut);
std::string TexteCoefficient(uint32_t AIndice);
std::string TexteNbDevoirs(uint32_t AIndice);
std::string TexteClassement(uint32_t AIndice);
std::string TexteProfesseurLigne(TBaseXi& ABase, uint32_t AIndice);
// Every teacher of the current block once, in rank order, each name followed by a space.
std::string TexteProfesseursBloc(TBaseXi& ABase);

std::string TexteMoyenneGenerale(TBaseXi& ABase);
std::string TexteMoyenneGeneraleClasse(TBaseXi& ABase);
std::string TexteMoyenneGeneraleAnnuelle(TBaseXi& ABase);
// AIndiceRappel 1 or 2.
std::string TexteRappelMoyenneGenerale(TBaseXi& ABase, uint32_t AIndiceRappel);
std::string TexteEvolutionGenerale();
// "1er", "2ème"..., "0" without a rank.
std::string TexteClassementGeneral();
std::string TexteTotalPoints();
std::string TexteTotalECTS();

}  // namespace calvane
