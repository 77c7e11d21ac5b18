/*
 * Turns tokens and section starts into indented lines and reads text back line by line. Starting a
 * section lengthens FIndentationCourante, which EcrireTexte puts before each line, and ending it
 * shortens it again, so starts and ends must come in pairs. Only LireJeton takes bytes from the
 * stream.
 */
#include "shared/texte/FormateurTexte.h"

namespace calvane {

TFormateurTexte::TFormateurTexte(TypeEncodage AEncodage, std::unique_ptr<TStream> AFlux,
                                 std::string AEntete, std::string AUniteIndentation)
    : TCustomFormateurTexte(AEncodage, std::move(AFlux), std::move(AEntete)),
      FUniteIndentation(std::move(AUniteIndentation)) {}

TFormateurTexte::TFormateurTexte(TypeEncodage AEncodage, TStream& AFlux, std::string AEntete,
                                 std::string AUniteIndentation)
    : TCustomFormateurTexte(AEncodage, AFlux, std::move(AEntete)),
      FUniteIndentation(std::move(AUniteIndentation)) {}

TFormateurTexte::TFormateurTexte(TypeEncodage AEncodage, std::string AUniteIndentation,
                                 std::string AEntete, bool ALeverExceptions, TStream& AFlux)
    : TCustomFormateurTexte(AEncodage, std::move(AEntete), ALeverExceptions, AFlux),
      FUniteIndentation(std::move(AUniteIndentation)) {}

int32_t TFormateurTexte::EcrireTexte(std::string_view ATexte) {
  return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + std::string(ATexte) + "\r\n");
}

// Reads byte by byte so that nothing past the LF is consumed. The count includes CR and LF, so an
// empty line gives 2 and the end of the stream 0.
int32_t TFormateurTexte::LireJeton(std::string& ATexte) {
  ATexte.clear();
  TStream& flux = *GetFlux();
  int32_t lus = 0;
  char c;
  while (flux.Read(&c, 1) == 1) {
    ++lus;
    if (c == '\n') break;
    if (ATexte.size() >= TailleMaxLigne) return EchecLecture();
    ATexte += c;
  }
  if (!ATexte.empty() && ATexte.back() == '\r') ATexte.pop_back();
  if (Encodage() != TypeEncodage::UTF8) ATexte = DecoderTexte(ATexte, Encodage());
  return lus;
}

int32_t TFormateurTexte::DebutEcritureSection(std::string_view ANom) {
  // The name is written before the indentation grows, so it stands at the level of the parent.
  const int32_t resultat = EcrireTexte(ANom);
  FIndentationCourante += FUniteIndentation;
  return resultat;
}

int32_t TFormateurTexte::DebutLectureSection(std::string_view) {
  FIndentationCourante += FUniteIndentation;
  return 0;
}

void TFormateurTexte::Desindenter() {
  // Stops at zero, since the unsigned subtraction would wrap: with a unit of two blanks, a length
  // of 4 becomes 2, then 0, and stays 0.
  const size_t longueur = FIndentationCourante.size() > FUniteIndentation.size()
                              ? FIndentationCourante.size() - FUniteIndentation.size()
                              : 0;
  FIndentationCourante.resize(longueur);
}

int32_t TFormateurTexte::FinEcritureSection() {
  Desindenter();
  return 0;
}

int32_t TFormateurTexte::FinLectureSection() {
  Desindenter();
  return 0;
}

}  // namespace calvane
