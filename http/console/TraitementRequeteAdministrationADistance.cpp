/*
 * Composes the HTML page that starts the browser application. ComposerReponse takes the profile
 * from the request and the debug flag from the library options, then ComposerPage builds the text.
 * The start parameters are collected in a list and written as a script object in the body's onload
 * attribute and, in debug mode, as a comment in the head. ProfilPourPage prepares the profile for
 * the attribute.
 */
#include "http/console/TraitementRequeteAdministrationADistance.h"

#include <vector>

#include "foundation/objet/OptionsLibrairies.h"
#include "http/echanges/I_ConnexionHttp.h"

namespace calvane {

// ADeclarationFichiers is used without a null test when a page is composed, so it must not be
// null.
TTraitementRequeteAdministrationADistance::TTraitementRequeteAdministrationADistance(
    std::string ATitre, TRef<IPublicationPagesEspaces> ADeclarationFichiers, int32_t AGenreEspace)
    : FTitre(std::move(ATitre)),
      FDeclarationFichiers(std::move(ADeclarationFichiers)),
      FGenreEspace(AGenreEspace) {}

// The browser decodes the HTML attribute first and reads the script afterwards, so a character is
// escaped for the level where it would act: an apostrophe for the script, a double quote or an
// ampersand for the HTML. Each character is converted once, so the added ampersands are not
// encoded again. The text l'an becomes 'l\'an'.
std::string TTraitementRequeteAdministrationADistance::ProfilPourPage(const std::string& AProfil) {
  std::string texte = "'";
  for (const char c : AProfil) {
    switch (c) {
      // A backslash of the profile must not escape the closing quote.
      case '\\':
        texte += "\\\\";
        break;
      case '\'':
        texte += "\\'";
        break;
      case '"':
        texte += "&quot;";
        break;
      case '&':
        texte += "&amp;";
        break;
      case '<':
        texte += "&lt;";
        break;
      case '>':
        texte += "&gt;";
        break;
      default:
        texte += c;
    }
  }
  return texte + "'";
}

std::string TTraitementRequeteAdministrationADistance::ComposerPage(const std::string& AProfil,
                                                                    bool ADebug) {
  std::vector<TypeParametresStartHtml> parametres;
  if (ADebug) parametres.push_back({"modeOptimise", "false", "OptionsLib.debug"});
  if (!AProfil.empty())
    parametres.push_back({"profilConnexion", ProfilPourPage(AProfil), "aProfilConnexion"});
  std::string objet = "{";
  std::string commentaire = "<!-- Commentaires debug : detail des parametres : \r\n";
  for (const TypeParametresStartHtml& parametre : parametres) {
    // A size above 1 means that an entry already follows the opening brace. In debug mode with the
    // profile x the result is {modeOptimise:false,profilConnexion:'x'}; without either it is {}.
    if (objet.size() > 1) objet += ",";
    objet += parametre.Nom + ":" + parametre.Valeur;
    // The comment takes the parameter's label, not its value, so the text of the profile does not
    // enter it.
    commentaire += parametre.Nom + " : " + parametre.Commentaire + "\r\n";
  }
  objet += "}";
  commentaire += "--!>\r\n";

  const auto genre = static_cast<uint32_t>(FGenreEspace);
  std::string page = FDeclarationFichiers->GetDoctype() +
                     "<html lang=\"fr\" xmlns=\"http://www.w3.org/1999/xhtml\">\r\n";
  page += " <head>\r\n";
  page += " <title>" + FTitre + "</title>\r\n";
  page += "<meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n";
  page += "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\">\r\n";
  page += FDeclarationFichiers->ComposeCssEtScriptDEspace(genre, false);
  page += FDeclarationFichiers->DeclarationTraductions(genre);
  if (ADebug) page += commentaire;
  page += " </head>\r\n";
  page += " <body scroll=\"no\" style=\"overflow:hidden\" onload=\"new Main().start(" + objet +
          ");\">\r\n";
  page +=
      "   <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
      "style=\"display:none;\"><table class=\"Table\" border=\"0\" cellspacing=\"0\" "
      "cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n";
  page += "   <div id=\"div\" style=\"height : 100%;\"></div>\r\n";
  page += " </body>\r\n";
  page += "</html>\r\n";
  return page;
}

void TTraitementRequeteAdministrationADistance::ComposerReponse(IConnexionHttp& AConnexion) {
  AConnexion.SetTexteReponse(
      ComposerPage(AConnexion.GetParametre("profil"), OptionsLibrairies().debug));
}

}  // namespace calvane
