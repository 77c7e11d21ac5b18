/*
 * Implements the text work around an HTTP exchange: paths, dates, form data, query parameters,
 * accepted codings, proxy chains and status texts. The public methods are static and independent
 * of one another; they lean on small local helpers for trimming, ASCII comparison without case and
 * strict number reading. Parsing walks string views over the caller's text and copies out just
 * what is returned. The one state kept between calls is the last formatted date, held per thread,
 * so no locking is needed. Malformed dates raise, whereas absent form fields, parameters and
 * status codes are reported by false or an empty text.
 */
#include "http/utilitaires/UtilitaireConnexionHttp.h"

#include <charconv>
#include <cstdio>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/CasseAscii.h"
#include "foundation/formatage/DateHeure.h"

namespace calvane {

namespace {

// Names of three letters packed end to end: the name at index i starts at offset 3 × i. The date
// writer and reader both rely on that width and on this order.
constexpr std::string_view C_Jours = "MonTueWedThuFriSatSun";
constexpr std::string_view C_Mois = "JanFebMarAprMayJunJulAugSepOctNovDec";

// Cuts spaces and control characters from both ends. The cast to unsigned keeps bytes above 127,
// as in UTF-8 text, from comparing as negative and being cut.
std::string_view Rogner(std::string_view ATexte) {
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.front()) <= ' ')
    ATexte.remove_prefix(1);
  while (!ATexte.empty() && static_cast<unsigned char>(ATexte.back()) <= ' ')
    ATexte.remove_suffix(1);
  return ATexte;
}

bool EgalSansCasse(std::string_view AGauche, std::string_view ADroite) {
  return EgalesSansCasseAscii(AGauche, ADroite);
}

bool CommenceSansCasse(std::string_view ATexte, std::string_view ADebut) {
  return ATexte.size() >= ADebut.size() && EgalSansCasse(ATexte.substr(0, ADebut.size()), ADebut);
}

// The number must fill the whole piece: "2a" stops at the letter and raises, as do an empty piece,
// a leading space and a value too large for int.
int LireEntier(std::string_view ATexte) {
  int valeur = 0;
  auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw EConvertError("'" + std::string(ATexte) + "' n'est pas une date correcte");
  return valeur;
}

// The text after `AMarqueur` up to the next double quote, in a header line.
std::string ValeurEntreGuillemets(std::string_view ALigne, std::string_view AMarqueur) {
  size_t debut = ALigne.find(AMarqueur);
  // An absent marker gives an empty text, the same as an empty quoted value. When the closing
  // quote is missing, the rest of the line is taken.
  if (debut == std::string_view::npos) return {};
  debut += AMarqueur.size();
  size_t fin = ALigne.find('"', debut);
  return std::string(ALigne.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
}

// The texts are string literals, so pointers to them stay valid for the whole run.
struct TTexteStatut {
  int Code;
  const char* Description;
  const char* Message;
};

constexpr TTexteStatut C_Statuts[] = {
    {100, "Continue", ""},
    {101, "Switching Protocols", ""},
    {200, "OK", ""},
    {201, "Created", ""},
    {202, "Accepted", ""},
    {203, "Non-Authoritative Information", ""},
    {204, "No Content", ""},
    {205, "Reset Content", ""},
    {206, "Partial Content", ""},
    {300, "Multiple Choices", "The requested URI refers to more than one resource."},
    {301, "Moved Permanently",
     "The requested resource has been assigned a new permanent address (URI)."},
    {302, "Moved Temporarily", "The requested resource resides temporarily under a different URI."},
    {303, "See Other",
     "The requested URI can be found at a different URI (specified in the Location header) and "
     "should be retrieved by a GET on that resource."},
    {304, "Not Modified", ""},
    {305, "Use Proxy",
     "The requested URI must be accessed through the proxy in the Location header."},
    {306, "Switch Proxy", "Switch Proxy"},
    {307, "Temporary Redirect", "Temporary Redirect"},
    {400, "Bad Request",
     "The HTTP request could not be understood by the server due to malformed syntax."},
    {401, "Unauthorized", "The request requires user authentication."},
    {403, "Forbidden", "The HTTP server understood the request, but is refusing to fulfill it."},
    {404, "Not Found",
     "The server has not found anything matching the requested address (URI) ( not found )."},
    {405, "Method Not Allowed",
     "This code is given with the Allow header and indicates that the method used by the client "
     "is not supported for this URI."},
    {406, "Not Acceptable",
     "The URI specified by the client exists, but not in a format preferred by the client."},
    {407, "Proxy Authentication Required",
     "The proxy server needs to authorize the request before forwarding it."},
    {409, "Conflict",
     "This code indicates that the request conflicts with another request or with the server's "
     "configuration."},
    {411, "Length Required",
     "The server will not accept the request without a Content-Length header supplied in the "
     "request."},
    {412, "Precondition Failed",
     "The condition specified by one or more If... headers in the request evaluated to false."},
    {413, "Request Entity Too Large",
     "The server will not process the request because its entity body is too large."},
    {414, "Request-URI Too Long",
     "The server will not process the request because its request URI is too large."},
    {415, "Unsupported Media Type",
     "The server will not process the request because its entity body is in an unsupported "
     "format."},
    {416, "Requested range unsatifiable",
     "The server will not process the request because the requested range is invalid."},
    {417, "Expectation failed", "The behavior expected for the server is not supported."},
    {500, "Internal Server Error",
     "The HTTP server encountered an unexpected condition which prevented it from fulfilling the "
     "request."},
    {501, "Not Implemented",
     "The HTTP server does not support the functionality required to fulfill the request."},
    {503, "Service Unavailable",
     "The HTTP server is currently unable to handle the request due to a temporary overloading "
     "or maintenance of the server."},
    {505, "HTTP Version not supported",
     "The server will not support the HTTP protocol version used in the request."},
};

// Returns null for a code that is not listed; both callers turn that into an empty text.
const TTexteStatut* TrouverStatut(int ACode) {
  for (const TTexteStatut& statut : C_Statuts)
    if (statut.Code == ACode) return &statut;
  return nullptr;
}

}  // namespace

