/*
 * Gives the transcript's line and cell tables their sort orders. Each constructor changes the
 * comparison of its rank or period fields, then builds indexes from field names, where a leading
 * exclamation mark reverses a flag so that true comes first.
 */
#include "web/impression/TableAffCvl_AffichageReleve.h"

#include <string_view>

#include "foundation/serialisation/BaseComparer.h"
#include "foundation/serialisation/ChampsRTTI.h"

namespace calvane {

namespace {

// Ranks compare as unsigned.
void ComparerRangsReleve(TInfosChamps& AChamps, std::initializer_list<std::string_view> ANoms) {
  for (std::string_view nom : ANoms)
    AChamps.GetInfoChamp(nom)->FComparateur = &TBaseComparer::ComparerCardinal;
}

}  // namespace

TXiAffichageReleveService::TXiAffichageReleveService() {
  ComparerRangsReleve(InfosChampsPropres(), {"RangAffichageServiceInfo", "RangAffichageService"});
  FIndexLigne = CreerIndex(false, {"RangAffichageServiceInfo", "RangAffichageService"});
  // Hidden lines come last. The two grouping ranks are what this order adds to FIndexAffichage;
  // they are signed fields and keep their own comparison.
  FIndexRegroupement =
      CreerIndex(false, {"!EstVisible", "ValeurTriInfo", "RangRegroupement", "RangDansRegroupement",
                         "RangAffichageServiceInfo", "RangAffichageService"});
  FIndexAffichage = CreerIndex(
      false, {"!EstVisible", "ValeurTriInfo", "RangAffichageServiceInfo", "RangAffichageService"});
}

TXiAffichageReleveNote::TXiAffichageReleveNote() {
  // Read as signed, the special periods 0xFFFFFFFE and 0xFFFFFFFF would be -2 and -1 and precede
  // period 1. Unsigned, they follow the real periods, the lowest average before the highest.
  ComparerRangsReleve(InfosChampsPropres(), {"RangAffichageReleveService", "NumeroPeriodeNotation"});
  FIndexCellule = CreerIndex(false, {"RangAffichageReleveService", "DateDevoir",
                                     "EstUneMoyenneClasse", "NumeroPeriodeNotation"});
}

}  // namespace calvane
