#pragma once

// Tells the grid's listeners of a base that the grid changed under them.

namespace calvane {

class TBaseXi;

void NotifierChangementDefinitionGrille(TBaseXi& ABase);
void NotifierChangementPlaceDemiJourneeAbsence(TBaseXi& ABase);

}  // namespace calvane
