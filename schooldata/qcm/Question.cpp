/*
 * Keeps one quiz question in memory and carries it between its XML element, its picture and the
 * styled text made for drawing. LireXML empties the object and fills it from an element; EcrireXML
 * writes the same element names back, so the two must change together. FType decides how the
 * answers in FElements are read, checked, shuffled and written. For the cloze kinds the choices
 * live inside the HTML statement, and LireXML leaves it to PreparePermutation to turn them into
 * elements. FEnonceBalise caches the styled statement, built on demand by GetEnonceBalise and
 * dropped when SetEnonceHTML changes its source.
 */
#include "schooldata/qcm/Question.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <set>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/texte/Chaine.h"
#include "foundation/texte/Format.h"
#include "platform/fichiers/FichierPrive.h"
#include "platform/images/ImageBitmap.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/qcm/MrvGlossaireQCM.h"
#include "schooldata/qcm/QSDrawText.h"
#include "schooldata/qcm/UtilitaireMrv_ImportQCM.h"
#include "shared/internet/Type_UrlDecomposee.h"

namespace calvane {

namespace {

// A picture of a statement never needs more; a bigger one is refused before it is decoded.
constexpr uint64_t kPixelsMaxImageQuestion = uint64_t{8192} * 8192;
constexpr int kCompressionPngQuestion = 9;
constexpr std::string_view kSautLigneEnonce = "\r\n";
constexpr std::string_view kSautHtmlEnonce = "<br />";
// The mark of the n-th field of a statement while its choices are put in.
constexpr std::string_view kNumeroChampEnonce = " ¤%d¤ ";

// Lowers A to Z only, byte by byte, so the result does not depend on the locale and the bytes of
// accented UTF-8 letters stay intact.
std::string MinusculesQuestionXML(std::string_view ATexte) {
  std::string resultat(SansBlancs(ATexte));
  for (char& c : resultat)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return resultat;
}

// Direct children only, in document order, with the name compared in its exact case.
std::vector<TNoeudXml> ElementsFilsQuestionXML(const TNoeudXml& ANoeud, std::string_view ANom) {
  std::vector<TNoeudXml> resultat;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) resultat.push_back(fils);
  return resultat;
}

// The first match wins when an element is repeated. An empty node stands for "not there", and
// callers test the result as a condition before using it.
TNoeudXml ElementFilsQuestionXML(const TNoeudXml& ANoeud, std::string_view ANom) {
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils;
  return {};
}

// The first CDATA section of the element, else its first text. A text holding "]]>" is
// written over adjacent sections, which are read back together.
std::string ValeurTexteQuestionXML(const TNoeudXml& AElement) {
  // The first plain text is only remembered while the loop goes on, because a CDATA section found
  // later takes precedence over it.
  TNoeudXml texte;
  for (const TNoeudXml& fils : AElement.Fils()) {
    if (fils.Type() == TypeNoeudXml::CData) {
      std::string valeur = fils.Valeur();
      // Joins the sections that follow directly: "a]]>b", held as "a]]" then ">b", comes back
      // whole. A sibling of another type ends the run.
      for (TNoeudXml suite = fils.Suivant(); suite && suite.Type() == TypeNoeudXml::CData;
           suite = suite.Suivant())
        valeur += suite.Valeur();
      return valeur;
    }
    if (!texte && fils.Type() == TypeNoeudXml::Texte) texte = fils;
  }
  return texte ? texte.Valeur() : std::string();
}

// A whole number, "+" allowed, nothing else around it.
bool EntierQuestionXML(std::string_view ATexte, int64_t& AValeur) {
  ATexte = SansBlancs(ATexte);
  // std::from_chars does not accept a leading "+", so it is taken off first.
  if (!ATexte.empty() && ATexte.front() == '+') ATexte.remove_prefix(1);
  if (ATexte.empty()) return false;
  // Reading stops at the first character that is not a digit, hence the test on fin: "12abc"
  // stores 12 in AValeur yet returns false. Callers must therefore look at the result before the
  // value. A number too big for 64 bits also returns false.
  const auto [fin, erreur] = std::from_chars(ATexte.data(), ATexte.data() + ATexte.size(), AValeur);
  return erreur == std::errc() && fin == ATexte.data() + ATexte.size();
}

// A "fraction" read as a real number (either decimal mark) above zero.
bool FractionPositive(std::string_view ATexte) {
  std::string texte(SansBlancs(ATexte));
  // "33,333" becomes 33.333 and counts as right. "0.0" and "-50" are read but fail the test above
  // zero, and "50%" fails because reading stops before its end.
  std::replace(texte.begin(), texte.end(), ',', '.');
  if (!texte.empty() && texte.front() == '+') texte.erase(0, 1);
  double valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  return !texte.empty() && erreur == std::errc() && fin == texte.data() + texte.size() &&
         valeur > 0;
}

// <ANom><text><![CDATA[AValeur]]></text></ANom>
TNoeudXml AjouterTexteCDataQuestionXML(TNoeudXml& AParent, std::string_view ANom,
                                       std::string_view AValeur) {
  TNoeudXml element = AParent.CreerElement(ANom);
  TNoeudXml texte = element.CreerElement("text");
  texte.AjouterFils(texte.CreerCData(AValeur));
  element.AjouterFils(texte);
  // The returned handle must still designate the attached node: EcrireXML goes on to add
  // attributes and children through it.
  AParent.AjouterFils(element);
  return element;
}

// Writes the value directly in the element, without the inner "text" element, which is why LireXML
// reads these values with Texte() and not through a "/text" path.
void AjouterValeurQuestionXML(TNoeudXml& AParent, std::string_view ANom, std::string_view AValeur) {
  TNoeudXml element = AParent.CreerElement(ANom);
  element.AjouterFils(element.CreerTexte(AValeur));
  AParent.AjouterFils(element);
}

// Letters a to z compared without case; every other character as it stands.
bool MemeTexteSansCasseAscii(std::string_view AGauche, std::string_view ADroite) {
  // Lengths can be compared first because changing the case of an ASCII letter never changes the
  // number of bytes.
  if (AGauche.size() != ADroite.size()) return false;
  auto minuscule = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
  for (size_t i = 0; i < AGauche.size(); ++i)
    if (minuscule(AGauche[i]) != minuscule(ADroite[i])) return false;
  return true;
}

// Compares each pair of answers, on FAnswer alone. "Paris" and "PARIS" are duplicates, "É" and "é"
// are not, and two empty answers are.
bool AvecDoublons(const std::vector<TElementQuestion>& AElements) {
  for (size_t i = 0; i < AElements.size(); ++i)
    for (size_t j = i + 1; j < AElements.size(); ++j)
      if (MemeTexteSansCasseAscii(AElements[i].FAnswer, AElements[j].FAnswer)) return true;
  return false;
}

// Standard base64; line breaks are skipped.
std::vector<uint8_t> DecoderBase64Question(std::string_view ATexte) {
  auto valeur = [](char c) -> int {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<uint8_t> octets;
  uint32_t accumule = 0;
  int bits = 0, remplissage = 0, signes = 0;
  for (char c : ATexte) {
    // Skipped before signes is increased, so that line breaks do not disturb the multiple-of-four
    // test at the end.
    if (c == '\r' || c == '\n') continue;
    ++signes;
    if (c == '=') {
      ++remplissage;
      continue;
    }
    const int v = valeur(c);
    // Padding may only end the text: a data character after "=" is refused just as an unknown one
    // is.
    if (v < 0 || remplissage > 0) throw Exception("Image de la question illisible");
    // Each character adds six bits, and a byte leaves as soon as eight are waiting. For "TWFu", T
    // is 19 and W is 22, giving 1238 on 12 bits; shifted right by 4 that is 77, the letter M, and
    // 4 bits wait for the next character. Older bits fall off the top of the unsigned value
    // without effect.
    accumule = (accumule << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      octets.push_back(static_cast<uint8_t>(accumule >> bits));
    }
  }
  // "TQ==" passes, with four signs of which two are padding, and gives one byte; its four spare
  // bits are dropped. Empty text passes too and gives no bytes, which SetImageBase64 relies on.
  if (signes % 4 != 0 || remplissage > 2) throw Exception("Image de la question illisible");
  return octets;
}

}  // namespace

// Several kinds share one name, so the name alone does not identify the kind: EcrireXML adds a
// "single" element to tell the two choice kinds apart, and a "desc" attribute for the fixed and
// variable cloze kinds. An unknown kind gives an empty name.
std::string_view TypeXMLDeGenreExercice(TypeGenreExerciceDeQuestionnaire AGenre) {
  switch (AGenre) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      return "multichoice";
    case GEQ_TrueFalse:
      return "truefalse";
    case GEQ_NumericalAnswer:
      return "numerical";
    case GEQ_ShortAnswer:
      return "shortanswer";
    case GEQ_Matching:
      return "matching";
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable:
      return "cloze";
    case GEQ_Essay:
      return "description";
    case GEQ_Inconnu:
      break;
  }
  return {};
}

