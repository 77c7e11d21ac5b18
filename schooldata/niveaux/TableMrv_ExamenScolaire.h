#pragma once

// Exams (the series of the lower-secondary diploma) that classes and pupils
// are entered for; the four predefined series stay once registered.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

enum TypeOrigineCreationExamenScolaire : uint8_t {
  OCES_Utilisateur,
  OCES_Pre_SerieGenerale,
  OCES_Pre_SerieGeneraleOptionFacultative,
  OCES_Pre_SerieProfessionnelle,
  OCES_Pre_SerieProfessionnelleOptionAgricole
};
BOOST_DESCRIBE_ENUM(TypeOrigineCreationExamenScolaire, OCES_Utilisateur, OCES_Pre_SerieGenerale,
                    OCES_Pre_SerieGeneraleOptionFacultative, OCES_Pre_SerieProfessionnelle,
                    OCES_Pre_SerieProfessionnelleOptionAgricole)
inline constexpr int kNombreOriginesExamen = 5;

// The texts the initial rows give each predefined series (empty for the user origin).
extern const std::string_view kAbreviationsExamens[kNombreOriginesExamen];
extern const std::string_view kLibellesExamens[kNombreOriginesExamen];
extern const std::string_view kLibellesOptionsExamens[kNombreOriginesExamen];

struct TypeExamenScolaire {
  uint32_t Ident = 0;
  TypeOrigineCreationExamenScolaire OrigineCreation = OCES_Utilisateur;
  std::string Abreviation;
  std::string LibelleCourt;
  std::string LibelleLong;
  std::string LibelleOption;
};
BOOST_DESCRIBE_STRUCT(TypeExamenScolaire, (),
                      (Ident, OrigineCreation, Abreviation, LibelleCourt, LibelleLong,
                       LibelleOption))

class TXiExamenScolaire : public TXiMrv<TypeExamenScolaire> {
  CALVANE_CLASSE(TXiExamenScolaire, TXiMrv<TypeExamenScolaire>)

 public:
  TXiExamenScolaire();

  int32_t PredicatIndex(const TypeExamenScolaire& AExamen) const {
    return AExamen.OrigineCreation == OCES_Utilisateur ? modeNonIndexe : modeUnique;
  }
  bool ArticleModifiable(uint32_t ANumero) override {
    return !FArticlesPredefinis.Contains(ANumero);
  }
  bool ArticleSupprimable(uint32_t ANumero) override {
    return !FArticlesPredefinis.Contains(ANumero);
  }
  void Vider() override;

  uint32_t ExamenDOrigine(TypeOrigineCreationExamenScolaire AOrigine);
  void AjouterExamenPredefini(uint32_t ANumero) { FArticlesPredefinis.Add(ANumero); }
  // Rows of a predefined origin, by number; the agricultural series only on request.
  std::vector<uint32_t> ExamensPredefinis(bool AAvecOptionAgricole) const;
  std::string AbreviationAffichee(uint32_t ANumero) const;
  std::string LibelleSerie(uint32_t ANumero) const;

  TIndex* IndexAbreviation() const { return FIndexAbreviation; }

 private:
  TIndex* FIndexAbreviation;
  TIndex* FIndexOrigine;
  TypeEnsembleCardinal FArticlesPredefinis;
};

}  // namespace calvane
