/*
 * Rewrites a finished PDF as an encrypted one, working on the bytes in memory without building an
 * object tree. The reader finds the cross-reference table and the bounds of values; the rewriter
 * copies those values out with their strings enciphered, and stream contents go through the same
 * cipher object. Objects keep their numbers, so references are copied as text, while offsets are
 * recorded during writing for a new table at the end. A layout outside the narrow one understood
 * here throws a private marker type, which the public function turns into an empty result; a
 * cipher failure leaves as a real exception.
 */
#include "platform/pdf/ChiffrementPdf.h"

#include <openssl/evp.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/aleatoire/OctetsAleatoires.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

// Nesting of arrays and dictionaries that one object may hold.
constexpr int32_t KProfondeurMax = 32;
// Objects one file may number.
constexpr uint32_t KObjetsMax = 1u << 20;

// The six PDF white-space bytes. NUL counts too, so a C-style blank test would not give the same
// result.
bool EstBlanc(uint8_t AOctet) {
  return AOctet == 0 || AOctet == 9 || AOctet == 10 || AOctet == 12 || AOctet == 13 || AOctet == 32;
}

// These bytes end a word without any blank before them: "/Type/Page" is two names because the
// second slash stops FinMot.
bool EstDelimiteur(uint8_t AOctet) {
  return AOctet == '(' || AOctet == ')' || AOctet == '<' || AOctet == '>' || AOctet == '[' ||
         AOctet == ']' || AOctet == '{' || AOctet == '}' || AOctet == '/' || AOctet == '%';
}

// Gives 0 to 15, or -1 for a byte that is no hexadecimal digit; LireHexa relies on the negative
// value to refuse the file.
int32_t ValeurHexa(uint8_t AOctet) {
  if (AOctet >= '0' && AOctet <= '9') return AOctet - '0';
  if (AOctet >= 'a' && AOctet <= 'f') return AOctet - 'a' + 10;
  if (AOctet >= 'A' && AOctet <= 'F') return AOctet - 'A' + 10;
  return -1;
}

// A layout this reader does not know: the general writer takes the file.
struct TAutreDisposition {};

// A dictionary entry as positions in the file, not as a copy. Cle is a view of the file's bytes,
// so entries must not outlive the buffer given to TLecteurPdf.
struct TEntree {
  std::string_view Cle;  // without its slash
  size_t Debut, Fin;     // the value
};

// Reads the objects of the file in place; every position is checked against its end.
class TLecteurPdf {
 public:
  // Keeps a pointer to the bytes of APdf without copying them: the vector must stay alive and
  // unchanged as long as the reader and its views are used.
  explicit TLecteurPdf(const std::vector<uint8_t>& APdf)
      : FDonnees(APdf.data()), FTaille(APdf.size()) {}

  // The checked access on which the parsing loops rely to stop: a string, array or dictionary that
  // is never closed ends here with an exception once the file runs out.
  uint8_t At(size_t APosition) const {
    if (APosition >= FTaille) throw TAutreDisposition{};
    return FDonnees[APosition];
  }
  size_t Taille() const { return FTaille; }
  // Makes no check of its own, unlike At. The result is a view of the file, not a copy.
  std::string_view Texte(size_t ADebut, size_t AFin) const {
    return {reinterpret_cast<const char*>(FDonnees) + ADebut, AFin - ADebut};
  }
  const uint8_t* Octets(size_t APosition) const { return FDonnees + APosition; }

  // A comment counts as blank up to its end of line, which the next turn of the loop then skips.
  // At the end of the file the result is Taille(), so a caller that needs a byte there must read
  // it with At. Unsuitable inside strings and stream data, where '%' is an ordinary byte.
  size_t SauterBlancs(size_t APosition) const {
    while (APosition < FTaille) {
      const uint8_t octet = FDonnees[APosition];
      if (octet == '%') {
        while (APosition < FTaille && FDonnees[APosition] != '\n' && FDonnees[APosition] != '\r')
          ++APosition;
      } else if (EstBlanc(octet)) {
        ++APosition;
      } else {
        break;
      }
    }
    return APosition;
  }

  // The end of a regular token (number, keyword, name's body).
  size_t FinMot(size_t APosition) const {
    // May return APosition itself, on a delimiter or at the end of the file. Callers see that as
    // an empty word, which EstEntier and Entier both reject.
    while (APosition < FTaille && !EstBlanc(FDonnees[APosition]) &&
           !EstDelimiteur(FDonnees[APosition]))
      ++APosition;
    return APosition;
  }

  // Digits alone: "-1", "+5" and "1.0" are not integers here, since object numbers, generations
  // and lengths carry neither sign nor point.
  bool EstEntier(std::string_view AMot) const {
    if (AMot.empty()) return false;
    for (char c : AMot)
      if (c < '0' || c > '9') return false;
    return true;
  }

