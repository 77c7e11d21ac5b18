#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/dessin/Canvas.h"
#include "printing/moteur/ImpressionOptions.h"

namespace calvane {

class TProprietes;

enum TypeDisponibiliteImp : uint8_t {
  impIndisponibilite,
  impVoeu,
  impIndisponibiliteSouple,
  impOccupation,
  impPriorite1,
  impPriorite2,
  impDJnonTravaillees
};
// One bit per TypeDisponibiliteImp; one byte.
using TypeDisponibilitesImp = uint8_t;

enum TypeAffichageHorairesImp : uint8_t {
  impHorairesSurGrille,
  impHorairesDansCours,
  impHorairesParSequence
};

enum TypePositionInfoGrilleImp : uint8_t { impPosNormal, impPosInverse };
// One bit per TypePositionInfoGrilleImp; one byte.
using TypePositionsInfoGrilleImp = uint8_t;

using TypeTrancheImp = int32_t;
using TypeArrayTranchesImp = std::vector<TypeTrancheImp>;

enum TypeOptionFiltreCours : uint8_t {
  impQueCoursDuDomaine,
  impAvecClassePourClasse,
  impAvecPartiePourClasse,
  impAvecOptionPourClasse,
  impAvecClassePourPartie,
  impAvecPartiePourPartie,
  impAvecClassePourOption,
  impAvecPartiePourOption,
  impAvecComposantePourGroupe,
  impAvecGroupePourClasse,
  impRegrouperRessourcesMemeClasse,
  impFusionCoursPartie,
  impAvecCoursAnnules,
  impAvecClasseLieePourClasse,
  impAvecClasseLieePourPartie,
  impAvecClasseLieePourOption,
  impAvecClassePourPartition,
  impAvecTDPourPartition,
  impAvecOptionPourPartition,
  impAvecClasseLieePourPartition,
  impAvecDemandeReservation,
  impFusionCoursIdentiques
};
// One bit per TypeOptionFiltreCours; four bytes.
using TypeOptionsFiltreCours = uint32_t;
constexpr TypeOptionsFiltreCours Filtre(TypeOptionFiltreCours AOption) {
  return TypeOptionsFiltreCours{1} << AOption;
}

// One information line of a course cell: shown or not, in which style.
struct TypeRenduInfoCours {
  bool Actif = false;
  TFontStyles Style = 0;
  void Activer(bool AVal) { Actif = AVal; }
  void SetStyle(TFontStyles AStyle) { Style = AStyle; }
};

// How the grid itself is drawn. The geometry fields are the school grid's, filled before
// printing and never persisted.
class TRenduGrille {
 public:
  TRenduGrille() = default;
  virtual ~TRenduGrille() = default;

  int32_t FHeureDebut = 0;
  int32_t FHeureFin = 0;
  std::vector<int32_t> FJoursUtiles{0, 1, 2, 3, 4, 5, 6};
  bool FSeulementHorairesUtiles = false;
  bool FSeulementTranchesUtiles = false;
  int32_t FNbMinTranchesFantomes = 0;
  bool FIgnorerLegendesHorairesSiGrilleVide = false;
  bool FNonProportionnel = false;
  TColor FCouleurCoursUni = 0x02AFFFFF;
  bool FHorairesEnLignes = true;
  Extended FMargesMMHorairesDansCours = 0.3;
  bool FAutoriserTassementGouttieres = true;
  bool FEncadrerTranches = false;
  bool FEncadrerHoraires = false;
  bool FQuadrillerFond = false;
  TypeDisponibilitesImp FDisponibilites = 0;
  bool FDemiPension = true;
  bool FRecreation = true;
  TColor FPenColorDemiPension = 0x00FF00;
  TColor FPenColorRecreation = 0x00A5FF;
  Extended FPenWidthMMDemiPension = 0.4;
  Extended FPenWidthMMRecreation = 0.8;
  Extended FPenWidthMMJourSemaine = 0.1;
  int32_t FPlaceDemiPensionDebut = -1;
  int32_t FPlaceDemiPensionFin = -1;
  std::vector<int32_t> FPlacesDesRecreations;
  int32_t FPlacesParJour = 0;
  int32_t FPlacesParSequence = 0;
  int32_t FSequencesParJour = 0;
  bool FAvecHeuresPleinesApresPauseDJ = false;

  // Device pixels of the current converter, never below 1.
  int32_t PenWidthDemiPension() const;
  int32_t PenWidthRecreation() const;
  int32_t PenWidthJourSemaine() const;
  int32_t MargesHorairesDansCours() const;
};

// How a course cell is filled; the school side gives the real one.
class TRenduCours {
 public:
  virtual ~TRenduCours() = default;
  virtual void LireProps(const TProprietes& AProprietes);
  virtual void EcrireProps(TProprietes& AProprietes) const;
};

// The options of a timetable-grid printable, persisted under fixed keys.
class TOptionsImprimableGrille : public TOptionsImprimable {
 public:
  // Takes ownership of the course rendering.
  explicit TOptionsImprimableGrille(std::unique_ptr<TRenduCours> ARenduCours);
  ~TOptionsImprimableGrille() override;

  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  virtual bool HorairesSurUneSemaine() const { return false; }
  virtual bool AvecLesLibellesTranches() const { return !FDatesJourParJour; }

  bool GrilleInversee() const { return FGrilleInversee; }
  bool AvecLegendePriorite() const { return FLegendePriorite; }
  TRenduCours& RenduCours() const { return *FRenduCours; }

  TypeOptionsFiltreCours FFiltreCours = Filtre(impAvecClassePourClasse);
  std::unique_ptr<TRenduGrille> FRenduGrille;
  bool FGrilleInversee = false;
  TypeAffichageHorairesImp FHorairesAffiches = impHorairesSurGrille;
  Extended FLargeurMaxTranche = 0;
  TPoliceImpression FPoliceTranches{"Arial", 7, 5};
  TPoliceImpression FPoliceHoraires{"Arial", 7, 5};
  TFontStyles FStylePoliceLegendes = 0;
  Extended FGonflageLegendeHaut = 1.2;
  int32_t FNbMaxNiveauHoraireEnColonne = 5;
  TypePositionsInfoGrilleImp FPositionsHoraire = 1 << impPosNormal;
  TypePositionsInfoGrilleImp FPositionsTranche = 1 << impPosNormal;
  bool FDatesJourParJour = false;
  std::unique_ptr<TRenduCours> FRenduCours;
  int32_t FNbGrillesMaxParPage = 1;
  bool FOptimiserNbGrillesParPage = false;
  bool FAutoriserSautPageAnticipe = false;
  bool FIgnorerGrillesVides = false;
  bool FAutoriserRepetitionGrilles = false;
  bool FLegendePriorite = false;
  std::string FPiedGrilles;
  int32_t FNbMinTranchesFantomes = 0;
  bool FAucunePrecisionPeriode = false;
  bool FPreciserLaQuinzaine = true;
};

}  // namespace calvane