std::string LibelleGenreExercice(TypeGenreExerciceDeQuestionnaire AGenre) {
  // The enum value is the index in the table, so both must keep the same order. A value past the
  // end of the table gets the label of entry 0.
  const size_t indice = AGenre < kRSGenresExercice.size() ? AGenre : 0;
  return ChaineRessource(kRSGenresExercice[indice]);
}

// Walks down a path such as "name/text" one element at a time, taking the first child of each
// name. There is no going back: if the first "name" has no "text", a second "name" is not tried
// and the result is empty.
std::string TexteFilsXMLQCM(const TNoeudXml& AParent, std::string_view ANom) {
  TNoeudXml noeud = AParent;
  for (const std::string& nom : ChaineDecouper(ANom, "/")) {
    noeud = ElementFilsQuestionXML(noeud, nom);
    if (!noeud) return {};
  }
  return ValeurTexteQuestionXML(noeud);
}

// A missing or unreadable grade counts as 1. Otherwise decimals are cut and the result is held
// between 1 and 20: "2,9" gives 2, "0.5" is cut to 0 and raised to 1, "150" gives 20.
int32_t BaremeQuestionXML(const TNoeudXml& AElement) {
  const TNoeudXml bareme = ElementFilsQuestionXML(AElement, "defaultgrade");
  if (!bareme) return 1;
  std::string texte(SansBlancs(bareme.Texte()));
  std::replace(texte.begin(), texte.end(), ',', '.');
  double valeur = 0;
  const auto [fin, erreur] = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
  // std::from_chars also reads "nan" and "inf". A NaN would pass through the clamp, and its
  // conversion to an integer would be undefined, so values that are not finite are turned away
  // here.
  if (texte.empty() || erreur != std::errc() || fin != texte.data() + texte.size() ||
      !std::isfinite(valeur))
    return 1;
  return static_cast<int32_t>(std::clamp(std::trunc(valeur), 1.0, 20.0));
}

