#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/serialisation/InfoType.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notes/Note.h"
#include "schooldata/releves/TableMrv_Bulletin.h"
#include "schooldata/valeurs/TypeEvolution.h"
#include "schooldata/valeurs/TypeGenreNotation.h"
#include "web/impression/TableAffCvl_AffichageBulletin.h"

namespace calvane {

class TBaseXi;
class TCacheMoyennesClasse;
class TImageBitmap;

using TypeIntituleBulletinAffichage = TypeIntituleBulletin;

// Columns of the subject table a report card prints, by number: 0 subject, 1 hourly volume,
// 2 coefficient, 3 assignments, 4 rank, 5 trend, 6 annual average, 7 and 8 reminders, 9 points,
// 10 ECTS, 11 pupil average (class statistics on a class card), 12 class average, 13 and 14
// lowest and highest, 15 to 17 distribution, 18 to 20 teacher appraisals.
using TypeColonnesBulletin = std::bitset<21>;

// What one report card (a pupil's, or a class's when NumeroEleveBulletin is 0) shows, computed
// once and owned by its caller; printables and web requests read it and never recompute.
struct TypeInfosAffichageBulletin {
  TypeNote MoyenneGeneraleAnnuelleEleve = KNoteNonRenseignee;
  TypeNote MoyenneGeneraleNetteEleve = KNoteNonRenseignee;
  TypeNote MoyenneGeneraleNetteClasse = KNoteNonRenseignee;
  uint32_t ClassementGeneralEleve = 0;
  TypeEvolution EvolutionGenerale = Vide;
  std::array<TypeNote, 2> RappelMoyenneGeneraleeEleve{KNoteNonRenseignee, KNoteNonRenseignee};
  TypeColonnesBulletin ColonnesAffichees;
  float TotalDjAjustees = 0;
  float TotalDjNonRecevables = 0;
  uint32_t NbRetards = 0;
  uint32_t DureeCoursManques = 0;
  uint32_t NbPunitions = 0;
  uint32_t NbSanctions = 0;
  uint32_t NbAppreciationsAffichees = 0;
  uint32_t NbAppreGeneralesAffichees = 0;
  uint32_t NbOrientationsAffichees = 0;
  uint32_t NbCommentairesAffiches = 0;
  bool AffichageResponsable = false;
  bool AffichageEffectif = false;
  bool AffichageRedoublant = false;
  bool AffichageEtabPrecedent = false;
  bool AffichageNaissance = false;
  bool AffichageEnTete = false;
  bool InfoOrientationPortrait = false;
  bool AffichageProfPrincipal = false;
  bool AffichageDateDuJour = false;
  bool AffichageDateConseil = false;
  bool AffichageRegime = false;
  bool AffichageMEF = false;
  bool AffichageNoNational = false;
  bool AffichageAbsencesVS = false;
  bool AffichageCoursManques = false;
  bool AffichagePrecisionAbsence = false;
  bool NAffichagerQuePrecisionAbsence = false;
  bool AffichageRetardsVS = false;
  bool AffichagePunitions = false;
  bool AffichageSanctions = false;
  bool AfficherAppreciationCPE = false;
  bool AffichageVieScolaire = false;
  bool AffichageBlocMoyGenerales = false;
  bool AffichageMoyenneAnnuelle = false;
  bool AffichageClassementEleve = false;
  bool AffichageECTSEleve = false;
  std::string InfoNomSignataire;
  std::string InfoNomEntete;
  uint32_t InfoNumeroProfPrincipal = 0;
  TDateTime InfoDateConseil = 0;
  TypeGenreNotation GenreNotation = Aucun;
  TypeEvolutionEleve InfosEvolution;
  std::array<TypeIntituleBulletinAffichage, 3> InfoAppreciations;
  std::array<TypeIntituleBulletinAffichage, 8> InfoAppreciationsGenerales;
  std::array<TypeIntituleBulletinAffichage, 7> InfoOrientations;
  bool AffichageOrientationComplete = false;
  TypeIntituleBulletinAffichage InfoSecurite;
  bool ASSREditable = false;
  TypeIntituleBulletinAffichage InfoB2I;
  TypeIntituleBulletinAffichage InfoAFPS;
  bool AFPSEditable = false;
  std::unique_ptr<TXiAffichageOrientation> TableAffichageOrientation;
  std::unique_ptr<TXiAffichageBulletin> TableAffichageBulletin;
  std::unique_ptr<TXiAffichageApprGenerale> TableAffichageApprGenerale;
  std::unique_ptr<TXiAffServiceNotation> TableServiceNotation;
  uint32_t NumeroClasseBulletin = 0;
  uint32_t NumeroEleveBulletin = 0;
  bool PourImpression = false;
  std::array<uint16_t, 3> CoefficientPeriode{};
  bool AfficherCoefficientsPeriode = false;
  bool MasquerAutresAppreciations = false;
  bool AffichagePhotoEleve = false;
  std::shared_ptr<const TImageBitmap> BmpPhotoEleve;
  bool AffichageBulletinClasse = false;
  double NbTotalPointsEleve = 0;
  int32_t NbTotalECTSEleve = 0;
  bool AffichageNbTotalPointsEleve = false;
  bool AffichageNbTotalECTSEleve = false;
  bool AffichageUniquementECTS = false;
  TypeAffichageCompetence AffichageDesCompetences;
  bool AffichageSujetStage = false;
  bool AffichageEntreprise = false;
  bool AffichageAppreciationProf = false;
  bool AffichageAppreciationMDS = false;
  std::unique_ptr<TXiAffichageStage> TableAffichageStage;
};

// The record every operation below works on, none at start; callers save, set and restore it
// together with the current service display. Main thread only.
TypeInfosAffichageBulletin*& InfosAffichageBulletinCourantes();

class TGardeInfosAffichageBulletin {
 public:
  explicit TGardeInfosAffichageBulletin(TypeInfosAffichageBulletin& AInfos)
      : FPrecedentes(InfosAffichageBulletinCourantes()) {
    InfosAffichageBulletinCourantes() = &AInfos;
  }
  ~TGardeInfosAffichageBulletin() { InfosAffichageBulletinCourantes() = FPrecedentes; }
  TGardeInfosAffichageBulletin(const TGardeInfosAffichageBulletin&) = delete;
  TGardeInfosAffichageBulletin& operator=(const TGardeInfosAffichageBulletin&) = delete;

