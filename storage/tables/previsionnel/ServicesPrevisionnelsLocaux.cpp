/*
 * Carries out three forecast requests through the base's service when ServiceDeBase finds one.
 * Without a service, creating a class and changing a course's level work on the tables directly,
 * while initialising a class's level does nothing but leave its record. Each request adds its line
 * to FJournal after the work, so a request that throws leaves no line.
 */
#include "storage/tables/previsionnel/ServicesPrevisionnelsLocaux.h"

#include "foundation/base/BaseXi.h"
#include "foundation/base/ServiceDeBase.h"
#include "foundation/erreurs/Erreur.h"
#include "schooldata/previsionnel/TableMrv_ClassePrev.h"
#include "schooldata/previsionnel/TableMrv_CoursPrevisionnel.h"
#include "storage/cadre/RuzBaseMrv.h"
#include "storage/tables/previsionnel/ServiceClassePrev.h"
#include "storage/tables/previsionnel/ServiceCoursPrevisionnel.h"

namespace calvane {

namespace {

// Finds the table by the static class of X. The result is null when the base has no such table or
// when it is of another type, and both callers test for that before use.
template <class X>
X* TableServicesPrevisionnels(TRuzBaseMrv& ABase) {
  return dynamic_cast<X*>(ABase.BaseXi().GetTableFromType(X::ClasseStatique()));
}

}  // namespace

uint32_t TServicesPrevisionnelsLocaux::CreerClassePrev(const std::string& ANom,
                                                       bool APourClassePrevVide) {
  uint32_t numero = 0;
  if (const TRef<IServiceClassePrev> service = ServiceDeBase<IServiceClassePrev>(&FBase.BaseXi())) {
    service->Creer(ANom, APourClassePrevVide, numero);
  } else {
    auto* classes = TableServicesPrevisionnels<TXiClassePrev>(FBase);
    if (!classes) throw EExceptionArticleInexistant(nullptr, 0);
    // Starting from NouvelArticle leaves the fields that are not set here at the table's own
    // starting values.
    TypeClassePrev classe = classes->NouvelArticle();
    classe.Nom = ANom;
    numero = classes->Creer(classe);
  }
  // For the name 6A, a false flag and the new number 12, the line reads: CreerClassePrev "6A" 0
  // 12.
  FJournal.push_back("CreerClassePrev \"" + ANom + "\" " + (APourClassePrevVide ? "1" : "0") + " " +
                     std::to_string(numero));
  return numero;
}

void TServicesPrevisionnelsLocaux::InitialiserNiveauClassePrev(uint32_t ANumeroClassePrev) {
  if (const TRef<IServiceClassePrev> service = ServiceDeBase<IServiceClassePrev>(&FBase.BaseXi()))
    service->InitialiserNiveau(ANumeroClassePrev);
  FJournal.push_back("InitialiserNiveauClassePrev " + std::to_string(ANumeroClassePrev));
}

void TServicesPrevisionnelsLocaux::ModifierNiveauCoursPrevisionnel(
    uint32_t ANumeroCoursPrevisionnel, uint32_t ANumeroNiveau) {
  if (const TRef<IServiceCoursPrevisionnel> service =
          ServiceDeBase<IServiceCoursPrevisionnel>(&FBase.BaseXi())) {
    service->ModifierNiveau(ANumeroCoursPrevisionnel, ANumeroNiveau);
  } else {
    auto* cours = TableServicesPrevisionnels<TXiCoursPrevisionnel>(FBase);
    TypeCoursPrevisionnel article;
    // A missing table and a missing course end in the same exception; the short-circuit keeps a
    // null table from being read.
    if (!cours || !cours->LireArticleSiExistant(ANumeroCoursPrevisionnel, article))
      throw EExceptionArticleInexistant(nullptr, ANumeroCoursPrevisionnel);
    // The row has just been read whole, so writing it back changes the level and keeps the other
    // fields.
    article.NumeroNiveau = ANumeroNiveau;
    cours->Modifier(ANumeroCoursPrevisionnel, article);
  }
  FJournal.push_back("ModifierNiveauCoursPrevisionnel " + std::to_string(ANumeroCoursPrevisionnel) +
                     " " + std::to_string(ANumeroNiveau));
}

}  // namespace calvane
