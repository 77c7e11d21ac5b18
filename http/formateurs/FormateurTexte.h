#pragma once

#include "http/formateurs/CustomFormateurTexte.h"

namespace calvane {

// The line formatter: each token on its own line (ended by CR LF), indented by a number of
// units. Reading takes one line (at most TailleMaxLigne bytes), without its line break.
class TFormateurTexte : public TCustomFormateurTexte {
  CALVANE_CLASSE(TFormateurTexte, TCustomFormateurTexte)

 public:
  static constexpr size_t TailleMaxLigne = 1048576;

  TFormateurTexte(TypeEncodage AEncodage, std::string AUniteIndentation, std::string AEntete,
                  bool ALeverExceptions, TStream& AFlux)
      : TCustomFormateurTexte(AEncodage, std::move(AEntete), ALeverExceptions, AFlux),
        FUnite(std::move(AUniteIndentation)) {}

  int32_t EcrireJeton(std::string_view ATexte) override;
  int32_t LireJeton(std::string& ATexte) override;
  void Indenter() { ++FNiveau; }
  void Desindenter() {
    if (FNiveau > 0) --FNiveau;
  }

 private:
  std::string FUnite;
  int FNiveau = 0;
};

}  // namespace calvane
