/*
 * Describes an alternation row with the origin that made it, and guards the predefined rows.
 * DefinirAlternancePredefinie records a row number under its origin; from then on
 * ArticleModifiable and ArticleSupprimable answer false for that row while it exists.
 * AlternancePredefinie reads this record directly, whereas AlternanceDOrigine searches an index
 * built on the rows themselves, so the two agree only if the record is kept in step with the rows.
 */
#pragma once

// Alternations: named week rhythms (week A, week B, fortnights, terms...)
// with the frequencies they stand for and their weeks.

#include <array>
#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

using TypeChoixFrequencePlace = TEnsemble<TypeFrequencePlace>;

// The values serve as positions in FPredefinies, and OCA_Expl_Hebdo has to stay last because the
// size of that array is computed from it.
enum TypeOrigineCreationAlternance : uint8_t {
  OCA_Utilisateur,
  OCA_Vide,
  OCA_Pre_H,
  OCA_Pre_Q,
  OCA_Pre_Q1,
  OCA_Pre_Q2,
  OCA_PreSiTrim_T1,
  OCA_PreSiTrim_T2,
  OCA_PreSiTrim_T3,
  OCA_PreSiTrim_T12,
  OCA_PreSiTrim_T13,
  OCA_PreSiTrim_T23,
  OCA_PreSiSem_S1,
  OCA_PreSiSem_S2,
  OCA_Expl_Hebdo
};
// Boost.Describe knows only the enumerators named here, so a new origin has to be added in both
// lists.
BOOST_DESCRIBE_ENUM(TypeOrigineCreationAlternance, OCA_Utilisateur, OCA_Vide, OCA_Pre_H, OCA_Pre_Q,
                    OCA_Pre_Q1, OCA_Pre_Q2, OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3,
                    OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23, OCA_PreSiSem_S1,
                    OCA_PreSiSem_S2, OCA_Expl_Hebdo)

struct TypeAlternance {
  uint32_t Ident = 0;
  TypeOrigineCreationAlternance OrigineCreation = OCA_Utilisateur;
  std::string Code;
  uint32_t Numerateur = 0;
  TypeChoixFrequencePlace ChoixFrequence;
  TypeDomaine DomaineAlternance;
};
BOOST_DESCRIBE_STRUCT(TypeAlternance, (),
                      (Ident, OrigineCreation, Code, Numerateur, ChoixFrequence, DomaineAlternance))

class TXiAlternance : public TXiMrv<TypeAlternance> {
  CALVANE_CLASSE(TXiAlternance, TXiMrv<TypeAlternance>)

 public:
  // OCA_Expl_Hebdo is 14, which gives 15 slots, 0 to 14, one per origin.
  static constexpr size_t kNombreOrigines = OCA_Expl_Hebdo + 1;

  TXiAlternance();

  // One row per predefined origin, any number of explicit weekly ones, no user row.
  int32_t PredicatIndexOrigine(const TypeAlternance& AAlternance) const;
  // Frequency H, no week yet.
  void InitialiserNouvelArticle(TypeAlternance& AArticle) const override;
  // The predefined alternations stay.
  bool ArticleModifiable(uint32_t ANumero) override { return !EstAlternancePredefinie(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstAlternancePredefinie(ANumero); }
  void Vider() override;
  void Assigner(const TXiAlternance& AAutre);

  // The origin is used as an array position without a range check, so it must be a declared one. A
  // second call for the same origin replaces the first number.
  void DefinirAlternancePredefinie(TypeOrigineCreationAlternance AOrigine, uint32_t ANumero) {
    FPredefinies[AOrigine] = ANumero;
  }
  // 0 as long as nothing was recorded for that origin.
  uint32_t AlternancePredefinie(TypeOrigineCreationAlternance AOrigine) const {
    return FPredefinies[AOrigine];
  }
  bool EstAlternancePredefinie(uint32_t ANumero) const;

  uint32_t AlternanceDeCode(const std::string& ACode);
  // ANumero is overwritten even when the answer is false; it is then 0.
  bool TrouverAlternanceDeCode(const std::string& ACode, uint32_t& ANumero);
  uint32_t AlternanceDOrigine(TypeOrigineCreationAlternance AOrigine);
  bool TrouverAlternanceDOrigine(TypeOrigineCreationAlternance AOrigine, uint32_t& ANumero);
  std::string CodeDAlternance(uint32_t ANumero) const;
  // The alternations of exactly these weeks, in code order.
  std::vector<uint32_t> AlternancesDeDomaine(const TypeDomaine& ADomaine);

 private:
  TIndex* FIndexCode;
  TIndex* FIndexNumerateur;
  TIndex* FIndexDomaine;
  TIndex* FIndexOrigine;
  std::array<uint32_t, kNombreOrigines> FPredefinies{};
};

}  // namespace calvane