  // Twelve digits at most, so the sum of two results cannot overflow 64 bits, which LireTable
  // needs when it adds a first number and a count. An empty word fails in from_chars and is
  // refused as well.
  uint64_t Entier(std::string_view AMot) const {
    uint64_t valeur = 0;
    if (AMot.size() > 12) throw TAutreDisposition{};
    const auto [fin, erreur] = std::from_chars(AMot.data(), AMot.data() + AMot.size(), valeur);
    if (erreur != std::errc() || fin != AMot.data() + AMot.size()) throw TAutreDisposition{};
    return valeur;
  }

  // The end of the literal string opening at APosition, its bytes in AOctets.
  size_t LireChaine(size_t APosition, std::string& AOctets) const {
    // Unescaped parentheses may nest, and only the one that balances the opening ends the string:
    // "(a(b)c)" gives "a(b)c". Escaped ones go through the switch below and leave the count alone.
    int32_t parentheses = 1;
    ++APosition;
    while (true) {
      const uint8_t octet = At(APosition++);
      if (octet == '\\') {
        const uint8_t suivant = At(APosition++);
        switch (suivant) {
          case 'n':
            AOctets += '\n';
            break;
          case 'r':
            AOctets += '\r';
            break;
          case 't':
            AOctets += '\t';
            break;
          case 'b':
            AOctets += '\b';
            break;
          case 'f':
            AOctets += '\f';
            break;
          case '\r':
            // A backslash before an end of line continues the string on the next line and adds
            // nothing; CR LF must be taken as one end of line, or its LF would enter the text.
            if (APosition < FTaille && FDonnees[APosition] == '\n') ++APosition;
            break;
          case '\n':
            break;
          default:
            if (suivant >= '0' && suivant <= '7') {
              // One to three octal digits: "\053" gives 5 * 8 + 3 = 43, a plus sign. Three digits
              // can reach 511, so the high bit is dropped when the byte is added.
              uint32_t valeur = suivant - '0';
              for (int i = 0; i < 2 && APosition < FTaille && FDonnees[APosition] >= '0' &&
                              FDonnees[APosition] <= '7';
                   ++i)
                valeur = valeur * 8 + (FDonnees[APosition++] - '0');
              AOctets += static_cast<char>(valeur & 0xFF);
            } else {
              // Any other escaped byte stands for itself, which covers "\(", "\)" and "\\".
              AOctets += static_cast<char>(suivant);
            }
        }
      } else if (octet == '(') {
        ++parentheses;
        AOctets += '(';
      } else if (octet == ')') {
        if (--parentheses == 0) return APosition;
        AOctets += ')';
      } else if (octet == '\r') {
        // An end of line in a string reads as one line feed.
        if (APosition < FTaille && FDonnees[APosition] == '\n') ++APosition;
        AOctets += '\n';
      } else {
        AOctets += static_cast<char>(octet);
      }
    }
  }

  // The end of the hexadecimal string opening at APosition, its bytes in AOctets.
  size_t LireHexa(size_t APosition, std::string& AOctets) const {
    ++APosition;
    // The first digit of a pair while it waits for the second, -1 when none waits. Blanks may fall
    // between the two digits.
    int32_t demi = -1;
    while (true) {
      const uint8_t octet = At(APosition++);
      if (octet == '>') break;
      if (EstBlanc(octet)) continue;
      const int32_t valeur = ValeurHexa(octet);
      if (valeur < 0) throw TAutreDisposition{};
      if (demi < 0) {
        demi = valeur;
      } else {
        AOctets += static_cast<char>(demi * 16 + valeur);
        demi = -1;
      }
    }
    // A missing last digit counts as 0: "<901FA>" gives the bytes 90 1F A0.
    if (demi >= 0) AOctets += static_cast<char>(demi * 16);
    return APosition;
  }

  // The end of the value starting at APosition (blanks skipped before).
  size_t FinValeur(size_t APosition, int32_t AProfondeur) const {
    // Recursion follows the nesting of the file, so this bound keeps a deeply nested input from
    // exhausting the stack.
    if (AProfondeur > KProfondeurMax) throw TAutreDisposition{};
    APosition = SauterBlancs(APosition);
    const uint8_t octet = At(APosition);
    // Strings are decoded only to find where they end: their bytes may contain brackets or slashes
    // that must not be taken for structure.
    std::string ignore;
    if (octet == '(') return LireChaine(APosition, ignore);
    if (octet == '<') {
      if (At(APosition + 1) != '<') return LireHexa(APosition, ignore);
      size_t position = APosition + 2;
      while (true) {
        position = SauterBlancs(position);
        if (At(position) == '>') {
          if (At(position + 1) != '>') throw TAutreDisposition{};
          return position + 2;
        }
        if (At(position) != '/') throw TAutreDisposition{};
        // The key's end is enough here; the recursive call skips the blanks before the value
        // itself.
        position = FinMot(position + 1);
        position = FinValeur(position, AProfondeur + 1);
      }
    }
    if (octet == '[') {
      size_t position = APosition + 1;
      while (true) {
        position = SauterBlancs(position);
        if (At(position) == ']') return position + 1;
        position = FinValeur(position, AProfondeur + 1);
      }
    }
    if (octet == '/') return FinMot(APosition + 1);
    const size_t fin = FinMot(APosition);
    // An empty word means a stray delimiter such as ')' or '}'. Refusing it also guarantees that a
    // value moves the position forward, without which the array loop above would not end.
    if (fin == APosition) throw TAutreDisposition{};
    // "N G R" is one value.
    if (EstEntier(Texte(APosition, fin))) {
      // Looks two words ahead and falls back to the first number when they do not complete a
      // reference. In "[1 2 3]" the word after 1 and 2 is 3, not R, so 1 is a value alone; in "[12
      // 0 R]" the three words are one value.
      const size_t debutG = SauterBlancs(fin);
      const size_t finG = FinMot(debutG);
      if (finG > debutG && EstEntier(Texte(debutG, finG))) {
        const size_t debutR = SauterBlancs(finG);
        const size_t finR = FinMot(debutR);
        if (Texte(debutR, finR) == "R") return finR;
      }
    }
    // Reached for a real number, a keyword such as true or null, or an integer that starts no
    // reference.
    return fin;
  }

