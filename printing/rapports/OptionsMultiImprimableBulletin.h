#pragma once

#include "printing/moteur/ImpressionMecanisme.h"

namespace calvane {

// What the result-graph printables read when they name their documents.
class TOptionsMultiImprimableBulletin {
 public:
  bool FOrigineBulletin = false;
  bool FUnDocParPeriode = false;
  TPrinterOrientation FOrientation = TPrinterOrientation::poPortrait;
  bool FAvecClasseDansNomFichierGenere = false;
  bool FAvecEtabDansNomFichierGenere = false;
};

}  // namespace calvane
