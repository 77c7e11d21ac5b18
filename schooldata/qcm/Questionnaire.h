#pragma once

// The working object through which the server reads a quiz's content: bound
// to a quiz row or to a quiz run, it loads the content file (enciphered or
// plain XML of the quiz format) into a document, hands out its questions,
// draws the questions and answer orders of a respondent, exports the quiz,
// and after a change of content sends it to the quiz service with the summary
// of right answers that the scoring reads. Made for one base, used by one
// request and freed by its user; owns its document, never the base. Main
// thread only.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/collections/PermutationAleatoire.h"
#include "schooldata/qcm/I_ServiceQCM.h"
#include "schooldata/qcm/Question.h"

namespace calvane {

class TBaseXiMrv;
class TStream;

// What an import found: the questions of each kind read from the file, found
// in all, whose cloze statement was converted, and left out.
struct TypeCompteursImportQCM {
  std::array<int32_t, 11> RepartitionParType{};
  int32_t TotalQuestionsTrouvees = 0;
  int32_t NombreQuestionsConverties = 0;
  int32_t NombreQuestionsIgnorees = 0;
  // One line per picture left out of its question because it could not be read: its
  // source and the cause.
  std::vector<std::string> ImagesRefusees;
};

// The labels a quiz file gives its quizzes.
struct TypeInfosImportQCM {
  std::string Libelle;
  std::string Niveau;
  std::string Matiere;
};

class TQuestionnaire {
 public:
  explicit TQuestionnaire(TBaseXiMrv& ABaseXi);

  // The draws (the machine's strong source unless set).
  void SetTirage(TTirageAleatoire ATirage) { FTirage = std::move(ATirage); }
  // The quiz service; the base's list of services gives it unless set.
  void SetServiceQCM(TRef<IServiceQCM> AService) { FServiceQCM = std::move(AService); }

  // Binds the quiz and loads its content; 0 unbinds and answers false; the
  // quiz already bound answers true without loading again.
  bool AssignerQCM(uint32_t ANumeroQCM);
  // The same through a quiz run and its quiz.
  bool AssignerInstanciationQCM(uint32_t ANumeroExecutionQCM);
  // Loads the bound quiz's content once: false when the row has no content
  // file to read (the quiz stays bound) or the content cannot be read (the
  // object is then unbound).
  bool ChargerDocument();
  // A new document holding only the category question (numbering "123").
  void NouveauDocument(const std::string& ATitre, uint32_t ANumeroNiveau, uint32_t ANumeroMatiere);
  // Writes the infos of the category question (creating it when missing).
  void EcrireCategorie(const std::string& ATitre, uint32_t ANumeroNiveau,
                       TypeNumerotation ANumerotation, uint32_t ANumeroMatiere);

  // The question elements (not the category), after binding ANumero unless 0.
  std::vector<TNoeudXml> GetQuestions(uint32_t ANumero = 0);
  // The bound row's count of questions, after binding ANumero unless 0.
  int32_t GetNombreQuestions(uint32_t ANumero = 0);
  // The count of question elements in the content.
  int32_t LireNombreQuestionsFichier(uint32_t ANumero = 0);
  // Fills AQuestion from the question element of that index; false when
  // there is none or it cannot be read.
  bool GetObjetQuestionParIndice(int32_t AIndice, TQuestion& AQuestion);
  // Writes the question before the question of index AIndice (at the end for
  // a negative or missing index) and saves unless in batch mode; false, and
  // nothing changed, when it would take the quiz above 100 points.
  bool AjouterQuestion(TQuestion& AQuestion, int32_t AIndice);
  // Removes the question of that index and saves unless in batch mode.
  bool SupprimerQuestion(int32_t AIndice);
  // The readable questions of the quiz's indexes 0 to NombreQuestionsTotal - 1.
  std::vector<TQuestion> GetQuestionsQCM(uint32_t ANumeroQCM);

  // The questions of a respondent: those read (AOriginales) and their copies
  // prepared for the respondent (AQuestions), in draw order. Nothing is drawn
  // for no question or fewer questions than those asked.
  void GenererBrassage(int32_t ACount, int32_t ANombreSoumises, bool AMelangerReponses,
                       bool AMelangerQuestions, std::vector<TQuestion>& AQuestions,
                       std::vector<TQuestion>& AOriginales);
  // A draw with the quiz's settings (0 keeps the quiz bound).
  void GenererUnBrassageDuQCM(uint32_t ANumeroQCM, std::vector<TQuestion>& AOriginales,
                              std::vector<TQuestion>& AQuestions);
  // A draw with the run's settings over its quiz.
  void GenererUnBrassageDeLExecutionQCM(uint32_t ANumeroExeQCM, std::vector<TQuestion>& AOriginales,
                                        std::vector<TQuestion>& AQuestions);
  // Choice questions in the given answer order (APermutation up to AHigh, or
  // at random for AHigh -1); matching and cloze choices dealt out at random
  // and the holes hidden ("{#}"). False for a free-answer cloze without any
  // right answer (left as it is) or an order that does not fit the answers.
  bool PreparerQuestionPourRepondant(TQuestion& AQuestion, const std::vector<int32_t>& APermutation,
                                     int32_t AHigh);
  // The question presented at that position to the respondent of the run
  // row, as drawn for him (AQuestion) and as stored (AOriginale), from the
  // bound quiz's content.
  bool GetQuestionRepondantParIndice(uint32_t ANumeroRelationRepondant, int32_t AIndiceQuestion,
                                     TQuestion& AOriginale, TQuestion& AQuestion);

