/*
 * Binds one object to a quiz row, directly or through one of its executions, and works on the
 * quiz's XML content held in memory. Binding a number loads the external file, deciphers it if
 * need be and keeps the parsed result in FDocument, from which questions are then read, added,
 * removed, shuffled for a respondent or exported. A question's index is its zero-based place among
 * the typed question elements other than the category one, so it shifts whenever an earlier
 * question goes. Edits change FDocument first and go to the quiz service at once, unless
 * FModeCache holds them back. Each save of the content is followed by a fresh summary of the
 * solutions in the row.
 */
#include "schooldata/qcm/Questionnaire.h"

#include <exception>
#include <numeric>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/serialisation/Flux.h"
#include "foundation/serialisation/FluxTexte.h"
#include "foundation/texte/Utf16.h"
#include "platform/crypto/ChiffreurAES128.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/fichiers/TableCP_FichierExterne.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/notation/Requetes_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_ExecutionQCM.h"
#include "schooldata/notation/TableMrv_QCM.h"
#include "schooldata/qcm/UtilitaireMrv_ImportQCM.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

constexpr std::string_view kTypeCategorieQCM = "category";
constexpr std::string_view kCommentaireTitreQCM = "Titre du QCM";
// Compared with the sum of the points when a question is added; loading a document does not check
// it.
constexpr int32_t kPointsMaxQCM = 100;
constexpr int32_t kLongueurMaxTitreQCM = 255;

// A question element without a "type" attribute is passed over by this test, so it has no index
// and is not counted among the questions.
bool EstElementQuestionQCM(const TNoeudXml& ANoeud) {
  return ANoeud.Type() == TypeNoeudXml::Element && ANoeud.Nom() == "question" &&
         ANoeud.AttributPresent("type");
}

// The title kept in the infos: a title longer than 255 characters (UTF-16
// units, as the desktop programs count them) keeps its first 254.
std::string TitreInfosQCM(const std::string& ATitre) {
  if (LongueurUtf16(ATitre) <= kLongueurMaxTitreQCM) return ATitre;
  std::u16string titre = Utf8VersUtf16(ATitre);
  // A title of 256 units is cut to 254, while one of exactly 255 stays whole. If unit 253, the
  // last one kept, opens a surrogate pair, the cut falls to 253 units so that the conversion back
  // to UTF-8 meets no lone half.
  size_t longueur = kLongueurMaxTitreQCM - 1;
  // Never half of a surrogate pair.
  if (titre[longueur - 1] >= 0xD800 && titre[longueur - 1] <= 0xDBFF) --longueur;
  titre.resize(longueur);
  return Utf16VersUtf8(titre);
}

// These words are the ones ChargerDocument compares with when it reads the infos back, so both
// places must change together. A value outside the enumeration gives "123", just as an unknown
// word is read as n123.
std::string_view TexteNumerotation(TypeNumerotation ANumerotation) {
  switch (ANumerotation) {
    case nABC:
      return "ABC";
    case NRoman:
      return "ROMAN";
    case n123:
      break;
  }
  return "123";
}

// The key is configured as the text of a GUID, whose 16 bytes are exactly the length of an AES-128
// key. Reading and writing both come through here and so share the key and the CBC mode.
TChiffreurAES128 ChiffreurContenuQCM(const std::string& ACle) {
  return TChiffreurAES128(TGUID::Depuis(ACle).Octets(), TypeModeAES::CBC);
}

// Turns whatever the parser throws into an Exception, the type ChargerDocument catches when it
// tries the deciphered bytes before falling back on the plain ones.
TDocumentXml LireContenuQCM(std::string_view AOctets) {
  try {
    return TDocumentXml::Charger(AOctets);
  } catch (const std::exception&) {
    throw Exception("Erreur dans la lecture du contenu du questionnaire");
  }
}

}  // namespace

TQuestionnaire::TQuestionnaire(TBaseXiMrv& ABaseXi)
    : FBaseXi(ABaseXi), FTirage(TirageAleatoireSysteme()) {}

