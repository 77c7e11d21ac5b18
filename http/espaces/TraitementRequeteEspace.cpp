#include "http/espaces/TraitementRequeteEspace.h"

#include "foundation/objet/DictionnaireExtensions.h"
#include "http/espaces/I_OptionsProduitEspaces.h"
#include "http/espaces/Type_GenreEspace.h"

namespace calvane {

TTraitementRequeteEspace::TTraitementRequeteEspace(
    uint32_t AGenreEspace, int32_t AIndice, TRef<IAnalyseRequeteXML> AAnalyseRequeteXML,
    TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp, std::string AParametre)
    : TTraitementRequeteTrelvixHtml(std::move(ADeclarationFichiersHttp),
                                    std::move(AAnalyseRequeteXML)),
      FGenreEspace(AGenreEspace),
      FParametre(std::move(AParametre)),
      FIndice(AIndice) {}

bool TTraitementRequeteEspace::VerifierAuthentification(IConnexionHttp& AConnexion) {
  TRef<IVerificationAuthentificationCAS> cas =
      TSingletonDictionnaireExtensions::Extension<IVerificationAuthentificationCAS>();
  if (cas) return cas->VerifierAuthentificationCAS(AConnexion, FGenreEspace);
  return VerifierAuthentificationCAS(AConnexion);
}

bool TTraitementRequeteEspace::VerifierEspacePublie(IConnexionHttp& AConnexion) {
  if (!EspacesPublies()) {
    RepondreErreur(AConnexion, kSTitreImpossible, kSMessageIndisponible);
    return false;
  }
  TRef<IPublicationDesEspaces> publication =
      TSingletonDictionnaireExtensions::Extension<IPublicationDesEspaces>();
  if (!publication || !publication->EspacePublie(FGenreEspace)) {
    RepondreErreur(AConnexion, kSTitreImpossible, kSMessageNonPublie);
    return false;
  }
  return true;
}

bool TTraitementRequeteEspace::Verifier(IConnexionHttp& AConnexion) {
  return TTraitementRequeteTrelvixHtml::Verifier(AConnexion) && VerifierBlacklist(AConnexion) &&
         VerifierAuthentification(AConnexion) && VerifierEspacePublie(AConnexion) &&
         VerifierNavigateur(AConnexion, FGenreEspace);
}

void TTraitementRequeteEspace::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SansStockage();
  std::string parametrePage = AConnexion.GetParametre("page");
  std::string identifiant = AConnexion.GetParametre("identifiant");
  std::string page;
  if (!identifiant.empty() && identifiant != "doubleauth") {
    TRef<IAnalyseRequetePagesEspaces> analyse = Analyse();
    TRef<IOptionsProduitEspaces> options =
        TSingletonDictionnaireExtensions::Extension<IOptionsProduitEspaces>();
    bool brisquel = options && options->Option("ActiverServeurBrisquel");
    TypeJetonPageEspace jeton;
    if (analyse) jeton = analyse->JetonConnexion(identifiant, !brisquel);
    uint32_t genre = FGenreEspace;
    std::string cle;
    if (!brisquel) {
      genre = jeton.GenreEspace;
      cle = jeton.Cle;
    }
    if (jeton.ArticleExiste && jeton.Valide) {
      TypeJetonPage ligne{jeton.NumeroArticle, jeton.AccesDirect};
      ComposerPageEspace(AConnexion, false, page, cle, jeton.AccesDirect, &ligne, {}, genre);
    } else {
      page = ComposerErreur(ChaineRessource(kSTitreImpossible),
                            ChaineRessource(kSMessageIndisponible), false);
    }
  } else {
    ComposerPageEspace(AConnexion, false, page, {}, false, nullptr, parametrePage, FGenreEspace);
  }
  AConnexion.SetTexteReponse(page);
}

TTraitementRequetePageCommune::TTraitementRequetePageCommune(
    TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
    TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
    : TTraitementRequeteEspace(Espace_Commun, 0, std::move(AAnalyseRequeteXML),
                               std::move(ADeclarationFichiersHttp), "PublierPageCommune") {}

void TTraitementRequetePageCommune::ComposerReponse(IConnexionHttp& AConnexion) {
  TRef<IPublicationDesEspaces> publication =
      TSingletonDictionnaireExtensions::Extension<IPublicationDesEspaces>();
  std::vector<uint32_t> publies =
      publication ? publication->EspacesPublies() : std::vector<uint32_t>();
  if (publies.empty()) {
    RepondreErreur(AConnexion, kSTitreImpossible, kSMessageIndisponible);
  } else if (publies.size() == 1) {
    AConnexion.SetTexteReponse(std::string("<html>\r\n<body onload=\"window.location += '") +
                               PageDEspace(publies.front()) + "';\">\r\n</body>\r\n</html>\r\n");
  } else {
    TTraitementRequeteEspace::ComposerReponse(AConnexion);
  }
}

TTraitementRequetePageCommuneMobile::TTraitementRequetePageCommuneMobile(
    TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
    TRef<IAnalyseRequeteXML> AAnalyseRequeteXML)
    : TTraitementRequeteEspace(Mobile_Commun, 0, std::move(AAnalyseRequeteXML),
                               std::move(ADeclarationFichiersHttp), "PublierPageCommune") {}

void TTraitementRequetePageCommuneMobile::ComposerReponse(IConnexionHttp& AConnexion) {
  RepondreErreur(AConnexion, kSTitreImpossible, kSMessageIndisponible);
}

}  // namespace calvane
