#pragma once

// A row of the base linked to national-mirror rows: at most one of them per
// establishment. Removing the extra links goes through the link service,
// which this program does not declare: the check reports them only.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

// Lies answers the mirror rows linked to a row, in the link table's order;
// TMiroir's rows hold their NumeroEtablissementBase.
template <class TLiens, class TMiroir, std::vector<uint32_t> (TLiens::*Lies)(uint32_t)>
class TVerificateurCorrespondanceUnique : public TVerificationArticleMrv {
 public:
  TVerificateurCorrespondanceUnique(TBaseXiMrv& ABase, std::string ADebut, std::string AFin)
      : TVerificationArticleMrv(ABase), FDebut(std::move(ADebut)), FFin(std::move(AFin)) {}

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FCorrespondancesParEtab.clear();
    FEtablissementsBaseACorriger = TypeEnsembleCardinal();
    auto& miroir = TableDeBase<TMiroir>(FBaseXi);
    for (uint32_t lie : (TableDeBase<TLiens>(FBaseXi).*Lies)(ANumeroArticle)) {
      if (!miroir.ArticleExiste(lie)) continue;
      const uint32_t etablissement = miroir.Donnees(lie).NumeroEtablissementBase;
      std::set<uint32_t>& lies = FCorrespondancesParEtab[etablissement];
      lies.insert(lie);
      if (lies.size() > 1) FEtablissementsBaseACorriger.Add(etablissement);
    }
    if (FEtablissementsBaseACorriger.Count() == 0) return;
    AErreur =
        GenerationErreurStandard(FDebut + std::to_string(ANumeroArticle) + FFin, ANumeroArticle);
  }
  void Corriger(uint32_t, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    AOptions.FContinuer = false;
  }

 private:
  std::string FDebut;
  std::string FFin;
  std::map<uint32_t, std::set<uint32_t>> FCorrespondancesParEtab;
  TypeEnsembleCardinal FEtablissementsBaseACorriger;
};

}  // namespace calvane