// Unbinds the object and drops unsaved edits with the document. FNumerotation, FModeCache and
// FServiceQCM keep their values.
void TQuestionnaire::Vider() {
  FNumeroQCM = 0;
  FNumeroExec = 0;
  FNumeroNiveau = 0;
  FNumeroMatiere = 0;
  FDocument.reset();
}

// A service set on the object takes precedence; otherwise the database is asked at each call and
// the result is not kept.
TRef<IServiceQCM> TQuestionnaire::ServiceQCM() const {
  return FServiceQCM ? FServiceQCM : FBaseXi.ServiceParInterface<IServiceQCM>();
}

bool TQuestionnaire::AssignerQCM(uint32_t ANumeroQCM) {
  if (ANumeroQCM == 0) {
    Vider();
    return false;
  }
  // A number already bound is not loaded again, so edits in memory survive. True here does not
  // promise a document: after a file that could not be read the quiz stays bound, and GetQuestions
  // tries the load again.
  if (ANumeroQCM == FNumeroQCM) return true;
  FNumeroQCM = ANumeroQCM;
  // Forgetting the execution makes a later AssignerInstanciationQCM with the same number bind it
  // afresh instead of taking it as current.
  FNumeroExec = 0;
  FDocument.reset();
  return ChargerDocument();
}

bool TQuestionnaire::AssignerInstanciationQCM(uint32_t ANumeroExecutionQCM) {
  if (ANumeroExecutionQCM == 0) {
    Vider();
    return false;
  }
  if (ANumeroExecutionQCM == FNumeroExec) return true;
  // Cleared before the lookup, so that an unknown execution does not leave the previous quiz
  // bound.
  FNumeroQCM = 0;
  FNumeroExec = ANumeroExecutionQCM;
  FDocument.reset();
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  if (!executions.ArticleExiste(ANumeroExecutionQCM)) return false;
  FNumeroQCM = executions.Donnees(ANumeroExecutionQCM).NumeroQCM;
  FDocument.reset();
  return ChargerDocument();
}

