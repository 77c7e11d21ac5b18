/*
 * Writes a tree of MIME entities as message text. EnChaine walks the tree from the outermost
 * entity down, sending each header line through PlierEnteteCourrier, which folds it and has
 * EncoderMotsEnteteCourrier encode each piece, and each leaf body through CouperLignesCorps. The
 * media type, separator and content must be set before EnChaine is called, since it only reads
 * them. The encoding helpers keep no state between calls.
 */
#include "services/mail/ObjetMime.h"

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Chaine.h"

namespace calvane {

namespace {

constexpr std::string_view kDebutMotEncode = "=?utf-8?Q?";
constexpr std::string_view kFinMotEncode = "?=";

bool EstBlanc(char ACaractere) {
  return ACaractere == ' ' || ACaractere == '\t';
}

// The encoded form of each character of a run (a UTF-8 sequence stays whole,
// so that an encoded word never ends inside a character).
std::vector<std::string> FormesEncodees(std::string_view ARun) {
  // "=", "?" and "_" are left out because they have a meaning of their own inside a Q-encoded
  // word. A blank is left out too and becomes "=20".
  static constexpr std::string_view kSurs =
      "!*+-/0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  static constexpr char kHexa[] = "0123456789ABCDEF";
  std::vector<std::string> formes;
  for (size_t i = 0; i < ARun.size(); ++i) {
    const auto octet = static_cast<unsigned char>(ARun[i]);
    const bool suite = (octet & 0xC0) == 0x80;
    // An octet of the form 10xxxxxx continues the current character. At the start of a run there
    // is none to continue, so it opens its own form. "é" (C3 A9) gives the single form "=C3=A9".
    if (!suite || formes.empty()) formes.emplace_back();
    if (kSurs.find(ARun[i]) != std::string_view::npos) {
      formes.back() += ARun[i];
    } else {
      formes.back() += '=';
      formes.back() += kHexa[octet >> 4];
      formes.back() += kHexa[octet & 0x0F];
    }
  }
  return formes;
}

size_t LongueurEncodee(std::string_view ARun) {
  size_t longueur = 0;
  for (const std::string& forme : FormesEncodees(ARun)) longueur += forme.size();
  return longueur;
}

bool AvecNonAscii(std::string_view ARun) {
  // The cast matters where char is signed: octets above 127 would otherwise compare as negative.
  for (char caractere : ARun)
    if (static_cast<unsigned char>(caractere) > 127) return true;
  return false;
}

}  // namespace

TObjetMime::TObjetMime(const std::string& ATypeMedia, const std::string& ACodage) {
  FEntetes.push_back("Content-Type: " + ATypeMedia);
  if (!ACodage.empty()) FEntetes.push_back("Content-Transfer-Encoding: " + ACodage);
}

TObjetMime::~TObjetMime() = default;

TObjetMime& TObjetMime::AjouterSection(const std::string& ATypeMedia, const std::string& ACodage) {
  // Sections are held by pointer, so the reference returned here stays valid when later sections
  // make the vector grow.
  FSections.push_back(std::make_unique<TObjetMime>(ATypeMedia, ACodage));
  return *FSections.back();
}

TObjetMime& TObjetMime::GetSection(int32_t AIndice) const {
  if (AIndice < 0 || AIndice >= NombreSections())
    throw EListError("Indice de liste hors limites (" + std::to_string(AIndice) + ")");
  return *FSections[static_cast<size_t>(AIndice)];
}

std::string TObjetMime::EnChaine(const std::vector<std::string>& AEntetesSuplementaires,
                                 bool AConteneur) const {
  // The reduced entity's own header lines are dropped, while the extra lines and the container
  // role pass to its only section.
  if (FSections.size() == 1 && FReduireSiUneSeuleSection)
    return FSections.front()->EnChaine(AEntetesSuplementaires, AConteneur);
  std::string texte;
  if (AConteneur) texte += PlierEnteteCourrier("MIME-Version: 1.0");
  for (const std::string& entete : FEntetes) texte += PlierEnteteCourrier(entete);
  for (const std::string& entete : AEntetesSuplementaires) texte += PlierEnteteCourrier(entete);
  // A leaf: the empty line ends the headers. FContenu is written only here, so the content of an
  // entity that has sections does not appear in the text.
  if (FSections.empty()) {
    texte += "\r\n";
    texte += CouperLignesCorps(SansBlancs(FContenu));
    texte += "\r\n";
    return texte;
  }
  if (AConteneur) texte += "\r\nThis is a multi-part message in MIME format.\r\n";
  // The CR LF before the first separator also makes the empty line that ends the headers when
  // there is no preamble. Extra header lines stay with the outer entity, and sections are never
  // containers. The separator must match the boundary named in the media type text, which is
  // written as given.
  for (const std::unique_ptr<TObjetMime>& section : FSections)
    texte += "\r\n--" + FSeparateur + "\r\n" + section->EnChaine({}, false);
  texte += "\r\n--" + FSeparateur + "--\r\n";
  return texte;
}

std::string EncoderMotsEnteteCourrier(std::string_view ALigne) {
  // Runs alternate between blanks and text, and only text runs can be marked. An encoded word
  // therefore always has a blank or the end of the line on either side.
  std::vector<std::string_view> runs;
  for (size_t debut = 0; debut < ALigne.size();) {
    const bool blanc = EstBlanc(ALigne[debut]);
    size_t fin = debut;
    while (fin < ALigne.size() && EstBlanc(ALigne[fin]) == blanc) ++fin;
    runs.push_back(ALigne.substr(debut, fin - debut));
    debut = fin;
  }
  std::vector<bool> marques(runs.size());
  // In "\"Élodie Martin\" <a@b>", the first run holds both a quote and a non-ASCII letter, so the
  // run ending in the second quote is marked as well. The address stays plain.
  bool guillemetEncode = false;
  for (size_t i = 0; i < runs.size(); ++i) {
    marques[i] = AvecNonAscii(runs[i]);
    if (marques[i] && runs[i].find('"') != std::string_view::npos) guillemetEncode = true;
  }
  // A quoted name is encoded with both its quotes.
  if (guillemetEncode)
    for (size_t i = 0; i < runs.size(); ++i)
      if (runs[i].find('"') != std::string_view::npos) marques[i] = true;
  // Bridging: the plain runs between two encoded ones join them when they cost less than
  // opening a new encoded word ("=?utf-8?Q?" and "?=").
  std::vector<bool> pontees = marques;
  // The value runs.size() stands for "no marked run yet".
  size_t precedente = runs.size();
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!marques[i]) continue;
    if (precedente != runs.size()) {
      size_t cout = 0;
      // An encoded run is never shorter than its plain form, so the subtraction cannot wrap.
      // Between two marked words, " de " costs 2 + 0 + 2 = 4, below the 12 of a new wrapper, and
      // is joined; six blanks cost exactly 12 and stay plain.
      for (size_t j = precedente + 1; j < i; ++j) cout += LongueurEncodee(runs[j]) - runs[j].size();
      if (cout < kDebutMotEncode.size() + kFinMotEncode.size())
        for (size_t j = precedente + 1; j < i; ++j) pontees[j] = true;
    }
    precedente = i;
  }
  // 75 - 10 - 2 leaves 63 characters for the forms; occupe counts these alone, without the
  // wrapper.
  constexpr size_t kPlace =
      TObjetMime::kLongueurMotEncodeMaximale - kDebutMotEncode.size() - kFinMotEncode.size();
  std::string sortie;
  bool ouvert = false;
  size_t occupe = 0;
  for (size_t i = 0; i < runs.size(); ++i) {
    if (!pontees[i]) {
      if (ouvert) sortie += kFinMotEncode;
      ouvert = false;
      sortie += runs[i];
      continue;
    }
    for (const std::string& forme : FormesEncodees(runs[i])) {
      // The test comes before the form is added, so a character is never split. Ten "é" take 60
      // characters; an eleventh would make 66 and opens a new word.
      if (ouvert && occupe + forme.size() > kPlace) {
        // The blank of a folded line between two encoded words is not part of the text.
        sortie += kFinMotEncode;
        sortie += "\r\n ";
        ouvert = false;
      }
      if (!ouvert) {
        sortie += kDebutMotEncode;
        ouvert = true;
        occupe = 0;
      }
      sortie += forme;
      occupe += forme.size();
    }
  }
  if (ouvert) sortie += kFinMotEncode;
  return sortie;
}

