#include "http/navigateur/HttpNavigateur.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "foundation/serialisation/FluxTexte.h"

namespace calvane {

namespace {

using N = TypeGenreNomNavigateur;
using S = TypeGenreNomSysteme;

std::string Decimal(double AValeur) {
  char texte[32];
  std::snprintf(texte, sizeof texte, "%g", AValeur);
  return texte;
}

std::string RemplacerTout(std::string ATexte, std::string_view ADe, std::string_view AVers) {
  for (size_t position = ATexte.find(ADe); position != std::string::npos;
       position = ATexte.find(ADe, position + AVers.size()))
    ATexte.replace(position, ADe.size(), AVers);
  return ATexte;
}

}  // namespace

double THttpNavigateur::VersionMinimale(TypeGenreNomNavigateur ANavigateur,
                                        TypeGenreNomSysteme ASysteme, bool AEspaceMobile) {
  switch (ANavigateur) {
    case N::Explorer:
      return ASysteme == S::Windows ? (AEspaceMobile ? 7 : 8) : 0;
    case N::Firefox:
      return ASysteme == S::Windows || ASysteme == S::Mac || ASysteme == S::Linux ? 3 : 0;
    case N::Chrome:
      if (ASysteme == S::Windows) return 1;
      if (ASysteme == S::Mac || ASysteme == S::Linux) return 5;
      return ASysteme == S::Android ? 18 : 0;
    case N::Safari:
      if (ASysteme == S::Windows || ASysteme == S::Mac) return 3.2;
      return ASysteme == S::Android ? 3.1 : 0;
    case N::Camino:
      return ASysteme == S::Mac ? 2 : 0;
    case N::Iceweasel:
      return ASysteme == S::Linux ? 3 : 0;
    case N::Opera:
      return AEspaceMobile && (ASysteme == S::Windows || ASysteme == S::Mac) ? 9.51 : 0;
    default:
      return 0;
  }
}

bool THttpNavigateur::EstCompatible(const TypeUserAgent& AUserAgent, bool AEspaceMobile) {
  double minimum = VersionMinimale(AUserAgent.NomNavigateur, AUserAgent.NomSysteme, AEspaceMobile);
  if (minimum != 0 && minimum <= AUserAgent.VersionNavigateur) return true;
  return AUserAgent.NomMoteur == TypeGenreNomMoteur::WebKit && AUserAgent.NomSysteme == S::Mac &&
         AUserAgent.NomAppareil != TypeGenreNomAppareil::AppareilInconnu;
}

std::vector<TypeGenreNomNavigateur> THttpNavigateur::GetEnsembleNomNavigateur(
    TypeGenreNomSysteme ASysteme) {
  switch (ASysteme) {
    case S::Windows:
      return {N::Explorer, N::Firefox, N::Chrome};
    case S::Mac:
    case S::Android:
      return {N::Safari, N::Chrome};
    case S::Linux:
      return {N::Firefox, N::Chrome};
    default:
      return {};
  }
}

std::string THttpNavigateur::ComposeLigneNavigateurCompatible(bool AEspaceMobile,
                                                              TypeGenreNomSysteme ASysteme,
                                                              const std::string& ATitre) {
  std::vector<TypeGenreNomNavigateur> navigateurs = GetEnsembleNomNavigateur(ASysteme);
  if (navigateurs.empty()) return {};
  std::string texte =
      "<TABLE width=\"100%\" border=\"0\" cellspacing=\"0\" cellpadding=\"0\">\r\n"
      " <TR><TD class=\"Texte12 Gras\">" +
      ATitre +
      "</TD></TR>\r\n"
      " <TR><TD class=\"Texte12\">\r\n";
  // Listed in the enumeration's order.
  std::sort(navigateurs.begin(), navigateurs.end());
  for (TypeGenreNomNavigateur navigateur : navigateurs)
    texte += "&nbsp;-&nbsp;" + TUtilitaireUserAgent::GetNomNavigateur(navigateur) + " version " +
             Decimal(VersionMinimale(navigateur, ASysteme, AEspaceMobile)) +
             " et suivantes<BR>\r\n";
  return texte + " </TD></TR>\r\n</TABLE>\r\n";
}

void THttpNavigateur::CouleursTheme(int32_t ATheme, std::string& AClaire, std::string& AFoncee) {
  static constexpr std::array<std::pair<const char*, const char*>, 22> KThemes = {{
      {"#F5F5F5", "#737373"}, {"#F5F5F5", "#737373"}, {"#F1F0FF", "#6D6B82"},
      {"#FFF4F2", "#994136"}, {"#FEFFE5", "#898C1C"}, {"#FFF9F2", "#BF6913"},
      {"#F2F4FF", "#4754B3"}, {"#F2FFF5", "#3D9950"}, {"#F2FCFF", "#2E8499"},
      {"#FAF2FF", "#8D50B3"}, {"#FFF8F2", "#995B2E"}, {"#FFF7E5", "#7E611C"},
      {"#FBFFF2", "#687D36"}, {"#FFF2F9", "#DE2C85"}, {"#FFF2FF", "#A11FA4"},
      {"#F2F6FF", "#054BFC"}, {"#FFF5ED", "#EE6602"}, {"#E5FFE5", "#177317"},
      {"#FFF2F2", "#CC2525"}, {"#FAFBEE", "#969861"}, {"#E5F7FF", "#2585B1"},
      {"#E6F2FF", "#2073D3"},
  }};
  size_t rang =
      ATheme >= 0 && static_cast<size_t>(ATheme) < KThemes.size() ? static_cast<size_t>(ATheme) : 0;
  AClaire = KThemes[rang].first;
  AFoncee = KThemes[rang].second;
}

std::string THttpNavigateur::ComposeNavigateursCompatibles(
    const TypeDonneesPageNavigateurs& ADonnees, const TypeUserAgent& AUserAgent,
    bool ARedimensionnerCadres, const std::string& AParametres, const std::string& AChemin) {
  const std::string lien = "black";
  std::string claire, foncee;
  CouleursTheme(ADonnees.Theme, claire, foncee);
  if (ADonnees.EspaceCommun) {
    claire = "white";
    foncee = "black";
  }
  const bool bureau = !ADonnees.EspaceMobile;
  const std::string nomEspace = EchapperXml(ADonnees.NomEspace, true);
  const std::string etablissement = EchapperXml(ADonnees.NomEtablissement, true);
  const std::string liste =
      ComposeLigneNavigateurCompatible(ADonnees.EspaceMobile, AUserAgent.NomSysteme, "");

  std::string page =
      "<HTML>\r\n <HEAD>\r\n  <title>" +
      EchapperXml(RemplacerTout(ADonnees.TitreProduit, "%etablissement", ADonnees.NomEtablissement),
                  false) +
      "</title>\r\n";
  page += "  <meta name=\"description\" content=\"" +
          EchapperXml(ADonnees.DescriptionProduit, true) + "\">\r\n";
  page += "  <meta name=\"keywords\" content=\"" + EchapperXml(ADonnees.MotsClesProduit, true) +
          "\">\r\n";
  if (ADonnees.EspaceMobile)
    page +=
        "  <meta name=\"viewport\" content=\"initial-scale=1.0, maximum-scale=1.0, "
        "width=device-width\">\r\n";
  page +=
      "  <STYLE>\r\n   a {color: " + lien +
      ";}\r\n"
      "   .Texte20, .Texte13, .Texte12, .Titre {font-family: Arial,Verdana; text-transform: none; "
      "font-weight: normal;}\r\n"
      "   .Texte20, .Texte13, .Texte12 {color: " +
      foncee +
      "}\r\n"
      "   .Texte20 {font-size: 20px}\r\n   .Texte13 {font-size: 13px}\r\n"
      "   .Texte12 {font-size: 12px}\r\n   .Gras {font-weight: bold;}\r\n  </STYLE>\r\n";
  if (ARedimensionnerCadres)
    page +=
        "  <script type=\"text/javascript\">if (parent && "
        "parent.document.getElementById('Cadres')) "
        "parent.document.getElementById('Cadres').rows = '0,*,0';</script>\r\n";
  page += " </HEAD>\r\n";
  page +=
      " <BODY leftmargin=\"0\" topmargin=\"0\" rightmargin=\"0\" bottommargin=\"0\" "
      "marginwidth=\"0\" "
      "marginheight=\"0\" bgcolor=\"white\">\r\n"
      "  <TABLE width=\"100%\" height=\"100%\" border=\"0\" cellspacing=\"0\" "
      "cellpadding=\"0\">\r\n";
  if (bureau)
    page += "   <TR bgcolor=\"white\" height=\"80px\"><TD class=\"Texte20 Gras\" align=\"left\">" +
            nomEspace + "</TD><TD class=\"Texte20\" align=\"right\">" + etablissement +
            "</TD></TR>\r\n";
  page += "   <TR bgcolor=\"" + claire + "\"><TD colspan=\"2\" valign=\"top\">\r\n";
  if (bureau)
    page += "    <DIV class=\"Texte12\" style=\"padding-bottom: 20px\">" +
            EchapperXml(ADonnees.DescriptionProduit, false) + "</DIV>\r\n";
  page += "    <DIV class=\"Texte13 Gras\">";
  if (!liste.empty())
    page +=
        "Votre navigateur est incompatible avec ce site,<br>utilisez un des navigateurs de la "
        "liste "
        "ci-dessous :" +
        liste;
  else
    page += "Votre navigateur est incompatible avec ce site.";
  if (bureau && EstCompatible(AUserAgent, true) && AChemin != "/" && ADonnees.EspaceMobilePublie)
    page += "Votre navigateur est compatible avec <a target=\"_blank\" href=\"" +
            EchapperXml(RemplacerTout(AChemin, "/", "/mobile."), true) +
            "\">le site mobile</a>.<br>";
  const bool explorer6 =
      AUserAgent.NomNavigateur == N::Explorer && AUserAgent.VersionNavigateur == 6;
  if (ADonnees.EspacePublie && !explorer6) {
    std::string parametres = AParametres;
    if (!parametres.empty() && parametres.front() == '?') parametres.erase(0, 1);
    std::string cible =
        (AChemin == "/connexionent" ? std::string("connexionent") : ADonnees.UrlPage) + "?FD=1" +
        (parametres.empty() ? "" : "&" + parametres);
    // The query comes from the visitor: escaped so that it stays inside the attribute.
    page += "<br>Accéder tout de même à&nbsp;<a  href=\"" + EchapperXml(cible, true) + "\">" +
            (ADonnees.EspaceCommun ? std::string("la page d'accueil") : "l'" + nomEspace) +
            "</a><br><br>";
  }
  page += "</DIV>\r\n   </TD></TR>\r\n";
  if (bureau)
    page += "   <TR bgcolor=\"" + claire + "\"><TD colspan=\"2\" class=\"Texte12\"><a href=\"" +
            EchapperXml(ADonnees.AdresseSiteProduit, true) + "\">" +
            EchapperXml(RemplacerTout("%version logiciel de gestion de vie scolaire", "%version",
                                      ADonnees.NomEtVersionProduit),
                        false) +
            "</a></TD></TR>\r\n";
  page += "  </TABLE>\r\n </BODY>\r\n</HTML>";
  return page;
}

}  // namespace calvane