void TQuestion::Clear() {
  FNameID.clear();
  FEnonceHTML.clear();
  FEnonceBalise.clear();
  FRangFichier = 0;
  FIdentEditeur = 0;
  FType = GEQ_Inconnu;
  FNote = 1;
  DelImage();
  FreeElements();
}

// The bytes and both sizes must be reset together: Assign decides from the width alone whether
// there is a picture to copy.
void TQuestion::DelImage() {
  FImage.clear();
  FLargeurImage = 0;
  FHauteurImage = 0;
}

void TQuestion::Assign(const TQuestion& AQuestion) {
  // Without this test, assigning a question to itself would have Clear wipe the source before it
  // is copied.
  if (&AQuestion == this) return;
  Clear();
  FElements = AQuestion.FElements;
  FNameID = AQuestion.FNameID;
  SetEnonceHTML(AQuestion.FEnonceHTML);
  FRangFichier = AQuestion.FRangFichier;
  FType = AQuestion.FType;
  FNote = AQuestion.FNote;
  // Must come after SetEnonceHTML, which empties this cache; copied earlier, it would be lost and
  // have to be built again.
  FEnonceBalise = AQuestion.FEnonceBalise;
  FIdentEditeur = AQuestion.FIdentEditeur;
  if (AQuestion.FLargeurImage > 0) {
    FImage = AQuestion.FImage;
    FLargeurImage = AQuestion.FLargeurImage;
    FHauteurImage = AQuestion.FHauteurImage;
  }
}

void TQuestion::SetNote(int32_t AValeur) {
  FNote = std::clamp(AValeur, 1, 20);
}

