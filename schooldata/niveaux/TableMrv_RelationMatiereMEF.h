#pragma once

// The subjects taught in each MEF with their programme: headcounts and weekly
// durations the forecast of next year uses; a relation may hang under a
// mother relation.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "foundation/temps/Duree.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TParametresPrevisionnel;
class TXiDiscipline;
class TXiMatiere;
class TXiMEF;
class TXiPonderation;

struct TypeRelationMatiereMEF {
  uint32_t Ident = 0;
  uint32_t NumeroRelationMere = 0;
  uint32_t NumeroMatiere = 0;
  uint32_t NumeroMEF = 0;
  uint32_t NumeroPonderation = 0;
  uint32_t NumeroDiscipline = 0;
  uint32_t Effectif = 0;
  uint32_t EffectifParGroupe = 0;
  TypeDuree DureeMinimum;
  TypeDuree DureeMaximum;
  TypeDuree DureeDedoublee;
  TypeDuree DureeClasseEtablissement;
  TypeDuree DureeDedoubleeEtablissement;
  TypeDuree DureeReduiteEtablissement;
  TypeModaliteDElection ModaliteDElection = SansModalite;
  bool DepuisGEP = false;
  bool Desactivee = false;
  bool CreationManuelle = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationMatiereMEF, (),
                      (Ident, NumeroRelationMere, NumeroMatiere, NumeroMEF, NumeroPonderation,
                       NumeroDiscipline, Effectif, EffectifParGroupe, DureeMinimum, DureeMaximum,
                       DureeDedoublee, DureeClasseEtablissement, DureeDedoubleeEtablissement,
                       DureeReduiteEtablissement, ModaliteDElection, DepuisGEP, Desactivee,
                       CreationManuelle))

using TXiRelationMatiereMEF_Base = TXiMrv<TypeRelationMatiereMEF>;

class TXiRelationMatiereMEF : public TXiRelationMatiereMEF_Base {
  CALVANE_CLASSE(TXiRelationMatiereMEF, TXiRelationMatiereMEF_Base)

 public:
  static std::unique_ptr<TXiRelationMatiereMEF> CreerDansBase(TBaseXi& ABase);
  // Keeps the block and the tables for its whole life.
  TXiRelationMatiereMEF(TParametresPrevisionnel& APrevisionnel, TXiDiscipline& ADisciplines,
                        TXiMatiere& AMatieres, TXiMEF& AMEFs, TXiPonderation& APonderations);

  void DeclarerReferencements() override;
  // The empty subject is taught in no MEF.
  void DeclarerValeursInterdites() override;
  // The default weighting and the forecast's pupils per group of the moment.
  void InitialiserNouvelArticle(TypeRelationMatiereMEF& AArticle) const override;

  std::vector<uint32_t> RelationsDeDiscipline(uint32_t ADiscipline);
  // In MEF order.
  std::vector<uint32_t> RelationsDeMatiere(uint32_t AMatiere);
  std::vector<uint32_t> RelationsDeMEF(uint32_t AMEF);
  std::vector<uint32_t> RelationsDePonderation(uint32_t APonderation);
  std::vector<uint32_t> RelationsDeMEFAvecEffectif(uint32_t AMEF, uint32_t AEffectif);
  std::vector<uint32_t> RelationsDeMatiereAvecEffectifParGroupe(uint32_t AMatiere,
                                                                uint32_t AEffectifParGroupe);
  std::vector<uint32_t> RelationsDeMatiereAvecDiscipline(uint32_t AMatiere, uint32_t ADiscipline);
  // The subject, and the subject of the mother relation (its own without one);
  // both 0 for a missing relation.
  void MatieresDeRelation(uint32_t ARelation, uint32_t& AMatiereMere, uint32_t& AMatiere) const;

 private:
  template <class F>
  std::vector<uint32_t> Filtrer(std::vector<uint32_t> ARelations, F AGarder) const;

  TParametresPrevisionnel& FPrevisionnel;
  TXiDiscipline& FDisciplines;
  TXiMatiere& FMatieres;
  TXiMEF& FMEFs;
  TXiPonderation& FPonderations;
  TIndex* FIndexMEFMatiereModaliteMere;
  TIndex* FIndexMatiereMEFModaliteMere;
  TIndex* FIndexMEFMatiereModalite;
  TIndex* FIndexMEFProgramme;
  TIndex* FIndexDiscipline;
  TIndex* FIndexPonderation;
  TIndex* FIndexMere;
};

}  // namespace calvane
