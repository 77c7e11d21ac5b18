/*
 * Builds the HTML of the space pages as strings, from the arguments alone, with no state kept
 * between calls. GetEntete and GetBodyEspaces return fragments that still need the html and head
 * tags around them, while GetPageErreur returns a whole document. Titles, descriptions and
 * messages are escaped for HTML; start values are also quoted for the script that receives them.
 */
#include "application/routes/PagesEspacesSansDeclaration.h"

namespace calvane {

namespace {

// Text put in an element or an attribute between double quotes.
std::string EchapperPageSansDeclaration(const std::string& ATexte) {
  std::string texte;
  texte.reserve(ATexte.size());
  // Works byte by byte, so the bytes of a multi-byte UTF-8 character pass through unchanged.
  for (char c : ATexte) {
    switch (c) {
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
        texte += "&#34;";
        break;
      default:
        texte += c;
    }
  }
  return texte;
}

// A start value between single quotes, inside the double-quoted onload attribute.
std::string ValeurDemarragePageSansDeclaration(const std::string& AValeur) {
  // Two layers are needed because the browser decodes the attribute before running it as script.
  // For l'a"b, the HTML pass gives l'a&#34;b and the loop gives 'l\'a&#34;b'; once decoded, the
  // script reads l'a"b again. Without the backslash, the apostrophe would end the string early.
  std::string valeur;
  for (char c : EchapperPageSansDeclaration(AValeur)) {
    if (c == '\'' || c == '\\') valeur += '\\';
    valeur += c;
  }
  return "'" + valeur + "'";
}

}  // namespace

std::string TPagesEspacesSansDeclaration::GetDoctype() {
  return "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
         "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">";
}

std::string TPagesEspacesSansDeclaration::GetEntete(const std::string& ATitre,
                                                    const std::string& ADescription, bool,
                                                    const std::string& AMotsCles) {
  return " <title>" + EchapperPageSansDeclaration(ATitre) +
         "</title>\r\n <meta http-equiv=\"Content-Type\" content=\"text/html; charset=UTF-8\"/>\r\n"
         " <meta name=\"description\" content=\"" +
         EchapperPageSansDeclaration(ADescription) +
         "\" />\r\n <meta name=\"keywords\" content=\"" + EchapperPageSansDeclaration(AMotsCles) +
         "\" />\r\n";
}

std::string TPagesEspacesSansDeclaration::GetBodyEspaces(
    const std::vector<TypeParametresStartHtml>& AParametres, bool, const std::string& ALienCache,
    bool, bool) {
  std::string parametres;
  for (const TypeParametresStartHtml& parametre : AParametres) {
    // Each entry adds at least a colon and two quotes, so an empty text means the first one. Two
    // parameters give h:'1',g:'2' and an empty list gives Start ({}).
    if (!parametres.empty()) parametres += ",";
    parametres += parametre.Nom + ":" + ValeurDemarragePageSansDeclaration(parametre.Valeur);
  }
  return " <body id=\"id_body\" role=\"application\" onload=\"try { Start ({" + parametres +
         "}) } catch (e) { messageErreur (e) } \">\r\n"
         "  <div id=\"div\" class=\"NePasImprimer\" style=\"height:100%\"></div>\r\n" +
         ALienCache + " </body>\r\n";
}

std::string TPagesEspacesSansDeclaration::GetPageErreur(const std::string& ATitre,
                                                        const std::string& AMessage, bool,
                                                        const std::string& ANomEtablissement) {
  std::string page = GetDoctype() +
                     "<html xmlns=\"http://www.w3.org/1999/xhtml\" xml:lang=\"fr\" lang=\"fr\">\r\n"
                     " <head>\r\n <meta http-equiv=\"Content-Type\" content=\"text/html; "
                     "charset=UTF-8\"/>\r\n </head>\r\n <body>\r\n";
  // Without an establishment name its division is left out, rather than written empty.
  if (!ANomEtablissement.empty())
    page += "  <div>" + EchapperPageSansDeclaration(ANomEtablissement) + "</div>\r\n";
  return page + "  <div><b>" + EchapperPageSansDeclaration(ATitre) + "</b></div>\r\n  <div>" +
         EchapperPageSansDeclaration(AMessage) + "</div>\r\n </body>\r\n</html>\r\n";
}

}  // namespace calvane
