#pragma once

// Cancellations of a course in some weeks, each for one cause: an absence of a
// resource, a manual decision, a bank holiday, a council, the history of a
// changed course... One row per course and cause.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/collections/Ensemble.h"
#include "foundation/temps/TypeDomaine.h"
#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

enum TypeCauseAnnulationCours : uint8_t {
  cacAbsence,
  cacManuelle,
  cacPourFairePlace,
  cacTemporaire,
  cacSubstitut,
  cacSessionConseil,
  cacConseilDeClasse,
  cacJourFerie,
  cacHistorique,
  cacCalvaneSuperposition
};
BOOST_DESCRIBE_ENUM(TypeCauseAnnulationCours, cacAbsence, cacManuelle, cacPourFairePlace,
                    cacTemporaire, cacSubstitut, cacSessionConseil, cacConseilDeClasse,
                    cacJourFerie, cacHistorique, cacCalvaneSuperposition)
// Two bytes, bit n for cause n.
using TypeCausesAnnulationCours = TEnsemble<TypeCauseAnnulationCours>;
// The causes kept as cancellation rows; the others are computed.
inline constexpr TypeCausesAnnulationCours CausesParAnnulation{
    cacAbsence,    cacManuelle,   cacPourFairePlace,
    cacTemporaire, cacHistorique, cacCalvaneSuperposition};

using TypeGenresRessource = TEnsemble<TypeGenreRessource>;

struct TypeAnnulationCours {
  uint32_t Ident = 0;
  uint32_t NumeroCours = 0;
  TypeCauseAnnulationCours GenreCauseAnnulation = cacAbsence;
  uint32_t NumeroCauseAnnulation = 0;
  TypeDomaine DomaineAnnulation;
};
BOOST_DESCRIBE_STRUCT(TypeAnnulationCours, (),
                      (Ident, NumeroCours, GenreCauseAnnulation, NumeroCauseAnnulation,
                       DomaineAnnulation))

using TXiAnnulationCours_Base = TXiMrv<TypeAnnulationCours>;

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  CALVANE_CLASSE(TXiAnnulationCours, TXiAnnulationCours_Base)

 public:
  static std::unique_ptr<TXiAnnulationCours> CreerDansBase(TBaseXi& ABase);
  // Keeps both tables for its whole life.
  TXiAnnulationCours(TXiAbsenceRessource& AAbsences, TXiCours& ACours);
  void DeclarerReferencements() override;

  // 0 when the course has no cancellation for that cause.
  uint32_t AnnulationDeCoursEtCause(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                    uint32_t ANumeroCause);
  // The weeks of that cancellation; empty when there is none.
  TypeDomaine DomaineAnnulationDeCoursEtCause(uint32_t ACours, TypeCauseAnnulationCours AGenre,
                                              uint32_t ANumeroCause);
  TypeDomaine DomaineAnnulationDe(uint32_t AAnnulation) const;

  std::vector<uint32_t> AnnulationsDeCours(uint32_t ACours);
  std::vector<uint32_t> AnnulationsDeCause(TypeCauseAnnulationCours AGenre, uint32_t ANumeroCause);
  // One course per cancellation of the cause.
  std::vector<uint32_t> CoursAnnulesParCause(TypeCauseAnnulationCours AGenre,
                                             uint32_t ANumeroCause);
  // In the order of the course index.
  std::vector<uint32_t> AnnulationsDeGenre(TypeCauseAnnulationCours AGenre);

  bool EstAnnulationPourAbsence(uint32_t AAnnulation) const {
    return EstAnnulationDeGenre(AAnnulation, cacAbsence);
  }
  // False for a missing cancellation.
  bool EstAnnulationDeGenre(uint32_t AAnnulation, TypeCauseAnnulationCours AGenre) const;

  // The cancellations whose weeks meet ADomaine.
  std::vector<uint32_t> AnnulationsDeCoursDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine);
  std::vector<uint32_t> AnnulationsDansDomaine(const TypeDomaine& ADomaine);
  bool EstAnnuleDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    return !AnnulationsDeCoursDansDomaine(ACours, ADomaine).empty();
  }
  bool EstAnnuleManuellementDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    return AnnuleDansDomainePour(ACours, ADomaine, cacManuelle);
  }
  bool EstAnnuleHistoriqueDansDomaine(uint32_t ACours, const TypeDomaine& ADomaine) {
    return AnnuleDansDomainePour(ACours, ADomaine, cacHistorique);
  }
  // The union of the weeks of the course's cancellations of those causes.
  TypeDomaine DomaineAnnuleDeCours(uint32_t ACours, TypeCausesAnnulationCours ACauses);

  // The resource absences, of resources of the kinds, that cancel the course
  // in weeks of ADomaine; those weeks are united into ADomaineAnnule.
  std::vector<uint32_t> AbsencesAnnulantCours(uint32_t ACours, const TypeDomaine& ADomaine,
                                              TypeGenresRessource AGenres,
                                              TypeDomaine& ADomaineAnnule);
  std::vector<uint32_t> AbsencesDeRessourceAnnulantCours(uint32_t ACours,
                                                         const TypeDomaine& ADomaine,
                                                         TypeGenreRessource AGenre,
                                                         uint32_t ANumeroRessource);
  bool CoursAnnulePourAbsence(uint32_t ACours, const TypeDomaine& ADomaine,
                              TypeGenreRessource AGenre);
  // The course's absence cancellations meeting ADomaine for absences of the resource.
  std::vector<uint32_t> AnnulationsPourAbsencesDeRessource(uint32_t ACours,
                                                           const TypeDomaine& ADomaine,
                                                           TypeGenreRessource AGenre,
                                                           uint32_t ANumeroRessource);

 private:
  bool AnnuleDansDomainePour(uint32_t ACours, const TypeDomaine& ADomaine,
                             TypeCauseAnnulationCours AGenre);
  // The absence of an absence cancellation meeting ADomaine; null otherwise.
  const TypeAbsenceRessource* AbsenceDAnnulation(uint32_t AAnnulation,
                                                 const TypeDomaine& ADomaine) const;

  TXiAbsenceRessource& FAbsences;
  TXiCours& FCours;
  TIndex* FParCours;
  TIndex* FParCause;
};

}  // namespace calvane
