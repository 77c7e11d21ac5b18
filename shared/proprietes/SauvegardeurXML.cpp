/*
 * Turns a property tree into XML children of a node and rebuilds the tree from them. The element
 * name carries the kind of a value, a "nom" attribute its name, and the content sits in a "val"
 * attribute for numbers, dates and booleans, or in the element's text for strings, sets and blobs.
 * Two recursive helpers do the walking, going one element deeper for a nested set, and the class
 * methods start them on FNode. The static methods wrap a node in a temporary saver for one
 * operation. Malformed input raises an exception instead of being skipped.
 */
#include "shared/proprietes/SauvegardeurXML.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "foundation/texte/Format.h"
#include "foundation/texte/Hexa.h"
#include "platform/texte/Casse.h"

namespace calvane {

namespace {

// Indexed by the numeric value of TypeTypeProp, so the order must follow the enum exactly. These
// names are also the stored format: renaming one makes existing documents unreadable.
constexpr const char* KNomsElements[] = {"Integer", "Cardinal",   "Int64", "Extended", "String",
                                         "Boolean", "Proprietes", "Set",   "Blob",     "TDateTime"};

std::string NomElement(TypeTypeProp AType) {
  return KNomsElements[static_cast<size_t>(AType)];
}

// The comparison is case-sensitive: "Integer" is found, "integer" gives nullopt.
std::optional<TypeTypeProp> TypeDepuisNom(std::string_view ANom) {
  for (size_t i = 0; i < std::size(KNomsElements); ++i)
    if (ANom == KNomsElements[i]) return static_cast<TypeTypeProp>(i);
  return std::nullopt;
}

EConvertError ErreurConversion(std::string_view ATexte) {
  return EConvertError(Formater("'%s' n'est pas une valeur valide", {ATexte}));
}

// The whole text must be a number that fits T: empty text, trailing characters as in "12abc", and
// overflow all raise EConvertError, which quotes the text as received.
template <class T>
T EntierStrict(std::string_view ATexte) {
  std::string_view s = ATexte;
  // from_chars does not accept a leading plus sign, so it is dropped first: "+42" reads as 42.
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  T valeur{};
  const auto [fin, erreur] = std::from_chars(s.data(), s.data() + s.size(), valeur);
  if (s.empty() || erreur != std::errc() || fin != s.data() + s.size())
    throw ErreurConversion(ATexte);
  return valeur;
}

// "." as decimal separator, whatever the locale.
Extended Flottant(std::string_view ATexte) {
  Extended valeur = 0;
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), valeur);
  if (ATexte.empty() || erreur != std::errc() || fin != ATexte.data() + ATexte.size())
    throw ErreurConversion(ATexte);
  return valeur;
}

// Accepts the words in any case, otherwise any number, where non-zero means true. The numeric path
// is what reads back the "-1" and "0" that Ecrire produces.
bool Booleen(std::string_view ATexte) {
  const std::string minuscules = EnMinuscules(ATexte);
  if (minuscules == "true") return true;
  if (minuscules == "false") return false;
  return Flottant(ATexte) != 0;
}

// General notation with at most 15 significant digits, exponent written as "E" + number.
std::string TexteFlottantPropriete(Extended AValeur) {
  // Fifteen digits fit easily in 64 characters. The rounding means a stored value may differ in
  // its last bits: one third is written as 0.333333333333333.
  char tampon[64];
  const auto [fin, erreur] =
      std::to_chars(tampon, tampon + sizeof tampon, AValeur, std::chars_format::general, 15);
  if (erreur != std::errc()) return "0";
  std::string texte(tampon, fin);
  const size_t e = texte.find('e');
  // to_chars gives a signed exponent of at least two digits. The plus sign and the leading zeros
  // go, while the last digit stays: "1e+20" becomes "1E20" and "1.5e-07" becomes "1.5E-7".
  if (e != std::string::npos) {
    std::string exposant = texte.substr(e + 1);
    bool negatif = false;
    if (!exposant.empty() && (exposant[0] == '+' || exposant[0] == '-')) {
      negatif = exposant[0] == '-';
      exposant.erase(0, 1);
    }
    while (exposant.size() > 1 && exposant[0] == '0') exposant.erase(0, 1);
    texte = texte.substr(0, e) + "E" + (negatif ? "-" : "") + exposant;
  }
  return texte;
}

