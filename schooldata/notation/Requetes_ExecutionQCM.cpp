/*
 * Grades quiz sittings by comparing two XML documents, the solutions held by the quiz and the
 * answers held by the link between respondent and execution. Each answered question finds its
 * solution by file index, and shuffled choices are brought back to file order before being judged.
 * The verdicts feed either a sum of exact fractions that becomes the grade or a count per result.
 * Around this, point totals, locks, time limits and the pupils concerned are worked out by
 * following an execution to its assessment or homework. No parsed document is kept between calls.
 */
#include "schooldata/notation/Requetes_ExecutionQCM.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <numeric>

#include "foundation/temps/CustomTime.h"
#include "foundation/texte/Chaine.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/notation/Requetes_Devoir.h"
#include "schooldata/notation/Requetes_ServiceNotation.h"
#include "schooldata/notation/TableMrv_Devoir.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/notation/TableMrv_RelationExecutionQCMRepondant.h"
#include "schooldata/notation/TypeXMLCompresse.h"

namespace calvane {

namespace {

// The question kinds that the evaluation tells apart.
constexpr uint8_t kGenreChoixUnique = 1;
constexpr uint8_t kGenreChoixMultiple = 2;
constexpr uint8_t kGenreReponseASaisir = 5;
constexpr uint8_t kGenreAssociation = 6;
constexpr uint8_t kGenreTexteATrousListeVariable = 9;
constexpr uint8_t kGenreDescription = 10;

// Succeeds only when the whole text is one integer: "+12" gives 12, while "12a", " 12" and an
// empty text fail. On failure AValeur may already have been written ("12a" leaves 12), so it must
// not be read after a false.
bool EntierQCM(std::string_view ATexte, int32_t& AValeur) {
  if (ATexte.empty()) return false;
  const char* debut = ATexte.data();
  const char* fin = debut + ATexte.size();
  // std::from_chars refuses a leading plus sign, so it is stepped over by hand; a lone "+" is then
  // caught by the last test below.
  if (*debut == '+') ++debut;
  const auto [position, erreur] = std::from_chars(debut, fin, AValeur);
  return erreur == std::errc() && position == fin && debut != fin;
}

bool AttributEntierQCM(const TNoeudXml& ANoeud, std::string_view ANom, int32_t& AValeur) {
  return ANoeud.AttributPresent(ANom) && EntierQCM(ANoeud.Attribut(ANom), AValeur);
}

// Direct children only, in document order. Callers use positions in this list as indexes, so the
// order must be kept.
std::vector<TNoeudXml> FilsNommesQCM(const TNoeudXml& ANoeud, std::string_view ANom) {
  std::vector<TNoeudXml> resultat;
  for (const TNoeudXml& fils : ANoeud.Fils())
    if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) resultat.push_back(fils);
  return resultat;
}

// Changes only A to Z, independently of the locale; the bytes of accented letters pass unchanged.
std::string MinusculesAsciiQCM(std::string_view ATexte) {
  std::string resultat(SansBlancs(ATexte));
  for (char& c : resultat)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return resultat;
}

// Trimmed, with every run of spaces reduced to one.
std::string NormaliserReponseQCM(std::string_view ATexte) {
  std::string resultat;
  for (char c : SansBlancs(ATexte)) {
    // Only spaces are merged: inner tabs stay, and case is untouched, so "Paris" and "paris"
    // remain different answers.
    if (c == ' ' && !resultat.empty() && resultat.back() == ' ') continue;
    resultat.push_back(c);
  }
  return resultat;
}

std::vector<std::string> TextesReponsesQCM(const TNoeudXml& AQuestion) {
  std::vector<std::string> resultat;
  for (const TNoeudXml& reponse : FilsNommesQCM(AQuestion, "reponse"))
    resultat.push_back(reponse.Texte());
  return resultat;
}

// The exact sum of the fractions gathered by denominator, over their least
// common multiple: a product of the denominators in a 64-bit numerator kept
// to 32 bits would wrap for a quiz of a few questions with many fields each.
// Past 80 bits (so that the numerator stays well inside 128) the terms are
// summed as reals.
double SommeFractionsQCM(const TDictionnaireFractions& ATermes) {
  using TEntier = unsigned __int128;
  constexpr TEntier kMaximum = TEntier{1} << 80;
  TEntier multiple = 1;
  bool exact = true;
  for (const auto& terme : ATermes) {
    // Grows the least common multiple one denominator at a time. For 4 then 6: the factor is 4,
    // then 6 / gcd(4, 6) = 3, which gives 12. Denominators must not be zero, because of the
    // modulo; NoteRepondant leaves those out.
    const TEntier facteur =
        terme.first / std::gcd(static_cast<uint64_t>(multiple % terme.first), terme.first);
    // Divides rather than multiplies to test the limit, so the product is never formed when it
    // would pass it.
    if (multiple > kMaximum / facteur) {
      exact = false;
      break;
    }
    multiple *= facteur;
  }
  if (exact) {
    __int128 numerateur = 0;
    // Scales each sum to the common denominator: 1/4 + 1/6 becomes (3 + 2) / 12.
    for (const auto& [denominateur, somme] : ATermes)
      numerateur += static_cast<__int128>(somme) * static_cast<__int128>(multiple / denominateur);
    return static_cast<double>(static_cast<long double>(numerateur) /
                               static_cast<long double>(multiple));
  }
  long double somme = 0;
  for (const auto& [denominateur, numerateur] : ATermes)
    somme += static_cast<long double>(numerateur) / static_cast<long double>(denominateur);
  return static_cast<double>(somme);
}

}  // namespace