  // The entries of the dictionary starting at APosition.
  std::vector<TEntree> Entrees(size_t APosition) const {
    APosition = SauterBlancs(APosition);
    if (At(APosition) != '<' || At(APosition + 1) != '<') throw TAutreDisposition{};
    std::vector<TEntree> entrees;
    size_t position = APosition + 2;
    while (true) {
      position = SauterBlancs(position);
      if (At(position) == '>') return entrees;
      if (At(position) != '/') throw TAutreDisposition{};
      const size_t finCle = FinMot(position + 1);
      const size_t debut = SauterBlancs(finCle);
      // Starts at depth 1 because the dictionary being read already counts as one level.
      const size_t fin = FinValeur(debut, 1);
      entrees.push_back({Texte(position + 1, finCle), debut, fin});
      position = fin;
    }
  }

  // The object number and generation of the reference "N G R" in [ADebut, AFin).
  std::pair<uint32_t, uint32_t> Reference(size_t ADebut, size_t AFin) const {
    // Rereads the words that FinValeur took as one value and requires R to end exactly at AFin, so
    // a plain number, a name or a direct dictionary is refused.
    const size_t finN = FinMot(ADebut);
    const size_t debutG = SauterBlancs(finN);
    const size_t finG = FinMot(debutG);
    const size_t debutR = SauterBlancs(finG);
    if (!EstEntier(Texte(ADebut, finN)) || !EstEntier(Texte(debutG, finG)) ||
        Texte(debutR, FinMot(debutR)) != "R" || FinMot(debutR) != AFin)
      throw TAutreDisposition{};
    return {static_cast<uint32_t>(Entier(Texte(ADebut, finN))),
            static_cast<uint32_t>(Entier(Texte(debutG, finG)))};
  }

 private:
  const uint8_t* FDonnees;
  size_t FTaille;
};

// What the cross-reference table says of one object number. The defaults describe a number that is
// free or that no subsection covers.
struct TObjetLu {
  uint32_t Generation = 0;
  size_t Position = 0;
  bool Present = false;
};

// AES-256-CBC under the file key, a random vector before each enciphered text; one context.
class TChiffreurObjets {
 public:
  // The key is held by reference and must outlive this object. The algorithm is fetched once and
  // reused, since a file can hold a great many strings.
  explicit TChiffreurObjets(const std::array<uint8_t, 32>& ACle)
      : FCle(ACle),
        FChiffre(EVP_CIPHER_fetch(nullptr, "AES-256-CBC", nullptr)),
        FContexte(EVP_CIPHER_CTX_new()) {
    // The destructor does not run when a constructor throws, so whichever of the two was obtained
    // has to be released first.
    if (FChiffre == nullptr || FContexte == nullptr) Liberer(), Echouer();
  }
  ~TChiffreurObjets() { Liberer(); }
  TChiffreurObjets(const TChiffreurObjets&) = delete;
  TChiffreurObjets& operator=(const TChiffreurObjets&) = delete;

  // Appends to ASortie the vector followed by the enciphered text. Padding is always added, so 20
  // bytes take 16 + 32 = 48, 16 bytes also take 48, and an empty text takes 32.
  void Chiffrer(const uint8_t* AClair, size_t ATaille, std::string& ASortie) {
    uint8_t vecteur[16];
    RemplirOctetsAleatoires(vecteur, sizeof(vecteur));
    const size_t debut = ASortie.size();
    // Room for the vector, the text and at most one block of padding; the last resize cuts it to
    // what was written. The pointer is taken after this line because resizing may move the buffer.
    ASortie.resize(debut + 16 + ATaille + 16);
    auto* sortie = reinterpret_cast<uint8_t*>(ASortie.data() + debut);
    std::memcpy(sortie, vecteur, 16);
    int ecrits = 0, fin = 0;
    // Checked before the cast, as the library takes the length as an int.
    if (ATaille > static_cast<size_t>(INT32_MAX - 32) ||
        EVP_EncryptInit_ex2(FContexte, FChiffre, FCle.data(), vecteur, nullptr) != 1 ||
        EVP_EncryptUpdate(FContexte, sortie + 16, &ecrits, AClair, static_cast<int>(ATaille)) !=
            1 ||
        EVP_EncryptFinal_ex(FContexte, sortie + 16 + ecrits, &fin) != 1)
      Echouer();
    ASortie.resize(debut + 16 + static_cast<size_t>(ecrits) + static_cast<size_t>(fin));
  }

