#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "printing/moteur/ImpressionMecanisme.h"
#include "printing/rapports/ImpressionContenuGraphe.h"
#include "printing/rapports/ImpressionOptionsGraphe.h"

namespace calvane {

// Prints its graphs N to a page, one per block of a regular grid of the page; each kind of
// graph says how it draws into its block.
class TImprimableGraphe : public TImprimable {
 public:
  // A subclass with its own options sets them with SetOptions(CreerOptionsGraphe()) in its
  // constructor.
  TImprimableGraphe(TRapport& ARapport, std::unique_ptr<TSourcesGraphes> ASources);
  ~TImprimableGraphe() override;

  bool ImprimerBloc(TBlocImpression& ABloc, bool APageVierge) override;
  void CalculerTailleBloc(bool APageVierge, bool AModeRenvois, TSize& ATailleBloc,
                          TypePositionnementBloc& APositionnementBloc) override;
  void InitialiserImpression() override;
  void LibererDonnees() override;
  void AvancerBloc() override { FSourcesGraphes->Avancer(); }
  bool DonneesEpuisees() override { return FSourcesGraphes->EstEpuise(); }
  void ImprimerEntete(TBlocImpression& ABloc, TPoint& AOriginePage, TSize& ATaillePage) override;

  virtual int32_t GetTaillePoliceEntete() const;
  virtual std::string GetNomPoliceEntete() const;
  virtual std::unique_ptr<TOptionsImprimableGraphe> CreerOptionsGraphe() const;
  virtual std::vector<std::string> GetLignesEntete() const { return {}; }
  virtual void AvantDessinerGraphe(TBlocImpression&) {}
  virtual void DessinerGraphe(TBlocImpression& ABloc) = 0;
  virtual int32_t GetHauteurReserve(TBlocImpression&) { return 0; }
  virtual void ApresDessinerGraphe(TBlocImpression&) {}
  // The title font three points above the main font; comments, page header and footer at it.
  virtual void PropagerPolice();

  // EInvalidCast when the options are not graph options.
  TOptionsImprimableGraphe& OptionsGraphe() const;
  TSourcesGraphes& SourcesGraphes() const { return *FSourcesGraphes; }

 protected:
  std::unique_ptr<TSourcesGraphes> FSourcesGraphes;
  int32_t FNbGraphesSurPageCourante = 0;
};

// Distribution graphs, each under its title.
class TImprimableGrapheRepartition : public TImprimableGraphe {
 public:
  using TImprimableGraphe::TImprimableGraphe;

  void AvantDessinerGraphe(TBlocImpression& ABloc) override;
  TRect GetRectTitreGraphe(const TBlocImpression& ABloc) const;
};

}  // namespace calvane
