/*
 * Reads a publisher's XML exercise base into a tree of subjects, domains and notions, whose
 * notions hold the exercises as TQuestion objects. ImportNathanTree builds the tree first, because
 * an exercise finds its place by the notion id it names. It then takes each exercise through
 * LireEnonce, the reader that kGenresExercice gives for its element name, CalculerFractions and
 * LireMessages. That order matters: a reader adds to the statement already set and may change
 * FType, on which the last two steps depend. A step that answers false leaves out that one
 * exercise, while an exception from a reader ends the whole import.
 */
#include "schooldata/qcm/UtilitaireImportNathan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/texte/Utf16.h"
#include "schooldata/qcm/QSDrawText.h"

namespace calvane {

namespace {

namespace fs = std::filesystem;

// One style attribute of a span and the HTML that renders it. With FValeur set, FOuverture stops
// just where the attribute's value goes, and TexteStyle adds the value and the end of the tag.
struct TStyleSpan {
  std::string_view FAttribut;
  std::string_view FOuverture;
  std::string_view FFermeture;
  bool FValeur;
};

// The order fixes the nesting: TexteStyle puts a later row outside an earlier one.
constexpr TStyleSpan kStylesSpan[] = {
    {"b", "<strong>", "</strong>", false},
    {"i", "<em>", "</em>", false},
    {"u", "<span style=\"text-decoration: underline;\">", "</span>", false},
    {"sub", "<sub>", "</sub>", false},
    {"sup", "<sup>", "</sup>", false},
    {"colorRGB", "<span style=\"color: #", "</span>", true},
    {"bgcolorRGB", "<span style=\"background-color: #", "</span>", true},
};

// Links an exercise element to its reader. FGenre is the kind set before reading and the one
// counted in RepartitionParType; the reader may still replace the question's FType.
struct TGenreExerciceNathan {
  std::string_view FElement;
  TypeGenreExerciceDeQuestionnaire FGenre;
  bool (*FLecteur)(const TNoeudXml&, TQuestion&);
};

// Two rows give only a starting kind: LireReponsesQCMU turns a "qcu" exercise into
// GEQ_SingleChoice, and LireTrousSaisie turns one with several holes into GEQ_ClozeField.
const TGenreExerciceNathan kGenresExercice[] = {
    {"exo:TTRS", GEQ_ShortAnswer, &TUtilitaireImportNathan::LireTrousSaisie},
    {"exo:QCMU", GEQ_MultiChoice, &TUtilitaireImportNathan::LireReponsesQCMU},
    {"exo:REL", GEQ_Matching, &TUtilitaireImportNathan::LireRelations},
    {"exo:TTRLGD", GEQ_ClozeVariable, &TUtilitaireImportNathan::LireTrousListes},
};

constexpr std::string_view kSautLigne = "<br />";

bool EstElement(const TNoeudXml& ANoeud, std::string_view ANom) {
  return ANoeud.Type() == TypeNoeudXml::Element && ANoeud.Nom() == ANom;
}

// Looks at direct children only, so text inside a nested element is not found; empty when the node
// has no text child.
std::string PremierTexte(const TNoeudXml& ANoeud) {
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Texte) return fils.Valeur();
  return {};
}

std::vector<TNoeudXml> FilsElements(const TNoeudXml& ANoeud, std::string_view ANom) {
  std::vector<TNoeudXml> fils;
  for (const TNoeudXml& noeud : ANoeud.Fils())
    if (EstElement(noeud, ANom)) fils.push_back(noeud);
  return fils;
}

// Splits an attribute that holds several identifiers. Runs of blanks count as one separator, so "
// d1  d3" gives "d1" and "d3", and a blank text gives no word.
std::vector<std::string> Mots(std::string_view ATexte) {
  std::vector<std::string> mots;
  size_t position = 0;
  while (position < ATexte.size()) {
    const size_t debut = ATexte.find_first_not_of(" \t\r\n", position);
    if (debut == std::string_view::npos) break;
    const size_t fin = std::min(ATexte.find_first_of(" \t\r\n", debut), ATexte.size());
    mots.emplace_back(ATexte.substr(debut, fin - debut));
    position = fin;
  }
  return mots;
}

// The statement followed by the exercise's lines, once the lines say something.
bool CompleterEnonce(TQuestion& AQuestion, const std::string& ATexte) {
  // False leaves the statement as it was; the cloze readers pass that result on, which rejects an
  // exercise whose lines hold nothing.
  if (ATexte.empty()) return false;
  AQuestion.SetEnonceHTML("<div>" + AQuestion.GetEnonceHTML() + std::string(kSautLigne) +
                          std::string(kSautLigne) + ATexte + "</div>");
  return true;
}

// The blank is sized on the longest accepted answer: a length of 3 gives 4.5, so 4 underscores,
// and a length of 5 gives 7.5, so 8.
std::string BlancTrou(const std::vector<TElementQuestion>& AReponses) {
  int32_t longueur = 0;
  for (const TElementQuestion& reponse : AReponses)
    longueur = std::max(longueur, LongueurUtf16(reponse.FAnswer));
  // Half way rounds to even, as the publisher's blanks were laid out.
  return std::string(static_cast<size_t>(std::nearbyint(1.5 * longueur)), '_');
}

// The whole text must be the number: "3" passes, while "3 ", "+3", an empty text or a value beyond
// 32 bits fails.
bool EntierStrict(const std::string& ATexte, int32_t& AValeur) {
  const char* fin = ATexte.data() + ATexte.size();
  const auto [reste, erreur] = std::from_chars(ATexte.data(), fin, AValeur);
  return erreur == std::errc() && reste == fin && !ATexte.empty();
}

// The exercise's lines, "<br />" between them: their texts copied and each
// hole written by AChamp (nothing for an empty field; false rejects the
// exercise), a field right after another one preceded by one space.
bool TexteLignes(const TNoeudXml& AExercice, std::string_view AChemin, std::string_view ATrou,
                 const std::function<bool(const TNoeudXml&, std::string&)>& AChamp,
                 std::string& ATexte) {
  // Text is appended as the lines are read, so after a false answer ATexte holds a partial result
  // that the caller must drop.
  bool premiereLigne = true;
  for (const TNoeudXml& ligne : AExercice.SelectionnerNoeuds(AChemin)) {
    if (!premiereLigne) ATexte += kSautLigne;
    premiereLigne = false;
    bool precedentChamp = false;
    for (const TNoeudXml& noeud : ligne.Fils()) {
      std::string champ;
      if (noeud.Type() == TypeNoeudXml::Texte) {
        ATexte += noeud.Valeur();
      } else if (EstElement(noeud, ATrou)) {
        if (!AChamp(noeud, champ)) return false;
        if (precedentChamp && !champ.empty()) ATexte += ' ';
        ATexte += champ;
      }
      // Only a hole that wrote something sets this. A text, another element or an empty field
      // clears it, so the extra space appears just between two fields that would otherwise touch.
      precedentChamp = !champ.empty();
    }
  }
  return true;
}

}  // namespace