 private:
  [[noreturn]] static void Echouer() {
    throw EErreurPlateforme("Protection du PDF impossible : chiffrement des objets");
  }
  // Also called with one pointer or both null; the library's free functions accept that.
  void Liberer() {
    EVP_CIPHER_CTX_free(FContexte);
    EVP_CIPHER_free(FChiffre);
    FContexte = nullptr;
    FChiffre = nullptr;
  }
  const std::array<uint8_t, 32>& FCle;
  EVP_CIPHER* FChiffre;
  EVP_CIPHER_CTX* FContexte;
};

// Two digits per byte, so enciphered bytes that happen to be parentheses or backslashes need no
// escaping.
void AjouterHexa(const uint8_t* AOctets, size_t ATaille, std::string& ASortie) {
  static constexpr char KChiffres[] = "0123456789ABCDEF";
  ASortie += '<';
  for (size_t i = 0; i < ATaille; ++i) {
    ASortie += KChiffres[AOctets[i] >> 4];
    ASortie += KChiffres[AOctets[i] & 15];
  }
  ASortie += '>';
}

// A text string of the document information: as it stands when it is plain ASCII, otherwise
// UTF-16 with its byte-order mark.
std::string ChaineTexte(std::string_view AUtf8) {
  // Control characters also count as not ASCII here, so a title with a tab goes out as UTF-16. An
  // empty text stays empty, without a mark.
  bool ascii = true;
  for (unsigned char c : AUtf8) ascii = ascii && c >= 0x20 && c < 0x7F;
  if (ascii) return std::string(AUtf8);
  std::string utf16 = "\xFE\xFF";
  const auto ajouter = [&utf16](uint32_t AUnite) {
    utf16 += static_cast<char>(AUnite >> 8);
    utf16 += static_cast<char>(AUnite & 0xFF);
  };
  for (size_t i = 0; i < AUtf8.size();) {
    const auto octet = static_cast<unsigned char>(AUtf8[i]);
    // The sequence length announced by the first byte, 0 for a byte that cannot start one.
    const size_t longueur = octet < 0x80         ? 1
                            : (octet >> 5) == 6  ? 2
                            : (octet >> 4) == 14 ? 3
                            : (octet >> 3) == 30 ? 4
                                                 : 0;
    // U+FFFD, the replacement character, stays in place when the bytes do not decode.
    uint32_t point = 0xFFFD;
    if (longueur == 1) {
      point = octet;
    } else if (longueur > 1 && i + longueur <= AUtf8.size()) {
      // Keeps the payload bits of the first byte: the mask is 0x1F, 0x0F or 0x07 for two, three or
      // four bytes. For C3 A9, 0xC3 gives 3, then 3 * 64 + 0x29 = 0xE9.
      point = octet & (0x7F >> longueur);
      bool valide = true;
      for (size_t k = 1; k < longueur; ++k) {
        const auto suite = static_cast<unsigned char>(AUtf8[i + k]);
        valide = valide && (suite >> 6) == 2;
        point = (point << 6) | (suite & 0x3F);
      }
      if (!valide || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) point = 0xFFFD;
    }
    // Advances by at least one byte whatever the input, so a bad first byte or a sequence cut by
    // the end of the text cannot stall the loop.
    i += longueur == 0 || i + longueur > AUtf8.size() ? 1 : longueur;
    if (point >= 0x10000) {
      // A surrogate pair, as UTF-16 units hold 16 bits: U+1F600 less 0x10000 is 0xF600, which
      // gives D83D then DE00.
      point -= 0x10000;
      ajouter(0xD800 + (point >> 10));
      ajouter(0xDC00 + (point & 0x3FF));
    } else {
      ajouter(point);
    }
  }
  return utf16;
}

// Copies values from the source into the output. It tracks no nesting: the ranges it receives were
// already delimited by FinValeur, so replacing strings and passing the rest through is enough.
class TReecrivain {
 public:
  TReecrivain(const TLecteurPdf& ALecteur, TChiffreurObjets& AChiffreur)
      : FLecteur(ALecteur), FChiffreur(AChiffreur) {}

