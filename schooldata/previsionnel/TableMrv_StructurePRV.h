#pragma once

// The forecast structures of the next year: for a level and a subject, the
// hours, weighting and numbers of classes and groups.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/previsionnel/TableMrv_ServicePrevisionnel.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDiscipline;
class TXiMatiere;
class TXiNiveau;
class TXiPonderation;

struct TypeStructurePRV {
  uint32_t Ident = 0;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroSousMatiere = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t NumeroPonderation = 0;
  TypeDuree DureeMEF;
  uint32_t EffectifReel = 0;
  uint32_t NombreClasses = 0;
  uint32_t NombreGroupes = 0;
  TypeGenreDureePrev GenreDuree = gdpClasse;
  TypeModaliteDElection Modalite = SansModalite;
};
BOOST_DESCRIBE_STRUCT(TypeStructurePRV, (),
                      (Ident, NumeroNiveau, NumeroMatiere, NumeroSousMatiere, NumeroDiscipline,
                       NumeroPonderation, DureeMEF, EffectifReel, NombreClasses, NombreGroupes,
                       GenreDuree, Modalite))
TReferences<TReference<&TypeStructurePRV::NumeroNiveau, TXiNiveau, false>,
            TReference<&TypeStructurePRV::NumeroMatiere, TXiMatiere>,
            TReference<&TypeStructurePRV::NumeroSousMatiere, TXiMatiere>,
            TReference<&TypeStructurePRV::NumeroDiscipline, TXiDiscipline, false>,
            TReference<&TypeStructurePRV::NumeroPonderation, TXiPonderation>>
ReferencesArticle(const TypeStructurePRV*);

class TXiStructurePRV : public TXiMrv<TypeStructurePRV> {
  CALVANE_CLASSE(TXiStructurePRV, TXiMrv<TypeStructurePRV>)

 public:
  static std::unique_ptr<TXiStructurePRV> CreerDansBase(TBaseXi& ABase);
  TXiStructurePRV(TXiDiscipline& ADisciplines, TXiMatiere& AMatieres, TXiNiveau& ANiveaux,
                  TXiPonderation& APonderations);
  void DeclarerReferencements() override;
  // Neither subject may be the empty subject.
  void DeclarerValeursInterdites() override;

  // The row of the eight key fields (level, subject, modality, sub-subject,
  // discipline, duration kind, duration, weighting); 0 when none.
  uint32_t StructureDeCle(const TypeStructurePRV& ACle);
  // The level's rows in key order.
  std::vector<uint32_t> StructuresDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> StructuresDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> StructuresDeSousMatiere(uint32_t ASousMatiere);
  std::vector<uint32_t> StructuresDeDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> StructuresDePonderation(uint32_t APonderation);

 private:
  TXiDiscipline& FDisciplines;
  TXiMatiere& FMatieres;
  TXiNiveau& FNiveaux;
  TXiPonderation& FPonderations;
  TIndex* FIndexCle;
  TIndex* FIndexMatiere;
  TIndex* FIndexDiscipline;
  TIndex* FIndexSousMatiere;
  TIndex* FIndexPonderation;
};

}  // namespace calvane
