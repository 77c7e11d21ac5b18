/*
 * Declares the link between a progression and a teacher, with an owner flag, and the table that
 * searches such links. Some methods give link numbers and others go on to the teachers or
 * progressions behind them, so a caller must check which kind of number it holds. The table refers
 * to the teacher and progression tables without owning them.
 */
#pragma once

// The teachers a progression is shared with; one of them owns it.

#include <boost/describe.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;
class TXiProfesseur;
class TXiProgression;

// Keys are filled by field name here, and fields left at their defaults count only if the search
// covers them.
struct TypeRelationProgressionProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProgression = 0;
  uint32_t NumeroProfesseur = 0;
  // Part of an index key too, so ProfesseursSelonProprietaire can search on it directly.
  bool Proprietaire = false;
};
BOOST_DESCRIBE_STRUCT(TypeRelationProgressionProfesseur, (),
                      (Ident, NumeroProgression, NumeroProfesseur, Proprietaire))
TReferences<TReference<&TypeRelationProgressionProfesseur::NumeroProgression, TXiProgression>,
            TReference<&TypeRelationProgressionProfesseur::NumeroProfesseur, TXiProfesseur>>
ReferencesArticle(const TypeRelationProgressionProfesseur*);

class TXiRelationProgressionProfesseur : public TXiMrv<TypeRelationProgressionProfesseur> {
  CALVANE_CLASSE(TXiRelationProgressionProfesseur, TXiMrv<TypeRelationProgressionProfesseur>)

 public:
  static std::unique_ptr<TXiRelationProgressionProfesseur> CreerDansBase(TBaseXi& ABase);
  TXiRelationProgressionProfesseur(TXiProfesseur& AProfesseurs, TXiProgression& AProgressions);

  void DeclarerReferencements() override;
  // 0 when none.
  uint32_t RelationDeProgressionEtProfesseur(uint32_t AProgression, uint32_t AProfesseur);
  // Non-owners first.
  std::vector<uint32_t> RelationsDeProgression(uint32_t AProgression);
  // By teacher number.
  std::vector<uint32_t> ProfesseursDeProgression(uint32_t AProgression);
  // Increasing teacher numbers.
  std::vector<uint32_t> ProfesseursSelonProprietaire(uint32_t AProgression,
                                                     bool AProprietaire) const;
  // Empty when no link carries the flag; nothing in the indexes limits a progression to one owner.
  std::vector<uint32_t> Proprietaires(uint32_t AProgression) const {
    return ProfesseursSelonProprietaire(AProgression, true);
  }
  // False also when the teacher has no link to the progression. Takes the teacher first, unlike
  // EstProgressionDeProfesseur.
  bool EstProprietaire(uint32_t AProfesseur, uint32_t AProgression);
  // By link number.
  std::vector<uint32_t> ProgressionsDeProfesseur(uint32_t AProfesseur);
  // False when either is 0.
  bool EstProgressionDeProfesseur(uint32_t AProgression, uint32_t AProfesseur);
  // In the order of the progressions' title index.
  std::vector<uint32_t> ProgressionsDeProfesseurParTitre(uint32_t AProfesseur);
  // Keeps title order; empty when the teacher has no progression for that level and subject.
  std::vector<uint32_t> ProgressionsDeProfesseurPourNiveauEtMatiere(uint32_t AProfesseur,
                                                                    uint32_t ANiveau,
                                                                    uint32_t AMatiere);

 private:
  TXiProfesseur& FProfesseurs;
  // Supplies the title index and the candidates by level and subject, beyond being the target of
  // NumeroProgression.
  TXiProgression& FProgressions;
  TIndex* FIndexLien;
  TIndex* FIndexProprietaire;
  TIndex* FIndexProfesseur;
};

}  // namespace calvane
