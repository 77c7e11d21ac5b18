#pragma once

#include <cstdint>

namespace calvane {

// What became of an action on an external file, as the data server answers it; the values
// cross the link as one byte.
enum TypeCompteRenduActionFichierExterne : uint8_t {
  CRFEX_OK,
  CRFEX_ErreurIndetermine,
  CRFEX_FichierInexistant,
  CRFEX_FichierVerrouille,
  CRFEX_FichierDesynchroniseBase,
  CRFEX_ErreurCopieFlux,
  CRFEX_ArticleInexistant,
  CRFEX_ErreurCreationRepertoire,
  CRFEX_ErreurRenommageFichierPhysique,
  CRFEX_ErreurSuppressionFichierPhysique,
};

}  // namespace calvane
