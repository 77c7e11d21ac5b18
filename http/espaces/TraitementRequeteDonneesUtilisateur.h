#pragma once

#include "http/espaces/TraitementRequeteTrelvix.h"
#include "http/routeur/AiguillageTraitementRequeteHttp.h"

namespace calvane {

// POST requests whose path begins with "/donneesUtilisateur", whatever the letter case.
class TFiltreRequeteDonneesUtilisateur : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteDonneesUtilisateur()
      : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Post) {}
  bool EstConcernePar(const std::string& AChemin) override;
};

// "/donneesUtilisateur": the CAS client of the publication answers; 404 without one.
class TTraitementRequeteDonneesUtilisateur : public TTraitementRequeteTrelvix {
 public:
  void ComposerReponse(IConnexionHttp& AConnexion) override;
};

}  // namespace calvane
