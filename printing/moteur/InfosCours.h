#pragma once

#include <string>
#include <vector>

#include "platform/dessin/Canvas.h"

namespace calvane {

enum TypePositionInfoCours : uint8_t {
  impPosNumeroCours,
  impPosDebutLigne,
  impPosPremierDuGenre,
  impPosSuivantDuGenre,
  impPosFinRenvoi
};

// One piece of a course's content.
struct TypeInfoCours {
  std::string Texte;
  TFontStyles Style = 0;
  TypePositionInfoCours Position = impPosDebutLigne;
  friend bool operator==(const TypeInfoCours&, const TypeInfoCours&) = default;
};
using TypeInfosCoursImp = std::vector<TypeInfoCours>;

// A content kept as a footnote.
class TInfosCours {
 public:
  explicit TInfosCours(TypeInfosCoursImp AInfos) : Infos(std::move(AInfos)) {}
  // Same pieces in the same order, texts compared exactly.
  bool MemesInfosQue(const TypeInfosCoursImp& AInfos) const { return Infos == AInfos; }

  TypeInfosCoursImp Infos;
};

}  // namespace calvane
