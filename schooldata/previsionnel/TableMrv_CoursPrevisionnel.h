#pragma once

// The forecast's course needs: how the weekly hours of a forecast service, or
// of a whole alignment, are cut into courses.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiAlignementPrevisionnel;
class TXiNiveau;
class TXiServicePrevisionnel;

// So many courses of one length a week; two compositions are of the same kind
// when all but their count agree.
struct TypeCompositionCoursPrev {
  uint32_t NombreCours = 0;
  TypeDuree DureeCours;
  bool Quinzaine = false;
  bool Dedoublement = false;

  bool MemeGenre(const TypeCompositionCoursPrev& AAutre) const {
    return DureeCours == AAutre.DureeCours && Quinzaine == AAutre.Quinzaine &&
           Dedoublement == AAutre.Dedoublement;
  }
};
BOOST_DESCRIBE_STRUCT(TypeCompositionCoursPrev, (),
                      (NombreCours, DureeCours, Quinzaine, Dedoublement))

// The compositions of a forecast course, in the order their kinds appeared.
struct TypeListeCompositionCoursPrev {
  std::vector<TypeCompositionCoursPrev> FItems;

  uint32_t Count() const { return static_cast<uint32_t>(FItems.size()); }
};
BOOST_DESCRIBE_STRUCT(TypeListeCompositionCoursPrev, (), (FItems))

struct TypeCoursPrevisionnel {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroServicePrev = 0;     // 0 for the courses of a whole alignment
  uint32_t NumeroAlignementPrev = 0;  // 0 for the courses of one service
  TypeListeCompositionCoursPrev ListeCompositions;
};
BOOST_DESCRIBE_STRUCT(TypeCoursPrevisionnel, (),
                      (Ident, NumeroNiveau, NumeroServicePrev, NumeroAlignementPrev,
                       ListeCompositions))

using TXiCoursPrevisionnel_Base = TXiMrv<TypeCoursPrevisionnel>;

class TXiCoursPrevisionnel : public TXiCoursPrevisionnel_Base {
  CALVANE_CLASSE(TXiCoursPrevisionnel, TXiCoursPrevisionnel_Base)

 public:
  static std::unique_ptr<TXiCoursPrevisionnel> CreerDansBase(TBaseXi& ABase);
  // Keeps every table for its whole life.
  TXiCoursPrevisionnel(TXiAlignementPrevisionnel& AAlignements, TXiNiveau& ANiveaux,
                       TXiServicePrevisionnel& AServices);

  void DeclarerReferencements() override;

  uint32_t CoursDeServiceEtAlignement(uint32_t AService, uint32_t AAlignement);
  std::vector<uint32_t> CoursDAlignement(uint32_t AAlignement);
  std::vector<uint32_t> CoursDeNiveau(uint32_t ANiveau);
  // CoursDeServiceEtAlignement, the row copied into ACours when found.
  uint32_t LireCoursDeServiceEtAlignement(uint32_t AService, uint32_t AAlignement,
                                          TypeCoursPrevisionnel& ACours);
  uint32_t CoursDAlignementSeul(uint32_t AAlignement, TypeCoursPrevisionnel& ACours) {
    return LireCoursDeServiceEtAlignement(0, AAlignement, ACours);
  }
  // The services of the course's alignment, else its one service. Raises
  // EExceptionArticleInexistant for a missing course.
  std::vector<uint32_t> ServicesDeCours(uint32_t ACours);
  // The weighting of the course's service, else of the lowest-numbered
  // service of its alignment; 0 when none can be read.
  uint32_t PonderationDeCours(const TypeCoursPrevisionnel& ACours);

  // Refuses an empty count or a length not above zero; adds the count to a
  // composition of the same kind, else appends.
  static bool AjouterComposition(TypeCoursPrevisionnel& ACours,
                                 const TypeCompositionCoursPrev& AComposition);
  // The record's list becomes the three lists merged, in that order.
  static void FusionnerCompositions(TypeCoursPrevisionnel& ACours,
                                    const TypeListeCompositionCoursPrev& AListe1,
                                    const TypeListeCompositionCoursPrev& AListe2,
                                    const TypeListeCompositionCoursPrev& AListe3);

 private:
  TXiAlignementPrevisionnel& FAlignements;
  TXiNiveau& FNiveaux;
  TXiServicePrevisionnel& FServices;
  TIndex* FIndexServiceAlignement;
  TIndex* FIndexAlignementService;
  TIndex* FIndexNiveau;
};

}  // namespace calvane
