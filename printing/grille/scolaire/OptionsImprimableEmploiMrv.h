#pragma once

#include <cstdint>
#include <memory>

#include "foundation/serialisation/InfoType.h"
#include "foundation/temps/TypeDomaine.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "printing/rapports/UtilitaireMrv_ImpressionPageTitre.h"

namespace calvane {

class TRenduCoursMRV;

enum TypeCouleurCoursImp : uint8_t {
  impCouleurSans,
  impCouleurFondMatiere,
  impCouleurTexteMatiere,
  impCouleurFondClasse,
  impCouleurTexteClasse,
  impCouleurFondUni,
  impCouleurFondSite,
  impCouleurTexteSite
};

// The school's part of the grid options: colouring, title, the weeks or period to print. The
// defaults that come from the base's grid (hours, breaks, half-board) are set by whoever has
// the base, after construction.
class TOptionsImprimableGrilleMrv : public TOptionsImprimableGrille {
 public:
  // Takes the title options.
  explicit TOptionsImprimableGrilleMrv(std::unique_ptr<TOptionsTitreMrv> AOptionsTitre);
  ~TOptionsImprimableGrilleMrv() override;

  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;
  TRenduCoursMRV& RenduCoursMrv() const;

  TypeCouleurCoursImp FCouleurCours = impCouleurFondMatiere;
  std::unique_ptr<TOptionsTitreMrv> FOptionsTitre;
  TypeDomaine FDomaineActif;
  uint32_t FNoPeriodeActive = 0;
  TDateTime FDateModification = 0;
  int32_t FNbTranchesParGrille = 10;
  bool FOptimiserNbTranchesParPage = false;
};

class TOptionsImprimableGrilleMultipleMrv : public TOptionsImprimableGrilleMrv {
 public:
  using TOptionsImprimableGrilleMrv::TOptionsImprimableGrilleMrv;
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  int32_t FNombreGrilleX = 1;
  int32_t FNombreGrilleY = 1;
};

enum TypeGrilleImprimer : uint8_t {
  impUneGrillePourDomaine,
  impUneGrilleParPeriode,
  impUneGrilleParJourDisseque
};

struct TypeInfosComplementaires {
  uint16_t Infos = 0;
  // Bits of tiProfAbrev, tiProfCivilite, tiProfNom, tiProfPrenom, tiProfQueInitiale.
  uint8_t FormatNomProf = 0b0110;
  uint8_t FormatNomEqPed = 0b0110;
};

// The timetable's own switches: one grid per week or per period, fortnights, cancelled courses.
class TOptionsImprimableEmploiMrv : public TOptionsImprimableGrilleMultipleMrv {
 public:
  TOptionsImprimableEmploiMrv();
  explicit TOptionsImprimableEmploiMrv(std::unique_ptr<TOptionsTitreMrv> AOptionsTitre);
  void LireProps(const TProprietes& AProprietes) override;
  void EcrireProps(TProprietes& AProprietes) const override;

  TypeGrilleImprimer FGrilleAImprimer = impUneGrillePourDomaine;
  TypeInfosComplementaires FInfosComplementaires;
  bool FImprimerEmploisModifies = false;
  bool FEstZAVParSemaine = false;
  bool FEstUneTrancheParSemaine = false;
  bool FEstZAVParQuinzaine = false;
  bool FAvecCoursGAEV = false;
  bool FAvecCoursAnnules = false;
  bool FSaufRecouvrementPartiel = false;
  bool FSaufRecouvrement = false;
  bool FEstPublicationHTML = false;
  uint8_t FSubstitutionFichiers = 0;
};

}  // namespace calvane