// Answers the number of the first row holding the type, so a name present in several rows takes
// the lowest: "multichoice" gives 1 and "cloze" gives 7. For cloze, a description of "fixed" or
// "variable" then moves it to 8 or 9. Case and surrounding blanks do not count, and an unlisted
// name gives 0.
uint8_t GenreExerciceDepuisTypeXML(std::string_view AType, std::string_view ADesc) {
  // Rows 1 to 10 of the kinds' XML names; empty slots match an empty name.
  static const std::array<std::array<std::string_view, 4>, 11> noms{{
      {"", "", "", ""},
      {"multichoice", "", "", ""},
      {"multichoice", "", "", ""},
      {"truefalse", "", "", ""},
      {"numerical", "", "", ""},
      {"shortanswer", "", "", ""},
      {"matching", "", "", ""},
      {"cloze", "", "", ""},
      {"cloze", "", "", ""},
      {"cloze", "", "", ""},
      {"description", "essay", "", ""},
  }};
  const std::string type = MinusculesAsciiQCM(AType);
  const std::string desc = MinusculesAsciiQCM(ADesc);
  uint8_t genre = 0;
  for (uint8_t ligne = 1; ligne <= 10 && genre == 0; ++ligne)
    for (std::string_view nom : noms[ligne])
      if (nom == type) {
        genre = ligne;
        // Leaves the inner loop only; the outer one ends because genre is no longer 0.
        break;
      }
  if (genre == 7 && desc == "fixed") return 8;
  if (genre == 7 && desc == "variable") return 9;
  return genre;
}

// An empty field and a failed read give the same empty result, so callers have one case to handle.
// Only errors derived from Exception are absorbed.
std::optional<TDocumentXml> LireDocumentXMLCompresse(const TypeXMLCompresse& AChamp) {
  if (AChamp.FBuffer.empty()) return std::nullopt;
  try {
    return AChamp.LireDocument();
  } catch (const Exception&) {
    return std::nullopt;
  }
}

void EcrireDocumentXMLCompresse(TypeXMLCompresse& AChamp, const TDocumentXml& ADocument) {
  AChamp.EcrireDocument(ADocument);
}

TRequetesExecutionQCM::TRequetesExecutionQCM(TXiDevoir& ADevoirs, TXiTravailAFaire& ATravaux,
                                             TXiRelationCahierDeTexteElement& ARelationsCDT,
                                             TXiExecutionQCM& AExecutions, TXiQCM& AQCM,
                                             TXiRelationExecutionQCMRepondant& ARepondants,
                                             TRequetesServiceNotation& AServicesNotation,
                                             TRequetesDevoir& ARequetesDevoirs,
                                             TRequetesCahierDeTexte& ACahiersDeTexte)
    : FDevoirs(ADevoirs),
      FTravaux(ATravaux),
      FRelationsCDT(ARelationsCDT),
      FExecutions(AExecutions),
      FQCM(AQCM),
      FRepondants(ARepondants),
      FServicesNotation(AServicesNotation),
      FRequetesDevoirs(ARequetesDevoirs),
      FCahiersDeTexte(ACahiersDeTexte) {}

// Writes ABareme only on success, which lets BaremesQCM keep its zeros. Zero is accepted here,
// although EvaluerReponse refuses it.
bool TRequetesExecutionQCM::LireBareme(const TNoeudXml& ANoeud, uint16_t& ABareme) {
  int32_t valeur = 0;
  if (!AttributEntierQCM(ANoeud, "grade", valeur) || valeur < 0 || valeur > 0xFFFF) return false;
  ABareme = static_cast<uint16_t>(valeur);
  return true;
}