// ---- TGroupementsNathan ----

TGroupementNathan* TGroupementsNathan::GroupementById(const std::string& AId) const {
  // Searches this level only, not the children.
  for (const auto& groupement : FGroupements)
    if (groupement->Id == AId) return groupement.get();
  return nullptr;
}

// Relies on the groups of one level sharing one type, as LireGroupements builds them: the first
// group of the wanted type means the whole level can be searched by id, and any other type sends
// the search down to its children. When the same id stands under two parents, the first one in
// file order wins.
TGroupementNathan* TGroupementsNathan::RecurseGroupementById(const std::string& AId,
                                                             TypeGroupementNathan AType) const {
  for (const auto& groupement : FGroupements) {
    TGroupementNathan* trouve = groupement->TypeGpt == AType
                                    ? GroupementById(AId)
                                    : groupement->Childs.RecurseGroupementById(AId, AType);
    if (trouve) return trouve;
  }
  return nullptr;
}

TGroupementNathan* TGroupementsNathan::AddGpt(const std::string& AId, const std::string& ADesc,
                                              TGroupementNathan* AParent,
                                              TypeGroupementNathan AType) {
  // Refusing an empty id also means that a lookup with a missing or empty attribute can match no
  // group.
  if (AId.empty() || ADesc.empty()) return nullptr;
  // A repeated id in the same list keeps the first label and parent, and the caller gets the
  // existing group.
  if (TGroupementNathan* existant = GroupementById(AId)) return existant;
  auto groupement = std::make_unique<TGroupementNathan>();
  groupement->Id = AId;
  groupement->Desc = ADesc;
  groupement->Parent = AParent;
  groupement->TypeGpt = AType;
  // Each group is held by its own pointer, so the addresses returned here and kept in Parent stay
  // valid while the list grows.
  FGroupements.push_back(std::move(groupement));
  return FGroupements.back().get();
}

