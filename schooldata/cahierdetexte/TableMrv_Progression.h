#pragma once

// A teacher's plan of a subject for a level: a tree of folders of lesson
// contents and homework. A public progression is offered to the other
// teachers of its subject for copying.

#include <boost/describe.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiMatiere;
class TXiNiveau;

struct TypeProgression {
  uint32_t Ident = 0;
  std::string Titre;
  uint32_t NumeroNiveau = 0;
  uint32_t NumeroMatiere = 0;
  // The official programme text the progression follows.
  std::string ReferenceBO;
  bool EstPublic = false;
};
BOOST_DESCRIBE_STRUCT(TypeProgression, (),
                      (Ident, Titre, NumeroNiveau, NumeroMatiere, ReferenceBO, EstPublic))

class TXiProgression : public TXiMrv<TypeProgression> {
  CALVANE_CLASSE(TXiProgression, TXiMrv<TypeProgression>)

 public:
  static std::unique_ptr<TXiProgression> CreerDansBase(TBaseXi& ABase);
  // Keeps the tables for its whole life.
  TXiProgression(TXiMatiere& AMatieres, TXiNiveau& ANiveaux);

  void DeclarerReferencements() override;
  // The empty subject has no progression.
  void DeclarerValeursInterdites() override;

  // Non-public ones first.
  std::vector<uint32_t> ProgressionsDeMatiere(uint32_t AMatiere);
  // By subject, then non-public ones first.
  std::vector<uint32_t> ProgressionsDeNiveau(uint32_t ANiveau);
  std::vector<uint32_t> ProgressionsDeNiveauEtMatiere(uint32_t ANiveau, uint32_t AMatiere);
  // 0 and false for a missing row.
  uint32_t NumeroMatiere(uint32_t AProgression) const {
    return ArticleExiste(AProgression) ? Donnees(AProgression).NumeroMatiere : 0;
  }
  bool EstPublic(uint32_t AProgression) const {
    return ArticleExiste(AProgression) && Donnees(AProgression).EstPublic;
  }

  // Titles, then level, then subject.
  TIndex* IndexTitre() const { return FIndexTitre; }

 private:
  TXiMatiere& FMatieres;
  TXiNiveau& FNiveaux;
  TIndex* FIndexTitre;
  TIndex* FIndexNiveau;
  TIndex* FIndexMatiere;
};

}  // namespace calvane
