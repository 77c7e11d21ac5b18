/*
 * Computes the half-day limits and encroached parts for each possible start of a course in a day,
 * and keeps the last result for repeated requests.
 */
#include "timetable/contraintes/MrvDemiJourneesDesDebuts.h"

#include "timetable/contraintes/MrvContrainteInitialisation.h"

namespace calvane {

void CalculerDemiJourneesDesDebuts(const TypeEntreesDemiJournees& AEntrees, TypeInfoDJ& AInfo) {
  const TypeParametresDemiPension& params = AEntrees.Params;
  const uint32_t premier = AEntrees.Premier;
  const uint32_t dernier = AEntrees.Dernier;
  const uint32_t nbDebuts = AEntrees.NombreDebuts;
  AInfo.DJAvant = LimitesDemiJourneesServices(params, AEntrees.Libres, 0, 0);
  AInfo.DJApres.clear();
  if (AInfo.DJAvant.FinMatin < AInfo.DJAvant.DebutSoir) {
    AInfo.DJApres.assign(nbDebuts, AInfo.DJAvant);
    // Only starts whose occupied span touches the lunch part need new limits. With FinMatin 8,
    // DebutSoir 12 and offsets 0 to 1, starts 7 to 11 are recomputed; the others keep DJAvant.
    for (uint32_t debut = 0; debut < nbDebuts; ++debut)
      if (debut + premier < AInfo.DJAvant.DebutSoir && debut + dernier >= AInfo.DJAvant.FinMatin)
        AInfo.DJApres[debut] = LimitesDemiJourneesServices(params, AEntrees.Libres, debut + premier,
                                                           dernier - premier + 1);
  }
  AInfo.DJEmpietees.resize(nbDebuts);
  for (uint32_t debut = 0; debut < nbDebuts; ++debut)
    AInfo.DJEmpietees[debut] = CalculerDJEmpietees(
        params, debut, premier, dernier, AEntrees.Contigu,
        AInfo.DJApres.empty() ? AInfo.DJAvant : AInfo.DJApres[debut], AEntrees.Occupe);
}

// FGarde keeps a first request equal to the default entries from matching a result never computed.
// Only three fields of AInfo are written.
void TDemiJourneesDesDebuts::Remplir(const TypeEntreesDemiJournees& AEntrees, TypeInfoDJ& AInfo) {
  if (!FGarde || !(AEntrees == FEntrees)) {
    CalculerDemiJourneesDesDebuts(AEntrees, FResultat);
    FEntrees = AEntrees;
    FGarde = true;
  }
  AInfo.DJAvant = FResultat.DJAvant;
  AInfo.DJApres = FResultat.DJApres;
  AInfo.DJEmpietees = FResultat.DJEmpietees;
}

}  // namespace calvane