// ---- Texts ----

std::string TUtilitaireImportNathan::TexteNoeud(const TNoeudXml& ANoeud) {
  // Gathers the text of all descendants in document order, recursing into elements. A childless br
  // counts as a space so that the words around it do not run together, and any other childless
  // element gives nothing. Markup written inside the text itself is removed at the end of each
  // level.
  std::string texte;
  if (ANoeud.NombreFils() > 0) {
    for (const TNoeudXml& fils : ANoeud.Fils()) {
      if (fils.Type() == TypeNoeudXml::Element)
        texte += TexteNoeud(fils);
      else if (fils.Type() == TypeNoeudXml::Texte)
        texte += fils.Valeur();
    }
  } else if (EstElement(ANoeud, "br")) {
    texte = " ";
  } else if (ANoeud.Type() == TypeNoeudXml::Texte) {
    texte = ANoeud.Valeur();
  }
  return SupprimerBalisesHtml(texte);
}

bool TUtilitaireImportNathan::TexteNoeudNonVide(const TNoeudXml& ANoeud, std::string& ATexte) {
  // A selection that found nothing arrives here as a null node and counts as having no text.
  if (!ANoeud) return false;
  ATexte = TexteNoeud(ANoeud);
  return !ATexte.empty();
}

std::string TUtilitaireImportNathan::TexteStyle(const TNoeudXml& ASpan) {
  std::string ouvertures, fermetures;
  // Openings are put in front and closings behind, which keeps the tags properly nested: a span
  // with both b and i gives em around strong around the text. Any non-empty value switches a style
  // on, whatever it says.
  for (const TStyleSpan& style : kStylesSpan) {
    const std::string valeur = ASpan.Attribut(style.FAttribut);
    if (valeur.empty()) continue;
    std::string ouverture(style.FOuverture);
    if (style.FValeur) ouverture += valeur + ";\">";
    ouvertures = ouverture + ouvertures;
    fermetures += style.FFermeture;
  }
  return ouvertures + TexteNoeud(ASpan) + fermetures;
}

bool TUtilitaireImportNathan::LireConsigne(const TNoeudXml& AConsigne, std::string& ATexte) {
  ATexte.clear();
  bool premierParagraphe = true;
  // Only p, br and span children are read; text standing directly under the instruction is passed
  // over. A paragraph gives its first text, then its styled spans.
  for (const TNoeudXml& fils : AConsigne.Fils()) {
    if (EstElement(fils, "p")) {
      if (!premierParagraphe) ATexte += kSautLigne;
      premierParagraphe = false;
      ATexte += PremierTexte(fils);
      for (const TNoeudXml& span : FilsElements(fils, "span")) ATexte += TexteStyle(span);
    } else if (EstElement(fils, "br")) {
      ATexte += kSautLigne;
    } else if (EstElement(fils, "span")) {
      ATexte += TexteStyle(fils);
    }
  }
  return !ATexte.empty();
}

