#pragma once

#include <string>

#include "http/soap/TraitementRequeteHttpAvecReponsePrechargeeDepuisRessource.h"

namespace calvane {

// Serves the WSDL resource with the request's host (or, without a Host header, the local
// address and port) written in place of its placeholders, escaped as XML.
class TTraitementRequeteWsdl : public TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource {
 public:
  using TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource::
      TTraitementRequeteHttpAvecReponsePrechargeeDepuisRessource;

  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