  // [ADebut, AFin) with every string enciphered and written in hexadecimal.
  void Recopier(size_t ADebut, size_t AFin, std::string& ASortie) {
    size_t position = ADebut;
    while (position < AFin) {
      const uint8_t octet = FLecteur.At(position);
      if (octet == '(' || (octet == '<' && FLecteur.At(position + 1) != '<')) {
        std::string clair;
        const size_t fin = octet == '(' ? FLecteur.LireChaine(position, clair)
                                        : FLecteur.LireHexa(position, clair);
        // A string running past the range means that the bounds and the content disagree.
        if (fin > AFin) throw TAutreDisposition{};
        AjouterChaine(clair, ASortie);
        position = fin;
      } else if (octet == '<') {
        ASortie += "<<";
        position += 2;
      } else if (octet == '%') {
        // The comment and the blanks after it become one space, which keeps the words on either
        // side apart. Copying it as it stands would risk taking a parenthesis in it for a string.
        position = FLecteur.SauterBlancs(position);
        ASortie += ' ';
      } else if (octet == '/') {
        // Taken whole up to the next blank or delimiter, escapes such as "#20" left as written.
        const size_t fin = FLecteur.FinMot(position + 1);
        ASortie += FLecteur.Texte(position, fin);
        position = fin;
      } else {
        ASortie += static_cast<char>(octet);
        ++position;
      }
    }
  }

  // FTampon is a member so that its memory serves from one string to the next; it must be emptied
  // first because the cipher appends.
  void AjouterChaine(std::string_view AClair, std::string& ASortie) {
    FTampon.clear();
    FChiffreur.Chiffrer(reinterpret_cast<const uint8_t*>(AClair.data()), AClair.size(), FTampon);
    AjouterHexa(reinterpret_cast<const uint8_t*>(FTampon.data()), FTampon.size(), ASortie);
  }

 private:
  const TLecteurPdf& FLecteur;
  TChiffreurObjets& FChiffreur;
  std::string FTampon;
};

// Objets is indexed by object number, slot 0 included; Remorque holds the trailer's entries as
// positions in the file.
struct TObjetsFichier {
  std::vector<TObjetLu> Objets;
  std::vector<TEntree> Remorque;
};

// The cross-reference table that the last "startxref" points at, and the trailer after it.
TObjetsFichier LireTable(const TLecteurPdf& ALecteur) {
  const size_t taille = ALecteur.Taille();
  const std::string_view texte = ALecteur.Texte(0, taille);
  if (texte.substr(0, 5) != "%PDF-") throw TAutreDisposition{};
  // The mark has to lie in the last 1024 bytes: one found earlier would not belong to the end of
  // the file.
  const size_t debutQueue = taille > 1024 ? taille - 1024 : 0;
  const size_t marque = texte.rfind("startxref");
  if (marque == std::string_view::npos || marque < debutQueue) throw TAutreDisposition{};
  const size_t debutPosition = ALecteur.SauterBlancs(marque + 9);
  const size_t table =
      ALecteur.Entier(ALecteur.Texte(debutPosition, ALecteur.FinMot(debutPosition)));
  // The bound comes first because substr throws its own exception for a start past the end. Only a
  // classic table begins with "xref"; a cross-reference stream is refused here.
  if (table >= taille || texte.substr(table, 4) != "xref") throw TAutreDisposition{};
  TObjetsFichier fichier;
  size_t position = table + 4;
  while (true) {
    position = ALecteur.SauterBlancs(position);
    const size_t finPremier = ALecteur.FinMot(position);
    const std::string_view premier = ALecteur.Texte(position, finPremier);
    if (premier == "trailer") {
      position = finPremier;
      break;
    }
    // A subsection starts with its first object number and its count: "3 2" describes objects 3
    // and 4.
    const uint64_t debut = ALecteur.Entier(premier);
    const size_t debutNombre = ALecteur.SauterBlancs(finPremier);
    const size_t finNombre = ALecteur.FinMot(debutNombre);
    const uint64_t nombre = ALecteur.Entier(ALecteur.Texte(debutNombre, finNombre));
    // An object takes more than eight bytes: a larger table does not describe this file.
    if (debut + nombre > KObjetsMax || debut + nombre > taille / 8) throw TAutreDisposition{};
    // Grows only, so subsections may come in any order and numbers between them stay absent.
    if (fichier.Objets.size() < debut + nombre) fichier.Objets.resize(debut + nombre);
    position = finNombre;
    // The end of the line of the subsection's header.
    while (position < taille && (ALecteur.At(position) == ' ' || ALecteur.At(position) == '\r'))
      ++position;
    if (ALecteur.At(position) != '\n') throw TAutreDisposition{};
    ++position;
    // Entries are exactly 20 bytes: ten digits of offset, a space, five of generation, a space,
    // the letter n or f, and two bytes of line end. This fixed stride is why the header's line end
    // had to be consumed precisely.
    for (uint64_t i = 0; i < nombre; ++i, position += 20) {
      if (position + 20 > taille) throw TAutreDisposition{};
      const std::string_view ligne = ALecteur.Texte(position, position + 18);
      if (ligne[10] != ' ' || ligne[16] != ' ' || (ligne[17] != 'n' && ligne[17] != 'f'))
        throw TAutreDisposition{};
      // A free entry leaves the slot as it is, and the main loop then skips that number.
      if (ligne[17] == 'f') continue;
      TObjetLu& objet = fichier.Objets[debut + i];
      objet.Position = ALecteur.Entier(ligne.substr(0, 10));
      objet.Generation = static_cast<uint32_t>(ALecteur.Entier(ligne.substr(11, 5)));
      objet.Present = true;
    }
  }
  fichier.Remorque = ALecteur.Entrees(position);
  // Known keys only: an update, a stream table or an existing protection goes elsewhere.
  for (const TEntree& entree : fichier.Remorque)
    if (entree.Cle != "Size" && entree.Cle != "Root" && entree.Cle != "Info")
      throw TAutreDisposition{};
  return fichier;
}