std::string TUtilitaireImportNathan::CheminImage(const std::string& AFichier,
                                                 const std::string& ASource) {
  std::error_code erreur;
  // Both paths are resolved before they are compared, so that links and ".." are already followed
  // when the folder test below runs.
  const fs::path dossier =
      fs::weakly_canonical(fs::absolute(fs::path(AFichier)).parent_path(), erreur);
  if (erreur) return {};
  const fs::path chemin = fs::weakly_canonical(dossier / fs::path(ASource), erreur);
  if (erreur) return {};
  // A link or ".." leading out of the base's folder counts as a missing picture.
  const auto [finDossier, finChemin] =
      std::mismatch(dossier.begin(), dossier.end(), chemin.begin(), chemin.end());
  // The folder must be a full leading part of the path, with at least one component after it. The
  // comparison goes by component: for a folder /bases/ce1, the source img/a.png passes, ../b.png
  // stops at ce1, and a file under /bases/ce10 does not match either. An empty result tells
  // LireEnonce to go on without the picture.
  if (finDossier != dossier.end() || finChemin == chemin.end()) return {};
  return chemin.string();
}

// ---- Readers ----

bool TUtilitaireImportNathan::LireEnonce(const TNoeudXml& AExercice, TQuestion& AQuestion,
                                         const std::string& AFichier,
                                         std::vector<std::string>& AImagesRefusees) {
  std::string consigne;
  const TNoeudXml noeud = AExercice.SelectionnerNoeud("exo:consigne");
  // An exercise without instruction text is left out, since the statement starts from it and
  // CompleterEnonce later adds the lines to it.
  if (!noeud || !LireConsigne(noeud, consigne)) return false;
  AQuestion.SetEnonceHTML(consigne);
  const TNoeudXml image = AExercice.SelectionnerNoeud("imgBloc");
  if (!image) return true;
  const std::string source = image.Attribut("src");
  // A picture block that names no source rejects the exercise, whereas a source that CheminImage
  // turns down only loses the picture, without a line in AImagesRefusees.
  if (source.empty()) return false;
  const std::string chemin = CheminImage(AFichier, source);
  if (chemin.empty()) return true;
  try {
    std::string message;
    AQuestion.ChargerImage(chemin, message);
  } catch (const std::exception& AErreur) {
    // One damaged picture must not cost the base its other exercises.
    AImagesRefusees.push_back("Image refusée : " + source + " (" + AErreur.what() + ")");
  }
  return true;
}

bool TUtilitaireImportNathan::LireReponsesQCMU(const TNoeudXml& AExercice, TQuestion& AQuestion) {
  const std::string genre = AExercice.Attribut("type");
  // The table has already set GEQ_MultiChoice, so only "qcu" changes the kind; a missing or other
  // type rejects the exercise.
  if (genre == "qcu")
    AQuestion.FType = GEQ_SingleChoice;
  else if (genre != "qcm")
    return false;
  bool reponse = false;
  for (const TNoeudXml& item : AExercice.SelectionnerNoeuds("exo:listItemQCMU/exo:itemQCMU")) {
    const std::string corrige = item.Attribut("valCorrige");
    std::string texte;
    // An item without correction mark or without text is skipped alone. The exercise stands as
    // long as one item remains, and CalculerFractions then checks that one of them is right.
    if (corrige.empty() || !TexteNoeudNonVide(item, texte)) continue;
    TElementQuestion element;
    element.FAnswer = texte;
    element.FBonneReponse = corrige == "1";
    AQuestion.AjouterTagElement(std::move(element));
    reponse = true;
  }
  return reponse;
}

