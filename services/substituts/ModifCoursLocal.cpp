/*
 * Takes weeks away from a course and its resource rows for a while, then puts them back. The weeks
 * a row had are saved in a map before the row is written, and ToutRetablir writes them back, at
 * the latest from the destructor.
 */
#include "services/substituts/ModifCoursLocal.h"

#include <exception>

#include "foundation/base/BaseXi.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

TModifCoursLocal::TModifCoursLocal(TBaseXi& ABase)
    : FCours(TableDeBase<TXiCours>(ABase)),
      FRelations(TableDeBase<TXiRelationCoursRessource>(ABase)) {}

TModifCoursLocal::~TModifCoursLocal() noexcept(false) {
  // Raising while another error unwinds would end the process: that error goes on instead.
  if (std::uncaught_exceptions() > 0) {
    try {
      ToutRetablir();
    } catch (const std::exception&) {
    }
    return;
  }
  ToutRetablir();
}

void TModifCoursLocal::IgnorerCours(uint32_t ANoCours, const TypeDomaine& ADomaine) {
  for (uint32_t numero : FRelations.NumerosDeCoursDansDomaine(ANoCours, ADomaine)) {
    TypeRelationCoursRessource relation = FRelations.Donnees(numero);
    // try_emplace keeps the first value saved. If weeks 1 to 5 lose week 2 and then week 3, the
    // map still holds 1 to 5.
    FAssocRelations.try_emplace(numero, relation.DomaineRelation);
    relation.DomaineRelation = relation.DomaineRelation - ADomaine;
    FRelations.TCustomXi::Modifier(numero, &relation);
  }
  // Relation rows are already changed when this raises, but they are saved, so a later restore
  // covers them.
  if (!FCours.ArticleExiste(ANoCours)) throw EExceptionArticleInexistant(&FCours, ANoCours);
  TypeCours cours = FCours.Donnees(ANoCours);
  FAssocCours.try_emplace(ANoCours, cours.DomaineCours);
  cours.DomaineCours = cours.DomaineCours - ADomaine;
  FCours.TCustomXi::Modifier(ANoCours, &cours);
}

void TModifCoursLocal::ToutRetablir() {
  // The maps are emptied before any write, so after a failure here the destructor does not try
  // again.
  auto cours = std::move(FAssocCours);
  auto relations = std::move(FAssocRelations);
  FAssocCours.clear();
  FAssocRelations.clear();
  for (const auto& [numero, domaine] : cours) {
    if (!FCours.ArticleExiste(numero)) throw EExceptionArticleInexistant(&FCours, numero);
    TypeCours ligne = FCours.Donnees(numero);
    ligne.DomaineCours = domaine;
    FCours.TCustomXi::Modifier(numero, &ligne);
  }
  for (const auto& [numero, domaine] : relations) {
    if (!FRelations.ArticleExiste(numero)) throw EExceptionArticleInexistant(&FRelations, numero);
    TypeRelationCoursRessource ligne = FRelations.Donnees(numero);
    ligne.DomaineRelation = domaine;
    FRelations.TCustomXi::Modifier(numero, &ligne);
  }
}

}  // namespace calvane
