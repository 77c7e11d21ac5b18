#pragma once

#include <cstdint>
#include <string>

#include "foundation/texte/ChaineRessource.h"
#include "http/espaces/I_AnalyseRequetePagesEspaces.h"
#include "http/espaces/I_AnalyseRequeteXML.h"
#include "http/espaces/I_PublicationPagesEspaces.h"
#include "http/espaces/TraitementRequeteTrelvix.h"

namespace calvane {

// The refusal texts of the space pages.
inline constexpr TChaineRessource kSTitreImpossible{"PagesEspaces_STitreImpossible", 64500,
                                                    "Impossible d'afficher la page"};
inline constexpr TChaineRessource kSMessageIndisponible{
    "PagesEspaces_SMessageIndisponible", 64501,
    "La page que vous recherchez est actuellement indisponible ou inexistante"};
inline constexpr TChaineRessource kSMessageNonPublie{
    "PagesEspaces_SMessageNonPublie", 64502,
    "L'Espace auquel vous voulez accéder n'est pas publié"};
inline constexpr TChaineRessource kSTitreMomentanement{"PagesEspaces_STitreMomentanement", 64503,
                                                       "Le site est momentanément indisponible !"};
inline constexpr TChaineRessource kSMessageMaintenance{
    "PagesEspaces_SMessageMaintenance", 64504,
    "La base de l'établissement est en cours de maintenance.\r\nVeuillez recharger la page "
    "ultérieurement."};
inline constexpr TChaineRessource kSMessageSessionsOccupees{
    "PagesEspaces_SMessageSessionsOccupees", 64505,
    "Toutes les sessions utilisateurs sont occupées"};
inline constexpr TChaineRessource kSTitrePage{"PagesEspaces_STitrePage", 64506,
                                              "CALVANE, Logiciel de gestion de vie scolaire."};
inline constexpr TChaineRessource kSLienVersion{"PagesEspaces_SLienVersion", 64507,
                                                "%version logiciel de gestion de vie scolaire"};

// The product's web site, named by the hidden link of every space page.
inline constexpr const char* KAdresseSiteProduit = "https://www.calvane.fr/";

// A token found for the page: its row number, its key, whether it opens by direct access.
struct TypeJetonPage {
  uint32_t NumeroArticle = 0;
  bool AccesDirect = false;
};

// Base of the handlers that answer an HTML page of the spaces: the address check and the
// availability of the base, the browser check, the page itself and its error pages.
class TTraitementRequeteTrelvixHtml : public TTraitementRequeteTrelvix {
 public:
  TTraitementRequeteTrelvixHtml(TRef<IPublicationPagesEspaces> ADeclarationFichiersHttp,
                                TRef<IAnalyseRequeteXML> AAnalyseRequeteXML);

  bool Verifier(IConnexionHttp& AConnexion) override;
  std::string ComposerErreur(const std::string& ATitre, const std::string& AMessage,
                             bool APourENT) override;

  bool VerifierBaseDisponible(IConnexionHttp& AConnexion);
  bool VerifierNavigateur(IConnexionHttp& AConnexion, uint32_t AGenreEspace);
  // False, with the no-free-session page, when no session could be opened.
  bool ComposerPageEspace(IConnexionHttp& AConnexion, bool AAvecConnexionENT, std::string& APage,
                          const std::string& ACleJeton, bool AAccesDirect,
                          const TypeJetonPage* AJeton, const std::string& AParametrePage,
                          uint32_t AGenreEspace);

  // Registers the refusal texts.
  static void DeclarerChaines();

 protected:
  void RepondreErreur(IConnexionHttp& AConnexion, const TChaineRessource& ATitre,
                      const TChaineRessource& AMessage, bool APourENT = false);
  TRef<IAnalyseRequetePagesEspaces> Analyse() const;
  // The token is looked at, not consumed: the page takes it when it is built.
  bool JetonConnexionValide(const std::string& AIdentifiant) override;

  TRef<IPublicationPagesEspaces> FDeclarationFichiersHttp;
  TRef<IAnalyseRequeteXML> FAnalyseRequeteXML;
};

}  // namespace calvane