void TQuestion::SetEnonceHTML(std::string_view AValeur) {
  std::string enonce(AValeur);
  // Erasing moves the rest of the text left, so the search resumes at the same position and
  // catches the next break: "a", two breaks, "b" becomes "ab". Breaks go before the leading "<br
  // />" tags are looked for, since one standing in front would hide the tag.
  for (size_t position = enonce.find(kSautLigneEnonce); position != std::string::npos;
       position = enonce.find(kSautLigneEnonce, position))
    enonce.erase(position, kSautLigneEnonce.size());
  while (enonce.starts_with(kSautHtmlEnonce)) enonce.erase(0, kSautHtmlEnonce.size());
  FEnonceHTML = std::move(enonce);
  // The styled text was derived from the old statement; GetEnonceBalise would keep returning it if
  // it were not emptied.
  FEnonceBalise.clear();
}

const std::string& TQuestion::GetEnonceBalise() {
  // An empty cache means "not built yet". The cache also depends on FType, yet only a new
  // statement or Clear empties it, so the kind should be settled before the first call, as LireXML
  // does.
  if (!FEnonceBalise.empty() || FType == GEQ_Inconnu || FEnonceHTML.empty()) return FEnonceBalise;
  const std::string ouvrantsTrou = CodesStylesPolice(fsBold, true);
  const std::string fermantsTrou = CodesStylesPolice(fsBold, false);
  std::string enonce = FEnonceHTML;
  if (FType == GEQ_ClozeField || FType == GEQ_ClozeFixed) {
    // Answers are put in as they are written, never read as a format.
    std::string reponse;
    size_t debut = 0, fin = std::string::npos;
    std::string resultat;
    size_t copie = 0;
    // debut and fin are the first and last bytes of the field found. The text between the previous
    // field and this one is copied, the field is replaced, and copying resumes at fin + 1. The
    // result is built apart so that positions in enonce stay valid throughout the loop.
    while (BonneReponseClozeSuivante(enonce, reponse, debut, fin)) {
      resultat.append(enonce, copie, debut - copie);
      resultat += ouvrantsTrou + CodesCouleurs(kCouleurStyleVert, {MC_Texte, MC_Cadre}, true) +
                  "  " + reponse + "  " + fermantsTrou +
                  CodesCouleurs(kCouleurStyleVert, {MC_Texte, MC_Cadre}, false);
      copie = fin + 1;
    }
    // std::string::append throws when its start lies past the end of the source, hence the min.
    // When a field ends the statement, copie equals the size and nothing is added.
    resultat.append(enonce, std::min(copie, enonce.size()));
    enonce = std::move(resultat);
  } else if (FType == GEQ_ClozeVariable) {
    const std::vector<std::vector<std::string>> listes = ListesChoixCloze(enonce);
    const std::vector<std::string> reponses = BonnesReponsesCloze(enonce);
    // Lists and answers are paired by index, so differing counts would colour choices against the
    // answer of another field. In that case the fields are left as they are in the statement.
    if (!listes.empty() && listes.size() == reponses.size()) {
      // Works in two passes: numbered marks first, then each mark replaced by its choices. With
      // two fields, " ¤1¤ " and " ¤2¤ " are searched in turn; putting in the first moves the
      // second, which is why its position is looked up afresh and not kept.
      RemplacerChampsCloze(enonce, kNumeroChampEnonce);
      for (size_t n = 0; n < listes.size(); ++n) {
        std::string trou = ouvrantsTrou + CodesCouleurs(0, {MC_Cadre}, true) + "  ";
        for (size_t i = 0; i < listes[n].size(); ++i) {
          // The comparison is exact, case included: the choice equal to the expected answer is
          // green, the others red.
          const uint32_t couleur =
              listes[n][i] == reponses[n] ? kCouleurStyleVert : kCouleurStyleRouge;
          if (i > 0) trou += " | ";
          trou += CodesCouleurs(couleur, {MC_Texte}, true) + listes[n][i] +
                  CodesCouleurs(couleur, {MC_Texte}, false);
        }
        trou += "  " + fermantsTrou + CodesCouleurs(0, {MC_Cadre}, false);
        const std::string marque = Formater(kNumeroChampEnonce, {static_cast<int32_t>(n + 1)});
        const size_t position = enonce.find(marque);
        if (position != std::string::npos) enonce.replace(position, marque.size(), trou);
      }
    }
  }
  FEnonceBalise = HtmlVersTexteStyle(enonce, true);
  return FEnonceBalise;
}

