#pragma once

// The teachers who assess a sub-item of a level, for one class or all.

#include <boost/describe.hpp>
#include <cstdint>

#include "schooldata/tables/ReferencesArticle.h"
#include "schooldata/tables/XiMrv.h"

namespace calvane {

class TBaseXi;

class TXiClasse;
class TXiProfesseur;
class TXiRelationSousItemNiveau;

struct TypeRelationSousItemNiveauProfesseur {
  uint32_t Ident = 0;
  uint32_t NumeroProfesseur = 0;
  uint32_t NumeroRelationSousItemNiveau = 0;
  uint32_t NumeroClasse = 0;
};
BOOST_DESCRIBE_STRUCT(TypeRelationSousItemNiveauProfesseur, (),
                      (Ident, NumeroProfesseur, NumeroRelationSousItemNiveau, NumeroClasse))
TReferences<TReference<&TypeRelationSousItemNiveauProfesseur::NumeroProfesseur, TXiProfesseur>,
            TReference<&TypeRelationSousItemNiveauProfesseur::NumeroRelationSousItemNiveau,
                       TXiRelationSousItemNiveau>,
            TReference<&TypeRelationSousItemNiveauProfesseur::NumeroClasse, TXiClasse, false>>
ReferencesArticle(const TypeRelationSousItemNiveauProfesseur*);

class TXiRelationSousItemNiveauProfesseur : public TXiMrv<TypeRelationSousItemNiveauProfesseur> {
  CALVANE_CLASSE(TXiRelationSousItemNiveauProfesseur, TXiMrv<TypeRelationSousItemNiveauProfesseur>)

 public:
  static std::unique_ptr<TXiRelationSousItemNiveauProfesseur> CreerDansBase(TBaseXi& ABase);
  TXiRelationSousItemNiveauProfesseur(TXiClasse& AClasses, TXiProfesseur& AProfesseurs,
                                      TXiRelationSousItemNiveau& ASousItemsNiveau);

  void DeclarerReferencements() override;

 private:
  TXiClasse& FClasses;
  TXiProfesseur& FProfesseurs;
  TXiRelationSousItemNiveau& FSousItemsNiveau;
};

}  // namespace calvane