 private:
  TypeInfosAffichageBulletin* FPrecedentes;
};

// Frees the current record's tables and creates the five empty ones; nothing without a record.
void CreerTablesBulletin();
// Frees every table of the current record with what its lines own; nothing without a record.
void LibererTablesBulletin();

// Makes current the i-th grade line (from 0) of the block: its main line, its sub-lines by rank,
// then its grouping line; beyond them the last line found, or none. False when none is current.
bool AccederLigneNotation(uint32_t AIndice, uint32_t ABloc);
// Whether the block carries its grouping's line; that line is then current.
bool BlocAvecLigneRegroupement(uint32_t ABloc);

// The subject-table columns a pupil's (or a class's) report card prints with the template on a
// period of that origin; the trend and reminders only from the second period of the scheme.
TypeColonnesBulletin ColonnesAfficheesBulletin(const TypeBulletin& AModele, bool AClasse,
                                               TypeOrigineCreationPeriodeNotation APeriode,
                                               bool AGestionECTS);

// On the third trimester or second semester, when the class's template shows the reminders: the
// coefficients of the class's periods of its scheme, and whether they differ. Otherwise the
// flag is off.
void CalculerCoefficientsPeriode(TBaseXi& ABase, uint32_t AClasse, uint32_t APeriode);

// Print lines of a block of that many sub-lines: the teacher's line, the sub-subjects' lines,
// the subject's, and one teacher line per sub-subject when they are printed apart.
int32_t NombreLignesBloc(const TypeAffichageBulletin& ABloc, int32_t ANbSousLignes);
// Points a pupil's average earns on the scale: average x coefficient, or for an optional subject
// only what lies above half the scale; to the half point. 0 for a grade that is no number.
double NombrePointsEleve(TypeNote AMoyenne, TypeNote ACoefficient, TypeNote ABareme,
                         bool AFacultatif);
// Numbers the current record's groupings 1, 2... in their order (the blocks without grouping
// last), and the blocks 1, 2... within each; nothing when no block has a grouping.
void RenumeroterRegroupements();

// The main grade lines of a grouping's blocks, in their order within the grouping, each with
// its block: (block, line).
std::vector<std::pair<uint32_t, uint32_t>> LignesPrincipalesRegroupement(uint32_t ARegroupement);
// A figure of a grouping's main lines averaged with their coefficients as weights; an optional
// subject service that takes no other's grades counts as optional.
TypeNote MoyenneRegroupement(TBaseXi& ABase, uint32_t ARegroupement,
                             const std::function<TypeNote(const TypeServiceNotation&)>& AChamp);
// Gives the current block's grouping its line (sums and averages of the grouping's main lines),
// once per grouping and only when the block shows the grouping average; true when it added it.
bool AjouterLigneRegroupement(TBaseXi& ABase);

// The trend of an average against the earlier period's: none unless both are numbers, steady
// within the tolerance (tenths of a point).
TypeEvolution EvolutionMoyennes(TypeNote AActuelle, TypeNote APrecedente, uint32_t ATolerance);
// The pupil's gap to the class now against his gap the period before: none unless the four
// averages are numbers, steady within the tolerance (tenths of a point).
TypeEvolution EvolutionParRapportALaClasse(TypeNote AActuelle, TypeNote APrecedente,
                                           TypeNote AClasseActuelle, TypeNote AClassePrecedente,
                                           uint32_t ATolerance);
// The trend entered by hand on the pupil's rank-8 appraisal of the service in the class on the
// period (service 0: the general line); none without it.
TypeEvolution EvolutionSaisie(TBaseXi& ABase, uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                              uint32_t APeriode);

// The general-appraisal lines of the current card in print order: general appraisals 1 to 3,
// the mention, 4 to 6, then 7, each when the template shows it, with its stored row on the
// period; then its orientation lines. AEditable: the connected user may enter them.
void CreerAppreciationsGenerales(TBaseXi& ABase, uint32_t APeriode, bool AEditable);
// Four lines for each family's request kind shown on the period, one for the other kinds, with
// the pupil's orientation row of that kind and order.
void CreerOrientations(TBaseXi& ABase);
// A pupil card's general averages on the grading context's period: the period's, the year's
// (when its column shows), the reminders of the scheme's first two periods (when a reminder
// column or the trend shows), the class's with the pupil's rank, the trend when shown, and the
// totals of points and credits of the subject lines. The class's pass over its pupils' general
// averages comes from ACacheMoyennes when given.
void CalculerMoyennesGenerales(TBaseXi& ABase, uint32_t APeriode,
                               TCacheMoyennesClasse* ACacheMoyennes = nullptr);

// Saves (restores) the current row of every table of the base, so that a build leaves them as it
// found them.
void SauverTablesBase(TBaseXi& ABase);
void RestaurerTablesBase(TBaseXi& ABase);

}  // namespace calvane
