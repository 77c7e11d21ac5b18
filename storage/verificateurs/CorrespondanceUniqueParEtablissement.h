#pragma once

// A row of the base linked to national-mirror rows: at most one of them per
// establishment. The extra links go through the link service, the first one
// of each establishment kept; a second correction of the row stops.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/collections/EnsembleCardinal.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "schooldata/tables/ResultatOperationTableau.h"
#include "storage/verificateurs/VerificationArticleMrv.h"

namespace calvane {

// The texts of one table: its finding (FDebut, number, FFin), its correction
// and its failure (each followed by the number, the failure by FFinEchec).
struct TTextesCorrespondance {
  std::string FDebut;
  std::string FFin;
  std::string FCorrection;
  std::string FEchec;
  std::string FFinEchec;
  const char* FService;
};

// Lies answers the mirror rows linked to a row, in the link table's order,
// Lien the link of a row to one mirror row; TMiroir's rows hold their
// NumeroEtablissementBase; S deletes links in one call.
template <class TLiens, class TMiroir, std::vector<uint32_t> (TLiens::*Lies)(uint32_t),
          uint32_t (TLiens::*Lien)(uint32_t, uint32_t), class S>
class TVerificateurCorrespondanceUnique : public TVerificationArticleMrv {
 public:
  TVerificateurCorrespondanceUnique(TBaseXiMrv& ABase, TTextesCorrespondance ATextes)
      : TVerificationArticleMrv(ABase), FTextes(std::move(ATextes)) {}

  void Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
              TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    FCorrespondancesParEtab.clear();
    FEtablissementsBaseACorriger = TypeEnsembleCardinal();
    FLiesEnOrdre.clear();
    auto& miroir = TableDeBase<TMiroir>(FBaseXi);
    for (uint32_t lie : (TableDeBase<TLiens>(FBaseXi).*Lies)(ANumeroArticle)) {
      if (!miroir.ArticleExiste(lie)) continue;
      const uint32_t etablissement = miroir.Donnees(lie).NumeroEtablissementBase;
      std::set<uint32_t>& lies = FCorrespondancesParEtab[etablissement];
      if (lies.insert(lie).second) FLiesEnOrdre.push_back(lie);
      if (lies.size() > 1) FEtablissementsBaseACorriger.Add(etablissement);
    }
    if (FEtablissementsBaseACorriger.Count() == 0) return;
    AErreur = GenerationErreurStandard(
        FTextes.FDebut + std::to_string(ANumeroArticle) + FTextes.FFin, ANumeroArticle);
  }
  void Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                TRef<IErreur>& AErreur) override {
    AErreur.Reset();
    const std::string numero = std::to_string(ANumeroArticle);
    if (AOptions.FNombreCorrections > 1) {
      AOptions.SetArret(true);
      AErreur =
          GenerationErreurStandard(FTextes.FEchec + numero + FTextes.FFinEchec, ANumeroArticle);
      return;
    }
    const TRef<S> service = ServiceDeBase<S>(&FBaseXi);
    if (!service) {
      AOptions.FContinuer = false;
      AErreur = CorrectionSansService(FTextes.FService);
      return;
    }
    auto& miroir = TableDeBase<TMiroir>(FBaseXi);
    auto& liens = TableDeBase<TLiens>(FBaseXi);
    std::vector<uint32_t> superflus;
    for (const auto& [etablissement, lies] : FCorrespondancesParEtab) {
      if (!FEtablissementsBaseACorriger.Contains(etablissement)) continue;
      bool premier = true;
      for (uint32_t lie : FLiesEnOrdre) {
        if (miroir.Donnees(lie).NumeroEtablissementBase != etablissement) continue;
        if (!premier) superflus.push_back((liens.*Lien)(ANumeroArticle, lie));
        premier = false;
      }
    }
    service->SupprimerTableau(superflus, OOT_ContinuerSiErreur);
    AErreur = GenerationErreurStandard(FTextes.FCorrection + numero, ANumeroArticle);
    AOptions.FContinuer = true;
  }

 private:
  TTextesCorrespondance FTextes;
  std::map<uint32_t, std::set<uint32_t>> FCorrespondancesParEtab;
  std::vector<uint32_t> FLiesEnOrdre;
  TypeEnsembleCardinal FEtablissementsBaseACorriger;
};

}  // namespace calvane
