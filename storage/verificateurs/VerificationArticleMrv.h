#pragma once

// The article checks of the school base and their standard corrections:
// deletion of the article, or rewriting of its row once repaired. A repair
// that does not cure the row is followed, at the next correction of the same
// article, by its deletion. Checks run on the main thread of their base.

#include <cstdint>
#include <string_view>

#include "foundation/erreurs/Erreur.h"
#include "foundation/basestockee/VerificationArticles.h"

namespace calvane {

class TBaseXiMrv;

// The report of a correction that cannot be made for want of the service
// named, so that the fault left in the base does not pass for cured.
TRef<IErreur> CorrectionSansService(std::string_view AService);

class TVerificationArticleMrv : public TVerificationArticle {
 public:
  // The base outlives the check.
  explicit TVerificationArticleMrv(TBaseXiMrv& ABase) : FBaseXi(ABase) {}
  TBaseXiMrv& GetBaseXiMrv() const { return FBaseXi; }

 protected:
  TBaseXiMrv& FBaseXi;
};

// Deletes the article and ends the other checks of it.
class TVerificationArticleMrvCorrectionSuppression : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override;
};

// Once: reads the row, lets CorrigerArticleNumero repair it, rewrites it and
// asks for a re-test. A second correction of the article, or a repair that
// declines, deletes it.
template <class T>
class TVerificationArticleMrvCorrectionModificationAvecNumero : public TVerificationArticleMrv {
 public:
  using TVerificationArticleMrv::TVerificationArticleMrv;
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    T article = *static_cast<const T*>(FXiObj->DonneesArticle(ANumeroArticle));
    if (AOptions.FNombreCorrections == 1 && CorrigerArticleNumero(article, ANumeroArticle)) {
      AErreur = ModificationArticle(ANumeroArticle, &article);
      AOptions.FContinuer = true;
      return;
    }
    AErreur = SuppressionArticle(ANumeroArticle);
    AOptions.SetArret(true);
  }

 protected:
  // False declines the repair.
  virtual bool CorrigerArticleNumero(T& AArticle, uint32_t ANumeroArticle) = 0;
};

template <class T>
class TVerificationArticleMrvCorrectionModification
    : public TVerificationArticleMrvCorrectionModificationAvecNumero<T> {
 public:
  using TVerificationArticleMrvCorrectionModificationAvecNumero<
      T>::TVerificationArticleMrvCorrectionModificationAvecNumero;

 protected:
  bool CorrigerArticleNumero(T& AArticle, uint32_t) final {
    CorrigerArticle(AArticle);
    return true;
  }
  virtual void CorrigerArticle(T& AArticle) = 0;
};

}  // namespace calvane