std::string TRequetesExecutionQCM::LireValeur(const TNoeudXml& ANoeud) {
  return ANoeud.AttributPresent("value") ? ANoeud.Attribut("value") : std::string();
}

// A missing or unreadable value counts as 0, which EvaluerReponse takes for a wrong choice.
int32_t TRequetesExecutionQCM::LireValeurEntiere(const TNoeudXml& ANoeud) {
  int32_t valeur = 0;
  return EntierQCM(LireValeur(ANoeud), valeur) ? valeur : 0;
}

// The position of a question in this list is the number that the answers' "idfichier" refers to,
// so nothing may be filtered out or reordered.
std::vector<TNoeudXml> TRequetesExecutionQCM::SolutionsQCM(uint32_t ANumeroQCM) const {
  if (!FQCM.ArticleExiste(ANumeroQCM)) return {};
  const std::optional<TDocumentXml> document =
      LireDocumentXMLCompresse(FQCM.Donnees(ANumeroQCM).Solutions);
  if (!document) return {};
  const TNoeudXml racine = document->ElementDocument();
  if (!racine || racine.Nom() != "solutions") return {};
  return FilsNommesQCM(racine, "question");
}

// Checks the whole chain from link to execution to quiz before reading. CompterResultats relies on
// this: once it has a document, it reads the link and the execution without testing them again.
std::optional<TDocumentXml> TRequetesExecutionQCM::DocumentReponses(
    uint32_t ANumeroRelation) const {
  if (!FRepondants.ArticleExiste(ANumeroRelation)) return std::nullopt;
  const TypeRelationExecutionQCMRepondant& relation = FRepondants.Donnees(ANumeroRelation);
  if (!FExecutions.ArticleExiste(relation.NumeroExecutionQCM)) return std::nullopt;
  if (!FQCM.ArticleExiste(FExecutions.Donnees(relation.NumeroExecutionQCM).NumeroQCM))
    return std::nullopt;
  return LireDocumentXMLCompresse(relation.Reponses);
}

std::vector<TNoeudXml> TRequetesExecutionQCM::ReponsesRepondant(uint32_t ANumeroRelation) const {
  const std::optional<TDocumentXml> document = DocumentReponses(ANumeroRelation);
  if (!document) return {};
  const TNoeudXml racine = document->ElementDocument();
  if (!racine || racine.Nom() != "reponses") return {};
  return FilsNommesQCM(racine, "question");
}

// Items are numbered from 1 in the document and from 0 in the result: items 3, 1, 2 give {2, 0,
// 1}, so the choice shown first is the third of the file. One unreadable item voids the whole
// list, while a question without items gives true and an empty list.
bool TRequetesExecutionQCM::LirePermutation(const TNoeudXml& AQuestion,
                                            std::vector<int32_t>& APermutation) {
  APermutation.clear();
  for (const TNoeudXml& item : FilsNommesQCM(AQuestion, "item")) {
    int32_t position = 0;
    if (!EntierQCM(item.Texte(), position)) {
      APermutation.clear();
      return false;
    }
    APermutation.push_back(position - 1);
  }
  return true;
}

// The first question with that displayed index decides. When only the permutation is unreadable,
// the answer is false but AIndiceFichier is already set.
bool TRequetesExecutionQCM::TirageQuestion(uint32_t ANumeroRelation, int32_t AIndicePresente,
                                           std::vector<int32_t>& APermutation,
                                           int32_t& AIndiceFichier) const {
  APermutation.clear();
  AIndiceFichier = -1;
  for (const TNoeudXml& question : ReponsesRepondant(ANumeroRelation)) {
    int32_t presente = 0;
    if (!AttributEntierQCM(question, "idpresente", presente) || presente != AIndicePresente)
      continue;
    if (!AttributEntierQCM(question, "idfichier", AIndiceFichier)) {
      // A value with trailing characters may have been written before the failure, so the "not
      // found" mark is put back.
      AIndiceFichier = -1;
      return false;
    }
    return LirePermutation(question, APermutation);
  }
  return false;
}

