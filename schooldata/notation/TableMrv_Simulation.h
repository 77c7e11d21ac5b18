#pragma once

// The simulations of grading that teachers keep: a label and the teacher who
// owns it.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;

struct TypeSimulation {
  uint32_t Ident = 0;
  std::string Libelle;
  uint32_t NumeroProfesseur = 0;
};
BOOST_DESCRIBE_STRUCT(TypeSimulation, (), (Ident, Libelle, NumeroProfesseur))
TReferences<TReference<&TypeSimulation::NumeroProfesseur, TXiProfesseur, false>> ReferencesArticle(
    const TypeSimulation*);

// A teacher's simulation labels are unique.
class TXiSimulation : public TXiMrv<TypeSimulation> {
  CALVANE_CLASSE(TXiSimulation, TXiMrv<TypeSimulation>)

 public:
  static std::unique_ptr<TXiSimulation> CreerDansBase(TBaseXi& ABase);
  // Keeps the teachers for its whole life.
  explicit TXiSimulation(TXiProfesseur& AProfesseurs);
  void DeclarerReferencements() override;

  // By label.
  std::vector<uint32_t> ListerSimulationsDuProfesseur(uint32_t AProfesseur) {
    TypeSimulation cle;
    cle.NumeroProfesseur = AProfesseur;
    return FIndexProfesseurLibelle->NumerosPourCle(cle, 1);
  }

 private:
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexProfesseurLibelle;
};

}  // namespace calvane
