/*
 * Ties a pupil, for one grading period, to a set of coefficients. The central method is
 * ModifierJeuCoefficientEleve, which looks up the relation of a pupil and period and then creates,
 * deletes or rewrites it. The array form calls it for each pupil, and the switch calls it to turn
 * the relation on or off when the class leaves no doubt about the set. The relations stay in the
 * base's table, which Relations() looks up at each use.
 */
#include "services/notation/ImplServiceMrv_RelationEleveJeuCoefficient.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/notation/TableMrv_JeuCoefficient.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

TXiRelationEleveJeuCoefficient& TServiceRelationEleveJeuCoefficient::Relations() const {
  return TableDeBase<TXiRelationEleveJeuCoefficient>(Base());
}

void TServiceRelationEleveJeuCoefficient::Creer(uint32_t ANumeroEleve,
                                                uint32_t ANumeroJeuCoefficient,
                                                uint32_t ANumeroPeriodeNotation,
                                                uint32_t& ANumeroCree) {
  TBaseXi& base = Base();
  // The pupil, the set and the period are checked in this order before the record is built, so the
  // first bad number raises and no row is created.
  TableDeBase<TXiEleve>(base).VerifierArticleExiste(ANumeroEleve, false);
  TableDeBase<TXiJeuCoefficient>(base).VerifierArticleExiste(ANumeroJeuCoefficient, false);
  TableDeBase<TXiPeriodeNotation>(base).VerifierArticleExiste(ANumeroPeriodeNotation, false);
  // Fields beyond the three numbers keep what NouvelArticle gave them.
  TypeRelationEleveJeuCoefficient relation = Relations().NouvelArticle();
  relation.NumeroEleve = ANumeroEleve;
  relation.NumeroJeuCoefficient = ANumeroJeuCoefficient;
  relation.NumeroPeriodeNotation = ANumeroPeriodeNotation;
  ANumeroCree = Relations().Creer(relation);
}

void TServiceRelationEleveJeuCoefficient::Modifier(
    uint32_t ANumeroRelationEleveJeuCoefficient,
    TypeRelationEleveJeuCoefficient& ARelationEleveJeuCoefficient) {
  // The caller's own record is handed on, not a copy, so its content is what the helper works
  // with.
  ModifierArticleService(*this, Relations(), ANumeroRelationEleveJeuCoefficient,
                         ARelationEleveJeuCoefficient, false);
}

void TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientEleve(
    uint32_t ANumeroEleve, uint32_t ANumeroJeuCoefficient, uint32_t ANumeroPeriodeNotation) {
  // The pupil and the period together find the relation; the set is what may change. Three cases
  // follow: no relation yet creates one, set 0 deletes the one found, and another set rewrites it.
  const uint32_t relation = Relations().ChercherRelation(ANumeroEleve, ANumeroPeriodeNotation);
  if (relation == 0) {
    // Creer has to return a number, but this method has no way to pass it on, so it is dropped.
    uint32_t cree = 0;
    Creer(ANumeroEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation, cree);
  } else if (ANumeroJeuCoefficient == 0) {
    // A set number of 0 means that the pupil should have no set for this period, so the row goes
    // instead of being kept with a 0.
    Supprimer(relation);
  } else {
    // Starts from a copy of the stored row, so that fields other than the three below survive the
    // change. If pupil 12 has set 4 for a period and 6 is asked for, the same row is kept and only
    // its set becomes 6.
    TypeRelationEleveJeuCoefficient article = Relations().Donnees(relation);
    article.NumeroEleve = ANumeroEleve;
    article.NumeroJeuCoefficient = ANumeroJeuCoefficient;
    article.NumeroPeriodeNotation = ANumeroPeriodeNotation;
    Relations().Modifier(relation, article);
  }
}

TRef<IResultat> TServiceRelationEleveJeuCoefficient::ModifierJeuCoefficientTableauEleves(
    const std::vector<uint32_t>& ATableauEleves, uint32_t ANumeroJeuCoefficient,
    uint32_t ANumeroPeriodeNotation, TypeOptionOperationTableau AOption) {
  // The array holds pupils and not relations, so it is run against the pupils' table. Pupils with
  // and without a relation can be mixed, as the case is chosen for each one.
  return ModifierTableauService(
      ATableauEleves, AOption, TableDeBase<TXiEleve>(Base()), [&](uint32_t AEleve) {
        ModifierJeuCoefficientEleve(AEleve, ANumeroJeuCoefficient, ANumeroPeriodeNotation);
      });
}