void TQuestion::AjouterTagElement(TElementQuestion AElement) {
  // Records the rank at which the answer was added. PreparePermutation moves whole elements for
  // the choice kinds, so a shuffled answer still carries this rank.
  AElement.FRangFichier = static_cast<int32_t>(FElements.size());
  // Choices carried by the argument are dropped, so a caller must fill FClozeList after this call,
  // as PreparePermutation does.
  AElement.FClozeList.clear();
  FElements.push_back(std::move(AElement));
}

void TQuestion::SetImagePng(std::vector<uint8_t> APng) {
  const std::unique_ptr<TImageBitmap> image = TImageBitmap::Charger(APng, kPixelsMaxImageQuestion);
  // The format is checked before any field is assigned, so a refused picture leaves the previous
  // one in place. The image is decoded only for its format and size; the bytes kept are the ones
  // received.
  if (image->Format() != TypeFormatImage::Png) throw EErreurImage(WINCODEC_ERR_UNKNOWNIMAGEFORMAT);
  FLargeurImage = image->Largeur();
  FHauteurImage = image->Hauteur();
  FImage = std::move(APng);
}

void TQuestion::ChargerImage(const std::string& AFilePath, std::string& AMessage) {
  std::error_code erreur;
  // A path that is not a regular file, or cannot be read, ends the call silently, with the current
  // picture and AMessage untouched.
  if (!std::filesystem::is_regular_file(AFilePath, erreur)) return;
  std::string contenu;
  if (!LireFichier(AFilePath, contenu)) return;
  const std::unique_ptr<TImageBitmap> image = TImageBitmap::Charger(
      std::vector<uint8_t>(contenu.begin(), contenu.end()), kPixelsMaxImageQuestion);
  const int largeur = image->Largeur(), hauteur = image->Hauteur();
  int nouvelleLargeur = largeur, nouvelleHauteur = hauteur;
  // Fitted into the box keeping its ratio: the side that overflows most decides.
  if (largeur > kLargeurMaxImageQuestion || hauteur > kHauteurMaxImageQuestion) {
    // Compares the two overflow ratios by cross-multiplying, in 64 bits so that the products
    // cannot overflow. With a box of 400 by 300, say, a 1000 by 600 picture gives 300000 against
    // 240000: the width decides, becomes 400, and the height becomes 600 * 400 / 1000 = 240.
    if (static_cast<int64_t>(largeur) * kHauteurMaxImageQuestion >=
        static_cast<int64_t>(hauteur) * kLargeurMaxImageQuestion) {
      nouvelleLargeur = kLargeurMaxImageQuestion;
      nouvelleHauteur = static_cast<int>(
          std::lround(static_cast<double>(hauteur) * kLargeurMaxImageQuestion / largeur));
    } else {
      nouvelleHauteur = kHauteurMaxImageQuestion;
      nouvelleLargeur = static_cast<int>(
          std::lround(static_cast<double>(largeur) * kHauteurMaxImageQuestion / hauteur));
    }
  }
  if (nouvelleLargeur != largeur || nouvelleHauteur != hauteur) {
    // A very long, thin picture can have its short side rounded to 0; it is kept at one pixel at
    // least.
    image->Redimensionner(std::max(nouvelleLargeur, 1), std::max(nouvelleHauteur, 1),
                          TypeModeInterpolation::Fant);
    AMessage = Formater(
        ChaineRessource(kRSImageRedimensionnee),
        {kLargeurMaxImageQuestion, kHauteurMaxImageQuestion, image->Largeur(), image->Hauteur()});
  }
  // Encoded as PNG whatever the format of the file and even when the size did not change, since
  // the bytes are later handed out as PNG by GetPngBytesBase64.
  FImage = image->EnregistrerPNG(kCompressionPngQuestion);
  FLargeurImage = image->Largeur();
  FHauteurImage = image->Hauteur();
}

void TQuestion::SetImageBase64(std::string_view AImgBase64) {
  std::vector<uint8_t> octets = DecoderBase64Question(AImgBase64);
  // Empty text leaves the current picture as it is and does not remove it; DelImage does that.
  if (!octets.empty()) SetImagePng(std::move(octets));
}

