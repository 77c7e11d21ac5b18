#pragma once

// The school side of a timetable grid printed week by week: its hour labels and days, and the
// courses of one resource in each week with their cells' colours, texts and labels.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/collections/EnsembleCardinal.h"
#include "foundation/temps/TypeDomaine.h"
#include "http/chaines/ListeRessourceImp.h"
#include "printing/grille/CoursDansGrille.h"
#include "printing/grille/CoursImp.h"

namespace calvane {

class TBaseXiMrv;

// Weeks are numbered from 1 to this.
inline constexpr int32_t KDerniereSemaineEmploi = 55;
class TOptionsImprimableEmploiMrv;

class TCoordsUtilesEmploiMrv : public TCoordsUtilesGrille {
 public:
  TCoordsUtilesEmploiMrv(TBaseXiMrv& ABase, TypeDomaine ADomaine, int32_t APlacesParJour);

  // The used days, or the weeks of the grid when a grid has one tranche a week.
  std::vector<int32_t> GetTranchesPossibles(const TOptionsImprimableGrille& AOptions) override;
  // "8h30"; a week place is taken within its day.
  std::string GetLibelleHoraire(bool ALibelleDeFin, uint32_t APlace, bool AForcer) override;
  std::string TexteJour(uint32_t AJour, bool ANomLong) override;
  // The code of the place's sequence, when it is marked for printing.
  std::string TexteSequence(uint32_t APlace) override;

  const TypeDomaine& Domaine() const { return FDomaine; }

 private:
  TBaseXiMrv& FBase;
  TypeDomaine FDomaine;
};

// The courses of a grid of one resource over its weeks or calendar period, taken from the
// resources the grid shows: placed courses only, never a parent, a pupil's own courses, public
// holidays of a one-week grid.
class TCoursDansGrilleEmploiMrv : public TCoursDansGrille {
 public:
  // The options must outlive the set. Without resources given, the grid shows those of the
  // resource's own timetable under the course filter.
  TCoursDansGrilleEmploiMrv(TBaseXiMrv& ABase, const TypeRessourceImp& ARessource,
                            TypeDomaine ADomaine, const TOptionsImprimableEmploiMrv& AOptions,
                            std::vector<TypeRessourceImp> ARessourcesDansGrille = {},
                            uint32_t ANumeroPeriode = 0);
  ~TCoursDansGrilleEmploiMrv() override;

  void GetCouleursCoursCourant(const TOptionsImprimableGrille& AOptions, TColor& ACouleurFond,
                               TColor& ACouleurTexte) override;
  void InitialiserCours(const TOptionsImprimableGrille& AOptions,
                        bool ASeulementPremierCours) override;
  TypeInfosCoursImp GenererContenu(const TOptionsImprimableGrille& AOptions) override;
  // The calendar periods a course keeps to when it is not taught over all the grid's weeks
  // (upper right), and its fortnight where the grid does not show it (lower right).
  void EcrireInsertSpecifiqueCoursCourant(TCanvas& ACanvas, const TRect& ARect,
                                          const TOptionsImprimableGrille& AOptionsGrille,
                                          TypeTaillesInsertsImp& ATaillesInserts) override;

 protected:
  struct TRequetes;
  // The resources a cell names, each kind in the order of the course's links.
  struct TRessourcesAffichees {
    std::vector<uint32_t> Professeurs, Groupes, Classes, Parties, Salles, Sites;
  };
  TRessourcesAffichees RessourcesAffichees(uint32_t ACours, const TypeDomaine& ASemaines) const;
  // The course's subject, or another one the grid's teacher teaches in it.
  uint32_t MatiereAffichee(uint32_t ACours) const;
  // The weeks of the current row: its tranche when a tranche is a week, else the grid's.
  TypeDomaine DomaineCourant() const;
  TypeEnsembleCardinal CoursCandidats(int32_t ASemaine) const;
  // Placed, not a parent, within the printed hours and days.
  bool PasseTestsCommuns(uint32_t ACours) const;
  bool PasseTests(uint32_t ACours, const TypeDomaine& ASemaines) const;
  bool EstAnnule(uint32_t ACours, const TypeDomaine& ASemaines) const;
  // Without ARangAlpha, the rank of the first of the grid's class parts the course is linked to.
  void AjouterLigne(uint32_t ACours, uint32_t APlaceSemaine, uint32_t ADuree, int32_t ASemaine,
                    uint32_t ALiaison, bool AAnnule, int32_t AFrequence = KFrequenceHebdomadaire,
                    std::optional<uint32_t> ARangAlpha = std::nullopt);
  // A class part's rank in the part table's display order (partition, then name); 0 for
  // another kind of resource.
  uint32_t RangAlpha(const TypeRessourceImp& ARessource) const;
  uint32_t RangAlphaDeCours(uint32_t ACours) const;
  // The per-period tests a course seen through one of the grid's resources passes.
  bool RetenuSurPeriode(uint32_t ACours, const TypeRessourceImp& ARessource,
                        const TypeEnsembleCardinal& ACoursDEleve) const;
  // The course's calendar is linked to the grid's period.
  bool CalendrierLieAPeriode(uint32_t ACalendrier) const;
  // The labels (or abbreviations) of the course's calendar periods within the weeks it may be
  // taught and those of its link to the resource (0: the whole year), that it is taught in.
  std::string TextePeriodesCours(uint32_t ACours, uint32_t ARelation, bool AAbreviations) const;

  TBaseXiMrv& FBase;
  TypeRessourceImp FRessource;
  std::vector<TypeRessourceImp> FRessourcesDansGrille;
  uint32_t FNumeroPeriode = 0;
  TypeDomaine FDomaine;
  const TOptionsImprimableEmploiMrv& FOptions;
  std::unique_ptr<TRequetes> FRequetes;
  bool FParcoursPourTestExistance = false;
  // The class parts' display ranks, made on first need.
  mutable std::optional<std::map<uint32_t, uint32_t>> FRangsParties;
};

// Week after week of the grid's weeks, with cancelled courses and their substitutes, and the
// label of a course that is not held as usual.
class TCoursDansGrilleEmploiParSemaineMrv final : public TCoursDansGrilleEmploiMrv {
 public:
  using TCoursDansGrilleEmploiMrv::TCoursDansGrilleEmploiMrv;

  void InitialiserCours(const TOptionsImprimableGrille& AOptions,
                        bool ASeulementPremierCours) override;
  void EcrireInsertSpecifiqueCoursCourant(TCanvas& ACanvas, const TRect& ARect,
                                          const TOptionsImprimableGrille& AOptionsGrille,
                                          TypeTaillesInsertsImp& ATaillesInserts) override;

 private:
  // The week places of the current week taken by courses that are held.
  std::vector<bool> FPlacement;
};

}  // namespace calvane