// Splits the path into a root that is never altered ("C:", "\\server" or nothing) and a rest in
// which the dot segments are resolved. Keeping the root apart is what stops ".." from climbing
// above it.
std::string TUtilitaireConnexionHttp::AbsolutisePath(std::string_view AChemin) {
  std::string chemin(AChemin);
  if (chemin.empty() || chemin == "." || chemin == "..") return {};
  // The length test spares the two-character path "\.", which must become "\" further down and not
  // an empty text.
  if (chemin.size() > 2 && chemin.ends_with("\\.")) chemin.resize(chemin.size() - 2);
  size_t racine = 0;
  if (chemin.starts_with("\\\\")) {
    // Starts after the two leading separators. A path naming just the server is all root.
    size_t apresServeur = chemin.find('\\', 2);
    racine = apresServeur == std::string::npos ? chemin.size() : apresServeur;
  } else if (chemin.size() >= 2 && chemin[1] == ':') {
    racine = 2;
  }
  std::string tete = chemin.substr(0, racine);
  std::string reste = chemin.substr(racine);
  if (reste == "\\" || reste == "\\.") return tete + "\\";
  // Searches from the start after every replacement, because "\.\.\" leaves a new "\.\" behind.
  // Single dots must go before the next loop, which would otherwise take one for the segment that
  // ".." removes.
  for (size_t position; (position = reste.find("\\.\\")) != std::string::npos;)
    reste.replace(position, 3, "\\");
  for (size_t position; (position = reste.find("\\..")) != std::string::npos;) {
    // Finds the separator that opens the preceding segment. In "\a\b\..\c" the ".." is at 4 and
    // that separator at 2, so five characters go and "\a\c" remains.
    size_t precedent = position == 0 ? std::string::npos : reste.rfind('\\', position - 1);
    if (precedent != std::string::npos)
      reste.erase(precedent, position + 3 - precedent);
    else
      reste.erase(position + 1, std::min<size_t>(3, reste.size() - position - 1));
  }
  return tete + reste;
}

std::string TUtilitaireConnexionHttp::RFC1123_Date(TDateTime ADate) {
  // The same dates come back request after request (a file's last write): the last one is
  // kept with its text.
  thread_local TDateTime derniere = -1;
  thread_local std::string texteDerniere;
  // The empty-text test is needed because -1, the initial key, is itself a possible date value.
  if (ADate == derniere && !texteDerniere.empty()) return texteDerniere;
  TypeDateHeureDecodee d = DecoderDateHeure(LocalVersUtc(ADate));
  // Turns a week counted from Sunday as 0 into an index in C_Jours: Thursday, 4, gives 10 % 7 = 3,
  // and offset 9 holds "Thu"; Sunday gives 6.
  int jour = (d.JourSemaine + 6) % 7;  // Monday first
  char texte[64];
  std::snprintf(texte, sizeof texte, "%.3s, %2.2d %.3s %4.4d %2.2d:%2.2d:%2.2d GMT",
                C_Jours.data() + jour * 3, d.Jour, C_Mois.data() + (d.Mois - 1) * 3, d.Annee,
                d.Heure, d.Minute, d.Seconde);
  derniere = ADate;
  texteDerniere = texte;
  return texteDerniere;
}