// Reads an exercise with typed answers. With one hole, each accepted answer becomes a right answer
// of a short-answer question and the hole becomes a blank in the statement. A second hole changes
// the method altogether.
bool TUtilitaireImportNathan::LireTrousSaisie(const TNoeudXml& AExercice, TQuestion& AQuestion) {
  const std::vector<TNoeudXml> lignes =
      AExercice.SelectionnerNoeuds("exo:listItemTTRS/exo:itemTTRS");
  std::string texte;
  bool trou = false;
  for (size_t indice = 0; indice < lignes.size(); ++indice) {
    if (indice > 0) texte += kSautLigne;
    const std::vector<TNoeudXml> fils = lignes[indice].Fils();
    for (size_t rang = 0; rang < fils.size(); ++rang) {
      const TNoeudXml& noeud = fils[rang];
      if (noeud.Type() == TypeNoeudXml::Texte) {
        texte += noeud.Valeur();
        continue;
      }
      if (!EstElement(noeud, "exo:trouSaisie")) continue;
      // The statement has not been touched yet, so the lines can be read again from the start: the
      // answers gathered for the first hole are freed, the local text is dropped, and
      // LireTrousClozeSaisie writes all the holes as fields.
      if (trou) {
        // Several holes make a cloze statement of their own.
        AQuestion.FreeElements();
        if (!LireTrousClozeSaisie(AExercice, AQuestion)) return false;
        AQuestion.FType = GEQ_ClozeField;
        return true;
      }
      trou = true;
      for (const TNoeudXml& accepte : noeud.Fils()) {
        if (accepte.Type() != TypeNoeudXml::Element) continue;
        const std::string reponse = CompacterEspaces(PremierTexte(accepte));
        // One accepted answer without text rejects the exercise, even when the others are filled.
        if (reponse.empty()) return false;
        const auto& elements = AQuestion.Elements();
        // The same answer listed twice is kept once; otherwise it would count twice in the
        // division made by CalculerFractions.
        if (std::ranges::any_of(elements, [&](const TElementQuestion& AElement) {
              return AElement.FAnswer == reponse;
            }))
          continue;
        TElementQuestion element;
        element.FAnswer = reponse;
        element.FBonneReponse = true;
        AQuestion.AjouterTagElement(std::move(element));
      }
      // The blank is written only when something follows the hole in its line; a hole that ends
      // the line adds nothing. The elements all belong to this single hole, so they give the
      // length of its blank.
      if (rang + 1 < fils.size()) texte += " " + BlancTrou(AQuestion.Elements()) + " ";
    }
  }
  if (!texte.empty()) CompleterEnonce(AQuestion, texte);
  return trou && !AQuestion.Elements().empty();
}

bool TUtilitaireImportNathan::LireTrousClozeSaisie(const TNoeudXml& AExercice,
                                                   TQuestion& AQuestion) {
  // A field is written with a single answer, so a hole is accepted only when its answers agree
  // once their spaces are compacted. A hole listing "chat" twice gives {:SHORTANSWER:%100%chat#};
  // one listing "chat" and "chien" rejects the exercise.
  const auto champ = [](const TNoeudXml& ATrou, std::string& AChamp) {
    std::string reponse;
    for (const TNoeudXml& accepte : ATrou.Fils()) {
      if (accepte.Type() != TypeNoeudXml::Element) continue;
      const std::string autre = CompacterEspaces(PremierTexte(accepte));
      if (reponse.empty())
        reponse = autre;
      else if (autre != reponse)
        return false;
    }
    if (reponse.empty()) return false;
    AChamp = "{:SHORTANSWER:%100%" + reponse + "#}";
    return true;
  };
  std::string texte;
  if (!TexteLignes(AExercice, "exo:listItemTTRS/exo:itemTTRS", "exo:trouSaisie", champ, texte))
    return false;
  return CompleterEnonce(AQuestion, texte);
}

