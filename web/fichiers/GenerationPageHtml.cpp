/*
 * Assembles the HTML of the web spaces' pages as strings, piece by piece, from its arguments, the
 * message resources and the debug option, without keeping any state. The pieces depend on one
 * another in the browser: the body's onload handler calls messageErreur, which the script from
 * GetScriptEspaces defines, and Start, which must come from the loaded scripts. Script and style
 * tags share one version prefix. Two escaping helpers serve different places, TexteHtml for markup
 * and ValeurParametreChaine for strings inside the onload attribute, while the error page stands
 * apart as a complete document.
 */
#include "web/fichiers/GenerationPageHtml.h"

#include "foundation/texte/ChaineRessource.h"
#include "web/fichiers/DeclarationFichiersInternet.h"

namespace calvane {

namespace {

// Placed as is inside a double-quoted script string by GetScriptEspaces, so the text must hold no
// double quote and no line break.
constexpr TChaineRessource kSErreurChargementPage{
    "GenerationPageHtml_SErreurChargementPage", 74101,
    "Erreur sur le chargement de la page. Veuillez vider le cache de votre navigateur."};
// Goes into a noscript element, where the line break is allowed and shows as a space.
constexpr TChaineRessource kSJavaScriptNonActive{
    "GenerationPageHtml_SJavaScriptNonActive", 74102,
    "Java script non activé.\r\nVeuillez le réactiver."};

}  // namespace

// The result has to be the very first thing in the page, since browsers choose their rendering
// mode from it.
std::string TGenerationPageHtml::GetDoctype(TypeDoctypeHttp ADoctype) {
  switch (ADoctype) {
    case HTML_401_Transitionnal:
      return "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" "
             "\"http://www.w3.org/TR/html4/loose.dtd\">\r\n";
    case XHTML_10_Transitionnal:
      return "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\r\n";
    case XHTML_10_Strict:
      return "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
             "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\r\n";
    case HTML_5:
      return "<!DOCTYPE html>\r\n";
  }
  // Reached only with a value outside the enumeration; the page then has no doctype.
  return {};
}

// Gives only the content of the head; the caller writes the head tags around it. The charset
// declared here obliges the page to be sent in UTF-8.
std::string TGenerationPageHtml::GetEntete(const std::string& ATitle,
                                           const std::string& AMetaDescription,
                                           const std::string& AMetaKeyWords, bool APourMobiles) {
  std::string entete = " <title>" + TexteHtml(ATitle) + "</title>\r\n";
  entete += " <meta http-equiv=\"X-UA-Compatible\" content=\"IE=edge\" />\r\n";
  entete += " <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r\n";
  // These three lines ask the browser not to reuse a stored page. An old copy would still name the
  // scripts and styles by their former version segment.
  entete += " <meta http-equiv=\"expires\" content=\"0\"/>\r\n";
  entete += " <meta http-equiv=\"pragma\" content=\"no-cache\"/>\r\n";
  entete += " <meta http-equiv=\"cache-control\" content=\"no-cache\"/>\r\n";
  entete += " <meta name=\"description\" content=\"" + TexteHtml(AMetaDescription) + "\" />\r\n";
  entete += " <meta name=\"keywords\" content=\"" + TexteHtml(AMetaKeyWords) + "\" />\r\n";
  entete += " <meta name=\"robots\" content=\"index, follow\" />\r\n";
  if (APourMobiles) {
    entete +=
        " <meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
        "width=device-width\" />\r\n";
    entete += " <meta name=\"apple-mobile-web-app-capable\" content=\"yes\" />\r\n";
  }
  entete +=
      " <link rel=\"shortcut icon\" type=\"image/x-icon\" href=\"./images/favicon.ico\" />\r\n";
  entete += " <link rel=\"apple-touch-icon\" href=\"./apple-touch-icon.png\" />\r\n";
  return entete;
}

// Space 3 with check value "AB12" gives "E_3_C_AB12". A new check value changes the URL, so the
// browser fetches the file instead of taking its cached copy.
std::string TGenerationPageHtml::GetPrefixeDeclarationTraductions(uint32_t ANumeroEspace,
                                                                  const std::string& ACRC32) {
  return "E_" + std::to_string(ANumeroEspace) + "_C_" + ACRC32;
}

// The address is relative, so it resolves against the page's own: "E_3_C_AB12/a.js" in the example
// of the prefix. AUrl is inserted as given and must not start with a slash.
std::string TGenerationPageHtml::GetDeclarationFichierJs(uint32_t ANumeroEspace,
                                                         const std::string& ACRC32,
                                                         const std::string& AUrl) {
  return "<script type=\"text/javascript\" src=\"" +
         GetPrefixeDeclarationTraductions(ANumeroEspace, ACRC32) + "/" + AUrl + "\"></script>\r\n";
}

std::string TGenerationPageHtml::GetDeclarationFichierCss(uint32_t ANumeroEspace,
                                                          const std::string& ACRC32,
                                                          const std::string& AUrl,
                                                          const std::string& AMedia) {
  std::string lien = "<link rel=\"stylesheet\" type=\"text/css\" href=\"" +
                     GetPrefixeDeclarationTraductions(ANumeroEspace, ACRC32) + "/" + AUrl + "\"";
  // Without a media attribute the sheet applies to all media.
  if (!AMedia.empty()) lien += " media=\"" + AMedia + "\"";
  return lien + "/>\r\n";
}

std::string TGenerationPageHtml::GetScriptEspaces(bool AAvecRedimensionnementCarde) {
  std::string script = " <script type=\"text/javascript\">\r\n";
  // Gives the middle row of the parent's frameset the whole height and reduces the first and third
  // to nothing. The statement has no semicolon: the line break ends it.
  if (AAvecRedimensionnementCarde)
    script += "parent.document.getElementById(\"Cadres\").rows=\"0,*,0\"\r\n";
  script += "function messageErreur (e) {\r\n";
  // Reports the error to the server through jQuery, which must be loaded, and ignores a failed
  // request. The alert does not wait for the reply.
  script += "$.get(\"erreur/\" + e).error(function (){}); alert (\"" +
            ChaineRessource(kSErreurChargementPage) + "\")\r\n";
  script += "}\r\n";
  script += " </script>\r\n";
  return script;
}

// The value sits in a script string inside a double-quoted attribute: the attribute is decoded
// first, then the script reads the string, so each character is escaped for the layer it breaks.
std::string TGenerationPageHtml::ValeurParametreChaine(const std::string& ATexte) {
  std::string valeur = "'";
  // Works byte by byte, which suits UTF-8: the characters handled are ASCII and never occur inside
  // a multibyte sequence.
  for (char caractere : ATexte) {
    switch (caractere) {
      // Only the attribute is at stake, since the script string is delimited by single quotes. A
      // text a"b comes out as 'a&#34;b'.
      case '"':
        valeur += "&#34;";
        break;
      // The reverse case: harmless to the double-quoted attribute, but it would end the script
      // string. An entity would not help, as it is decoded before the script is read.
      case '\'':
        valeur += "\\'";
        break;
      // Otherwise a text ending with a backslash would escape the closing quote.
      case '\\':
        valeur += "\\\\";
        break;
      // Keeps a text that already contains something like &#39; literal; decoded by the attribute,
      // it would become a quote and end the string.
      case '&':
        valeur += "&#38;";
        break;
      case '<':
        valeur += "&#60;";
        break;
      default:
        valeur += caractere;
    }
  }
  return valeur + "'";
}

// Each character is examined once, so the ampersands it adds are not escaped again. Calling it
// twice on a text does escape them: "&" becomes "&amp;amp;".
std::string TGenerationPageHtml::TexteHtml(const std::string& ATexte) {
  std::string texte;
  texte.reserve(ATexte.size());
  for (char caractere : ATexte) {
    switch (caractere) {
      case '&':
        texte += "&amp;";
        break;
      case '<':
        texte += "&lt;";
        break;
      case '>':
        texte += "&gt;";
        break;
      case '"':
        texte += "&quot;";
        break;
      case '\'':
        // The numeric form is used because HTML 4 does not define &apos;.
        texte += "&#39;";
        break;
      default:
        texte += caractere;
    }
  }
  return texte;
}

// Names and values are copied unchanged: a=1 and b='x' give {a:1,b:'x'}, and an empty list gives
// {}. A text value must therefore already have gone through ValeurParametreChaine, since the
// result sits in a double-quoted attribute.
std::string TGenerationPageHtml::GetParametres(
    const std::vector<TypeParametresStartHtml>& AParametres) {
  std::string texte = "{";
  for (size_t i = 0; i < AParametres.size(); ++i) {
    if (i > 0) texte += ',';
    texte += AParametres[i].Nom + ":" + AParametres[i].Valeur;
  }
  return texte + "}";
}

std::string TGenerationPageHtml::GetCommentaire(
    const std::vector<TypeParametresStartHtml>& AParametres) {
  std::string texte = "<!-- Commentaires debug : detail des parametres : \r\n";
  for (const TypeParametresStartHtml& parametre : AParametres)
    texte += parametre.Nom + " : " + parametre.Commentaire + "\r\n";
  return texte + "--!>\r\n";
}

std::string TGenerationPageHtml::GetBodyEspaces(
    const std::vector<TypeParametresStartHtml>& AParametres, bool AAvecZoneImpression,
    bool AAvecZoneBloquer, bool AAvecXiTi, const std::string& AHtml) {
  std::string corps;
  if (OptionDebugFichiersInternet()) corps += GetCommentaire(AParametres);
  // The handler runs once the page has loaded. The catch covers what Start throws while it runs,
  // not errors raised later by its timers or requests.
  corps += " <body id=\"id_body\" role=\"application\" onload=\"try { Start (" +
           GetParametres(AParametres) + ") } catch (e) { messageErreur (e) } \">\r\n";
  corps += " <noscript style=\"position: absolute; top: 100px\" class=\"Texte12 Gras Espace\">" +
           ChaineRessource(kSJavaScriptNonActive) + "</noscript>\r\n";
  if (AAvecZoneImpression)
    corps +=
        "  <div id=\"zone_impression\" class=\"Masquer_Screen FondBlanc\" "
        "style=\"width:100%\"></div>\r\n";
  // Starts hidden; a script has to change its display style to show it.
  if (AAvecZoneBloquer)
    corps +=
        "  <div id=\"bloquer\" class=\"BloquerInterface NePasImprimer\" "
        "style=\"display:none;\"><table class=\"Table\" border=\"0\" cellspacing=\"0\" "
        "cellpadding=\"0\"><tr><td></td></tr></table></div>\r\n";
  if (AAvecXiTi)
    corps +=
        "  <div id=\"xiti\" style=\"position: absolute; top: 0px; left: 0px; width: 1px; "
        "height: 1px\"></div>\r\n";
  corps += "  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%\"></div>\r\n";
  // Inserted as markup, without escaping, after the main "div" element.
  corps += AHtml;
  corps += " </body>\r\n";
  return corps;
}

// The styles are inline and no outside file is loaded, so the page displays even when the space's
// own scripts and sheets are unavailable.
std::string TGenerationPageHtml::GetPageErreur(const std::string& ATitre,
                                               const std::string& AMessage,
                                               const std::string& ANomEtablissement,
                                               bool APourENT) {
  std::string page = GetDoctype(XHTML_10_Transitionnal);
  page += "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\">\r\n";
  page += " <head>\r\n";
  page += "  <style type=\"text/css\">\r\n";
  page += "   head, body {width:100%; height:100%; margin:0px;}\r\n";
  page +=
      "   .texte {font-family: Arial, Verdana, Geneva, Helvetica, sans-serif; "
      "text-transform: none;}\r\n";
  page +=
      "   .conteneur {position:relative; top:100px; border:2px solid black; "
      "border-radius:8px; margin:0 auto; text-align:center; width:50%; min-width:200px; "
      "max-width:800px; padding:10px;}\r\n";
  page += "  </style>\r\n";
  // Same frameset change as in GetScriptEspaces; it expects a parent page holding the "Cadres"
  // element.
  if (APourENT)
    page +=
        "  <script type=\"text/javascript\">parent.document.getElementById(\"Cadres\").rows="
        "\"0,*,0\"</script>\r\n";
  page += " </head>\r\n";
  page += " <body style=\"background-color:white; border:0px;\">\r\n";
  page += "  <div style=\"height:100%\">\r\n";
  if (!ANomEtablissement.empty())
    page +=
        "   <div class=\"texte\" style=\"position:absolute; top:0px; right:0px; "
        "font-size:20px;\">" +
        TexteHtml(ANomEtablissement) + "</div>\r\n";
  page += "   <div class=\"conteneur texte\">\r\n";
  // ATitre and AMessage are taken as markup, unlike the establishment's name, which is escaped
  // above. Plain text needs TexteHtml before the call.
  page += "    <div style=\"font-weight:bold; font-size:14px;\">" + ATitre + "</div>\r\n";
  page += "    <div style=\"font-size:12px;\">" + AMessage + "</div>\r\n";
  page += "   </div>\r\n";
  page += "  </div>\r\n";
  page += " </body>\r\n";
  page += "</html>\r\n";
  return page;
}

}  // namespace calvane