bool TQuestion::GetPngBytesBase64(std::string& ABase64Buffer) const {
  // Emptied before the test, so that a false result never comes with a previous picture in the
  // buffer.
  ABase64Buffer.clear();
  if (FImage.empty() || FLargeurImage < 1) return false;
  TMemoryStream source(
      std::string_view(reinterpret_cast<const char*>(FImage.data()), FImage.size()));
  TMemoryStream destination;
  EncoderFluxBase64(source, destination, true);
  ABase64Buffer = std::string(destination.Octets());
  return true;
}

bool TQuestion::ValidationQuestion(std::string& AErrMsg) const {
  AErrMsg.clear();
  auto refuser = [&](const TChaineRessource& AMessage) {
    AErrMsg = ChaineRessource(AMessage);
    return false;
  };
  const auto bonnes =
      std::count_if(FElements.begin(), FElements.end(),
                    [](const TElementQuestion& AElement) { return AElement.FBonneReponse; });
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      if (FElements.size() < 2) return refuser(kRSAuMoinsDeuxPropositions);
      if (AvecDoublons(FElements)) return refuser(kRSReponsesDoublons);
      if (bonnes == 0)
        return refuser(FType == GEQ_MultiChoice ? kRSAuMoinsUneBonneReponse
                                                : kRSIlManqueLaBonneReponse);
      return true;
    case GEQ_ShortAnswer:
      if (FElements.empty()) return refuser(kRSAuMoinsUneReponse);
      if (AvecDoublons(FElements)) return refuser(kRSReponsesDoublons);
      return true;
    case GEQ_Matching:
      if (FElements.size() < 2) return refuser(kRSAuMoinsDeuxAssociations);
      return true;
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable: {
      // Fields are counted in the statement and not in FElements, which may still be empty for a
      // cloze question before PreparePermutation has run.
      const size_t champs = ListesChoixCloze(FEnonceHTML).size();
      if (champs == 0) return refuser(kRSTexteATrousSansTrous);
      // Fewer right answers than fields means that at least one field has none.
      if (FType == GEQ_ClozeField && BonnesReponsesCloze(FEnonceHTML).size() < champs)
        return refuser(kRSTrousSansReponses);
      if (FType == GEQ_ClozeFixed && champs < 2) return refuser(kRSListeAuMoins2Trous);
      return true;
    }
    case GEQ_Inconnu:
    case GEQ_TrueFalse:
    case GEQ_NumericalAnswer:
    case GEQ_Essay:
      break;
  }
  // Reached with AErrMsg empty, so a false result does not always bring a message. LireXML never
  // leaves a question as true/false or numerical: it turns them into a single choice and a short
  // answer.
  return false;
}

std::string TQuestion::ValeurSolution(const TElementQuestion* AElement) const {
  if (!AElement) return {};
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      return std::to_string(AElement->FFraction);
    case GEQ_ShortAnswer:
      return AElement->FAnswer;
    case GEQ_Matching:
      return AElement->FAssociation;
    default:
      return {};
  }
}

// Shuffles according to the kind: choice answers are reordered whole, matching questions move only
// their associations, and cloze questions have their elements rebuilt from the statement. A
// negative ALength draws a new order for the choice kinds; the other kinds ignore APermutation.
// Kinds without anything to shuffle return true unchanged.
bool TQuestion::PreparePermutation(const std::vector<int32_t>& APermutation, int32_t ALength,
                                   const TTirageAleatoire& ATirage) {
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice: {
      std::vector<int32_t> ordre;
      if (ALength < 0) {
        ordre = PermutationAleatoire(static_cast<int32_t>(FElements.size()), ATirage);
      } else {
        if (static_cast<size_t>(ALength) >= APermutation.size() + 1) return false;
        ordre.assign(APermutation.begin(), APermutation.begin() + ALength + 1);
      }
      // The order comes from a respondent's answers document: it must name
      // existing answers, each once, or the responses would be read against
      // answers the respondent never saw.
      std::set<int32_t> vus;
      for (int32_t position : ordre)
        if (position < 0 || static_cast<size_t>(position) >= FElements.size() ||
            !vus.insert(position).second)
          return false;
      // Built only once the whole order has been accepted, so a refusal leaves FElements intact.
      // Answers the order does not name are absent from the result.
      std::vector<TElementQuestion> elements;
      elements.reserve(ordre.size());
      for (int32_t position : ordre) elements.push_back(FElements[static_cast<size_t>(position)]);
      FElements = std::move(elements);
      return true;
    }
    case GEQ_Matching: {
      const std::vector<int32_t> ordre =
          PermutationAleatoire(static_cast<int32_t>(FElements.size()), ATirage);
      // The associations are copied out first, because writing them in place would overwrite some
      // not yet read. With A, B, C and the order 2, 0, 1, the answers keep their places and face
      // C, A, B.
      std::vector<std::string> associations;
      for (int32_t position : ordre)
        associations.push_back(FElements[static_cast<size_t>(position)].FAssociation);
      for (size_t i = 0; i < FElements.size(); ++i)
        FElements[i].FAssociation = std::move(associations[i]);
      return true;
    }
    case GEQ_ClozeField:
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable: {
      // Emptied first so that a second call rebuilds the fields and does not add them again.
      FreeElements();
      for (std::vector<std::string>& choix : ListesChoixCloze(FEnonceHTML)) {
        AjouterTagElement({});
        // Each choice can be moved out of the list because a permutation names each position once.
        for (int32_t position : PermutationAleatoire(static_cast<int32_t>(choix.size()), ATirage))
          FElements.back().FClozeList.push_back(std::move(choix[static_cast<size_t>(position)]));
      }
      return true;
    }
    default:
      return true;
  }
}

