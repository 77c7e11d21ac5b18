#pragma once

// The stored form of the table "COURSPREVISIONNEL": the course needs of the
// forecast. Bases before 24 may hold courses without a level, which is then
// taken from their service's class or from their alignment's classes.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "storage/cadre/RuzXiMrv.h"
#include "storage/tables/previsionnel/ServicesPrevisionnelsLocaux.h"

namespace calvane {

struct TypeRuzCompositionCoursPrev {
  uint32_t NombreCours = 0;
  TypeDuree DureeCours;
  bool Quinzaine = false;
  bool Dedoublement = false;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCompositionCoursPrev, (),
                      (NombreCours, DureeCours, Quinzaine, Dedoublement))

struct TypeRuzCoursPrevisionnel {
  uint32_t Ident = 0;
  uint32_t IdentNiveau = 0;
  uint32_t IdentServicePrev = 0;
  uint32_t IdentAlignementPrev = 0;
  std::vector<TypeRuzCompositionCoursPrev> ListeCompositions;
};
BOOST_DESCRIBE_STRUCT(TypeRuzCoursPrevisionnel, (),
                      (Ident, IdentNiveau, IdentServicePrev, IdentAlignementPrev,
                       ListeCompositions))

class TRuzCoursPrevisionnel : public TRuzXiMrvType<TXiCoursPrevisionnel, TypeRuzCoursPrevisionnel> {
  CALVANE_CLASSE(TRuzCoursPrevisionnel, TRuzXiMrv)

 public:
  TRuzCoursPrevisionnel(TRuzBaseMrv& ABase, const std::string& ANom,
                        const TypeVersion& APremiereVersion, TXiCoursPrevisionnel* AXi)
      : TRuzXiMrvType(ABase, ANom, APremiereVersion, AXi), FServices(ABase) {}

  const TServicesPrevisionnelsLocaux& Services() const { return FServices; }

 protected:
  void RuzVersArticle(const TypeRuzCoursPrevisionnel& ARuz, TypeCoursPrevisionnel& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeCoursPrevisionnel& AArticle, TypeRuzCoursPrevisionnel& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;

  TServicesPrevisionnelsLocaux FServices;
};

// Bases before 24: a course read without a level gets one.
class TRuzCoursPrevisionnelAvant2400 : public TRuzCoursPrevisionnel {
  CALVANE_CLASSE(TRuzCoursPrevisionnelAvant2400, TRuzXiMrv)

 public:
  using TRuzCoursPrevisionnel::TRuzCoursPrevisionnel;

  // Also open to the tests.
  void ApresCreationArticleLu(const TypeRuzCoursPrevisionnel& ARuz, uint32_t ANumero,
                              TRef<IErreur>& AErreur,
                              const TypeCoursPrevisionnel& AArticle) override;
};

// The table is read by the base's version.
TRuzXi* InstancierTableStockee(const TXiCoursPrevisionnel*, TRuzBaseMrv& ARuzBase,
                               const TypeVersion& APremiereVersion, const std::string& ANom);

}  // namespace calvane
