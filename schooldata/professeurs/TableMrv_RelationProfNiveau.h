#pragma once

// The levels each teacher teaches, with the most classes wanted of each.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiProfesseur;
class TXiNiveau;

struct TypeRelationProfNiveau {
  uint32_t Ident = 0;
  uint32_t NumeroProf = 0;
  uint32_t NumeroNiveau = 0;
  int32_t Ordre = 0;
  int32_t NombreMaxClasses = 0;
  int32_t NombreClasses = 0;
  TypeDuree DureeNiveau;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfNiveau, (),
                      (Ident, NumeroProf, NumeroNiveau, Ordre, NombreMaxClasses, NombreClasses,
                       DureeNiveau, CreationManuelle))

class TXiRelationProfNiveau : public TXiMrv<TypeRelationProfNiveau> {
  CALVANE_CLASSE(TXiRelationProfNiveau, TXiMrv<TypeRelationProfNiveau>)

 public:
  static std::unique_ptr<TXiRelationProfNiveau> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfNiveau(TXiProfesseur& AProfesseurs, TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // By Ordre, then level number.
  std::vector<uint32_t> NumerosDeProf(uint32_t ANumeroProf);
  // By Ordre, then teacher number.
  std::vector<uint32_t> NumerosDeNiveau(uint32_t ANumeroNiveau);
  uint32_t ChercherRelation(uint32_t ANumeroProf, uint32_t ANumeroNiveau);
  // The Ordre the teaching forecast gives a row it creates or resets.
  static constexpr int32_t OrdreParDefaut() { return 2; }

 private:
  TXiProfesseur& FProfesseurs;
  TXiNiveau& FNiveaux;
  TIndex* FIndexProfNiveau;
  TIndex* FIndexNiveauOrdre;
  TIndex* FIndexProfOrdre;
};

}  // namespace calvane
