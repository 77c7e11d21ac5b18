#pragma once

// The shape of the small reference lists that hold predefined rows, marked by
// their origin (one row per origin 1..kDernierPredefini), and the user's rows
// (origin 0): labels unique, predefined rows neither changed nor deleted.

#include <cstdint>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

template <class T, int32_t kDernierPredefini>
class TXiListePredefinie : public TXiMrv<T> {
  using TBase = TXiMrv<T>;

 public:
  TXiListePredefinie() {
    FIndexLibelle = this->CreerIndex(true, {"Libelle"});
    FIndexOrigine = this->CreerIndexFiltre({"OrigineCreation"}, &TXiListePredefinie::PredicatIndex);
  }

  int32_t PredicatIndex(const T& AArticle) const {
    return EstOriginePredefinie(AArticle.OrigineCreation) ? modeUnique : modeNonIndexe;
  }
  bool ArticleModifiable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }
  bool ArticleSupprimable(uint32_t ANumero) override { return !EstPredefinie(ANumero); }

  bool EstPredefinie(uint32_t ANumero) const {
    return this->ArticleExiste(ANumero) &&
           EstOriginePredefinie(this->Donnees(ANumero).OrigineCreation);
  }

 private:
  template <class E>
  static bool EstOriginePredefinie(E AOrigine) {
    const auto ordinal = static_cast<int32_t>(AOrigine);
    return ordinal >= 1 && ordinal <= kDernierPredefini;
  }

  typename TBase::TIndex* FIndexLibelle;
  typename TBase::TIndex* FIndexOrigine;
};

}  // namespace calvane