// Reads fields at fixed offsets: day at 5, month at 8, year at 12, then time at 17, 20 and 23. The
// seconds end at 25, hence the minimum length. The weekday and the separators are not checked.
TDateTime TUtilitaireConnexionHttp::RFC1123_StrToDate(std::string_view ATexte) {
  if (ATexte.size() < 25)
    throw EConvertError("'" + std::string(ATexte) + "' n'est pas une date correcte");
  int jour = LireEntier(ATexte.substr(5, 2));
  size_t mois = C_Mois.find(ATexte.substr(8, 3));
  // A match must start on a multiple of 3, or letters straddling two names would pass: "anF" is
  // found at offset 1. Case matters here.
  if (mois == std::string_view::npos || mois % 3 != 0)
    throw EConvertError("'" + std::string(ATexte) + "' n'est pas une date correcte");
  int annee = LireEntier(ATexte.substr(12, 4));
  TDateTime date = EncoderDateHeure(
      annee, static_cast<int>(mois / 3) + 1, jour, LireEntier(ATexte.substr(17, 2)),
      LireEntier(ATexte.substr(20, 2)), LireEntier(ATexte.substr(23, 2)));
  // Without "GMT" the date is returned as read, with no conversion.
  if (ATexte.find("GMT") != std::string_view::npos) date = UtcVersLocal(date);
  return date;
}

bool TUtilitaireConnexionHttp::ExtraireDonneeFormulaireMultiPartie(std::string_view ANom,
                                                                   std::string_view AFrontiere,
                                                                   std::string& AValeur,
                                                                   std::string& ANomFichier,
                                                                   std::string_view ACorps) {
  // The line break is part of the opening marker, so the closing "--XYZ--" doesn't start a part.
  // The line break before the end marker belongs to the marker and stays out of the data.
  std::string debut = "--" + std::string(AFrontiere) + "\r\n";
  std::string fin = "\r\n--" + std::string(AFrontiere);
  // Cleared first, so a miss leaves both outputs empty even when the caller reuses its strings.
  AValeur.clear();
  ANomFichier.clear();
  for (size_t position = ACorps.find(debut); position != std::string_view::npos;
       position = ACorps.find(debut, position + 1)) {
    size_t ligne = position + debut.size();
    while (true) {
      size_t finLigne = ACorps.find("\r\n", ligne);
      // A blank line ends the part's headers; the search then moves on to the next opening marker.
      if (finLigne == std::string_view::npos || finLigne == ligne) break;
      std::string_view texte = ACorps.substr(ligne, finLigne - ligne);
      ligne = finLigne + 2;
      if (!CommenceSansCasse(texte, "Content-Disposition:")) continue;
      // The space in the marker matters: without it, the end of filename=" would match as well.
      if (!EgalSansCasse(ValeurEntreGuillemets(texte, " name=\""), ANom)) continue;
      ANomFichier = ValeurEntreGuillemets(texte, " filename=\"");
      // Steps back over the line break just passed, since it is the first half of the blank-line
      // sequence when this header is the last one.
      size_t vide = ACorps.find("\r\n\r\n", ligne - 2);
      if (vide == std::string_view::npos) return true;
      size_t donnees = vide + 4;
      size_t finDonnees = ACorps.find(fin, donnees);
      // Data without an end marker is left out, yet the part still counts as found.
      if (finDonnees != std::string_view::npos)
        AValeur = std::string(ACorps.substr(donnees, finDonnees - donnees));
      return true;
    }
  }
  return false;
}