// Unlike TirageQuestion, refuses an index present twice, which is why the loop runs to the end and
// counts. A question whose state is missing, zero or negative has no answers to give; a true with
// an empty list means a positive state without answer text.
bool TRequetesExecutionQCM::ReponsesQuestion(uint32_t ANumeroRelation, int32_t AIndicePresente,
                                             std::vector<std::string>& AReponses) const {
  AReponses.clear();
  TNoeudXml trouvee;
  int32_t nombre = 0;
  for (const TNoeudXml& question : ReponsesRepondant(ANumeroRelation)) {
    int32_t presente = 0;
    if (AttributEntierQCM(question, "idpresente", presente) && presente == AIndicePresente) {
      trouvee = question;
      ++nombre;
    }
  }
  int32_t etat = 0;
  if (nombre != 1 || !AttributEntierQCM(trouvee, "etat", etat) || etat <= 0) return false;
  AReponses = TextesReponsesQCM(trouvee);
  return true;
}

// Takes document order, not the order of the displayed indexes. A question lacking a readable
// state or index is passed over, and -1 says that none is waiting.
int32_t TRequetesExecutionQCM::IndiceProchaineQuestion(uint32_t ANumeroRelation) const {
  for (const TNoeudXml& question : ReponsesRepondant(ANumeroRelation)) {
    int32_t etat = 0;
    int32_t presente = 0;
    if (AttributEntierQCM(question, "etat", etat) &&
        AttributEntierQCM(question, "idpresente", presente) && etat == 0)
      return presente;
  }
  return -1;
}

// False means that the question does not count at all: unanswered, without a usable solution, or
// without a positive grade. True means that it counts, even if AResultat stays RQ_NonEvalue.
// ABareme is not reset here, so the caller must initialise it.
bool TRequetesExecutionQCM::EvaluerReponse(const TNoeudXml& AReponse,
                                           const std::vector<TNoeudXml>& ASolutions,
                                           TypeResultatQuestion& AResultat, int32_t& AIndiceFichier,
                                           uint16_t& ABareme, TFraction& AFraction) {
  AResultat = RQ_NonEvalue;
  AIndiceFichier = -1;
  AFraction.Initialiser();
  int32_t fichier = 0;
  int32_t etat = 0;
  if (!AttributEntierQCM(AReponse, "idfichier", fichier) ||
      !AttributEntierQCM(AReponse, "etat", etat) || etat == 0)
    return false;
  AIndiceFichier = fichier;
  // The sign is tested before the cast, since a negative index would become a huge size_t.
  if (fichier < 0 || static_cast<size_t>(fichier) >= ASolutions.size()) return false;
  const TNoeudXml& solution = ASolutions[static_cast<size_t>(fichier)];
  const uint8_t genre = GenreExerciceDepuisTypeXML(
      solution.AttributPresent("format") ? solution.Attribut("format") : std::string(), "");
  const std::vector<TNoeudXml> valeurs = FilsNommesQCM(solution, "reponse");
  // A solution without any "reponse" can go on only for a description, which has nothing to
  // compare.
  if (valeurs.empty() && genre != kGenreDescription) return false;
  if (!LireBareme(solution, ABareme) || ABareme == 0) return false;

  const std::vector<std::string> reponses = TextesReponsesQCM(AReponse);
  // From here on every exit is true: the question's points are counted even when no verdict can be
  // given.
  if (reponses.empty()) return true;
  if (genre == kGenreChoixUnique || genre == kGenreChoixMultiple) {
    int32_t justes = 0;
    // Choices of positive value are the right ones, and all of them must be found for the question
    // to be right.
    for (const TNoeudXml& valeur : valeurs)
      if (LireValeurEntiere(valeur) > 0) ++justes;
    if (justes == 0) return true;
    std::vector<int32_t> permutation;
    // Without a readable permutation the displayed positions cannot be tied to the solutions, so
    // no verdict is given.
    if (!LirePermutation(AReponse, permutation)) return true;
    int32_t compte = 0;
    // A position given twice counts once: repeating a right answer does not
    // stand for the other right answers.
    std::vector<bool> donnees(permutation.size(), false);
    for (const std::string& reponse : reponses) {
      int32_t affichee = 0;
      // Answers are displayed positions counted from 1. An unreadable, out-of-range or repeated
      // one is ignored and does not make the question wrong.
      if (!EntierQCM(SansBlancs(reponse), affichee) || affichee < 1 ||
          static_cast<size_t>(affichee) > permutation.size() ||
          donnees[static_cast<size_t>(affichee - 1)])
        continue;
      donnees[static_cast<size_t>(affichee - 1)] = true;
      // From displayed position to file position: with the permutation {2, 0, 1}, answer 1 is
      // judged by the solution at index 2.
      const int32_t position = permutation[static_cast<size_t>(affichee - 1)];
      if (position < 0 || static_cast<size_t>(position) >= valeurs.size()) continue;
      const int32_t valeur = LireValeurEntiere(valeurs[static_cast<size_t>(position)]);
      // A positive value adds a right choice, zero ends the question as wrong whatever was found
      // before, and a negative value has no effect.
      if (valeur > 0) {
        ++compte;
      } else if (valeur == 0) {
        // A wrong choice spoils the question.
        compte = 0;
        break;
      }
    }
    if (compte == justes) {
      AResultat = RQ_Juste;
      // Worth the full grade, written over the number of right choices: grade 3 with two right
      // choices gives 6/2. There is no partial credit for choices.
      AFraction.Numerateur = ABareme * justes;
      AFraction.Denominateur = static_cast<uint64_t>(justes);
    } else {
      AResultat = RQ_Faux;
    }
  } else if (genre == kGenreReponseASaisir) {
    // Exactly one text is expected; with several, the question counts but gets no verdict.
    if (reponses.size() != 1) return true;
    AResultat = RQ_Faux;
    const std::string donnee = NormaliserReponseQCM(reponses.front());
    // Any one of the accepted texts earns the full grade, after both sides have had their spaces
    // normalised.
    for (const TNoeudXml& valeur : valeurs)
      if (NormaliserReponseQCM(LireValeur(valeur)) == donnee) {
        AResultat = RQ_Juste;
        AFraction.Numerateur = ABareme;
        AFraction.Denominateur = 1;
        break;
      }
  } else if (genre >= kGenreAssociation && genre <= kGenreTexteATrousListeVariable) {
    if (valeurs.empty()) return true;
    int32_t egales = 0;
    // Answers and solutions are paired by rank, up to the shorter list, so a field left out in the
    // middle would shift those after it.
    for (size_t i = 0; i < reponses.size() && i < valeurs.size(); ++i)
      if (NormaliserReponseQCM(reponses[i]) == NormaliserReponseQCM(LireValeur(valeurs[i])))
        ++egales;
    if (egales == 0) {
      AResultat = RQ_Faux;
    } else {
      // The share is taken over the expected values: grade 4 with two of three fields right gives
      // 8/3, and RQ_Partiel when three answers were given.
      AFraction.Numerateur = ABareme * egales;
      AFraction.Denominateur = valeurs.size();
      AResultat = static_cast<size_t>(egales) == reponses.size() ? RQ_Juste : RQ_Partiel;
    }
  }
  return true;
}

