#pragma once

// A quiz question in memory and its answers, and one question element of the
// quiz XML format (a subset of the Moodle question format with elements of
// our own) in both directions. The document as a whole is TQuestionnaire's.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/xml/DocumentXml.h"
#include "schooldata/collections/PermutationAleatoire.h"

namespace calvane {

enum TypeGenreExerciceDeQuestionnaire : uint8_t {
  GEQ_Inconnu,
  GEQ_SingleChoice,
  GEQ_MultiChoice,
  GEQ_TrueFalse,
  GEQ_NumericalAnswer,
  GEQ_ShortAnswer,
  GEQ_Matching,
  GEQ_ClozeField,
  GEQ_ClozeFixed,
  GEQ_ClozeVariable,
  GEQ_Essay
};
BOOST_DESCRIBE_ENUM(TypeGenreExerciceDeQuestionnaire, GEQ_Inconnu, GEQ_SingleChoice,
                    GEQ_MultiChoice, GEQ_TrueFalse, GEQ_NumericalAnswer, GEQ_ShortAnswer,
                    GEQ_Matching, GEQ_ClozeField, GEQ_ClozeFixed, GEQ_ClozeVariable, GEQ_Essay)

// The numbering of the answers, a property of the whole quiz.
enum TypeNumerotation : uint8_t { n123, nABC, NRoman };
BOOST_DESCRIBE_ENUM(TypeNumerotation, n123, nABC, NRoman)

// The "type" the format writes for a kind ("multichoice" for both choice kinds,
// "cloze" for the three cloze kinds); empty for GEQ_Inconnu.
std::string_view TypeXMLDeGenreExercice(TypeGenreExerciceDeQuestionnaire AGenre);
// The kind's label in the user's language.
std::string LibelleGenreExercice(TypeGenreExerciceDeQuestionnaire AGenre);

// The largest picture kept with a statement.
inline constexpr int32_t kLargeurMaxImageQuestion = 320;
inline constexpr int32_t kHauteurMaxImageQuestion = 240;

// One answer of a question.
class TElementQuestion {
 public:
  // Share of the question's points, in percent (choice kinds).
  int32_t FFraction = 0;
  // The answer; the left-hand item of a matching question.
  std::string FAnswer;
  std::string FFeedback;
  // Matching: the right-hand item paired with FAnswer.
  std::string FAssociation;
  // Position in its question as read from the file, kept when reordered.
  int32_t FRangFichier = 0;
  bool FBonneReponse = false;
  // Cloze: the choices of one field, in the order presented.
  std::vector<std::string> FClozeList;

  void Assign(const TElementQuestion& AElement) { *this = AElement; }
};

class TQuestion {
 public:
  TQuestion() { Clear(); }

  void Clear();
  void FreeElements() { FElements.clear(); }
  void DelImage();
  void Assign(const TQuestion& AQuestion);

  int32_t GetNote() const { return FNote; }
  // Kept within 1 to 20.
  void SetNote(int32_t AValeur);
  const std::string& GetEnonceHTML() const { return FEnonceHTML; }
  // Drops every CR LF, then every leading "<br />"; clears the tagged form.
  void SetEnonceHTML(std::string_view AValeur);
  // The statement as styled text, made once until the statement changes: the
  // fields of a cloze statement show their right answer (free answer, single
  // list) or their choices with the right one told apart (variable list).
  // Empty for an unknown kind.
  const std::string& GetEnonceBalise();

  // Appends the answer with its position in the list and no cloze choices.
  void AjouterTagElement(TElementQuestion AElement);
  const std::vector<TElementQuestion>& Elements() const { return FElements; }
  std::vector<TElementQuestion>& Elements() { return FElements; }

  // The picture as PNG bytes; empty when there is none.
  const std::vector<uint8_t>& Image() const { return FImage; }
  int32_t LargeurImage() const { return FLargeurImage; }
  int32_t HauteurImage() const { return FHauteurImage; }
  // Reads a picture file of any common format (nothing when the file does not
  // exist), shrinks it to 320 wide or else 240 high, keeps it as PNG; AMessage
  // tells of a resizing. Raises EErreurImage for a picture it cannot read.
  void ChargerImage(const std::string& AFilePath, std::string& AMessage);
  // Base64 (line breaks skipped) of a PNG picture; nothing for no byte.
  // Raises EErreurImage for bytes that are not a PNG picture, Exception for
  // text that is not base64.
  void SetImageBase64(std::string_view AImgBase64);
  // The PNG in base64, CR LF after every 76 characters; false without picture.
  bool GetPngBytesBase64(std::string& ABase64Buffer) const;

  // Whether the question may be imported; the first rule it breaks gives the
  // message. Unknown, true-false, numerical and description kinds never are.
  bool ValidationQuestion(std::string& AErrMsg) const;
  // The value an answer gives in the solutions summary: the fraction of a
  // choice, the text of a short answer, the association of a matching pair.
  std::string ValeurSolution(const TElementQuestion* AElement) const;
  // Reorders the answers for one respondent. Choice kinds: the answers taken
  // in the order of APermutation's first ALength + 1 entries (file positions),
  // or at random for ALength -1; false, and nothing changed, for an order
  // that names a missing answer or one answer twice. Matching: the
  // associations dealt out again at random. Cloze kinds: one answer per field
  // holding its choices at random. Other kinds: unchanged.
  bool PreparePermutation(const std::vector<int32_t>& APermutation, int32_t ALength,
                          const TTirageAleatoire& ATirage);

  // Reads the question element (its position among the file's questions in
  // ARangFichier). Raises EXmlPlateforme, EErreurImage or Exception for what
  // the element cannot give.
  void LireXML(const TNoeudXml& AElement, int32_t ARangFichier);
  // Writes the children of the question element with its "type" and "desc".
  // A short answer's answers all become right ones, a description's answers
  // empty and wrong ones, in this object too.
  void EcrireXML(TNoeudXml& AElement);

  int32_t FNote = 1;
  std::string FEnonceHTML;
  std::string FEnonceBalise;
  std::vector<TElementQuestion> FElements;
  int32_t FRangFichier = 0;
  std::string FNameID;
  uint32_t FIdentEditeur = 0;
  TypeGenreExerciceDeQuestionnaire FType = GEQ_Inconnu;

 private:
  void SetImagePng(std::vector<uint8_t> APng);

  std::vector<uint8_t> FImage;
  int32_t FLargeurImage = 0;
  int32_t FHauteurImage = 0;
};

// The points a question element gives: its "defaultgrade" read as a real
// number (either decimal mark), truncated and kept within 1 to 20; 1 when
// absent or not a number.
int32_t BaremeQuestionXML(const TNoeudXml& AElement);

// The text of a child: its first CDATA section, else its first text; empty
// for a missing child.
std::string TexteFilsXMLQCM(const TNoeudXml& AParent, std::string_view ANom);

}  // namespace calvane