bool TUtilitaireImportNathan::LireRelations(const TNoeudXml& AExercice, TQuestion& AQuestion) {
  const std::vector<TNoeudXml> listes = AExercice.SelectionnerNoeuds("exo:listItemREL");
  // The first list holds the left side with its valsCorrige, the second the right side that those
  // identifiers point to.
  if (listes.size() != 2) return false;
  const std::vector<TNoeudXml> droites = FilsElements(listes[1], "exo:itemREL");
  bool reponse = false;
  for (const TNoeudXml& gauche : FilsElements(listes[0], "exo:itemREL")) {
    const std::vector<std::string> ids = Mots(gauche.Attribut("valsCorrige"));
    std::string texteGauche;
    if (ids.empty() || !TexteNoeudNonVide(gauche, texteGauche)) continue;
    // A left item naming several right ones gives one pair for each, so "d1 d3" adds two elements
    // with the same FAnswer. An identifier that matches no right item, or one without text, is
    // passed over, and right items that nobody names do not appear in the question.
    for (const std::string& id : ids) {
      // Compared, never written into a selection: the identifiers come from the file.
      const auto droite = std::ranges::find_if(
          droites, [&](const TNoeudXml& ANoeud) { return ANoeud.Attribut("id") == id; });
      std::string texteDroite;
      if (droite == droites.end() || !TexteNoeudNonVide(*droite, texteDroite)) continue;
      TElementQuestion element;
      element.FAnswer = texteGauche;
      element.FAssociation = texteDroite;
      AQuestion.AjouterTagElement(std::move(element));
      reponse = true;
    }
  }
  return reponse;
}

bool TUtilitaireImportNathan::LireTrousListes(const TNoeudXml& AExercice, TQuestion& AQuestion) {
  using TListeValeurs = std::vector<std::pair<std::string, std::string>>;
  // Every predefined list is read before the lines, because the holes refer to them by id.
  std::vector<std::pair<std::string, TListeValeurs>> listes;
  for (const TNoeudXml& liste : AExercice.SelectionnerNoeuds("exo:listValPredef")) {
    const std::string id = liste.Attribut("id");
    if (id.empty()) return false;
    // A duplicate list or value id would make the right answer ambiguous. The exception is not
    // caught in ImportNathanTree, so it stops the reading of the whole base, not just of this
    // exercise.
    if (std::ranges::any_of(listes, [&](const auto& AListe) { return AListe.first == id; }))
      throw Exception("Liste de valeurs en double : " + id);
    TListeValeurs valeurs;
    for (const TNoeudXml& entree : liste.Fils()) {
      if (entree.Type() != TypeNoeudXml::Element) continue;
      const std::string cle = entree.Attribut("id");
      std::string texte = PremierTexte(entree);
      if (texte.empty()) return false;
      if (std::ranges::any_of(valeurs, [&](const auto& AValeur) { return AValeur.first == cle; }))
        throw Exception("Valeur en double dans la liste " + id + " : " + cle);
      valeurs.emplace_back(cle, std::move(texte));
    }
    listes.emplace_back(id, std::move(valeurs));
  }
  const auto champ = [&](const TNoeudXml& ATrou, std::string& AChamp) {
    const std::string nomListe = ATrou.Attribut("listValPredef");
    const std::string corrige = ATrou.Attribut("valsCorrige");
    const auto liste =
        std::ranges::find_if(listes, [&](const auto& AListe) { return AListe.first == nomListe; });
    // A hole whose list or right value cannot be found writes no field, and the exercise keeps its
    // other text and holes.
    if (liste == listes.end()) return true;
    const auto juste = std::ranges::find_if(
        liste->second, [&](const auto& AValeur) { return AValeur.first == corrige; });
    if (juste == liste->second.end()) return true;
    std::string fausses;
    // Wrong choices are told apart by text, not by key, so a value spelled like the right one is
    // not also offered as wrong. With the values le, la, les and la as the right one, the field is
    // {:MULTICHOICE:%100%la#~%0%le#~%0%les#}.
    for (const auto& [cle, valeur] : liste->second)
      if (valeur != juste->second) fausses += "~%0%" + valeur + "#";
    AChamp = "{:MULTICHOICE:%100%" + juste->second + "#" + fausses + "}";
    return true;
  };
  std::string texte;
  // The result can be ignored because champ answers true in every case.
  TexteLignes(AExercice, "exo:listItemTTRLGD/exo:itemTTRLGD", "exo:trouValPredef", champ, texte);
  return CompleterEnonce(AQuestion, texte);
}

