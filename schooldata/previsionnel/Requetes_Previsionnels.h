#pragma once

// Questions over the forecast: how long a forecast course lasts and how a
// weekly duration splits into courses, the discipline a teacher brings to an
// alignment, headcounts and their coherence, which services or structures may
// be aligned, and the colour to propose for a new alignment.

#include <cstdint>
#include <set>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/Duree.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "shared/images/Couleurs.h"

namespace calvane {

class TXiAlignementMatierePrevisionnel;
class TXiAlignementPrevisionnel;
class TXiClassePrev;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;
class TXiProfesseurPrevisionnel;
class TXiRelationProfesseurPrevisionnel;
class TXiProfesseur;
class TXiRelationClassePrevMEF;
class TXiRelationMatiereMEF;
class TXiRelationProfesseurDiscipline;
class TXiRelationRelationsMatiereMEF;
class TXiRelationServicePrevisionnelMatiereMEF;
class TXiRelationStructureMatiereMEF;
class TXiRelationStructureServiceClassePrev;
class TXiStructureClassePrev;
class TXiStructurePRV;
struct IParametresGrille;

// The tables the forecast questions read; references only.
struct TTablesRequetesPrevisionnels {
  TXiCoursPrevisionnel& Cours;
  const IParametresGrille& Grille;
  TXiRelationProfesseurDiscipline& ProfesseursDisciplines;
  TXiRelationStructureMatiereMEF& StructuresLiens;
  TXiRelationStructureServiceClassePrev& StructuresServices;
  TXiStructureClassePrev& StructuresClasses;
  TXiAlignementPrevisionnel& Alignements;
  TXiMatiere& Matieres;
  TXiProfesseur& Professeurs;
  TXiStructurePRV& StructuresPRV;
  TXiMEF& MEF;
  TXiRelationMatiereMEF& Liens;
  TXiRelationServicePrevisionnelMatiereMEF& ServicesLiens;
  TXiRelationClassePrevMEF& ClassesMEF;
  TXiClassePrev& ClassesPrev;
  TXiAlignementMatierePrevisionnel& AlignementsMatieres;
  TXiServicePrevisionnel& Services;
  TXiPonderation& Ponderations;
  TXiRelationRelationsMatiereMEF& ArbreLiens;
  TXiProfesseurPrevisionnel& ProfesseursPrev;
  TXiRelationProfesseurPrevisionnel& ArbreProfesseursPrev;
};

class TRequetesPrevisionnels : public TRequetesXi {
  CALVANE_CLASSE(TRequetesPrevisionnels, TRequetesXi)

 public:
  // The level of an alignment when none of its classes could be read.
  static constexpr uint32_t kNiveauIllisible = 0xFFFFFFFF;
  // The colours proposed for alignments, in the order they are proposed.
  static const std::vector<TColor>& PaletteAlignements();

  explicit TRequetesPrevisionnels(const TTablesRequetesPrevisionnels& ATables) : FTables(ATables) {}

  // The weekly duration of the course's compositions: fortnightly ones
  // halved, split ones doubled; times the weighting's coefficient when asked.
  void DureeDeCoursPrev(const TypeCoursPrevisionnel& ACours, bool APondere, TypeDuree& ADuree);
  // The zero duration for a course that cannot be read.
  void DureeDeCoursPrevParNumero(uint32_t ACours, bool APondere, TypeDuree& ADuree);
  // Courses of one sequence, then of two, then of three sequences as the
  // duration grows; a zero sequence gives one course of the whole duration.
  void DecomposerDuree(TypeDuree ADuree, bool ADedoublement,
                       TypeListeCompositionCoursPrev& ACompositions) const;

  uint32_t DisciplinePourProfesseurEtAlignement(uint32_t AProfesseur, uint32_t AAlignementMatiere);
  // In first-seen order.
  std::vector<uint32_t> ClassesPrevDAlignementMatiere(uint32_t AAlignementMatiere);

  // The forecast classes of the row's alignment subject; without one, those
  // of the rows below it, as a sorted set.
  std::vector<uint32_t> ClassesPrevDeProfesseurPrev(uint32_t AProfesseurPrev);
  // Each class must exist, else EExceptionArticleInexistant.
  std::vector<uint32_t> NiveauxDeProfesseurPrev(uint32_t AProfesseurPrev);
  // One direct child with an alignment subject teaches at the level.
  bool UnFilsANiveau(uint32_t AProfesseurPrev, uint32_t ANiveau);
  std::vector<uint32_t> ProfesseursPrevDeCoursPrev(uint32_t ACours);
  // The alignment's own course; the row must exist.
  uint32_t CoursPrevDAlignementMatiere(uint32_t AAlignementMatiere);
  uint32_t CoursPrevDeProfesseurPrev(uint32_t AProfesseurPrev);
  uint32_t CoursPrevDeServicePrev(uint32_t AService);

  // 0 as soon as one of the service's links is off its MEF's headcount.
  uint32_t EffectifDeService(uint32_t AService);
  bool EffectifDeServiceEstCoherent(uint32_t AService);
  std::vector<uint32_t> ServicesAEffectifCoherent(uint32_t AClassePrev);
  std::vector<uint32_t> ServicesPeresAEffectifDeClasse(uint32_t AClassePrev);
  uint32_t EffectifDeStructurePRV(uint32_t AStructure);
  uint32_t EffectifParClasseMinimal(uint32_t AStructure);
  uint32_t EffectifParGroupeMinimal(uint32_t AStructure);

  // 0 without service, 0 when two classes differ, kNiveauIllisible when no
  // class could be read.
  uint32_t NiveauDAlignement(uint32_t AAlignement);
  static uint32_t NiveauDAlignement(TXiServicePrevisionnel& AServices, TXiClassePrev& AClassesPrev,
                                    uint32_t AAlignement);
  // The palette's least used colour at the level, the first on a tie.
  TColor CouleurProposeePourNiveau(uint32_t ANiveau);
  // The empty subject when two differ or none can be read.
  uint32_t MatiereCommuneDAlignements(const std::vector<uint32_t>& AAlignements);
  bool ServicesCompatibles(const std::vector<uint32_t>& AServices, TypeGenreDureePrev AGenreDuree);
  bool StructuresCompatibles(uint32_t AStructure1, uint32_t AStructure2);
  // At least two structures, each compatible with the first.
  bool StructuresToutesCompatibles(const std::vector<uint32_t>& AStructures);
  bool StructureAPlusieursServices(uint32_t AStructure);
  bool StructurePRVDeLien(uint32_t ALien, TypeGenreDureePrev AGenreDuree, uint32_t& AStructure);

 private:
  void AjouterClassesPrevDeProfesseurPrev(uint32_t AProfesseurPrev, std::set<uint32_t>& AVus,
                                          std::set<uint32_t>& AClasses);

  TTablesRequetesPrevisionnels FTables;
};

}  // namespace calvane
