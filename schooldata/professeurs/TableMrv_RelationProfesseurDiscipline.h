#pragma once

// The disciplines a teacher belongs to, each with the hours it brings.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TCatalogueTablesMrv;
class TXiDiscipline;
class TXiProfesseur;

struct TypeRelationProfesseurDiscipline {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroDiscipline = 0;
  TypeDuree ApportHoraire;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProfesseurDiscipline, (),
                      (Ident, NumeroProfesseur, NumeroDiscipline, ApportHoraire))
TReferences<TReference<&TypeRelationProfesseurDiscipline::NumeroProfesseur, TXiProfesseur>,
            TReference<&TypeRelationProfesseurDiscipline::NumeroDiscipline, TXiDiscipline>>
ReferencesArticle(const TypeRelationProfesseurDiscipline*);

using TXiRelationProfesseurDiscipline_Base = TXiMrv<TypeRelationProfesseurDiscipline>;

class TXiRelationProfesseurDiscipline : public TXiRelationProfesseurDiscipline_Base {
  CALVANE_CLASSE(TXiRelationProfesseurDiscipline, TXiRelationProfesseurDiscipline_Base)

 public:
  static std::unique_ptr<TXiRelationProfesseurDiscipline> CreerDansBase(TBaseXi& ABase);
  TXiRelationProfesseurDiscipline(TXiDiscipline& ADisciplines, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;
  void DeclarerValeursInterdites() override;

  // The link row, 0 when none.
  uint32_t RelationProfesseurDiscipline(uint32_t AProfesseur, uint32_t ADiscipline);
  // Largest ApportHoraire first.
  std::vector<uint32_t> RelationsDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> DisciplinesDeProfesseur(uint32_t AProfesseur);
  std::vector<uint32_t> ProfesseursDeDiscipline(uint32_t ADiscipline);
  std::vector<uint32_t> DisciplinesDeProfesseurParApport(uint32_t AProfesseur);
  // The zero duration when there is no link.
  TypeDuree ApportHoraireDe(uint32_t AProfesseur, uint32_t ADiscipline);
  std::vector<TypeDuree> ApportsHoraires(uint32_t AProfesseur);
  TypeDuree ApportHoraireTotal(uint32_t AProfesseur);
  // The recruitment discipline when the teacher has it among several, else
  // the one bringing the most hours; 0 when none.
  uint32_t DisciplinePrincipale(uint32_t AProfesseur);

 private:
  TXiDiscipline& FDisciplines;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexProfesseurDiscipline;
  TIndex* FIndexDisciplineProfesseur;
  TIndex* FIndexProfesseurApport;
};

}  // namespace calvane