// Deciphers in place. The assignment happens only once Dechiffrer has returned, so a failure
// leaves AContenu as it was.
bool TQuestionnaire::DechiffrerContenu(std::vector<uint8_t>& AContenu) const {
  try {
    AContenu = ChiffreurContenuQCM(FBaseXi.OptionsRequetes().CleContenuQCM).Dechiffrer(AContenu);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Gives no bytes without a document. When encryption is inhibited by the options the XML goes out
// plain, which ChargerDocument can read back through its second attempt.
std::vector<uint8_t> TQuestionnaire::SerialiserContenu() const {
  if (!FDocument) return {};
  const std::string texte = FDocument->EnTexte();
  std::vector<uint8_t> octets(texte.begin(), texte.end());
  const TypeOptionsRequetesMrv& options = FBaseXi.OptionsRequetes();
  return options.InhiberChiffrementQCM
             ? octets
             : ChiffreurContenuQCM(options.CleContenuQCM).Chiffrer(octets);
}

// Loads the bound quiz unless a document is already there. A missing row or a content that cannot
// be parsed unbinds the object, whereas a file that cannot be fetched leaves it bound so that a
// later call can retry.
bool TQuestionnaire::ChargerDocument() {
  if (FDocument) return true;
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  if (!qcms.ArticleExiste(FNumeroQCM)) {
    Vider();
    return false;
  }
  const TypeQCM qcm = qcms.Donnees(FNumeroQCM);
  std::vector<uint8_t> contenu;
  try {
    const std::unique_ptr<TMemoryStream> flux =
        qcms.Fichiers().LireFluxFichier(qcm.NumeroFichierExterne);
    if (!flux) return false;
    const std::string_view octets = flux->Octets();
    contenu.assign(octets.begin(), octets.end());
  } catch (const std::exception&) {
    // The file is not here (yet): the quiz stays bound.
    return false;
  }
  try {
    // Deciphering works on a copy because the second attempt needs the bytes exactly as stored.
    std::vector<uint8_t> clair = contenu;
    std::optional<TDocumentXml> document;
    if (DechiffrerContenu(clair)) {
      // A plain content may happen to decipher with a valid padding: then
      // the plain text it really is must still be read.
      try {
        document = LireContenuQCM({reinterpret_cast<const char*>(clair.data()), clair.size()});
      } catch (const Exception&) {
      }
    }
    // Reached when deciphering failed or gave no readable XML. A failure here too goes to the
    // outer handler, which unbinds the quiz.
    if (!document)
      document = LireContenuQCM({reinterpret_cast<const char*>(contenu.data()), contenu.size()});
    const TNoeudXml racine = document->ElementDocument();
    if (!racine || racine.Nom() != "quiz")
      throw Exception("Le noeud racine n'est pas un noeud <quiz>");
    // Must come before QuestionCategorie, which searches FDocument and not the local variable.
    FDocument = std::move(document);
    const TNoeudXml categorie = QuestionCategorie();
    const std::string infos = categorie ? TexteFilsXMLQCM(categorie, "category/text") : "";
    // The row's subject wins; the label in the infos is looked up only when the row holds 0. The
    // level below follows the same rule.
    FNumeroMatiere = qcm.NumeroMatiere != 0 ? qcm.NumeroMatiere
                                            : TableDeBase<TXiMatiere>(FBaseXi).MatiereDeLibelle(
                                                  TQuestionnaire::LibelleInfos(infos, "matiere"));
    FNumeroNiveau = qcm.NumeroNiveau != 0 ? qcm.NumeroNiveau
                                          : TableDeBase<TXiNiveau>(FBaseXi).NiveauDeLibelle(
                                                TQuestionnaire::LibelleInfos(infos, "niveau"));
    // An absent or unknown word leaves the numbering at n123.
    const std::string numerotation = ExtraireBalise(infos, "answernumbering");
    FNumerotation = numerotation == "ABC" ? nABC : numerotation == "ROMAN" ? NRoman : n123;
    return true;
  } catch (const std::exception&) {
    Vider();
    return false;
  }
}

// Undoes the escaping EcrireCategorie applies, so that the label can be looked up in the subject
// or level table.
std::string TQuestionnaire::LibelleInfos(std::string_view AInfos, std::string_view ABalise) {
  const std::string libelle = ExtraireBalise(AInfos, ABalise);
  // Older files wrote the label raw: a raw "&" then stands for itself.
  try {
    return DecoderEntites(libelle, TEntitesXml(), false);
  } catch (const std::exception&) {
    return libelle;
  }
}

// The infos are text inside a CDATA section, not nodes of the document, hence this plain search.
// It takes the first opening tag without attributes and the first closing tag after it; a missing
// tag gives the same empty result as an empty content. For "niveau", an opening tag of 8
// characters at 0 and a closing one at 11 give the 3 characters from position 8.
std::string TQuestionnaire::ExtraireBalise(std::string_view ATexte, std::string_view ABalise) {
  const std::string ouvrante = "<" + std::string(ABalise) + ">";
  const std::string fermante = "</" + std::string(ABalise) + ">";
  const size_t debut = ATexte.find(ouvrante);
  if (debut == std::string_view::npos) return {};
  const size_t fin = ATexte.find(fermante, debut + ouvrante.size());
  if (fin == std::string_view::npos) return {};
  return std::string(ATexte.substr(debut + ouvrante.size(), fin - debut - ouvrante.size()));
}

// Returns the first category question wherever it stands under the root, or an empty node when
// there is no document or no such question.
TNoeudXml TQuestionnaire::QuestionCategorie() const {
  if (!FDocument) return {};
  for (const TNoeudXml& fils : FDocument->ElementDocument().Fils())
    if (EstElementQuestionQCM(fils) && fils.Attribut("type") == kTypeCategorieQCM) return fils;
  return {};
}

void TQuestionnaire::NouveauDocument(const std::string& ATitre, uint32_t ANumeroNiveau,
                                     uint32_t ANumeroMatiere) {
  TDocumentXml document;
  document.SetElementDocument(document.Noeud().CreerElement("quiz"));
  // EcrireCategorie does nothing without a document, so the new one has to be in place first.
  // Nothing is saved here.
  FDocument = std::move(document);
  EcrireCategorie(ATitre, ANumeroNiveau, n123, ANumeroMatiere);
}

// Writes the title, numbering, level and subject into the category question, creating the nodes
// that are missing and reusing those present. The change stays in memory until the content is
// saved, and among the fields only FNumerotation follows it.
void TQuestionnaire::EcrireCategorie(const std::string& ATitre, uint32_t ANumeroNiveau,
                                     TypeNumerotation ANumerotation, uint32_t ANumeroMatiere) {
  if (!FDocument) return;
  TNoeudXml racine = FDocument->ElementDocument();
  TNoeudXml question = QuestionCategorie();
  if (!question) {
    // Taken before the insertions, so that the comment and then the category question both land
    // ahead of the former first child.
    const TNoeudXml premier = racine.PremierFils();
    racine.InsererAvant(racine.CreerCommentaire(kCommentaireTitreQCM), premier);
    question = racine.CreerElement("question");
    question.SetAttribut("type", kTypeCategorieQCM);
    racine.InsererAvant(question, premier);
  }
  // Finds the first child element of that name or appends a new one, so that repeated calls do not
  // pile up duplicates.
  auto elementFils = [](TNoeudXml& AParent, std::string_view ANom) {
    for (const TNoeudXml& fils : AParent.Fils())
      if (fils.Type() == TypeNoeudXml::Element && fils.Nom() == ANom) return fils;
    TNoeudXml nouveau = AParent.CreerElement(ANom);
    AParent.AjouterFils(nouveau);
    return nouveau;
  };
  TNoeudXml categorie = elementFils(question, "category");
  bool avecTexte = false;
  for (const TNoeudXml& fils : categorie.Fils())
    avecTexte = avecTexte || (fils.Type() == TypeNoeudXml::Element && fils.Nom() == "text");
  // A category that carries its text directly, with no "text" child, loses its first text node,
  // since the infos are about to be written in a "text" child.
  if (!avecTexte)
    for (const TNoeudXml& fils : categorie.Fils())
      if (fils.Type() == TypeNoeudXml::Texte) {
        categorie.RetirerFils(fils);
        break;
      }
  TNoeudXml texte = elementFils(categorie, "text");
  // Level and subject are written as labels, not numbers: ChargerDocument looks them up by label
  // when the row gives none. An unknown level is written as an empty label.
  auto& niveaux = TableDeBase<TXiNiveau>(FBaseXi);
  const std::string infos =
      "<infos><name>" + EchapperXml(TitreInfosQCM(ATitre), true) + "</name><answernumbering>" +
      std::string(TexteNumerotation(ANumerotation)) + "</answernumbering><niveau>" +
      EchapperXml(
          niveaux.ArticleExiste(ANumeroNiveau) ? niveaux.Donnees(ANumeroNiveau).Libelle : "",
          true) +
      "</niveau><matiere>" +
      EchapperXml(TableDeBase<TXiMatiere>(FBaseXi).Libelle(ANumeroMatiere), true) +
      "</matiere></infos>";
  // The first CDATA section is the one TexteFilsXMLQCM reads, so it is overwritten in place; a new
  // one is added only when there is none.
  bool ecrit = false;
  for (TNoeudXml fils : texte.Fils())
    if (fils.Type() == TypeNoeudXml::CData) {
      fils.SetValeur(infos);
      ecrit = true;
      break;
    }
  if (!ecrit) texte.AjouterFils(texte.CreerCData(infos));
  FNumerotation = ANumerotation;
}

// Lists the questions in document order without the category one; positions in this list are the
// indexes the other methods take. A nonzero number rebinds the object first, 0 keeps the current
// quiz. The list is empty when nothing can be loaded.
std::vector<TNoeudXml> TQuestionnaire::GetQuestions(uint32_t ANumero) {
  if (ANumero != 0) AssignerQCM(ANumero);
  std::vector<TNoeudXml> questions;
  if (!FDocument && !ChargerDocument()) return questions;
  for (const TNoeudXml& fils : FDocument->ElementDocument().Fils())
    if (EstElementQuestionQCM(fils) && fils.Attribut("type") != kTypeCategorieQCM)
      questions.push_back(fils);
  return questions;
}

// Reads the count stored in the row, which may differ from the document after an edit;
// LireNombreQuestionsFichier counts the document itself.
int32_t TQuestionnaire::GetNombreQuestions(uint32_t ANumero) {
  if (ANumero != 0) AssignerQCM(ANumero);
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  return qcms.ArticleExiste(FNumeroQCM) ? qcms.Donnees(FNumeroQCM).NombreQuestionsTotal : 0;
}

int32_t TQuestionnaire::LireNombreQuestionsFichier(uint32_t ANumero) {
  return static_cast<int32_t>(GetQuestions(ANumero).size());
}

// Gives false for an index out of range as well as for an element that cannot be read. In the
// second case LireXML may have stopped midway, so AQuestion must not be used.
bool TQuestionnaire::GetObjetQuestionParIndice(int32_t AIndice, TQuestion& AQuestion) {
  try {
    const std::vector<TNoeudXml> questions = GetQuestions();
    if (AIndice < 0 || static_cast<size_t>(AIndice) >= questions.size()) return false;
    AQuestion.LireXML(questions[static_cast<size_t>(AIndice)], AIndice);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TQuestionnaire::AjouterQuestion(TQuestion& AQuestion, int32_t AIndice) {
  if (!FDocument) return false;
  try {
    const std::vector<TNoeudXml> questions = GetQuestions();
    int32_t total = 0;
    for (const TNoeudXml& question : questions) total += BaremeQuestionXML(question);
    // The limit includes the new question: 95 points already there plus 5 are accepted, 96 plus 5
    // are refused before the document is touched.
    if (total + AQuestion.FNote > kPointsMaxQCM) return false;
    TNoeudXml racine = FDocument->ElementDocument();
    TNoeudXml element = racine.CreerElement("question");
    // An index outside the list, such as -1, gives no reference node and the question goes to the
    // end.
    const bool avant = AIndice >= 0 && static_cast<size_t>(AIndice) < questions.size();
    racine.InsererAvant(element, avant ? questions[static_cast<size_t>(AIndice)] : TNoeudXml());
    // Counts the elements before the new one, less one for the category question. After the
    // category and two questions, 3 - 1 gives rank 2, the index GetQuestions will give it.
    int32_t precedents = 0;
    for (TNoeudXml frere = element.Precedent(); frere; frere = frere.Precedent())
      if (frere.Type() == TypeNoeudXml::Element) ++precedents;
    AQuestion.FRangFichier = precedents - 1;
    AQuestion.EcrireXML(element);
    // In cache mode the change stays in memory until EnregistrerContenu is called.
    if (!FModeCache) EnregistrerContenu();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// The questions after the removed one move down by one index, so a caller removing several must
// start from the last. An index that passes the test proves that a document is loaded, which the
// removal relies on.
bool TQuestionnaire::SupprimerQuestion(int32_t AIndice) {
  try {
    const std::vector<TNoeudXml> questions = GetQuestions();
    if (AIndice < 0 || static_cast<size_t>(AIndice) >= questions.size()) return false;
    FDocument->ElementDocument().RetirerFils(questions[static_cast<size_t>(AIndice)]);
    if (!FModeCache) EnregistrerContenu();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Goes through the row's count and skips the questions that cannot be read, so a place in the
// result may differ from the index in the file; FRangFichier keeps the latter.
std::vector<TQuestion> TQuestionnaire::GetQuestionsQCM(uint32_t ANumeroQCM) {
  AssignerQCM(ANumeroQCM);
  std::vector<TQuestion> questions;
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  if (!qcms.ArticleExiste(ANumeroQCM)) return questions;
  for (int32_t i = 0; i < qcms.Donnees(ANumeroQCM).NombreQuestionsTotal; ++i) {
    TQuestion question;
    if (GetObjetQuestionParIndice(i, question)) questions.push_back(std::move(question));
  }
  return questions;
}

// AHigh is the last index of APermutation, or -1 for a random draw. Only the choice kinds follow
// the given order; matching and list cloze questions are always drawn at random, and the default
// kinds come back unchanged with true.
bool TQuestionnaire::PreparerQuestionPourRepondant(TQuestion& AQuestion,
                                                   const std::vector<int32_t>& APermutation,
                                                   int32_t AHigh) {
  switch (AQuestion.FType) {
    case GEQ_SingleChoice:
    case GEQ_MultiChoice:
      return AQuestion.PreparePermutation(APermutation, AHigh, FTirage);
    case GEQ_Matching:
      return AQuestion.PreparePermutation({}, -1, FTirage);
    case GEQ_ClozeField: {
      // The right answers are read from the fields of the statement, so this test has to precede
      // their replacement. A statement without any is refused unchanged.
      if (BonnesReponsesCloze(AQuestion.GetEnonceHTML()).empty()) return false;
      std::string enonce = AQuestion.GetEnonceHTML();
      RemplacerChampsCloze(enonce, kTrouCloze);
      AQuestion.SetEnonceHTML(enonce);
      return true;
    }
    case GEQ_ClozeFixed:
    case GEQ_ClozeVariable: {
      // The choices are dealt out while the statement still holds its fields; afterwards each
      // field's place shows only kTrouCloze. SetEnonceHTML also clears the tagged form, so that it
      // is made again from the new text.
      AQuestion.PreparePermutation({}, -1, FTirage);
      std::string enonce = AQuestion.GetEnonceHTML();
      RemplacerChampsCloze(enonce, kTrouCloze);
      AQuestion.SetEnonceHTML(enonce);
      return true;
    }
    default:
      return true;
  }
}

// Fills two parallel lists: the same position holds a question as prepared and as read. Both stay
// empty when there is no question or when more are asked for than the quiz has.
void TQuestionnaire::GenererBrassage(int32_t ACount, int32_t ANombreSoumises,
                                     bool AMelangerReponses, bool AMelangerQuestions,
                                     std::vector<TQuestion>& AQuestions,
                                     std::vector<TQuestion>& AOriginales) {
  AQuestions.clear();
  AOriginales.clear();
  if (ACount <= 0 || ACount < ANombreSoumises) return;
  std::vector<int32_t> ordre;
  // Asking for a subset forces a random draw even if the questions are not to be shuffled: with 10
  // questions and 4 to submit, a permutation of 10 is cut to its first 4. With 0 to submit, all
  // are taken.
  if (AMelangerQuestions || ANombreSoumises > 0) {
    ordre = PermutationAleatoire(ACount, FTirage);
    if (ANombreSoumises > 0) ordre.resize(static_cast<size_t>(ANombreSoumises));
  } else {
    ordre.resize(static_cast<size_t>(ACount));
    std::iota(ordre.begin(), ordre.end(), 0);
  }
  for (int32_t indice : ordre) {
    TQuestion originale;
    // An unreadable question is skipped in both lists, which keeps them aligned but shorter than
    // asked.
    if (!GetObjetQuestionParIndice(indice, originale)) continue;
    TQuestion copie;
    copie.Assign(originale);
    // Matching and cloze questions are prepared whatever the setting, since as stored they show
    // each pair together or the answers in the text. The range test depends on the order of the
    // enumeration.
    if (AMelangerReponses || (copie.FType >= GEQ_Matching && copie.FType <= GEQ_ClozeVariable))
      PreparerQuestionPourRepondant(copie, {}, -1);
    AOriginales.push_back(std::move(originale));
    AQuestions.push_back(std::move(copie));
  }
}

void TQuestionnaire::GenererUnBrassageDuQCM(uint32_t ANumeroQCM,
                                            std::vector<TQuestion>& AOriginales,
                                            std::vector<TQuestion>& AQuestions) {
  AOriginales.clear();
  AQuestions.clear();
  if (ANumeroQCM != 0) AssignerQCM(ANumeroQCM);
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  if (!qcms.ArticleExiste(FNumeroQCM)) return;
  const TypeQCM& qcm = qcms.Donnees(FNumeroQCM);
  // GenererBrassage takes the prepared questions before the originals, the reverse of this method;
  // both lists have the same type, so the compiler would not notice a swap.
  GenererBrassage(qcm.NombreQuestionsTotal, qcm.NombreQuestionsSoumises, qcm.MelangerLesReponses,
                  qcm.MelangerLesQuestions, AQuestions, AOriginales);
}

void TQuestionnaire::GenererUnBrassageDeLExecutionQCM(uint32_t ANumeroExeQCM,
                                                      std::vector<TQuestion>& AOriginales,
                                                      std::vector<TQuestion>& AQuestions) {
  AOriginales.clear();
  AQuestions.clear();
  AssignerInstanciationQCM(ANumeroExeQCM);
  auto& executions = TableDeBase<TXiExecutionQCM>(FBaseXi);
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  if (!executions.ArticleExiste(ANumeroExeQCM)) return;
  const TypeExecutionQCM& execution = executions.Donnees(ANumeroExeQCM);
  if (!qcms.ArticleExiste(execution.NumeroQCM)) return;
  // The total comes from the quiz, while the number submitted and the two shuffle settings are the
  // execution's own.
  GenererBrassage(qcms.Donnees(execution.NumeroQCM).NombreQuestionsTotal,
                  execution.NombreQuestionsSoumises, execution.MelangerLesReponses,
                  execution.MelangerLesQuestions, AQuestions, AOriginales);
}

// Reads from the quiz currently bound, so the caller must have bound the right one. TirageQuestion
// turns the respondent's position into the file index and the recorded order of the answers.
bool TQuestionnaire::GetQuestionRepondantParIndice(uint32_t ANumeroRelationRepondant,
                                                   int32_t AIndiceQuestion, TQuestion& AOriginale,
                                                   TQuestion& AQuestion) {
  const auto* requetes = FBaseXi.Requetes<TRequetesExecutionQCM>();
  if (!requetes) return false;
  std::vector<int32_t> permutation;
  int32_t indiceFichier = -1;
  if (!requetes->TirageQuestion(ANumeroRelationRepondant, AIndiceQuestion, permutation,
                                indiceFichier))
    return false;
  if (!GetObjetQuestionParIndice(indiceFichier, AQuestion)) return false;
  // Copied before the preparation, which reorders AQuestion and may replace its statement.
  AOriginale.Assign(AQuestion);
  const bool prepare = PreparerQuestionPourRepondant(AQuestion, permutation,
                                                     static_cast<int32_t>(permutation.size()) - 1);
  // Shown in an order other than the one recorded, the responses would be
  // read against answers the respondent never saw.
  return prepare || (AQuestion.FType != GEQ_SingleChoice && AQuestion.FType != GEQ_MultiChoice);
}

bool TQuestionnaire::Exporter(uint32_t ANumeroQCM, TStream* AStream, int32_t& AFiltered) {
  AFiltered = 0;
  if (!AStream) return false;
  // Unbinding first forces a fresh load, so edits held in memory are not exported. It also makes
  // true from the next call mean that a document is really there, which the later use of FDocument
  // needs.
  AssignerQCM(0);
  if (!AssignerQCM(ANumeroQCM)) return false;
  // Keeps the removals below out of the stored quiz; they only affect the document in memory.
  FModeCache = true;
  const std::vector<TQuestion> questions = GetQuestionsQCM(ANumeroQCM);
  // Goes backwards so that a removal does not shift the indexes still to come: with questions 2
  // and 5 to drop, removing 5 leaves 2 where it was.
  for (auto question = questions.rbegin(); question != questions.rend(); ++question)
    if (question->FIdentEditeur != 0 && SupprimerQuestion(question->FRangFichier)) ++AFiltered;
  // The stream gets the XML as plain text, without the encryption used for the stored content.
  const std::string texte = FDocument->EnTexte();
  AStream->WriteBuffer(texte.data(), static_cast<int64_t>(texte.size()));
  FModeCache = false;
  return true;
}

// Every index gets its element, even when the question cannot be read. If the second of three
// fails, element 1 has its "id" alone and the third still has "id" 2.
TDocumentXml TQuestionnaire::Solutions(int32_t ANombre) {
  TDocumentXml document;
  TNoeudXml racine = document.Noeud().CreerElement("solutions");
  document.SetElementDocument(racine);
  for (int32_t i = 0; i < ANombre; ++i) {
    TNoeudXml element = racine.CreerElement("question");
    racine.AjouterFils(element);
    element.SetAttribut("id", std::to_string(i));
    TQuestion question;
    if (!GetObjetQuestionParIndice(i, question)) continue;
    element.SetAttribut("grade", std::to_string(question.FNote));
    element.SetAttribut("format", TypeXMLDeGenreExercice(question.FType));
    auto ajouterValeur = [&](std::string_view AValeur) {
      TNoeudXml reponse = element.CreerElement("reponse");
      reponse.SetAttribut("value", AValeur);
      element.AjouterFils(reponse);
    };
    switch (question.FType) {
      case GEQ_ClozeField:
      case GEQ_ClozeFixed:
      case GEQ_ClozeVariable:
        // The right answers of a cloze question come from the fields of its statement, not from
        // FElements.
        for (const std::string& reponse : BonnesReponsesCloze(question.GetEnonceHTML()))
          ajouterValeur(reponse);
        break;
      case GEQ_Essay:
        break;
      default:
        for (const TElementQuestion& reponse : question.FElements)
          ajouterValeur(question.ValeurSolution(&reponse));
        break;
    }
  }
  return document;
}

void TQuestionnaire::EnregistrerSolutions() {
  // The quiz service counts the questions of the content it stores: that count reaches the row
  // here only once the data server has answered, after this summary has gone. A summary cut to
  // the row's former count would leave the new questions without solutions.
  if (FDocument) {
    EnregistrerSolutionsDe(static_cast<int32_t>(GetQuestions().size()));
    return;
  }
  EnregistrerSolutionsDe(GetNombreQuestions());
}

// Works on a copy of the row and hands it to the service, leaving the table's own row alone here.
// Throws when the bound quiz has no row.
void TQuestionnaire::EnregistrerSolutionsDe(int32_t ANombre) {
  auto& qcms = TableDeBase<TXiQCM>(FBaseXi);
  if (!qcms.ArticleExiste(FNumeroQCM)) throw Exception("Questionnaire inexistant");
  TypeQCM qcm = qcms.Donnees(FNumeroQCM);
  EcrireDocumentXMLCompresse(qcm.Solutions, Solutions(ANombre));
  ServiceQCM()->Modifier(FNumeroQCM, qcm);
}

// Ends cache mode, so later edits are saved at once. The content goes first and the solutions
// follow; without a document only the solutions are sent.
void TQuestionnaire::EnregistrerContenu() {
  FModeCache = false;
  std::exception_ptr erreur;
  if (FDocument) {
    try {
      ServiceQCM()->ModifierContenuSurLeServeur(FNumeroQCM, SerialiserContenu());
    } catch (...) {
      // Kept aside so that the solutions can still be sent before the caller learns of the
      // failure. If that sending throws as well, its own exception goes out instead.
      erreur = std::current_exception();
    }
  }
  if (!erreur) {
    EnregistrerSolutions();
    return;
  }
  // The stored content stays the former one, and so does the row's count of its questions.
  EnregistrerSolutionsDe(GetNombreQuestions());
  std::rethrow_exception(erreur);
}

}  // namespace calvane