bool TUtilitaireImportNathan::CalculerFractions(TQuestion& AQuestion) {
  // Matching and cloze questions carry no fraction here; cloze fields have their percentages
  // written in the statement.
  if (AQuestion.FType == GEQ_Matching || AQuestion.FType == GEQ_ClozeField ||
      AQuestion.FType == GEQ_ClozeVariable)
    return true;
  const auto justes = std::ranges::count_if(
      AQuestion.Elements(),
      [](const TElementQuestion& AElement) { return AElement.FBonneReponse; });
  // Also keeps the division below from dividing by zero.
  if (justes == 0) return false;
  // The right answers share 100 in whole numbers: 2 give 50 each, and 3 give 33 each, 99 in all. A
  // wrong answer gets 0.
  for (TElementQuestion& element : AQuestion.Elements())
    element.FFraction = element.FBonneReponse ? static_cast<int32_t>(100 / justes) : 0;
  return true;
}

void TUtilitaireImportNathan::LireMessages(const TNoeudXml& AExercice, TQuestion& AQuestion) {
  // Tests the final kind, so a "qcu" exercise, by now GEQ_SingleChoice, does get its messages.
  if (AQuestion.FType == GEQ_MultiChoice) return;
  const TNoeudXml evaluation = AExercice.SelectionnerNoeud("exo:evaluation");
  int32_t essais = 0;
  // Without a positive whole number of tries, no feedback is set at all, not even the success
  // message.
  if (!evaluation || !EntierStrict(evaluation.Attribut("nbEssaisMax"), essais) || essais <= 0)
    return;
  const std::string succes =
      TexteNoeud(AExercice.SelectionnerNoeud("exo:msgParcours[@type=\"succes\"]"));
  // The error message is the one for the last try allowed: with nbEssaisMax "3", the message whose
  // niemeEssai is "3", or failing that the general one of type "erreur". The selection is built
  // from the parsed number, so no raw text of the file enters it.
  TNoeudXml noeudErreur = AExercice.SelectionnerNoeud("exo:msgParcours[@niemeEssai=\"" +
                                                      std::to_string(essais) + "\"]");
  if (!noeudErreur) noeudErreur = AExercice.SelectionnerNoeud("exo:msgParcours[@type=\"erreur\"]");
  const std::string erreur = noeudErreur ? TexteNoeud(noeudErreur) : std::string();
  for (TElementQuestion& element : AQuestion.Elements())
    element.FFeedback = element.FBonneReponse ? succes : erreur;
}

// ---- The base ----

void TUtilitaireImportNathan::LireGroupements(const TNoeudXml& ARacine,
                                              TGroupementsNathan& AGroupements,
                                              std::string& ANiveau) {
  // The three passes go from the top down, since each group is attached to a parent that must
  // already be in the tree. A domain or notion whose parent is not found is dropped, and the
  // exercises of a dropped notion are later counted as ignored.
  for (const TNoeudXml& matiere :
       ARacine.SelectionnerNoeuds("/bdExoInteract/voc:matieres/voc:matiere"))
    AGroupements.AddGpt(matiere.Attribut("id"), TexteNoeud(matiere), nullptr,
                        TGroupementsNathan::gnMatiere);
  for (const TNoeudXml& domaine :
       ARacine.SelectionnerNoeuds("/bdExoInteract/voc:domaines/voc:domaine"))
    if (TGroupementNathan* matiere = AGroupements.RecurseGroupementById(
            domaine.Attribut("matieres"), TGroupementsNathan::gnMatiere))
      matiere->Childs.AddGpt(domaine.Attribut("id"), TexteNoeud(domaine), matiere,
                             TGroupementsNathan::gnDomaine);
  for (const TNoeudXml& notion :
       ARacine.SelectionnerNoeuds("/bdExoInteract/voc:notions/voc:notion")) {
    const TNoeudXml titre = notion.SelectionnerNoeud("voc:notionTitre");
    if (!titre) continue;
    // The domaines attribute is looked up whole, as one id.
    if (TGroupementNathan* domaine = AGroupements.RecurseGroupementById(
            notion.Attribut("domaines"), TGroupementsNathan::gnDomaine))
      domaine->Childs.AddGpt(notion.Attribut("id"), TexteNoeud(titre), domaine,
                             TGroupementsNathan::gnNotion);
  }
  const TNoeudXml niveau =
      ARacine.SelectionnerNoeud("/bdExoInteract/voc:niveauxScol/voc:niveauScol2");
  ANiveau = niveau ? PremierTexte(niveau) : std::string();
}

