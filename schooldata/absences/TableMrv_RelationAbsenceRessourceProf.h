#pragma once

// The teachers who go with a class, group or class part during its absence
// (an outing): one row per absence and accompanying teacher.

#include <boost/describe.hpp>
#include <cstdint>
#include <vector>

#include "schooldata/absences/TableMrv_AbsenceRessource.h"
#include "schooldata/tables/ReferencesArticle.h"

namespace calvane {

class TBaseXi;

class TXiAbsenceRessource;
class TXiProfesseur;

struct TypeRelationAbsenceRessourceProf {
  uint32_t Ident = 0;
  uint32_t NumeroAbsenceRessource = 0;
  uint32_t NumeroProf = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationAbsenceRessourceProf, (),
                      (Ident, NumeroAbsenceRessource, NumeroProf))
TReferences<
    TReference<&TypeRelationAbsenceRessourceProf::NumeroAbsenceRessource, TXiAbsenceRessource>,
    TReference<&TypeRelationAbsenceRessourceProf::NumeroProf, TXiProfesseur>>
ReferencesArticle(const TypeRelationAbsenceRessourceProf*);

class TXiRelationAbsenceRessourceProf : public TXiMrv<TypeRelationAbsenceRessourceProf> {
  CALVANE_CLASSE(TXiRelationAbsenceRessourceProf, TXiMrv<TypeRelationAbsenceRessourceProf>)

 public:
  static std::unique_ptr<TXiRelationAbsenceRessourceProf> CreerDansBase(TBaseXi& ABase);
  TXiRelationAbsenceRessourceProf(TXiAbsenceRessource& AAbsences, TXiProfesseur& AProfesseurs);

  void DeclarerReferencements() override;

  // 0 when the teacher is not linked to the absence.
  uint32_t NumeroRelation(uint32_t AAbsence, uint32_t AProf);
  std::vector<uint32_t> RelationsDAbsence(uint32_t AAbsence);
  std::vector<uint32_t> RelationsDeProfesseur(uint32_t AProf);
  // By teacher number; empty for an absence of a teacher or a room, whose
  // links would mean nothing.
  std::vector<uint32_t> ProfesseursAccompagnateurs(uint32_t AAbsence);

 private:
  TXiAbsenceRessource& FAbsences;
  TXiProfesseur& FProfesseurs;
  TIndex* FIndexAbsenceProf;
  TIndex* FIndexProfAbsence;
};

// Absences of these kinds take pupils away and may have accompanying teachers.
inline bool EstGenreRessourceEleves(TypeGenreRessource AGenre) {
  return AGenre == Groupe || AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision;
}

}  // namespace calvane