std::unique_ptr<TListeFormatsCompressionHttp>
TUtilitaireConnexionHttp::GetFormatsCompressionAcceptes(std::string_view AValeur) {
  auto liste = std::make_unique<TListeFormatsCompressionHttp>();
  double plusPetit = 1;
  bool identiteOuJoker = false;
  size_t debut = 0;
  // Accepting debut equal to the size lets an empty value or a trailing comma go through as an
  // empty entry, which is then skipped. The last entry sets debut one past the size to stop.
  while (debut <= AValeur.size()) {
    size_t virgule = AValeur.find(',', debut);
    std::string_view entree = AValeur.substr(
        debut, virgule == std::string_view::npos ? std::string_view::npos : virgule - debut);
    debut = virgule == std::string_view::npos ? AValeur.size() + 1 : virgule + 1;
    std::vector<std::string_view> pieces;
    size_t d = 0;
    while (d <= entree.size()) {
      size_t pointVirgule = entree.find(';', d);
      std::string_view piece = Rogner(entree.substr(
          d, pointVirgule == std::string_view::npos ? std::string_view::npos : pointVirgule - d));
      if (!piece.empty()) pieces.push_back(piece);
      d = pointVirgule == std::string_view::npos ? entree.size() + 1 : pointVirgule + 1;
    }
    if (pieces.empty()) continue;
    double poids = 1;
    // A weight is read when the entry has exactly one parameter. "x;q=0.5;y=1" has three pieces
    // and keeps weight 1, as does a q that isn't a number.
    if (pieces.size() == 2) {
      std::string_view parametre = pieces[1];
      size_t egal = parametre.find('=');
      if (egal != std::string_view::npos &&
          parametre.find('=', egal + 1) == std::string_view::npos &&
          EgalSansCasse(Rogner(parametre.substr(0, egal)), "q")) {
        std::string_view nombre = Rogner(parametre.substr(egal + 1));
        double lu = 0;
        auto [fin, erreur] = std::from_chars(nombre.data(), nombre.data() + nombre.size(), lu);
        poids = (erreur == std::errc() && fin == nombre.data() + nombre.size()) ? lu : 1;
      }
    }
    if (EgalSansCasse(pieces[0], "identity") || pieces[0] == "*") identiteOuJoker = true;
    liste->Inserer(TFormatCompressionHttp(std::string(pieces[0]), poids));
    // Zero weights are passed over, as they would make the weight given to the added "identity"
    // zero too.
    if (poids > 0 && poids < plusPetit) plusPetit = poids;
  }
  // Half the smallest positive weight ranks "identity" below every coding accepted with a positive
  // weight: 0.4 and 0.8 give 0.2, and an empty header gives 0.5. Naming "identity" or "*", even
  // with weight 0, prevents the addition.
  if (!identiteOuJoker) liste->Ajouter(TFormatCompressionHttp("identity", plusPetit / 2));
  return liste;
}

bool TUtilitaireConnexionHttp::ExtraireParametreHttp(std::string_view ATexte, std::string_view ANom,
                                                     std::string& AValeur) {
  // On false, here or at the end, AValeur keeps its former content, unlike the outputs of the
  // multipart method.
  if (ATexte.empty()) return false;
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    size_t et = ATexte.find('&', debut);
    std::string_view piece =
        ATexte.substr(debut, et == std::string_view::npos ? std::string_view::npos : et - debut);
    // The name stops at the first "=", so "a=b=c" yields "b=c". A piece without "=" is all name
    // and yields an empty value.
    size_t egal = piece.find('=');
    std::string_view nom = piece.substr(0, egal);
    if (EgalSansCasse(nom, ANom)) {
      AValeur =
          egal == std::string_view::npos ? std::string() : std::string(piece.substr(egal + 1));
      return true;
    }
    if (et == std::string_view::npos) break;
    debut = et + 1;
  }
  return false;
}

// An empty header gives an empty chain. A single entry is the client itself, so the peer is the
// one proxy known. Otherwise the text after the first comma is kept as it stands, blanks included.
std::string TUtilitaireConnexionHttp::ExtraireChaineProxy(std::string_view APair,
                                                          std::string_view AXForwardedFor) {
  if (AXForwardedFor.empty()) return {};
  size_t virgule = AXForwardedFor.find(',');
  if (virgule == std::string_view::npos) return std::string(APair);
  return std::string(AXForwardedFor.substr(virgule + 1)) + ", " + std::string(APair);
}

std::string TUtilitaireConnexionHttp::DescriptionStatut(int ACode) {
  const TTexteStatut* statut = TrouverStatut(ACode);
  return statut ? statut->Description : "";
}

std::string TUtilitaireConnexionHttp::MessageStatut(int ACode) {
  const TTexteStatut* statut = TrouverStatut(ACode);
  return statut ? statut->Message : "";
}

}  // namespace calvane