// A CR LF pair, a lone CR and a lone LF each become one CR LF. XML parsers normalise line ends to
// LF, so a string that held CR LF needs this to get its breaks back.
std::string LignesCRLF(std::string_view ATexte) {
  std::string sortie;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == '\r') {
      sortie += "\r\n";
      // Skips the LF of a pair, which would otherwise count as a second line break.
      if (i + 1 < ATexte.size() && ATexte[i + 1] == '\n') ++i;
    } else if (ATexte[i] == '\n') {
      sortie += "\r\n";
    } else {
      sortie += ATexte[i];
    }
  }
  return sortie;
}

// Returns 0 to 15, or -1 for a character that is not a hexadecimal digit.
int Chiffre(char ACaractere) {
  if (ACaractere >= '0' && ACaractere <= '9') return ACaractere - '0';
  if (ACaractere >= 'A' && ACaractere <= 'F') return ACaractere - 'A' + 10;
  if (ACaractere >= 'a' && ACaractere <= 'f') return ACaractere - 'a' + 10;
  return -1;
}

// Decodes pairs of hexadecimal digits (either case) into the block, stopping at the first
// character that is not a digit; the bytes after it stay zero.
void DecoderHexa(std::string_view ATexte, uint8_t* AOctets, size_t ANombre) {
  // Stops at the end of the block or of the text, whichever comes first; a lone last digit is
  // ignored. "4AF" gives one byte, 4 x 16 + 10 = 74.
  for (size_t i = 0; i < ANombre && 2 * i + 1 < ATexte.size(); ++i) {
    const int haut = Chiffre(ATexte[2 * i]), bas = Chiffre(ATexte[2 * i + 1]);
    if (haut < 0 || bas < 0) return;
    AOctets[i] = static_cast<uint8_t>(haut * 16 + bas);
  }
}

// A missing attribute raises the same conversion error as an unreadable value, so a number without
// "val" never turns silently into zero.
std::string Attribut(const TNoeudXml& ANoeud, std::string_view ANom) {
  if (!ANoeud.AttributPresent(ANom)) throw ErreurConversion("");
  return ANoeud.Attribut(ANom);
}

// Nesting of sets read from a file, by elements and by dotted names together: deeper trees
// are refused before they are built.
constexpr int KProfondeurMax = 64;

void Lire(TProprietes& AProps, const TNoeudXml& ANode, int AProfondeur) {
  for (TNoeudXml fils = ANode.PremierFils(); fils; fils = fils.Suivant()) {
    // Blank text between elements is layout (an indented file), not content.
    if (fils.Type() == TypeNoeudXml::Texte &&
        fils.Valeur().find_first_not_of(" \t\r\n") == std::string::npos)
      continue;
    const std::string nom = fils.NomLocal();
    const auto type = fils.Type() == TypeNoeudXml::Element ? TypeDepuisNom(nom) : std::nullopt;
    // Non-blank text between elements ends up here too, since only an element can yield a type.
    if (!type) throw EExceptionSauvegardeurXML(Formater("Tag de type inconnu : %s", {nom}));
    TypeValeurProp valeur;
    switch (*type) {
      case TypeTypeProp::tvInteger:
        valeur = EntierStrict<int32_t>(Attribut(fils, "val"));
        break;
      case TypeTypeProp::tvCardinal:
        // Parsed in 64 bits, then reduced to the low 32, so a negative text is accepted: "-1"
        // gives 4294967295. The cast also selects the constructor that marks the value as
        // tvCardinal.
        valeur = static_cast<uint32_t>(EntierStrict<int64_t>(Attribut(fils, "val")));
        break;
      case TypeTypeProp::tvInt64:
        valeur = EntierStrict<int64_t>(Attribut(fils, "val"));
        break;
      case TypeTypeProp::tvExtended:
        valeur = Flottant(Attribut(fils, "val"));
        break;
      case TypeTypeProp::tvTDateTime:
        // Without the cast the value would be built as tvExtended, and a later typed read as a
        // date would raise a mismatch.
        valeur = static_cast<TDateTime>(Flottant(Attribut(fils, "val")));
        break;
      case TypeTypeProp::tvBoolean:
        valeur = Booleen(Attribut(fils, "val"));
        break;
      case TypeTypeProp::tvString:
        valeur = LignesCRLF(fils.Texte());
        break;
      case TypeTypeProp::tvSet: {
        // Starts zero-filled, so a text shorter than 64 digits leaves the remaining elements out
        // of the set.
        TypeByteSet set{};
        DecoderHexa(fils.Texte(), set.data(), set.size());
        valeur = TypeValeurProp::DepuisSet(set);
        break;
      }
      case TypeTypeProp::tvBlob: {
        const std::string texte = fils.Texte();
        // The text length alone fixes the blob size, two digits per byte. Decoding that stops
        // early does not shorten it.
        std::vector<uint8_t> octets(texte.size() / 2);
        DecoderHexa(texte, octets.data(), octets.size());
        valeur = TypeValeurProp::DepuisBlob(std::move(octets));
        break;
      }
      case TypeTypeProp::tvProprietes: {
        // The nested set is filled completely before it is handed to its parent; an exception
        // inside it destroys it on the way out.
        auto sous = std::make_unique<TProprietes>();
        Lire(*sous, fils, AProfondeur + 1);
        valeur = TypeValeurProp(std::move(sous));
        break;
      }
    }
    const std::string nomPropriete = fils.Attribut("nom");
    const auto points = std::count(nomPropriete.begin(), nomPropriete.end(), '.');
    if (AProfondeur + points > KProfondeurMax)
      throw EExceptionSauvegardeurXML(Formater("Propriété trop profonde : %s", {nomPropriete}));
    // The false argument forbids replacement, so a repeated name cannot overwrite the value read
    // first. A dotted name such as "a.b" creates the set "a" on the way.
    AProps.SetValeur(nomPropriete, std::move(valeur), false);
  }
}