void TQuestion::LireXML(const TNoeudXml& AElement, int32_t ARangFichier) {
  Clear();
  const std::string type = MinusculesQuestionXML(AElement.Attribut("type"));
  const std::string desc =
      AElement.AttributPresent("desc") ? MinusculesQuestionXML(AElement.Attribut("desc")) : "";
  FRangFichier = ARangFichier;
  FType = static_cast<TypeGenreExerciceDeQuestionnaire>(GenreExerciceDepuisTypeXML(type, desc));
  if (FType == GEQ_SingleChoice || FType == GEQ_MultiChoice) {
    const TNoeudXml unique = ElementFilsQuestionXML(AElement, "single");
    // Only the first letter counts: "true" or "1" gives a single choice. A missing, empty or
    // different value gives a multiple choice.
    const std::string valeur = unique ? MinusculesQuestionXML(unique.Texte()) : "";
    FType = !valeur.empty() && (valeur.front() == 't' || valeur.front() == '1') ? GEQ_SingleChoice
                                                                                : GEQ_MultiChoice;
  } else if (FType == GEQ_TrueFalse) {
    // From here on the question is an ordinary single choice, and EcrireXML will write it as
    // "multichoice", not as "truefalse".
    FType = GEQ_SingleChoice;
  } else if (FType == GEQ_NumericalAnswer) {
    FType = GEQ_ShortAnswer;
  }
  FNameID = TexteFilsXMLQCM(AElement, "name/text");
  SetEnonceHTML(TexteFilsXMLQCM(AElement, "questiontext/text"));
  int64_t editeur = 0;
  const TNoeudXml elementEditeur = ElementFilsQuestionXML(AElement, "editeur");
  // Anything that does not fit an unsigned 32-bit number becomes 0: no element, unreadable text, a
  // negative value or one above UINT32_MAX. The range is tested before the cast, which would
  // otherwise wrap silently.
  FIdentEditeur = elementEditeur && EntierQuestionXML(elementEditeur.Texte(), editeur) &&
                          editeur >= 0 && editeur <= UINT32_MAX
                      ? static_cast<uint32_t>(editeur)
                      : 0;
  SetNote(BaremeQuestionXML(AElement));
  // Undecodable base64 throws from here. As the answers are read further down, a caller that
  // catches the exception holds a question whose answers have not been loaded.
  if (ElementFilsQuestionXML(AElement, "image_base64"))
    SetImageBase64(TexteFilsXMLQCM(AElement, "image_base64/text"));
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
    case GEQ_ShortAnswer:
    case GEQ_Essay:
      for (const TNoeudXml& reponse : ElementsFilsQuestionXML(AElement, "answer")) {
        TElementQuestion element;
        const std::string fraction = reponse.Attribut("fraction");
        // Only a share above zero is right: other tools write penalties as
        // negative shares and a null share as "0.0".
        element.FBonneReponse = FractionPositive(fraction);
        int64_t valeur = 0;
        // Kept only for a whole number: "33.333" leaves 0 here although FBonneReponse is true.
        // ValidationQuestion and EcrireXML therefore judge rightness by the flag, not by this
        // share.
        element.FFraction =
            EntierQuestionXML(fraction, valeur) && valeur >= INT32_MIN && valeur <= INT32_MAX
                ? static_cast<int32_t>(valeur)
                : 0;
        element.FAnswer = TexteFilsXMLQCM(reponse, "text");
        element.FFeedback = TexteFilsXMLQCM(reponse, "feedback/text");
        AjouterTagElement(std::move(element));
      }
      break;
    case GEQ_Matching:
      for (const TNoeudXml& sousQuestion : ElementsFilsQuestionXML(AElement, "subquestion")) {
        TElementQuestion element;
        element.FAnswer = TexteFilsXMLQCM(sousQuestion, "text");
        element.FAssociation = TexteFilsXMLQCM(sousQuestion, "answer/text");
        AjouterTagElement(std::move(element));
      }
      break;
    // Cloze questions have nothing more to load, their choices being already in the statement.
    default:
      break;
  }
}

