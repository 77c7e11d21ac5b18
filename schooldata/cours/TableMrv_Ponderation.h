#pragma once

// Weightings: fractions that weigh a course's hours. The default weighting
// stays as it is; the built-in ones stay.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TEnsembleNumerosArticles;

struct TypePonderation {
  uint32_t Ident = 0;
  double Numerateur = 0;
  double Denominateur = 0;
  bool DepuisSTSWEB = false;
};
BOOST_DESCRIBE_STRUCT(TypePonderation, (), (Ident, Numerateur, Denominateur, DepuisSTSWEB))

class TXiPonderation : public TXiMrv<TypePonderation> {
  CALVANE_CLASSE(TXiPonderation, TXiMrv<TypePonderation>)

 public:
  TXiPonderation();
  ~TXiPonderation() override;

  bool ArticleModifiable(uint32_t ANumero) override { return ANumero != FPonderationParDefaut; }
  bool ArticleSupprimable(uint32_t ANumero) override;
  void Vider() override;
  void Assigner(const TXiPonderation& AAutre) {
    FPonderationParDefaut = AAutre.FPonderationParDefaut;
  }

  // Numerateur / Denominateur; 0 for a zero denominator.
  static double Valeur(const TypePonderation& APonderation);
  // 1.0 for a missing row.
  double ValeurDePonderation(uint32_t ANumero) const;
  TypeDuree DureePonderee(TypeDuree ADuree, uint32_t ANumero) const;
  // "numerator/denominator"; empty for a missing row.
  std::string TexteDePonderation(uint32_t ANumero) const;
  void AjouterPonderationInitiale(uint32_t ANumero);
  bool EstPonderationInitiale(uint32_t ANumero) const;

  uint32_t PonderationParDefaut() const { return FPonderationParDefaut; }
  void SetPonderationParDefaut(uint32_t ANumero) { FPonderationParDefaut = ANumero; }
  TIndex* IndexValeur() const { return FIndexValeur; }

 private:
  TIndex* FIndexFraction;
  TIndex* FIndexValeur;
  uint32_t FPonderationParDefaut = 0;
  std::unique_ptr<TEnsembleNumerosArticles> FPonderationsInitiales;
};

// The text of an enumerated value from its type description: the name of an
// enumeration's value, "[a, b]" for a set of one; "Unknown type" for another
// kind; empty without a description.
std::string TexteValeurEnumeree(const TInfoType* AType, const void* AValeur);

}  // namespace calvane
