#pragma once

#include "shared/texte/CustomFormateurTexte.h"

namespace calvane {

// Writes a serialised object as readable text: one value a line ended by
// CR LF, each section's name on a line and its content one indentation unit
// deeper; the end of a section writes nothing. Used by one thread at a time.
class TFormateurTexte : public TCustomFormateurTexte {
  CALVANE_CLASSE(TFormateurTexte, TCustomFormateurTexte)

 public:
  // On a stream that it owns, or that stays the caller's.
  TFormateurTexte(TypeEncodage AEncodage, std::unique_ptr<TStream> AFlux, std::string AEntete,
                  std::string AUniteIndentation);
  TFormateurTexte(TypeEncodage AEncodage, TStream& AFlux, std::string AEntete,
                  std::string AUniteIndentation);

  int32_t DebutEcritureSection(std::string_view ANom) override;
  int32_t DebutLectureSection(std::string_view ANom) override;
  int32_t FinEcritureSection() override;
  int32_t FinLectureSection() override;
  // The current indentation, the text, then CR LF.
  int32_t EcrireTexte(std::string_view ATexte) override;

  const std::string& IndentationCourante() const { return FIndentationCourante; }

 private:
  void Desindenter();

  std::string FUniteIndentation;
  std::string FIndentationCourante;
};

}  // namespace calvane