// Not const, because writing a short answer or an essay also changes the elements held in memory.
void TQuestion::EcrireXML(TNoeudXml& AElement) {
  AElement.SetAttribut("type", TypeXMLDeGenreExercice(FType));
  if (FType == GEQ_ClozeFixed) AElement.SetAttribut("desc", "fixed");
  if (FType == GEQ_ClozeVariable) AElement.SetAttribut("desc", "variable");
  AjouterTexteCDataQuestionXML(AElement, "name", FNameID);
  AjouterTexteCDataQuestionXML(AElement, "questiontext", FEnonceHTML)
      .SetAttribut("format", "plain_text");
  std::string image;
  if (GetPngBytesBase64(image)) AjouterTexteCDataQuestionXML(AElement, "image_base64", image);
  AjouterValeurQuestionXML(AElement, "defaultgrade", std::to_string(FNote));
  AjouterValeurQuestionXML(AElement, "editeur", std::to_string(FIdentEditeur));
  auto ecrireReponse = [&](const TElementQuestion& AReponse, int32_t AFraction, bool ACommentaire) {
    TNoeudXml reponse = AjouterTexteCDataQuestionXML(AElement, "answer", AReponse.FAnswer);
    reponse.SetAttribut("fraction", std::to_string(AFraction));
    if (ACommentaire) AjouterTexteCDataQuestionXML(reponse, "feedback", AReponse.FFeedback);
  };
  switch (FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice: {
      AjouterValeurQuestionXML(AElement, "single", FType == GEQ_SingleChoice ? "true" : "false");
      const auto bonnes = static_cast<int32_t>(
          std::count_if(FElements.begin(), FElements.end(),
                        [](const TElementQuestion& AReponse) { return AReponse.FBonneReponse; }));
      // The share is a whole division: three right answers get 33 each, 99 in all, and are still
      // right when read back since any share above zero is. The divisor cannot be 0, as it is used
      // only for a right answer, which bonnes has counted. The FFraction read earlier is not
      // written back.
      for (const TElementQuestion& reponse : FElements)
        ecrireReponse(reponse, reponse.FBonneReponse ? 100 / bonnes : 0, true);
      break;
    }
    case GEQ_ShortAnswer:
      for (TElementQuestion& reponse : FElements) {
        // Every accepted wording of a short answer is right, so the flag is set in the object too
        // and the full share is written.
        reponse.FBonneReponse = true;
        ecrireReponse(reponse, 100, true);
      }
      break;
    case GEQ_Matching:
      for (const TElementQuestion& reponse : FElements) {
        // The association goes inside the "subquestion" element, beside its "text", where LireXML
        // looks for it under "answer/text".
        TNoeudXml sousQuestion =
            AjouterTexteCDataQuestionXML(AElement, "subquestion", reponse.FAnswer);
        AjouterTexteCDataQuestionXML(sousQuestion, "answer", reponse.FAssociation);
      }
      AjouterValeurQuestionXML(AElement, "shuffleanswers", "true");
      break;
    case GEQ_Essay:
      for (TElementQuestion& reponse : FElements) {
        // Empties the elements themselves, not just what is written: after the call the object no
        // longer holds their texts. The number of answers is kept.
        reponse.FAnswer.clear();
        reponse.FFeedback.clear();
        reponse.FBonneReponse = false;
        ecrireReponse(reponse, 0, false);
      }
      break;
    default:
      break;
  }
}

}  // namespace calvane