std::string PlierEnteteCourrier(std::string_view ALigne) {
  // Line ends are replaced in a copy before encoding, because the encoder adds folds of its own
  // that must survive.
  std::string ligne(ALigne);
  for (char& caractere : ligne)
    if (caractere == '\r' || caractere == '\n') caractere = ' ';
  std::string sortie;
  size_t debut = 0;
  for (size_t position = ligne.find("; "); position != std::string::npos;
       position = ligne.find("; ", position + 1)) {
    if (position >= 2 && EstBlanc(ligne[position - 1])) continue;
    // The ";" stays on the line being closed: "multipart/mixed; boundary=x" continues with
    // "boundary=x" after the tab.
    sortie +=
        EncoderMotsEnteteCourrier(std::string_view(ligne).substr(debut, position + 1 - debut));
    // The tab takes the blank's place on the continuation line.
    sortie += "\r\n\t";
    debut = position + 2;
  }
  sortie += EncoderMotsEnteteCourrier(std::string_view(ligne).substr(debut)) + "\r\n";
  return sortie;
}

std::string CouperLignesCorps(std::string_view ACorps) {
  constexpr size_t kMaximum = TObjetMime::kLongueurLigneMaximale;
  std::string sortie;
  size_t debut = 0;
  while (debut < ACorps.size()) {
    size_t fin = ACorps.find('\n', debut);
    const bool derniere = fin == std::string_view::npos;
    if (derniere) fin = ACorps.size();
    size_t finTexte = fin;
    if (!derniere && finTexte > debut && ACorps[finTexte - 1] == '\r') --finTexte;
    std::string_view ligne = ACorps.substr(debut, finTexte - debut);
    while (ligne.size() > kMaximum) {
      // The later of: a blank that the line end replaces, a ">" that the line end follows.
      size_t coupe = 0;
      size_t reprise = 0;
      // The scan runs from index 997 down to 1. Index 0 is excluded because a cut there would
      // leave an empty piece, and 0 also means that no place was found. In a line of 1000 octets
      // whose last blank is at 990, the first piece has 990 octets and 9 remain.
      for (size_t i = kMaximum; i-- > 1;) {
        if (ligne[i] == ' ' || ligne[i - 1] == '>') {
          coupe = i;
          reprise = ligne[i] == ' ' ? i + 1 : i;
          break;
        }
      }
      // A line with neither is cut at the limit: the server would refuse it whole.
      if (coupe == 0) coupe = reprise = kMaximum;
      sortie.append(ligne.substr(0, coupe));
      sortie += "\r\n";
      ligne.remove_prefix(reprise);
    }
    sortie.append(ligne);
    // The line's own ending, LF or CR LF, is copied unchanged. A last line without one gets none.
    if (!derniere) sortie.append(ACorps.substr(finTexte, fin + 1 - finTexte));
    debut = fin + 1;
  }
  return sortie;
}

}  // namespace calvane
