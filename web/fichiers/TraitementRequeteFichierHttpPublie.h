#pragma once

#include <cstdint>
#include <string>

#include "http/routeur/AiguillageTraitementRequeteHttp.h"
#include "http/routeur/TraitementRequeteHttpFichier.h"

namespace calvane {

class TDeclarationFichiersHttp;
class TGestionnaireTraductionHttp;
class TInfosPublicationFichierEspaces;

// What an URL "/E_<space>_C_<check value>/<path>" names.
struct TypeUrlFichierPublie {
  std::string NomRelatif;  // with "\" separators
  std::string CRC = "0";
  uint32_t GenreEspace = 0;
};

// The files that the program carries (they all date from the program's own file): URL analysis,
// freshness and the caching headers that the version segment of the URLs allows.
class TTraitementRequeteFichierHttp : public TTraitementRequeteHttpFichier {
 public:
  // ADateApplication: the date of the embedded files; 0 reads the program file's date.
  explicit TTraitementRequeteFichierHttp(TDateTime ADateApplication = 0);

  static TypeUrlFichierPublie AnalyserUrl(const std::string& AUrl);
  void ReponseCachable(IConnexionHttp& AConnexion, const std::string& ANomFichier) override;
  TDateTime DateApplication() const { return FDateApplication; }

 protected:
  // Whether the browser's copy (by If-None-Match and If-Modified-Since) must be sent again.
  bool EstModifieDepuisApplication(IConnexionHttp& AConnexion,
                                   const TInfosPublicationFichierEspaces* AFichier);

  TDateTime FDateApplication;
};

// The declared files of a web client, the default handler of GET: any version segment serves the
// current file; scripts and style sheets may be kept a year, other files are revalidated by ETag.
class TTraitementRequeteFichierHttpPublie : public TTraitementRequeteFichierHttp {
 public:
  // ADeclarationFichiers is not owned.
  explicit TTraitementRequeteFichierHttpPublie(TDeclarationFichiersHttp* ADeclarationFichiers,
                                               TDateTime ADateApplication = 0);

  bool Verifier(IConnexionHttp& AConnexion) override;
  void ComposerReponse(IConnexionHttp& AConnexion) override;

 private:
  TDeclarationFichiersHttp* FDeclarationFichiers;
};

// The texts script "/E_<space>_C_<version>/traductions.js" of a space; an outdated version, or a
// space without texts, is not found.
class TTraitementRequeteFichierTraduction : public TTraitementRequeteFichierHttp {
 public:
  // AGestionnaireTraductionHttp is not owned.
  explicit TTraitementRequeteFichierTraduction(
      TGestionnaireTraductionHttp* AGestionnaireTraductionHttp, TDateTime ADateApplication = 0);

  void ComposerReponse(IConnexionHttp& AConnexion) override;

 private:
  TGestionnaireTraductionHttp* FGestionnaireTraductionHttp;
};

// Recognises the path of a texts script, "/E_<space>_C_<version>/traductions.js".
class TFiltreRequeteFichierTraduction : public TFiltreTraitementRequeteHttp {
 public:
  TFiltreRequeteFichierTraduction() : TFiltreTraitementRequeteHttp(TypeGenreRequeteHttp::GRH_Get) {}
  bool EstConcernePar(const std::string& AChemin) override;
};

}  // namespace calvane
