#include "web/fichiers/TraitementRequeteFichierHttpPublie.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/formatage/DateHeure.h"
#include "http/utilitaires/UtilitaireConnexionHttp.h"
#include "platform/fichiers/Arborescence.h"
#include "web/fichiers/DeclarationFichiersHttp.h"
#include "web/fichiers/GestionnaireTraductionHttp.h"
#include "web/fichiers/TypeOptionsCommunProduitsFichiersInternet.h"

namespace calvane {

namespace {

std::string EnteteSansBlancs(IConnexionHttp& AConnexion, const std::string& ANom) {
  std::string valeur = AConnexion.GetEnteteParNom(ANom);
  size_t debut = valeur.find_first_not_of(" \t");
  if (debut == std::string::npos) return {};
  return valeur.substr(debut, valeur.find_last_not_of(" \t") - debut + 1);
}

bool TermineParSansCasse(const std::string& ATexte, const std::string& AFin) {
  return ATexte.size() >= AFin.size() &&
         MinusculesNomFichier(ATexte.substr(ATexte.size() - AFin.size())) == AFin;
}

TDateTime DateProgramme() {
  try {
    TDateTime date = DateFichier(arborescence::CheminProgramme());
    return std::floor(date * 86400.0 + 1e-6) / 86400.0;
  } catch (const std::exception&) {
    return 0;
  }
}

std::string ExtensionUrl(const std::string& ANomRelatif) {
  size_t point = ANomRelatif.find_last_of(".\\");
  if (point == std::string::npos || ANomRelatif[point] != '.') return {};
  return ANomRelatif.substr(point + 1);
}

}  // namespace

TTraitementRequeteFichierHttp::TTraitementRequeteFichierHttp(TDateTime ADateApplication)
    : FDateApplication(ADateApplication != 0 ? ADateApplication : DateProgramme()) {}

TypeUrlFichierPublie TTraitementRequeteFichierHttp::AnalyserUrl(const std::string& AUrl) {
  TypeUrlFichierPublie url;
  std::string nom = AUrl;
  std::replace(nom.begin(), nom.end(), '/', '\\');
  url.NomRelatif = nom;
  size_t premiere = nom.find('\\');
  std::string reste = premiere == std::string::npos ? std::string() : nom.substr(premiere + 1);
  size_t fin = reste.find('\\');
  std::string segment = reste.substr(0, fin);
  if (segment.starts_with("E_")) {
    size_t marque = segment.find("_C_");
    std::string numero =
        segment.substr(2, marque == std::string::npos ? std::string::npos : marque - 2);
    bool valide =
        !numero.empty() && numero.size() <= 9 &&
        std::all_of(numero.begin(), numero.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (valide) {
      url.CRC = marque == std::string::npos ? std::string() : segment.substr(marque + 3);
      url.GenreEspace = static_cast<uint8_t>(std::stoul(numero));
      url.NomRelatif = fin == std::string::npos ? std::string() : reste.substr(fin + 1);
    }
  } else if (url.NomRelatif.starts_with('\\')) {
    url.NomRelatif.erase(0, 1);
  }
  return url;
}

bool TTraitementRequeteFichierHttp::EstModifieDepuisApplication(
    IConnexionHttp& AConnexion, const TInfosPublicationFichierEspaces* AFichier) {
  if (!OptionsCommunProduitsFichiersInternet().ActiverLectureRessource) return true;
  std::string etiquette = EnteteSansBlancs(AConnexion, "If-None-Match");
  if (AFichier && !etiquette.empty() && !AFichier->CRC().empty() &&
      MinusculesNomFichier(etiquette).find(MinusculesNomFichier(AFichier->CRC())) ==
          std::string::npos)
    return true;
  std::string depuis = EnteteSansBlancs(AConnexion, "If-Modified-Since");
  if (depuis.empty()) return true;
  try {
    return TUtilitaireConnexionHttp::RFC1123_StrToDate(depuis) < FDateApplication - 0.5 / 86400.0;
  } catch (const std::exception&) {
    return true;
  }
}

void TTraitementRequeteFichierHttp::ReponseCachable(IConnexionHttp& AConnexion,
                                                    const std::string& ANomFichier) {
  if (OptionsCommunProduitsFichiersInternet().ActiverLectureRessource &&
      (TermineParSansCasse(ANomFichier, ".css") || TermineParSansCasse(ANomFichier, ".js")))
    AConnexion.AutoriserCacheJusqua(FDateApplication + 365);
  else
    AConnexion.SansCache();
}

TTraitementRequeteFichierHttpPublie::TTraitementRequeteFichierHttpPublie(
    TDeclarationFichiersHttp* ADeclarationFichiers, TDateTime ADateApplication)
    : TTraitementRequeteFichierHttp(ADateApplication), FDeclarationFichiers(ADeclarationFichiers) {}

bool TTraitementRequeteFichierHttpPublie::Verifier(IConnexionHttp& AConnexion) {
  if (!TTraitementRequeteFichierHttp::Verifier(AConnexion)) return false;
  TypeUrlFichierPublie url = AnalyserUrl(AConnexion.GetCheminTraitement());
  TInfosPublicationFichierEspaces* fichier = nullptr;
  if (!FDeclarationFichiers || !FDeclarationFichiers->GetFichier(url.NomRelatif, fichier)) {
    AConnexion.RepondreNonTrouve();
    return false;
  }
  return true;
}

void TTraitementRequeteFichierHttpPublie::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SetCharset("");
  TypeUrlFichierPublie url = AnalyserUrl(AConnexion.GetCheminTraitement());
  AConnexion.GetSuivi().NomAppel = url.NomRelatif;
  TInfosPublicationFichierEspaces* fichier = nullptr;
  if (!FDeclarationFichiers || !FDeclarationFichiers->GetFichier(url.NomRelatif, fichier))
    fichier = nullptr;
  if (!EstModifieDepuisApplication(AConnexion, fichier)) return AConnexion.RepondreNonModifie();
  std::unique_ptr<TStream> flux =
      fichier ? FDeclarationFichiers->GetStreamFichier(url.NomRelatif, url.GenreEspace) : nullptr;
  if (!flux) return AConnexion.RepondreNonTrouve();
  AConnexion.SetFluxReponse(std::move(flux));
  SetTypeMIME(AConnexion, GetTypeMIME(ExtensionUrl(url.NomRelatif)));
  AConnexion.SetLastModified(FDateApplication);
  if (!OptionsCommunProduitsFichiersInternet().ActiverLectureRessource) {
    AConnexion.SansCache();
  } else if (fichier->EstUnFichierJsCss()) {
    AConnexion.AutoriserCacheJusqua(FDateApplication + 365);
  } else {
    AConnexion.AutoriserCache();
    if (!fichier->CRC().empty()) AConnexion.SetETag("\"" + fichier->CRC() + "\"");
  }
  AConnexion.SetVary("Accept-Encoding");
}

TTraitementRequeteFichierTraduction::TTraitementRequeteFichierTraduction(
    TGestionnaireTraductionHttp* AGestionnaireTraductionHttp, TDateTime ADateApplication)
    : TTraitementRequeteFichierHttp(ADateApplication),
      FGestionnaireTraductionHttp(AGestionnaireTraductionHttp) {}

void TTraitementRequeteFichierTraduction::ComposerReponse(IConnexionHttp& AConnexion) {
  TypeUrlFichierPublie url = AnalyserUrl(AConnexion.GetCheminTraitement());
  AConnexion.GetSuivi().NomAppel = url.NomRelatif;
  if (!EstModifieDepuisApplication(AConnexion, nullptr)) return AConnexion.RepondreNonModifie();
  std::string page;
  if (FGestionnaireTraductionHttp &&
      FGestionnaireTraductionHttp->GetCRC32(url.GenreEspace) == url.CRC)
    page = FGestionnaireTraductionHttp->GetPage(url.GenreEspace);
  if (page.empty()) return AConnexion.RepondreNonTrouve();
  AConnexion.SetTexteReponse(page);
  SetTypeMIME(AConnexion, GetTypeMIME("js"));
  AConnexion.SetLastModified(FDateApplication);
  ReponseCachable(AConnexion, url.NomRelatif);
  AConnexion.SetVary("Accept-Encoding");
}

bool TFiltreRequeteFichierTraduction::EstConcernePar(const std::string& AChemin) {
  std::vector<std::string> parties;
  size_t debut = 0;
  for (size_t fin = AChemin.find('/');; fin = AChemin.find('/', debut)) {
    parties.push_back(AChemin.substr(debut, fin == std::string::npos ? fin : fin - debut));
    if (fin == std::string::npos) break;
    debut = fin + 1;
  }
  return parties.size() == 3 && parties[2] == "traductions.js" && parties[1].starts_with("E_") &&
         parties[1].find("_C_") != std::string::npos;
}

}  // namespace calvane