// Appends to the children ANode already has and removes none, so writing twice to the same node
// duplicates the entries.
void Ecrire(const TProprietes& AProps, TNoeudXml ANode) {
  for (int32_t i = 0; i < AProps.NbProprietes(); ++i) {
    std::string nom;
    TypeValeurProp valeur;
    AProps.GetPropNumero(i, nom, valeur);
    TNoeudXml element = ANode.CreerElement(NomElement(valeur.TypeProp));
    ANode.AjouterFils(element);
    element.SetAttribut("nom", nom);
    // Stays empty for the kinds stored in "val" and for nested sets, which add their own child
    // elements.
    std::string texte;
    switch (valeur.TypeProp) {
      case TypeTypeProp::tvInteger:
        element.SetAttribut("val", std::to_string(valeur.VInteger));
        break;
      case TypeTypeProp::tvCardinal:
        element.SetAttribut("val", std::to_string(valeur.VCardinal));
        break;
      case TypeTypeProp::tvInt64:
        element.SetAttribut("val", std::to_string(valeur.VInt64));
        break;
      case TypeTypeProp::tvBoolean:
        element.SetAttribut("val", valeur.VBoolean ? "-1" : "0");
        break;
      case TypeTypeProp::tvExtended:
        element.SetAttribut("val", TexteFlottantPropriete(valeur.VExtended));
        break;
      case TypeTypeProp::tvTDateTime:
        element.SetAttribut("val", TexteFlottantPropriete(valeur.VTDateTime));
        break;
      case TypeTypeProp::tvString:
        texte = valeur.VString;
        break;
      case TypeTypeProp::tvSet:
        texte = HexaDepuisOctets(valeur.VSet.data(), valeur.VSet.size());
        break;
      case TypeTypeProp::tvBlob:
        if (valeur.VTaille > 0 && valeur.VBuffer)
          texte = HexaDepuisOctets(valeur.VBuffer->data(), valeur.VBuffer->size());
        break;
      case TypeTypeProp::tvProprietes:
        Ecrire(*valeur.VProprietes, element);
        break;
    }
    // Empty strings and empty blobs get no text node; the element with its name is enough to
    // record them.
    if (!texte.empty()) element.AjouterFils(element.CreerTexte(texte));
  }
}

}  // namespace

int32_t TSauvegardeurXML::Lire(TProprietes& AProps) {
  // Emptied first because loading refuses existing names. If reading then fails, AProps keeps the
  // entries loaded so far, not its former content.
  AProps.Vider();
  // The qualification is needed: inside the class, a plain Lire would find the member function and
  // hide the helper. Depth 0 is the root level.
  calvane::Lire(AProps, FNode, 0);
  return 0;
}

void TSauvegardeurXML::Ecrire(const TProprietes& AProps) {
  calvane::Ecrire(AProps, FNode);
}

int32_t TSauvegardeurXML::LireXML(TProprietes& AProps, const TNoeudXml& ANode) {
  TSauvegardeurXML sauvegardeur(ANode);
  return sauvegardeur.Lire(AProps);
}

void TSauvegardeurXML::EcrireXML(const TProprietes& AProps, const TNoeudXml& ANode) {
  TSauvegardeurXML sauvegardeur(ANode);
  sauvegardeur.Ecrire(AProps);
}

int32_t TSauvegardeurXML::MettreAJourXML(TProprietes& APropsRef, const TNoeudXml& ANode,
                                         TProprietes* APropsInconnue) {
  TSauvegardeurXML sauvegardeur(ANode);
  return sauvegardeur.MettreAJour(APropsRef, APropsInconnue);
}

}  // namespace calvane
