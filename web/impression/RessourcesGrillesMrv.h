#pragma once

// The grids of a list of school resources: one grid per resource, or per resource and week
// when timetables are printed week by week, titled with the resource and its dates.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/temps/TypeDomaine.h"
#include "http/chaines/ListeRessourceImp.h"
#include "printing/grille/SourcesGrilles.h"
#include "printing/rapports/UtilitaireMrv_ImpressionPageTitre.h"
#include "schooldata/annee/UtilitaireMrv_DateEffet.h"

namespace calvane {

class TBaseXiMrv;
class TOptionsImprimableEmploiMrv;

// Title options whose date tags take the printed weeks' dates from the base's calendar.
class TOptionsTitreEmploiMrv : public TOptionsTitreMrv {
 public:
  explicit TOptionsTitreEmploiMrv(TBaseXiMrv& ABase) : FBase(ABase) {}

 protected:
  std::string TexteDatesDomaine(const TypeDomaine& ADomaine, int32_t APremierJour,
                                int32_t ADernierJour, std::string_view AFormat) const override;

 private:
  TBaseXiMrv& FBase;
};

class TRessourcesGrillesMrv : public TSourcesGrilles {
 public:
  // "Today" dates the grids' compositions; a test gives its own.
  explicit TRessourcesGrillesMrv(TBaseXiMrv& ABase,
                                 TFonctionAujourdhui AAujourdhui = AujourdhuiLocal);

  void SetInfosSources(const TypeListeRessourceImp& ARessources);

  int32_t RemplirSourcesGrilles(const TOptionsImprimableGrille& AOptions) override;
  void Vider() override;
  std::unique_ptr<TCoursDansGrille> CreerCoursDansGrilleCourante(
      const TOptionsImprimableGrille& AOptions) override;
  int32_t NumeroCourant() override;
  bool EstEpuise() override { return EstEpuiseConst(); }
  void Avancer() override;
  void AllerAuNumero(int32_t ANumero) override;
  bool CourantDemandeSautPageAnticipe() override;
  std::unique_ptr<TMatriceDisponibilites> GetMatriceDisponibilites(
      const TOptionsImprimableGrille& AOptions, TCoordsUtilesGrille& ACoordsUtiles) override;
  std::string TexteJourFerie(TypeTrancheImp ATranche, uint32_t AJourDansGrille,
                             const TOptionsImprimableGrille& AOptionsGrille) override;
  std::string TexteTranche(TypeTrancheImp ATranche, bool ANomLong,
                           const TOptionsImprimableGrille& AOptions) override;
  std::string StrTitreGrilleCourante(const TOptionsImprimableGrille& AOptions,
                                     TypeLongueurLibelle ALongueur,
                                     bool AAvecLimiteDomaineDiscontinu) override;
  bool AffecterNumeroPageDansGrilleCourante(int32_t ANumeroPage) override;
  // A teacher's classes as main teacher, or a class's main teachers, as the options ask.
  std::string StrSousTitreGrilleCourante(const TOptionsImprimableGrille& AOptions,
                                         TypeLongueurLibelle ALongueur) const;

  // The current grid's resource and weeks; none once every grid is done.
  const TypeRessourceImp* RessourceCourante() const;
  TypeDomaine DomaineCourant() const;
  // The current grid's calendar period; 0 for a set of weeks or once every grid is done.
  uint32_t PeriodeCourante() const;

  // The resource of the first grid printed on the page or, failing that, on the nearest
  // earlier page; a default resource when none.
  TypeRessourceImp GetRessourcePrincipalPageNumero(int32_t ANumeroPage) const;

 private:
  struct TGrille {
    TypeRessourceImp Ressource;
    // The resources whose courses the grid shows.
    std::vector<TypeRessourceImp> RessourcesUtiles;
    TypeDomaine Domaine;
    // The calendar period of the grid; 0 for a set of weeks.
    uint32_t Periode = 0;
    int32_t Page = 0;
  };
  // One grid of a few weeks a column each; one grid a week; one grid a calendar period or, by
  // fortnights, two.
  void AjouterGrillesDeSemaines(const TypeRessourceImp& ARessource,
                                const TOptionsImprimableEmploiMrv& AOptions);
  void AjouterGrillesParSemaine(const TypeRessourceImp& ARessource,
                                const TOptionsImprimableEmploiMrv& AOptions);
  void AjouterGrillesParPeriode(const TypeRessourceImp& ARessource,
                                const TOptionsImprimableEmploiMrv& AOptions);
  // The resources of the grid over its weeks; the links of a class part are read at the
  // printing's reference date moved into them.
  std::vector<TypeRessourceImp> Composition(const TypeRessourceImp& ARessource,
                                            const TOptionsImprimableEmploiMrv& AOptions,
                                            const TypeDomaine& ASemaines) const;
  // The printing's reference date, moved into the weeks.
  TDateTime DateDansSemaines(const TypeDomaine& ASemaines) const;
  bool SemaineAvecCours(const TypeRessourceImp& ARessource,
                        const std::vector<TypeRessourceImp>& AComposition, int32_t ASemaine,
                        const TOptionsImprimableEmploiMrv& AOptions);
  const TOptionsImprimableEmploiMrv& OptionsEmploi(const TOptionsImprimableGrille& AOptions) const;
  bool EstEpuiseConst() const { return FCourant >= static_cast<int32_t>(FGrilles.size()); }

  TBaseXiMrv& FBase;
  TFonctionAujourdhui FAujourdhui;
  std::vector<TypeRessourceImp> FRessources;
  std::vector<TGrille> FGrilles;
  int32_t FCourant = 0;
};

}  // namespace calvane