// The first entry of that name, or null. The pointer leads into AEntrees and holds as long as that
// vector is not changed.
const TEntree* Trouver(const std::vector<TEntree>& AEntrees, std::string_view ACle) {
  for (const TEntree& entree : AEntrees)
    if (entree.Cle == ACle) return &entree;
  return nullptr;
}

void AjouterNombre(uint64_t AValeur, std::string& ASortie) {
  ASortie += std::to_string(AValeur);
}

std::vector<uint8_t> Chiffrer(const TLecteurPdf& ALecteur, const TypeInfosPdf& AInfos,
                              const TypeClesPdfR6& ACles) {
  TObjetsFichier fichier = LireTable(ALecteur);
  const TEntree* racine = Trouver(fichier.Remorque, "Root");
  if (racine == nullptr) throw TAutreDisposition{};
  const uint32_t numeroRacine = ALecteur.Reference(racine->Debut, racine->Fin).first;
  uint32_t numeroInfos = 0;
  if (const TEntree* infos = Trouver(fichier.Remorque, "Info"))
    numeroInfos = ALecteur.Reference(infos->Debut, infos->Fin).first;
  // New objects take the numbers just past the table. With slots 0 to 11 and no Info entry, the
  // information becomes object 12, the encryption dictionary 13, and the new table has 14 entries.
  uint32_t suivant = static_cast<uint32_t>(fichier.Objets.size());
  if (suivant == 0) throw TAutreDisposition{};
  // Information named past the table: its number would be one of those given out below.
  if (numeroInfos >= suivant) throw TAutreDisposition{};
  // 0 serves as "no information object", since object 0 is the head of the free list and is never
  // a real object.
  if (numeroInfos == 0) numeroInfos = suivant++;
  const uint32_t numeroChiffrement = suivant++;

  TChiffreurObjets chiffreur(ACles.CleFichier);
  TReecrivain reecrivain(ALecteur, chiffreur);
  std::string sortie;
  sortie.reserve(ALecteur.Taille() + ALecteur.Taille() / 8 + 4096);
  sortie += "%PDF-1.7\n%\xB5\xED\xAE\xFB\n";
  // Indexed by object number. A position of 0 means not written, which is unambiguous because the
  // header already occupies the start of the output.
  std::vector<size_t> positions(suivant, 0);
  std::vector<uint32_t> generations(suivant, 0);

  // The value of an object ("N G obj" read); AFinValeur its end.
  const auto lireEntete = [&ALecteur](uint32_t ANumero, const TObjetLu& AObjet) {
    // Checks that the offset from the table really leads to "N G obj" with the expected number and
    // generation; a table that does not match the file is refused before anything of the object is
    // copied.
    size_t position = ALecteur.SauterBlancs(AObjet.Position);
    const size_t finN = ALecteur.FinMot(position);
    if (ALecteur.Entier(ALecteur.Texte(position, finN)) != ANumero) throw TAutreDisposition{};
    position = ALecteur.SauterBlancs(finN);
    const size_t finG = ALecteur.FinMot(position);
    if (ALecteur.Entier(ALecteur.Texte(position, finG)) != AObjet.Generation)
      throw TAutreDisposition{};
    position = ALecteur.SauterBlancs(finG);
    const size_t finObj = ALecteur.FinMot(position);
    if (ALecteur.Texte(position, finObj) != "obj") throw TAutreDisposition{};
    return ALecteur.SauterBlancs(finObj);
  };
  const auto longueurIndirecte = [&](uint32_t ANumero) -> uint64_t {
    if (ANumero >= fichier.Objets.size() || !fichier.Objets[ANumero].Present)
      throw TAutreDisposition{};
    // Reads the number directly at the start of the object's value, so a length that is itself a
    // reference to another object is not followed further.
    const size_t debut = lireEntete(ANumero, fichier.Objets[ANumero]);
    return ALecteur.Entier(ALecteur.Texte(debut, ALecteur.FinMot(debut)));
  };
  // A dictionary with the entries named in ASansCles left out.
  const auto recopierDictionnaire = [&](const std::vector<TEntree>& AEntrees,
                                        std::initializer_list<std::string_view> ASansCles) {
    // Leaves the dictionary open: the caller adds its own entries and then the closing ">>".
    sortie += "<<";
    for (const TEntree& entree : AEntrees) {
      bool sauter = false;
      for (std::string_view cle : ASansCles) sauter = sauter || entree.Cle == cle;
      if (sauter) continue;
      sortie += " /";
      sortie += entree.Cle;
      sortie += ' ';
      reecrivain.Recopier(entree.Debut, entree.Fin, sortie);
    }
  };
  const auto ajouterInfos = [&]() {
    sortie += " /Producer ";
    reecrivain.AjouterChaine(ChaineTexte(AInfos.Producteur), sortie);
    sortie += " /Author ";
    reecrivain.AjouterChaine(ChaineTexte(AInfos.Auteur), sortie);
    // An empty title writes no entry. The source's own title has been left out by then, so the
    // result has none.
    if (!AInfos.Titre.empty()) {
      sortie += " /Title ";
      reecrivain.AjouterChaine(ChaineTexte(AInfos.Titre), sortie);
    }
  };

  bool infosEcrites = false;
  for (uint32_t numero = 1; numero < fichier.Objets.size(); ++numero) {
    const TObjetLu& objet = fichier.Objets[numero];
    if (!objet.Present) continue;
    const size_t debut = lireEntete(numero, objet);
    // The whole value is walked before copying, so unbalanced structure is found here. The word
    // that follows tells a stream from a plain object.
    const size_t fin = ALecteur.FinValeur(debut, 0);
    const size_t apres = ALecteur.SauterBlancs(fin);
    const size_t finMot = ALecteur.FinMot(apres);
    const std::string_view motSuivant = ALecteur.Texte(apres, finMot);
    // Must be taken before the object's number is written, as the table has to point at that first
    // digit.
    positions[numero] = sortie.size();
    generations[numero] = objet.Generation;
    AjouterNombre(numero, sortie);
    sortie += ' ';
    AjouterNombre(objet.Generation, sortie);
    sortie += " obj\n";
    if (motSuivant == "stream") {
      const std::vector<TEntree> entrees = ALecteur.Entrees(debut);
      const TEntree* longueur = Trouver(entrees, "Length");
      if (longueur == nullptr) throw TAutreDisposition{};
      const std::string_view texteLongueur = ALecteur.Texte(longueur->Debut, longueur->Fin);
      const uint64_t taille =
          ALecteur.EstEntier(texteLongueur)
              ? ALecteur.Entier(texteLongueur)
              : longueurIndirecte(ALecteur.Reference(longueur->Debut, longueur->Fin).first);
      // The data starts right after one LF, or CR LF, behind the keyword. Skipping blanks instead
      // would eat data bytes that look like blanks.
      size_t donnees = finMot;
      if (ALecteur.At(donnees) == '\r') ++donnees;
      if (ALecteur.At(donnees) != '\n') throw TAutreDisposition{};
      ++donnees;
      // Written as a subtraction, which cannot wrap: At has just read the byte before donnees, so
      // donnees is at most the file's size.
      if (taille > ALecteur.Taille() - donnees) throw TAutreDisposition{};
      const size_t finDonnees = donnees + taille;
      const size_t marque = ALecteur.SauterBlancs(finDonnees);
      const size_t finMarque = ALecteur.FinMot(marque);
      // The declared length is confirmed by finding the keyword where it says the data ends; a
      // wrong length would otherwise cut the data or take in too much.
      if (ALecteur.Texte(marque, finMarque) != "endstream") throw TAutreDisposition{};
      const size_t finObjet = ALecteur.SauterBlancs(finMarque);
      if (ALecteur.Texte(finObjet, ALecteur.FinMot(finObjet)) != "endobj")
        throw TAutreDisposition{};
      std::string chiffre;
      chiffreur.Chiffrer(ALecteur.Octets(donnees), taille, chiffre);
      // Length is left out and written anew because the contents grow: 100 bytes become 16 of
      // vector and 112 of padded text, 128 in all. The other entries, filters included, still
      // describe the data once deciphered.
      recopierDictionnaire(entrees, {"Length"});
      sortie += " /Length ";
      AjouterNombre(chiffre.size(), sortie);
      sortie += " >>\nstream\n";
      sortie += chiffre;
      sortie += "\nendstream\nendobj\n";
      continue;
    }
    if (motSuivant != "endobj") throw TAutreDisposition{};
    if (numero == numeroInfos) {
      // The three entries set by ajouterInfos are dropped first so that no key appears twice; the
      // others, such as a creation date, are kept with their strings enciphered.
      recopierDictionnaire(ALecteur.Entrees(debut), {"Producer", "Author", "Title"});
      ajouterInfos();
      sortie += " >>";
      infosEcrites = true;
    } else if (numero == numeroRacine) {
      const std::vector<TEntree> entrees = ALecteur.Entrees(debut);
      recopierDictionnaire(entrees, {});
      // Declares the extension to PDF 1.7 that the encryption below belongs to. An Extensions
      // entry already present is kept as it is, since a second one would duplicate the key.
      if (Trouver(entrees, "Extensions") == nullptr)
        sortie += " /Extensions << /ADBE << /BaseVersion /1.7 /ExtensionLevel 8 >> >>";
      sortie += " >>";
    } else {
      reecrivain.Recopier(debut, fin, sortie);
    }
    sortie += "\nendobj\n";
  }
  if (!infosEcrites) {
    // The trailer named an object within the table that was not written as a plain dictionary,
    // because it is free or a stream. Only a number given out above may be created here, with
    // generation 0.
    if (numeroInfos < fichier.Objets.size()) throw TAutreDisposition{};
    positions[numeroInfos] = sortie.size();
    AjouterNombre(numeroInfos, sortie);
    sortie += " 0 obj\n<<";
    ajouterInfos();
    sortie += " >>\nendobj\n";
  }
  // Its strings go through AjouterHexa without being enciphered: a reader needs them to obtain the
  // file key, so they cannot depend on it.
  positions[numeroChiffrement] = sortie.size();
  AjouterNombre(numeroChiffrement, sortie);
  sortie += " 0 obj\n<< /Filter /Standard /V 5 /R 6 /Length 256 /P ";
  sortie += std::to_string(ACles.P);
  sortie += " /O ";
  AjouterHexa(ACles.O.data(), ACles.O.size(), sortie);
  sortie += " /U ";
  AjouterHexa(ACles.U.data(), ACles.U.size(), sortie);
  sortie += " /OE ";
  AjouterHexa(ACles.OE.data(), ACles.OE.size(), sortie);
  sortie += " /UE ";
  AjouterHexa(ACles.UE.data(), ACles.UE.size(), sortie);
  sortie += " /Perms ";
  AjouterHexa(ACles.Perms.data(), ACles.Perms.size(), sortie);
  sortie +=
      " /EncryptMetadata true /CF << /StdCF << /AuthEvent /DocOpen /CFM /AESV3 /Length 32 >> >>"
      " /StmF /StdCF /StrF /StdCF >>\nendobj\n";

  const size_t table = sortie.size();
  sortie += "xref\n0 ";
  AjouterNombre(suivant, sortie);
  sortie += "\n0000000000 65535 f \n";
  char ligne[24];
  for (uint32_t numero = 1; numero < suivant; ++numero) {
    // A number with no object still needs its line, because the table is one run from 0 and an
    // entry's place gives its number.
    if (positions[numero] == 0) {
      sortie += "0000000000 00000 f \n";
      continue;
    }
    // The same 20 bytes that LireTable expects: 10 + 1 + 5 + 1 + 1, then a space and a line feed.
    // With the final null that is 21, within the buffer.
    std::snprintf(ligne, sizeof(ligne), "%010zu %05u n \n", positions[numero], generations[numero]);
    sortie += ligne;
  }
  // A fresh identifier, written twice: the two halves of ID are equal in a file that has not been
  // updated since it was created.
  uint8_t identifiant[16];
  RemplirOctetsAleatoires(identifiant, sizeof(identifiant));
  sortie += "trailer\n<< /Size ";
  AjouterNombre(suivant, sortie);
  sortie += " /Root ";
  // The source's text can be reused because objects keep both number and generation.
  sortie += ALecteur.Texte(racine->Debut, racine->Fin);
  sortie += " /Info ";
  AjouterNombre(numeroInfos, sortie);
  sortie += ' ';
  AjouterNombre(numeroInfos < fichier.Objets.size() ? fichier.Objets[numeroInfos].Generation : 0,
                sortie);
  sortie += " R /Encrypt ";
  AjouterNombre(numeroChiffrement, sortie);
  sortie += " 0 R /ID [";
  AjouterHexa(identifiant, sizeof(identifiant), sortie);
  AjouterHexa(identifiant, sizeof(identifiant), sortie);
  sortie += "] >>\nstartxref\n";
  AjouterNombre(table, sortie);
  sortie += "\n%%EOF\n";
  return std::vector<uint8_t>(sortie.begin(), sortie.end());
}

}  // namespace

// An empty result means that the layout is not one handled here, and nothing partial is returned.
// EErreurPlateforme from the cipher is not caught, so a failure there is not mistaken for an
// unsuitable file.
std::optional<std::vector<uint8_t>> ChiffrerPdfR6(const std::vector<uint8_t>& APdf,
                                                  const TypeInfosPdf& AInfos,
                                                  const TypeClesPdfR6& ACles) {
  try {
    const TLecteurPdf lecteur(APdf);
    return Chiffrer(lecteur, AInfos, ACles);
  } catch (const TAutreDisposition&) {
    return std::nullopt;
  }
}

}  // namespace calvane