// Answers 0xFFFF when the link or its execution does not exist. An existing link whose answers
// cannot be read, or that has earned nothing, gets 0 instead.
uint16_t TRequetesExecutionQCM::NoteRepondant(uint32_t ANumeroRelation) const {
  if (!FRepondants.ArticleExiste(ANumeroRelation) ||
      !FExecutions.ArticleExiste(FRepondants.Donnees(ANumeroRelation).NumeroExecutionQCM))
    return 0xFFFF;
  const std::vector<TNoeudXml> solutions = SolutionsQCM(
      FExecutions.Donnees(FRepondants.Donnees(ANumeroRelation).NumeroExecutionQCM).NumeroQCM);
  int32_t points = 0;
  // Numerators gathered by denominator.
  const std::unique_ptr<TDictionnaireFractions> termes = CreerDictionnaireFractions();
  for (const TNoeudXml& question : ReponsesRepondant(ANumeroRelation)) {
    TypeResultatQuestion resultat = RQ_NonEvalue;
    int32_t fichier = -1;
    uint16_t bareme = 0;
    TFraction fraction;
    if (!EvaluerReponse(question, solutions, resultat, fichier, bareme, fraction)) continue;
    points += bareme;
    // Wrong and unjudged answers have no numerator. Skipping them also keeps zero denominators out
    // of SommeFractionsQCM.
    if (fraction.Numerateur == 0 || fraction.Denominateur == 0) continue;
    (*termes)[fraction.Denominateur] += fraction.Numerateur;
  }
  const double note = points >= 1 && !termes->empty() ? SommeFractionsQCM(*termes) : 0;
  const double unites = std::floor(note);
  // The grade is packed with whole points in the high byte and hundredths in the low one, cut
  // rather than rounded. For example 8/3 + 3 = 5.666 gives 5 * 256 + 66 = 1346.
  const auto centiemes = static_cast<uint16_t>((note - unites) * 100);
  return static_cast<uint16_t>(centiemes + 256 * (static_cast<uint32_t>(unites) & 0xFF));
}