std::unique_ptr<TGroupementsNathan> TUtilitaireImportNathan::ImportNathanTree(
    const TDocumentXml& ADocument, const std::string& AFichier, TypeCompteursImportQCM& ACompteurs,
    std::string& ANiveau) {
  // The counters start again for each base read, so they do not add up over several calls.
  ACompteurs.TotalQuestionsTrouvees = 0;
  ACompteurs.NombreQuestionsIgnorees = 0;
  ACompteurs.RepartitionParType = {};
  ACompteurs.ImagesRefusees.clear();
  auto groupements = std::make_unique<TGroupementsNathan>();
  const TNoeudXml racine = ADocument.ElementDocument();
  // A document without root gives an empty tree, never a null pointer, and leaves ANiveau as the
  // caller set it.
  if (!racine) return groupements;
  LireGroupements(racine, *groupements, ANiveau);
  for (const TNoeudXml& exercice : racine.Fils()) {
    if (exercice.Type() != TypeNoeudXml::Element) continue;
    const std::string nom = exercice.Nom();
    // Vocabulary blocks and other elements without "exo" in their name are not exercises and do
    // not enter the total.
    if (nom.find("exo") == std::string::npos) continue;
    // Each exercise counted here ends either once in NombreQuestionsIgnorees or as one question in
    // a notion, so the questions kept are the total less those ignored. Every early exit of this
    // loop below must keep to that.
    ++ACompteurs.TotalQuestionsTrouvees;
    TGroupementNathan* notion = groupements->RecurseGroupementById(exercice.Attribut("notions"),
                                                                   TGroupementsNathan::gnNotion);
    const auto genre = std::ranges::find_if(
        kGenresExercice,
        [&](const TGenreExerciceNathan& AGenre) { return AGenre.FElement == nom; });
    // An exercise whose notion is not in the tree has nowhere to go, and one of an unlisted kind
    // has no reader; both count as found and ignored.
    if (!notion || genre == std::end(kGenresExercice)) {
      ++ACompteurs.NombreQuestionsIgnorees;
      continue;
    }
    TQuestion question;
    question.FType = genre->FGenre;
    // Names the question after its place in the tree, as "domain - notion".
    question.FNameID =
        (notion->Parent ? notion->Parent->Desc : std::string()) + " - " + notion->Desc;
    if (!LireEnonce(exercice, question, AFichier, ACompteurs.ImagesRefusees)) {
      ++ACompteurs.NombreQuestionsIgnorees;
      continue;
    }
    // Counted under the table's kind before the reader runs: an exercise that the reader then
    // rejects is included, and a "qcu" one counts as GEQ_MultiChoice.
    ++ACompteurs.RepartitionParType.at(static_cast<size_t>(genre->FGenre));
    // The reader must come first, as the fractions are worked out from the answers it adds and the
    // kind it settles.
    if (!genre->FLecteur(exercice, question) || !CalculerFractions(question)) {
      ++ACompteurs.NombreQuestionsIgnorees;
      continue;
    }
    LireMessages(exercice, question);
    // The tree owns the questions and passes to the caller with them when it is returned.
    notion->Questions.push_back(std::move(question));
  }
  return groupements;
}

}  // namespace calvane
