/*
 * Decides from two constraint kinds alone, with no table read, whether they may coexist. Equal
 * kinds are refused first, then the ordered kinds are settled, and the switch handles what is
 * left.
 */
#include "schooldata/visu/RequetesVisu_ConseilDeClasse.h"

namespace calvane {

bool IncompatibilitesCompatibles(TypeIncompatibiliteMatiereClasse APremier,
                                 TypeIncompatibiliteMatiereClasse ASecond) {
  if (APremier == ASecond) return false;
  const auto ordonne = [](TypeIncompatibiliteMatiereClasse AGenre) {
    return AGenre == OrdreHebdo || AGenre == SuccessionImposee;
  };
  // Ordered kinds must be settled before the switch, whose DeuxJours case accepts everything:
  // DeuxJours with OrdreHebdo is refused here but would pass there.
  if (ordonne(APremier) || ordonne(ASecond)) {
    if (ASecond == SuccessionImposee) return APremier == DeuxJours || APremier == OrdreHebdo;
    if (APremier == SuccessionImposee) return ASecond == OrdreHebdo || ASecond == DeuxJours;
    return false;
  }
  switch (APremier) {
    case MemeDemiJournee:
      return ASecond != MaxHJournee;
    case MemeJournee:
    case DeuxJours:
      return true;
    case SuccessionInterdite:
      return ASecond != MaxHDemiJournee && ASecond != MaxHJournee;
    case MaxHDemiJournee:
      return ASecond != SuccessionInterdite && ASecond != MaxHJournee;
    case MaxHJournee:
      // These refusals mirror the ones in the cases above; change both sides together.
      return ASecond != MemeDemiJournee && ASecond != SuccessionInterdite &&
             ASecond != MaxHDemiJournee;
    default:
      return false;
  }
}

}  // namespace calvane
