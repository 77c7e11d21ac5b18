/*
 * Gives the label of a regime by number, or that of a pupil by following the regime number in his
 * active schooling.
 */
#include "schooldata/visu/RequetesVisu_Regimes.h"

#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/visu/TextesVisu.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {

std::string TRequetesVisuRegimes::LibelleRegime(uint32_t ANumero, bool ALong) const {
  const TypeRegimeEleve* regime = LigneVisu(FRegimes, ANumero);
  if (!regime) return {};
  return ALong ? regime->LibelleLong : regime->LibelleCourt;
}

std::string TRequetesVisuRegimes::RegimeDEleve(uint32_t AEleve) const {
  const TypeEleve* eleve = LigneVisu(FEleves, AEleve);
  if (!eleve) return {};
  // The result is copied within the same expression, while the temporary label still exists. A
  // pupil whose regime is missing also gets an empty text.
  return std::string(SansBlancsVisu(LibelleRegime(eleve->ScolariteActive.NumeroRegimeEleve, true)));
}

}  // namespace calvane