// False only when the answers' document cannot be reached or read; a readable one without any
// counted question gives true and four zeros.
bool TRequetesExecutionQCM::CompterResultats(uint32_t ANumeroRelation,
                                             std::array<int32_t, 4>& ANombres) const {
  ANombres.fill(0);
  const std::optional<TDocumentXml> document = DocumentReponses(ANumeroRelation);
  if (!document) return false;
  const std::vector<TNoeudXml> solutions = SolutionsQCM(
      FExecutions.Donnees(FRepondants.Donnees(ANumeroRelation).NumeroExecutionQCM).NumeroQCM);
  for (const TNoeudXml& question : ReponsesRepondant(ANumeroRelation)) {
    TypeResultatQuestion resultat = RQ_NonEvalue;
    int32_t fichier = -1;
    uint16_t bareme = 0;
    TFraction fraction;
    if (EvaluerReponse(question, solutions, resultat, fichier, bareme, fraction))
      ++ANombres[resultat];
  }
  return true;
}

// One entry per question. Reading stops at the first unreadable grade, and that entry and all
// later ones stay 0.
std::vector<uint16_t> TRequetesExecutionQCM::BaremesQCM(uint32_t ANumeroQCM) const {
  const std::vector<TNoeudXml> solutions = SolutionsQCM(ANumeroQCM);
  std::vector<uint16_t> baremes(solutions.size(), 0);
  for (size_t i = 0; i < solutions.size(); ++i)
    if (!LireBareme(solutions[i], baremes[i])) break;
  return baremes;
}

// A document whose question count differs from the quiz record is not trusted to be uniform. With
// no question on either side the answer is true.
bool TRequetesExecutionQCM::BaremeUniforme(uint32_t ANumeroQCM) const {
  if (!FQCM.ArticleExiste(ANumeroQCM)) return false;
  const std::vector<TNoeudXml> solutions = SolutionsQCM(ANumeroQCM);
  if (static_cast<int64_t>(solutions.size()) != FQCM.Donnees(ANumeroQCM).NombreQuestionsTotal)
    return false;
  uint16_t premier = 0;
  for (size_t i = 0; i < solutions.size(); ++i) {
    uint16_t bareme = 0;
    if (!LireBareme(solutions[i], bareme)) return false;
    if (i == 0) premier = bareme;
    if (bareme != premier) return false;
  }
  return true;
}

// Adds the grades of the first ANombre questions in file order; zero, a negative number or one
// beyond the end takes them all. A question count that differs from the quiz record gives 0, while
// an unreadable grade ends the sum and keeps what precedes it.
int32_t TRequetesExecutionQCM::TotalPoints(uint32_t ANumeroQCM, int32_t ANombre) const {
  if (!FQCM.ArticleExiste(ANumeroQCM)) return 0;
  const std::vector<TNoeudXml> solutions = SolutionsQCM(ANumeroQCM);
  if (static_cast<int64_t>(solutions.size()) != FQCM.Donnees(ANumeroQCM).NombreQuestionsTotal)
    return 0;
  const size_t nombre =
      ANombre <= 0 ? solutions.size() : std::min(solutions.size(), static_cast<size_t>(ANombre));
  int32_t total = 0;
  for (size_t i = 0; i < nombre; ++i) {
    uint16_t bareme = 0;
    if (!LireBareme(solutions[i], bareme)) break;
    total += bareme;
  }
  return total;
}

int32_t TRequetesExecutionQCM::TotalPointsSoumis(uint32_t ANumeroQCM) const {
  if (!FQCM.ArticleExiste(ANumeroQCM)) return 0;
  return TotalPoints(ANumeroQCM, FQCM.Donnees(ANumeroQCM).NombreQuestionsSoumises);
}

// Uses the number of questions set on the execution, whereas TotalPointsSoumis uses the one on the
// quiz; the two can therefore differ.
int32_t TRequetesExecutionQCM::TotalPointsExecution(uint32_t ANumeroExecution) const {
  if (!FExecutions.ArticleExiste(ANumeroExecution)) return 0;
  const TypeExecutionQCM& execution = FExecutions.Donnees(ANumeroExecution);
  return TotalPoints(execution.NumeroQCM, execution.NombreQuestionsSoumises);
}

bool TRequetesExecutionQCM::EstDeRevision(uint32_t ANumeroExecution) const {
  return FExecutions.ExecutionEstDeRevision(ANumeroExecution);
}

bool TRequetesExecutionQCM::EstTravailAFaire(uint32_t ANumeroExecution) const {
  return FExecutions.ExecutionEstTravailAFaire(ANumeroExecution);
}

