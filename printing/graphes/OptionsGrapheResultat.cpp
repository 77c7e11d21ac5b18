/*
 * Reads and writes three switches of the result graphs under text keys, each time after the parent
 * class has handled its own properties.
 */
#include "printing/graphes/OptionsGrapheResultat.h"

#include <iterator>

#include "shared/proprietes/SauvegardeurProprietes.h"

namespace calvane {

namespace {

// LireProps and EcrireProps both pair these keys with the fields by position, so a change of order
// here must be made in both methods.
constexpr const char* KClesBooleens[] = {"EstTitreNominatif", "EstGrapheComparaison",
                                         "AvecLignePiedMatiere"};

}  // namespace

void TOptionsGrapheResultat::LireProps(const TProprietes& AProps) {
  TOptionsImprimableGraphe::LireProps(AProps);
  bool* champs[] = {&FEstTitreNominatif, &FEstGrapheComparaison, &FAvecLignePiedMatiere};
  for (size_t rang = 0; rang < std::size(champs); ++rang)
    *champs[rang] = AProps.Get(KClesBooleens[rang], *champs[rang]);
}

void TOptionsGrapheResultat::EcrireProps(TProprietes& AProps) const {
  TOptionsImprimableGraphe::EcrireProps(AProps);
  AProps.Ajouter(KClesBooleens[0], FEstTitreNominatif);
  AProps.Ajouter(KClesBooleens[1], FEstGrapheComparaison);
  AProps.Ajouter(KClesBooleens[2], FAvecLignePiedMatiere);
}

}  // namespace calvane
