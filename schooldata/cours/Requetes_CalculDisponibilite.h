#pragma once

// The weekly occupation-and-availability grids of a resource: one cell per
// place of the week for each half of the alternation, holding which course
// (or how many courses) sits there and which availability rows cover it.
// The availability service decodes the cells; nothing is cached here.

#include <cstdint>
#include <tuple>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/cours/TableMrv_Disponibilite.h"
#include "schooldata/ressources/GenreRessource.h"
#include "schooldata/ressources/RessourcesLiees.h"
#include "schooldata/valeurs/DateEffet.h"

namespace calvane {

struct IParametresAnnee;
class TParametresGrille;
class TRequetesSubstituts;
class TXiCours;
class TXiPartieDeClasse;
class TXiRelationCoursRessource;
class TXiRelationSalles;
class TXiSalle;

// Bits 0-23: a course number, a count of courses, or kPlusieursCoursCellule.
// Bits 24-30: the flags below. Bit 31 is not used.
using TypeSimpleZAVRessource = uint32_t;
using TypeZAVRessource = std::vector<TypeSimpleZAVRessource>;

inline constexpr uint32_t kValeurCellule = 0x00FFFFFF;
inline constexpr uint32_t kDrapeauxCellule = 0x7F000000;
inline constexpr uint32_t kPlusieursCoursCellule = 0x00FFFFFF;
inline constexpr uint32_t kPrioritePartielleCellule = 0x01000000;
inline constexpr uint32_t kPriorite2Cellule = 0x02000000;
inline constexpr uint32_t kPriorite1Cellule = 0x04000000;
inline constexpr uint32_t kDisponibilitePartielleCellule = 0x08000000;
inline constexpr uint32_t kVoeuCellule = 0x10000000;
inline constexpr uint32_t kIndisponibiliteSoupleCellule = 0x20000000;
inline constexpr uint32_t kIndisponibiliteDureCellule = 0x40000000;
inline constexpr uint32_t kMarqueCellule = 0x10000000;

// Half A and half B of the alternation, PlacesParSemaine cells each.
struct TypeGrillesDisponibilite {
  TypeZAVRessource SemaineA;
  TypeZAVRessource SemaineB;
};

inline void IncrementerCellule(TypeSimpleZAVRessource& ACellule) {
  ++ACellule;
}
// Keeps the flags, replaces the value.
inline void AffecterValeurCellule(TypeSimpleZAVRessource& ACellule, uint32_t AValeur) {
  ACellule = (ACellule & ~kValeurCellule) | (AValeur & kValeurCellule);
}
inline TypeSimpleZAVRessource ComposerCellule(uint32_t AValeur, uint32_t ADrapeaux) {
  return AValeur | ADrapeaux;
}
inline void DecomposerCellule(TypeSimpleZAVRessource ACellule, uint32_t& AValeur,
                              uint32_t& ADrapeaux) {
  AValeur = ACellule & kValeurCellule;
  ADrapeaux = ACellule & kDrapeauxCellule;
}
inline TypeSimpleZAVRessource ComposerCelluleMarquee(uint32_t AValeur, uint32_t AAutres,
                                                     bool AMarque) {
  return AValeur | AAutres | (AMarque ? kMarqueCellule : 0);
}
inline void DecomposerCelluleMarquee(TypeSimpleZAVRessource ACellule, uint32_t& AValeur,
                                     uint32_t& ADrapeaux, bool& AMarque) {
  DecomposerCellule(ACellule, AValeur, ADrapeaux);
  AMarque = (ACellule & kMarqueCellule) != 0;
}

class TRequetesCalculDisponibilite : public TRequetesXi {
  CALVANE_CLASSE(TRequetesCalculDisponibilite, TRequetesXi)

 public:
  // Keeps every reference for its whole life; owns none.
  TRequetesCalculDisponibilite(TXiDisponibilite& ADisponibilites,
                               TXiRelationCoursRessource& ARelationsCours, TXiCours& ACours,
                               TXiSalle& ASalles, TXiRelationSalles& ARelationsSalles,
                               TXiPartieDeClasse& AParties, const IParametresAnnee& AAnnee,
                               const TParametresGrille& AGrille, TRequetesSubstituts& ASubstituts,
                               TFonctionRessourcesLiees ARessourcesLiees);

  void AllouerGrilles(TypeGrillesDisponibilite& AGrilles) const;
  void ViderGrilles(TypeGrillesDisponibilite& AGrilles) const;

  // The grids of the resource and of its related resources merged into
  // AGrilles. AAvecLiees: with the groups and components of the resource.
  // AEffectif: the timetable as given (replacements in, cancelled courses out)
  // rather than the normal lessons.
  void CalculerGrilles(const TypeDateEffet& ADateEffet, TypeGenreRessource AGenre,
                       uint32_t ARessource, bool AAvecLiees, const TypeDomaine& ADomaine,
                       bool AEffectif, TypeGrillesDisponibilite& AGrilles);
  // ACompter: cells count courses instead of naming them.
  void GrilleDeRessource(uint32_t ARessource, TypeGenreRessource AGenre,
                         TypeGrillesDisponibilite& AGrilles, bool AEffectif,
                         const TypeDomaine& ADomaine, bool ACompter);
  void PlacerCoursDeRessource(TypeGenreRessource AGenre, uint32_t ARessource, bool AEffectif,
                              bool ACompter, const TypeDomaine& ADomaine,
                              TypeGrillesDisponibilite& AGrilles);
  void PlacerCours(uint32_t ACours, TypeGrillesDisponibilite& AGrilles, bool AEffectif,
                   bool ACompter, const TypeDomaine& ADomaine);
  void AppliquerDisponibilites(TypeGenreArticleDispo AGenreArticle, uint32_t AArticle,
                               TypeGrillesDisponibilite& AGrilles, const TypeDomaine& ADomaine);
  void FusionnerGrilles(bool ACompter, const TypeGrillesDisponibilite& ASource,
                        TypeGrillesDisponibilite& ADestination) const;
  // Courses of a multiple room are counted rather than named.
  bool EstRessourceCumulee(TypeGenreRessource AGenreDemande, uint32_t ARessourceDemandee,
                           bool AAvecSalleMultiple, uint32_t ASalleLiee);

 private:
  uint32_t PlacesParSemaine() const;

  TXiDisponibilite& FDisponibilites;
  TXiRelationCoursRessource& FRelationsCours;
  TXiCours& FCours;
  TXiSalle& FSalles;
  TXiRelationSalles& FRelationsSalles;
  TXiPartieDeClasse& FParties;
  const IParametresAnnee& FAnnee;
  const TParametresGrille& FGrille;
  TRequetesSubstituts& FSubstituts;
  TFonctionRessourcesLiees FRessourcesLiees;
};

}  // namespace calvane
