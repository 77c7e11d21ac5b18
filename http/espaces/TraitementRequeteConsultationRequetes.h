#pragma once

#include <string>

#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"

namespace calvane {

// The paths that begin with "/requetes/", letter case kept.
class TFiltreRequeteFichierRequetes : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteFichierRequetes() : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Get) {}
  bool EstConcernePar(const std::string& AChemin) override {
    return AChemin.starts_with("/requetes/");
  }
};

// The stored request files of the folder "Requetes" of the data folder, a debugging aid:
// JSON files as JSON, every other file as XML.
class TTraitementRequeteConsultationRequetes : public TTraitementRequeteHttpFichier {
 public:
  explicit TTraitementRequeteConsultationRequetes(std::string ADossierDonnees)
      : FDossierDonnees(std::move(ADossierDonnees)) {}
  std::string GetNomFichier(IConnexionHttp& AConnexion) override;
  std::string GetTypeMIME(const std::string& AExtension) override;

 private:
  std::string FDossierDonnees;
};

}  // namespace calvane