  // Writes the quiz's content, plain, without the publishers' questions
  // (counted in AFiltered); the row and the stored content are unchanged.
  // False without stream or when the quiz cannot be read.
  bool Exporter(uint32_t ANumeroQCM, TStream* AStream, int32_t& AFiltered);

  // The document as it is stored: UTF-8 XML, enciphered unless the product
  // option says otherwise.
  std::vector<uint8_t> SerialiserContenu() const;
  // Deciphers the bytes in place; false, and the bytes unchanged, when they
  // are not an enciphered content.
  bool DechiffrerContenu(std::vector<uint8_t>& AContenu) const;
  // Sends the content to the quiz service, then (even when that failed, whose
  // error then reaches the caller) the row with its new solutions summary.
  void EnregistrerContenu();
  // Sends the row with the summary of every question of the loaded content
  // (of the row's count of questions when none is loaded).
  void EnregistrerSolutions();
  // The solutions summary of the first ANombre questions of the content.
  TDocumentXml Solutions(int32_t ANombre);

  // Turns an exercise file into quizzes of at most 100 points of that owner
  // (the publisher ANumeroEditeur's questions when not 0), each remembering
  // ANomFichierInstall when not empty; the number of quizzes handed to the
  // quiz service. A file that cannot be read, or of no known kind, gives 0.
  int32_t Importer(const std::string& AFichier,
                   TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                   uint32_t ANumeroProprietaire, uint32_t ANumeroEditeur,
                   TypeCompteursImportQCM& ACompteurs, const std::string& ANomFichierInstall);
  // The publisher's base loaded: one quiz per notion (more above 100 points),
  // each of the publisher "Nathan"'s questions; the number of quizzes made.
  // Each remembers ANomFichierInstall when not empty, so that an installed
  // base is recognised at the next load rather than replaced with its runs.
  int32_t ImporterNathanParNotion(const std::string& AFichier,
                                  TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                                  uint32_t ANumeroProprietaire, TypeCompteursImportQCM& ACompteurs,
                                  const std::string& ANomFichierInstall);
  // Loads the file, enciphered or plain, as the document; false, with no
  // document, when it cannot be read.
  bool SetDocumentFromFile(const std::string& AFichier);
  // The valid questions of the quiz file loaded, with its labels.
  std::vector<TQuestion> ImportMoodle(const std::string& AFichier, TypeInfosImportQCM& AInfos,
                                      TypeCompteursImportQCM& ACompteurs);
  // Adds the question to the quiz being built, first closing it as a quiz
  // when the question would take it above 100 points (then true).
  bool AjouterQuestionImportee(const TypeInfosImportQCM& AInfos, TQuestion& AQuestion,
                               TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                               uint32_t ANumeroProprietaire, int32_t APartie, int32_t& APoints,
                               int32_t& ANombreQuestions, TypeCompteursImportQCM& ACompteurs,
                               const std::string& ANomFichierInstall);
  // Creates one quiz of the current document, part APartie (from 0) of its title. A part
  // that an earlier import of the same installed file made is never made twice: it is kept,
  // or given back its content when its content file is missing.
  void CreerQCMDepuisDocument(TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                              uint32_t ANumeroProprietaire, const TypeInfosImportQCM& AInfos,
                              int32_t APartie, const std::string& ANomFichierInstall);

  // The text between "<ABalise>" and "</ABalise>"; empty when either is missing.
  static std::string ExtraireBalise(std::string_view ATexte, std::string_view ABalise);
  // A label of the infos block, which is written escaped.
  static std::string LibelleInfos(std::string_view AInfos, std::string_view ABalise);

  uint32_t NumeroQCM() const { return FNumeroQCM; }
  uint32_t NumeroExecution() const { return FNumeroExec; }
  TypeNumerotation Numerotation() const { return FNumerotation; }
  uint32_t NumeroMatiere() const { return FNumeroMatiere; }
  uint32_t NumeroNiveau() const { return FNumeroNiveau; }
  bool DocumentCharge() const { return FDocument.has_value(); }
  const std::optional<TDocumentXml>& Document() const { return FDocument; }
  bool ModeCache() const { return FModeCache; }
  void SetModeCache(bool AModeCache) { FModeCache = AModeCache; }

 private:
  // Sends the row with the summary of the first ANombre questions.
  void EnregistrerSolutionsDe(int32_t ANombre);
  void Vider();
  TNoeudXml QuestionCategorie() const;
  // The quiz of that owner and label made from the installed file of that name; 0 when none.
  uint32_t PartieInstallee(TypeGenreProprietaireQuestionnaire AGenreProprietaire,
                           uint32_t ANumeroProprietaire, const std::string& ALibelle,
                           const std::string& ANomFichierInstall) const;
  void RestaurerPartieInstallee(uint32_t ANumeroQCM, const std::vector<uint8_t>& AContenu);
  TRef<IServiceQCM> ServiceQCM() const;

  bool FModeCache = false;
  TBaseXiMrv& FBaseXi;
  uint32_t FNumeroQCM = 0;
  uint32_t FNumeroExec = 0;
  std::optional<TDocumentXml> FDocument;
  TypeNumerotation FNumerotation = n123;
  uint32_t FNumeroMatiere = 0;
  uint32_t FNumeroNiveau = 0;
  TTirageAleatoire FTirage;
  TRef<IServiceQCM> FServiceQCM;
};

}  // namespace calvane