// An execution locks as soon as one respondent is linked to it, whatever his progress. Revision
// executions never lock, however many respondents they have.
bool TRequetesExecutionQCM::ExecutionVerrouillee(uint32_t ANumeroExecution) const {
  if (ANumeroExecution == 0 || EstDeRevision(ANumeroExecution)) return false;
  return !FRepondants.RelationsDExecution(ANumeroExecution).empty();
}

// One locked execution is enough, so a quiz used only for revision stays unlocked.
bool TRequetesExecutionQCM::QCMVerrouille(uint32_t ANumeroQCM) const {
  for (uint32_t execution : FExecutions.ExecutionsDeQCM(ANumeroQCM))
    if (ExecutionVerrouillee(execution)) return true;
  return false;
}

// Homework may have several links; the first one carrying an execution wins, and ANumeroRelation
// names that link. Both results are 0 when none has one.
uint32_t TRequetesExecutionQCM::ExecutionDeTravailAFaire(uint32_t ANumeroTravailAFaire,
                                                         uint32_t& ANumeroRelation) const {
  ANumeroRelation = 0;
  for (uint32_t lien :
       FRelationsCDT.RelationsDElement(tGECDT_TravailAFaire, ANumeroTravailAFaire)) {
    const std::vector<uint32_t> executions = FExecutions.ExecutionsDeRelationCDTElement(lien);
    if (executions.empty()) continue;
    ANumeroRelation = lien;
    return executions.front();
  }
  return 0;
}

std::vector<uint32_t> TRequetesExecutionQCM::ExecutionsDeContenuDeCours(
    uint32_t ANumeroContenu) const {
  std::vector<uint32_t> resultat;
  for (uint32_t lien : FRelationsCDT.RelationsDElement(tGECDT_ContenuDeCours, ANumeroContenu))
    for (uint32_t execution : FExecutions.ExecutionsDeRelationCDTElement(lien))
      resultat.push_back(execution);
  // Several links may lead to the same execution. std::unique removes only neighbours, hence the
  // sort before it.
  std::sort(resultat.begin(), resultat.end());
  resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
  return resultat;
}

// The assessment takes precedence: if the execution names one that does not exist, the answer is 0
// and the homework link is not tried. A link to anything other than homework also gives 0.
TDateTime TRequetesExecutionQCM::DateTravailExecution(uint32_t ANumeroExecution) const {
  if (!FExecutions.ArticleExiste(ANumeroExecution)) return 0;
  const TypeExecutionQCM& execution = FExecutions.Donnees(ANumeroExecution);
  if (execution.NumeroDevoir != 0)
    return FDevoirs.ArticleExiste(execution.NumeroDevoir)
               ? FDevoirs.Donnees(execution.NumeroDevoir).DateDevoir
               : 0;
  if (execution.NumeroRelationCDTElement == 0 ||
      !FRelationsCDT.ArticleExiste(execution.NumeroRelationCDTElement))
    return 0;
  const TypeRelationCahierDeTexteElement& lien =
      FRelationsCDT.Donnees(execution.NumeroRelationCDTElement);
  if (lien.GenreElementCDT != tGECDT_TravailAFaire ||
      !FTravaux.ArticleExiste(lien.NumeroElementCDT))
    return 0;
  return FTravaux.Donnees(lien.NumeroElementCDT).Date;
}

bool TRequetesExecutionQCM::DureeDepassee(uint32_t ANumeroRelation) const {
  // FMaintenant replaces the system clock when it is set, so the time limit can be checked at a
  // chosen moment.
  return DureeDepasseeA(ANumeroRelation,
                        FMaintenant ? FMaintenant() : TUtilitaireDateTime::Maintenant());
}

// A broken chain from link to quiz, or an execution without a limit, is never late.
bool TRequetesExecutionQCM::DureeDepasseeA(uint32_t ANumeroRelation, TDateTime AMaintenant) const {
  if (!FRepondants.ArticleExiste(ANumeroRelation)) return false;
  const TypeRelationExecutionQCMRepondant& relation = FRepondants.Donnees(ANumeroRelation);
  if (!FExecutions.ArticleExiste(relation.NumeroExecutionQCM)) return false;
  const TypeExecutionQCM& execution = FExecutions.Donnees(relation.NumeroExecutionQCM);
  if (!FQCM.ArticleExiste(execution.NumeroQCM)) return false;
  const double jours = static_cast<double>(execution.DureeMaxQCM);
  // Written as a negation so that a NaN duration is also taken as no limit.
  if (!(jours > 0)) return false;
  // The limit is stored in days and brought to whole minutes: 30 minutes is about 0.0208333 and
  // gives 30. At exactly 1800000 ms elapsed the time is not yet exceeded; at 1800001 ms it is.
  const double minutes = std::round(jours * 1440);
  // Compared in whole milliseconds: a day count near 46000 holds thirty
  // minutes only to a few picoseconds, which must not pass the limit.
  const double ecoule = std::round((AMaintenant - relation.DTDemarrage) * 86400000.0);
  return ecoule > minutes * 60000.0;
}

