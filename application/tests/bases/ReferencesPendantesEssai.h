#pragma once

// The articles whose references point nowhere, over every table of a base, by table class: what
// a whole-base operation must not add.

#include <algorithm>
#include <iterator>

#include "foundation/base/BaseXi.h"
#include "foundation/basestockee/VerificateurTable.h"

namespace calvane::essai {

inline TArticlesEnErreur ReferencesPendantes(TBaseXi& ABase) {
  TArticlesEnErreur enErreur;
  for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
    TVerificateurTable verificateur(ABase.GetTableFromIndex(i), true);
    auto options = CreerOptionsVerification(0);
    verificateur.VerifierReferencements(options.get(), &enErreur);
  }
  for (auto it = enErreur.begin(); it != enErreur.end();)
    it = it->second.empty() ? enErreur.erase(it) : std::next(it);
  return enErreur;
}

// The articles of AApres that AAvant did not already hold: what an operation left pointing
// nowhere.
inline TArticlesEnErreur NouvellesReferencesPendantes(const TArticlesEnErreur& AAvant,
                                                      const TArticlesEnErreur& AApres) {
  TArticlesEnErreur nouvelles;
  for (const auto& [table, numeros] : AApres) {
    const auto avant = AAvant.find(table);
    for (const uint32_t numero : numeros)
      if (avant == AAvant.end() ||
          std::find(avant->second.begin(), avant->second.end(), numero) == avant->second.end())
        nouvelles[table].push_back(numero);
  }
  return nouvelles;
}

}  // namespace calvane::essai
