#pragma once

// The stored form of the table "CONTRAINTESCLASSE": the daily and weekly limits of classes, copied
// as they are.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/classes/TableMrv_ContraintesClasse.h"
#include "storage/cadre/RuzXiMrv.h"

namespace calvane {

struct TypeRuzContraintesClasse {
  uint32_t Ident = 0;
  bool TravailEnDemiJournee = false;
  uint32_t MaxHeuresParJour = 0;
  uint32_t MaxHeuresMatin = 0;
  uint32_t MaxHeuresApresMidi = 0;
  uint32_t MaxMatinsTravailles = 0;
  uint32_t MaxApresMidisTravailles = 0;
  uint32_t JoursEcourtesAuPlusTotGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTot = 0;
  uint32_t JoursEcourtesAuPlusTardGarantis = 0;
  uint32_t NombreHeuresEcourteesAuPlusTard = 0;
  TypeJoursSemaine JoursConcernesDemiPension = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRuzContraintesClasse, (),
                      (Ident, TravailEnDemiJournee, MaxHeuresParJour, MaxHeuresMatin,
                       MaxHeuresApresMidi, MaxMatinsTravailles, MaxApresMidisTravailles,
                       JoursEcourtesAuPlusTotGarantis, NombreHeuresEcourteesAuPlusTot,
                       JoursEcourtesAuPlusTardGarantis, NombreHeuresEcourteesAuPlusTard,
                       JoursConcernesDemiPension))

class TRuzContraintesClasse : public TRuzXiMrvType<TXiContraintesClasse, TypeRuzContraintesClasse> {
  CALVANE_CLASSE(TRuzContraintesClasse, TRuzXiMrv)

 public:
  using TRuzXiMrvType::TRuzXiMrvType;

 protected:
  void RuzVersArticle(const TypeRuzContraintesClasse& ARuz, TypeContraintesClasse& AArticle,
                      uint8_t AMode, TRef<IErreur>& AErreur) override;
  void ArticleVersRuz(const TypeContraintesClasse& AArticle, TypeRuzContraintesClasse& ARuz,
                      uint8_t AMode, uint32_t ANumero, TRef<IErreur>& AErreur) override;
};

struct TInstanciateurContraintesClasse {
  static constexpr const char* kNomTable = "CONTRAINTESCLASSE";
  static TRuzXi* Instancier(TRuzBaseMrv& ARuzBase);
};

}  // namespace calvane