void TServiceRelationEleveJeuCoefficient::SwitcherJeuCoefficientEleve(
    uint32_t ANumeroEleve, uint32_t ANumeroPeriodeNotation) {
  TBaseXi& base = Base();
  // The cast raises if the base is of another type, and a missing query object raises just below,
  // both before any relation is touched.
  auto* requetes = dynamic_cast<TBaseXiMrv&>(base).Requetes<TRequetesEleve>();
  if (!requetes) throw Exception("Requêtes absentes TRequetesEleve");
  // The sets on offer depend on the pupil's class, taken over the year and not on a given day.
  const uint32_t classe = requetes->ClasseDEleveSurAnnee(ANumeroEleve);
  const std::vector<uint32_t> jeux =
      TableDeBase<TXiJeuCoefficient>(base).ListerJeuxDeLaClasseEtPeriode(classe,
                                                                         ANumeroPeriodeNotation);
  // With two or more sets the choice would be arbitrary, so nothing happens, and a relation that
  // exists stays too.
  if (jeux.size() > 1) return;
  // Passing 0 takes the deleting path of ModifierJeuCoefficientEleve, and is done only once a
  // relation is known to exist. With the single set 8, a first call creates a relation to 8 and a
  // second one removes it. With no set at all, an existing relation is still removed, and
  // otherwise nothing changes.
  if (Relations().ChercherRelation(ANumeroEleve, ANumeroPeriodeNotation) != 0)
    ModifierJeuCoefficientEleve(ANumeroEleve, 0, ANumeroPeriodeNotation);
  else if (jeux.size() == 1)
    ModifierJeuCoefficientEleve(ANumeroEleve, jeux.front(), ANumeroPeriodeNotation);
}

void TServiceRelationEleveJeuCoefficient::Supprimer(uint32_t ANumeroRelationEleveJeuCoefficient) {
  // A number with no row is refused here, before the table is asked to delete it.
  Relations().VerifierArticleExiste(ANumeroRelationEleveJeuCoefficient, false);
  Relations().Supprimer(ANumeroRelationEleveJeuCoefficient);
}

TRef<IResultat> TServiceRelationEleveJeuCoefficient::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsEleveJeuCoefficient,
    TypeOptionOperationTableau AOption) {
  // The numbers are those of relations, unlike in ModifierJeuCoefficientTableauEleves, which takes
  // pupils.
  return SupprimerTableauService(ATableauRelationsEleveJeuCoefficient, AOption, Relations(),
                                 [&](uint32_t ARelation) { Supprimer(ARelation); });
}

void TServiceRelationEleveJeuCoefficient::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationEleveJeuCoefficient>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TBaseXi& base = Base();
  const TXiClientServeur_* relations = &Relations();
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", RuzBase(), relations);
  // Methods are grouped by the parameter name they share, so a new method that takes one of these
  // numbers must be added to each list that concerns it.
  for (const char* methode :
       {"Creer", "ModifierJeuCoefficientEleve", "SwitcherJeuCoefficientEleve"})
    DeclarerNumeroArticleService(description, methode, "ANumeroEleve", RuzBase(),
                                 &TableDeBase<TXiEleve>(base));
  // The name of an array parameter ends in .Elements, because the row numbers are its entries and
  // not the array itself.
  DeclarerNumeroArticleService(description, "ModifierJeuCoefficientTableauEleves",
                               "ATableauEleves.Elements", RuzBase(), &TableDeBase<TXiEleve>(base));
  for (const char* methode :
       {"Creer", "ModifierJeuCoefficientEleve", "ModifierJeuCoefficientTableauEleves"})
    DeclarerNumeroArticleService(description, methode, "ANumeroJeuCoefficient", RuzBase(),
                                 &TableDeBase<TXiJeuCoefficient>(base));
  for (const char* methode : {"Creer", "ModifierJeuCoefficientEleve",
                              "ModifierJeuCoefficientTableauEleves", "SwitcherJeuCoefficientEleve"})
    DeclarerNumeroArticleService(description, methode, "ANumeroPeriodeNotation", RuzBase(),
                                 &TableDeBase<TXiPeriodeNotation>(base));
  for (const char* methode : {"Modifier", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationEleveJeuCoefficient",
                                 RuzBase(), relations);
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauRelationsEleveJeuCoefficient.Elements", RuzBase(),
                               relations);
  // Modifier is declared twice: above for the number of its row, and here for the record it takes.
  DeclarerArticleService(description, "Modifier", "ARelationEleveJeuCoefficient", RuzBase(),
                         relations);
}

}  // namespace calvane
