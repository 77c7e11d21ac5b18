#pragma once

#include "shared/texte/CustomFormateurTexte.h"

namespace calvane {

// Writes a serialised object as readable text: one value a line ended by
// CR LF, each section's name on a line and its content one indentation unit
// deeper; the end of a section writes nothing. Reads take one line (at most
// TailleMaxLigne bytes) without its line break. Used by one thread at a time.
class TFormateurTexte : public TCustomFormateurTexte {
  CALVANE_CLASSE(TFormateurTexte, TCustomFormateurTexte)

 public:
  static constexpr size_t TailleMaxLigne = 1048576;

  // On a stream that it owns, or that stays the caller's.
  TFormateurTexte(TypeEncodage AEncodage, std::unique_ptr<TStream> AFlux, std::string AEntete,
                  std::string AUniteIndentation);
  TFormateurTexte(TypeEncodage AEncodage, TStream& AFlux, std::string AEntete,
                  std::string AUniteIndentation);
  // On a stream that stays the caller's, raising errors or not.
  TFormateurTexte(TypeEncodage AEncodage, std::string AUniteIndentation, std::string AEntete,
                  bool ALeverExceptions, TStream& AFlux);

  int32_t DebutEcritureSection(std::string_view ANom) override;
  int32_t DebutLectureSection(std::string_view ANom) override;
  int32_t FinEcritureSection() override;
  int32_t FinLectureSection() override;
  // The current indentation, the text, then CR LF.
  int32_t EcrireTexte(std::string_view ATexte) override;
  // One line, without its CR LF, decoded from the formatter's encoding; the
  // bytes taken from the stream.
  int32_t LireJeton(std::string& ATexte) override;

  // One indentation unit more or less, outside any section.
  void Indenter() { FIndentationCourante += FUniteIndentation; }
  void Desindenter();

  const std::string& IndentationCourante() const { return FIndentationCourante; }

 private:
  std::string FUniteIndentation;
  std::string FIndentationCourante;
};

}  // namespace calvane