// Goes through the assessment's service when there is one, otherwise through the homework. An
// execution that is neither, such as one tied to course content, concerns nobody.
std::vector<uint32_t> TRequetesExecutionQCM::ElevesConcernes(uint32_t ANumeroExecution) {
  const TypeExecutionQCM* execution =
      ANumeroExecution == 0 ? nullptr : FExecutions.Article(ANumeroExecution, 0);
  if (!execution) return {};
  if (execution->NumeroDevoir != 0) {
    const TypeDevoir* devoir = FDevoirs.Article(execution->NumeroDevoir, 0);
    if (!devoir) return {};
    return FServicesNotation
        .ListerElevesDuService(devoir->NumeroService, std::floor(execution->DateDebutPublication),
                               std::floor(execution->DateFinPublication))
        .Items();
  }
  // Must come before the link is read below, because that link is taken without a further test.
  if (!EstTravailAFaire(ANumeroExecution)) return {};
  std::vector<uint32_t> eleves = FCahiersDeTexte.ElevesDeTravail(
      FRelationsCDT.Donnees(execution->NumeroRelationCDTElement).NumeroElementCDT);
  std::sort(eleves.begin(), eleves.end());
  eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
  return eleves;
}

// The total is the union of the pupils concerned and those who have a link: with 1, 2, 3 concerned
// and links for 3 and 4, it is 4. A pupil who has left the service therefore still counts if he
// started.
void TRequetesExecutionQCM::CompterRepondants(uint32_t ANumeroExecution, int32_t& ANombreTermines,
                                              int32_t& ANombreConcernes, int32_t& ANombreTotal,
                                              int32_t& ANombreEnCours) {
  const std::vector<uint32_t> concernes = ElevesConcernes(ANumeroExecution);
  ANombreConcernes = static_cast<int32_t>(concernes.size());
  ANombreTermines = ANombreEnCours = 0;
  std::vector<uint32_t> tous = concernes;
  for (uint32_t relation : FRepondants.RelationsDExecution(ANumeroExecution)) {
    const TypeRelationExecutionQCMRepondant& repondant = FRepondants.Donnees(relation);
    // Respondents who are not pupils are left out before their number is used, so it cannot be
    // mixed with pupil numbers.
    if (repondant.GenreRepondant != GRQ_Eleve) continue;
    // Any state other than in progress is counted as finished.
    if (repondant.EtatExecutionQCM == EQR_EnCours)
      ++ANombreEnCours;
    else
      ++ANombreTermines;
    tous.push_back(repondant.NumeroRepondant);
  }
  std::sort(tous.begin(), tous.end());
  // Only the number of distinct pupils matters, so the vector is not shortened after std::unique.
  ANombreTotal = static_cast<int32_t>(std::unique(tous.begin(), tous.end()) - tous.begin());
}

std::vector<uint32_t> TRequetesExecutionQCM::ExecutionsDevoirsDEleve(uint32_t ANumeroEleve,
                                                                     TDateTime ADebut,
                                                                     TDateTime AFin) {
  std::vector<uint32_t> executions;
  for (uint32_t service : FServicesNotation.ListerServicesDeLEleve(ANumeroEleve, ADebut, AFin))
    for (uint32_t devoir : FRequetesDevoirs.ListerDevoirs(service, 3)) {
      // The 3 passed to ListerDevoirs is kAvecSousMatieres plus kAvecRattaches, so assessments of
      // sub-subject and attached services are included. Those without a quiz execution answer 0
      // and are dropped.
      const uint32_t numero = FExecutions.ExecutionDeDevoir(devoir);
      if (numero == 0) continue;
      const TypeExecutionQCM& execution = FExecutions.Donnees(numero);
      // Keeps publications that overlap the interval, ends included: one open from day 10 to day
      // 20 is kept for days 20 to 25 but not for days 21 to 25.
      if (execution.DateDebutPublication <= AFin && execution.DateFinPublication >= ADebut)
        executions.push_back(numero);
    }
  // The walk can reach the same assessment from several of the pupil's services, so repeats are
  // removed at the end.
  std::sort(executions.begin(), executions.end());
  executions.erase(std::unique(executions.begin(), executions.end()), executions.end());
  return executions;
}

}  // namespace calvane
