#pragma once

// What really happens to a course in some weeks: cancellations (rows of the
// cancellation table or substitution links), the nominal courses a substitute
// stands for, and how a substitute differs from the course it replaces.

#include <cstdint>
#include <vector>

#include "foundation/base/BaseXi.h"
#include "schooldata/collections/AssociationCardinalDomaine.h"
#include "schooldata/collections/CardinalDomaine.h"
#include "schooldata/cours/TableMrv_AnnulationCours.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/cours/TableMrv_RelationCoursSubstitut.h"

namespace calvane {

// Relations of a substitute with its normal course (RelationsSubstitut).
namespace RelationSubstitut {
inline constexpr uint16_t kMemesPlaces = 0x0001;
inline constexpr uint16_t kPlacesIncluses = 0x0002;
inline constexpr uint16_t kMemeDuree = 0x0004;
inline constexpr uint16_t kDomaineInclus = 0x0008;
inline constexpr uint16_t kMemesRessources = 0x0010;
inline constexpr uint16_t kMemesClasses = 0x0020;
inline constexpr uint16_t kUnProfEchange = 0x0040;
inline constexpr uint16_t kSansCoursNormal = 0x0080;
inline constexpr uint16_t kProfsInclus = 0x0100;
inline constexpr uint16_t kMemeMatiere = 0x0200;
inline constexpr uint16_t kPlacesContenantes = 0x0400;
inline constexpr uint16_t kClassesIncluses = 0x0800;
inline constexpr uint16_t kMemesProfs = 0x1000;
inline constexpr uint16_t kMemesSalles = 0x2000;
inline constexpr uint16_t kSallesIncluses = 0x4000;
inline constexpr uint16_t kClasseCommune = 0x8000;
}  // namespace RelationSubstitut

class TRequetesConseils;
class TRequetesPlaces;

class TRequetesSubstituts : public TRequetesXi {
  CALVANE_CLASSE(TRequetesSubstituts, TRequetesXi)

 public:
  // Keeps the references; owns none of them.
  TRequetesSubstituts(TXiCours& ACours, TXiAnnulationCours& AAnnulations,
                      TXiRelationCoursRessource& ARelationsRessources,
                      TXiRelationCoursSubstitut& ASubstituts)
      : FCours(ACours),
        FAnnulations(AAnnulations),
        FRelationsRessources(ARelationsRessources),
        FSubstituts(ASubstituts) {}

  // Within the weeks AW: each substitute course with its weeks (AS), each cancellation of a
  // cause of ACauses with its weeks (AA, by cancellation row), and each substitute standing for
  // a normal or historical course replaced in those weeks with its link's weeks, or its own
  // when the link holds fewer than two (AX).
  void CoursEtAnnulationsEntreDates(TAssociationCardinalDomaine& AS,
                                    TAssociationCardinalDomaine& AA, const TypeDomaine& AW,
                                    TypeCausesAnnulationCours ACauses,
                                    TAssociationCardinalDomaine& AX);

  // The class-council queries that tell the weeks councils take from a course; not owned.
  void SetConseils(TRequetesConseils* AConseils) { FConseils = AConseils; }
  // The place queries that tell the weeks a bank holiday or the year's bounds close a course's
  // day; not owned.
  void SetPlaces(TRequetesPlaces* APlaces) { FPlaces = APlaces; }

  // The weeks of AW in which the course is not given for a cause of ACauses.
  // Councils count once the council queries are set, closed days once the place queries are.
  TypeDomaine DomaineAnnuleCours(uint32_t ACours, const TypeDomaine& AW,
                                 TypeCausesAnnulationCours ACauses);
  bool EstAnnuleDansDomaine(uint32_t ACours, const TypeDomaine& AW,
                            TypeCausesAnnulationCours ACauses) {
    return !DomaineAnnuleCours(ACours, AW, ACauses).EstVide();
  }
  TypeDomaine DomaineHistoriseCours(uint32_t ACours, const TypeDomaine& AW);
  // The course's weeks less those in which a substitute replaces it; empty for a missing
  // course.
  TypeDomaine DomaineCoursHorsSubstitutions(uint32_t ACours);
  TypeDomaine DomaineCoursHorsHistorique(uint32_t ACours);

  // The nominal courses that the course stands for, each with its weeks.
  // Raises EExceptionArticleInexistant for a missing course and
  // EArgumentException for a class-council row.
  TypeListeCardinalDomaine ChercherCoursNominaux(uint32_t ACours, const TypeDomaine& AW);
  // The first nominal course then its substitutes, and the nominal's weeks.
  std::vector<uint32_t> CoursNominalEtSubstituts(uint32_t ACours, const TypeDomaine& AW,
                                                 TypeDomaine& ADomaine);
  std::vector<uint32_t> CoursDistinctsDuNominal(uint32_t ACours, const TypeDomaine& AW);
  // Option bit 0: leave out the kept substitutes; bit 1: the supervision hours.
  std::vector<uint32_t> SubstitutsDeCours(uint32_t ANormal, const TypeDomaine& AW,
                                          uint32_t AOptions);

  uint16_t RelationsSubstitut(uint32_t ASubstitut, const TypeDomaine& AW);
  static int32_t GenreSubstitution(uint16_t ARelations);
  // AGenres: bit n for kind n.
  bool EstSubstitutDeGenres(uint32_t ASubstitut, const TypeDomaine& AW, uint16_t AGenres);
  bool EstSubstitutMaintenu(uint32_t ASubstitut, const TypeDomaine& AW) {
    return EstSubstitutDeGenres(ASubstitut, AW, 1u << 1);
  }
  bool SubstitutInclusDansCoursNormal(uint32_t ASubstitut, const TypeDomaine& AW) {
    return (RelationsSubstitut(ASubstitut, AW) & 0x4B0A) == 0x4B0A;
  }
  std::vector<uint32_t> ProfesseursRemplaces(uint32_t ASubstitut, const TypeDomaine& AW);
  bool SubstitutDebordeCoursNormaux(uint32_t ASubstitut);
  bool SubstitutSurAutresSemaines(uint32_t ASubstitut);
  bool EstCoursExceptionnel(uint32_t ACours);
  bool CoursCouvreDomaine(uint32_t ACours, const TypeDomaine& AW);

 private:
  // A child course's place is relative to its father's.
  uint32_t PlaceReelle(const TypeCours& ACours) const { return FCours.PlaceReelle(ACours); }
  bool EstLive(uint32_t ACours) const { return FCours.ArticleExiste(ACours); }

  TXiCours& FCours;
  TXiAnnulationCours& FAnnulations;
  TXiRelationCoursRessource& FRelationsRessources;
  TXiRelationCoursSubstitut& FSubstituts;
  TRequetesConseils* FConseils = nullptr;
  TRequetesPlaces* FPlaces = nullptr;
};

}  // namespace calvane
