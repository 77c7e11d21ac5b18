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

int32_t TFormateurTexte::EcrireTexte(std::string_view ATexte) {
  return TCustomFormateurTexte::EcrireTexte(FIndentationCourante + std::string(ATexte) + "\r\n");
}

int32_t TFormateurTexte::DebutEcritureSection(std::string_view ANom) {
  const int32_t resultat = EcrireTexte(ANom);
  FIndentationCourante += FUniteIndentation;
  return resultat;
}

int32_t TFormateurTexte::DebutLectureSection(std::string_view) {
  FIndentationCourante += FUniteIndentation;
  return 0;
}

void TFormateurTexte::Desindenter() {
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
