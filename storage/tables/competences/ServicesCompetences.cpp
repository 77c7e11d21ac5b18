/*
 * Applies the changes of the competence reference import straight to the loaded tables. The tables
 * are resolved once at construction, and each operation then ends in one of three helpers,
 * Modifier, Creer or Supprimer, which turn a table's refusal into an exception. Updates work on a
 * copy of the row that is written back whole. The object keeps references into the base and owns
 * no table, so the base must outlive it.
 */
#include "storage/tables/competences/ServicesCompetences.h"

#include <algorithm>

#include "foundation/base/BaseXi.h"
#include "platform/erreurs/Exception.h"

namespace calvane {

namespace {

class TServicesCompetencesLocaux : public TObjetInterfacable, public virtual IServicesCompetences {
  CALVANE_CLASSE(TServicesCompetencesLocaux, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServicesCompetences)

 public:
  // A missing table throws from the initialiser list, so an instance exists only with its six
  // tables bound.
  explicit TServicesCompetencesLocaux(TBaseXi& ABase)
      : FPaliers(TableDe<TXiPalier>(ABase)),
        FPiliers(TableDe<TXiPilierDeCompetence>(ABase)),
        FRelations(TableDe<TXiRelationPalierPilierDeCompetence>(ABase)),
        FElements(TableDe<TXiElementPilierDeCompetence>(ABase)),
        FCompetences(TableDe<TXiCompetence>(ABase)),
        FSousItems(TableDe<TXiSousItem>(ABase)) {}

  // AModele replaces the whole row except its Ident, which is read back from the current row.
  // Stored files refer to rows by Ident, so taking the model's would break or redirect those
  // references.
  void ModifierPalier(uint32_t APalier, const TypePalier& AModele) override {
    TypePalier palier = AModele;
    palier.Ident = FPaliers.Donnees(APalier).Ident;
    Modifier(FPaliers, APalier, palier);
  }
  uint32_t CreerPalier(const TypePalier& AModele) override { return Creer(FPaliers, AModele); }
  void EchangerOrdrePaliers(uint32_t APalier1, uint32_t APalier2) override {
    // Swapping a stage with itself would end on the same order after three needless writes.
    if (APalier1 == APalier2) return;
    // Both rows are copied before the first write, so the original orders remain available
    // throughout.
    TypePalier premier = FPaliers.Donnees(APalier1);
    TypePalier second = FPaliers.Donnees(APalier2);
    // Orders are unique: the first stage waits on an order no stage holds.
    int32_t libre = -1;
    // The result is at most -1 and below every order in use: orders 1, 2 and 3 give -1, while a
    // lowest order of -4 gives -5.
    for (const uint32_t palier : FPaliers.ListeNumeros())
      libre = std::min(libre, FPaliers.Donnees(palier).Ordre - 1);
    const int32_t ordrePremier = premier.Ordre;
    premier.Ordre = libre;
    Modifier(FPaliers, APalier1, premier);
    premier.Ordre = second.Ordre;
    second.Ordre = ordrePremier;
    // The second stage must move before the first takes its final place, as its old order is
    // occupied until then. With orders 1 and 3, the first goes to -1, the second to 1, and the
    // first to 3.
    Modifier(FPaliers, APalier2, second);
    Modifier(FPaliers, APalier1, premier);
  }
  void SupprimerPalier(uint32_t APalier) override { Supprimer(FPaliers, APalier); }

  void ModifierCodePilier(uint32_t APilier, const std::string& ACode) override {
    ChangerPilier(APilier, [&](TypePilierDeCompetence& APilierLu) { APilierLu.Code = ACode; });
  }
  void ModifierLibellePilier(uint32_t APilier, const std::string& ALibelle) override {
    ChangerPilier(APilier,
                  [&](TypePilierDeCompetence& APilierLu) { APilierLu.Libelle = ALibelle; });
  }
  void ModifierLibelleCourtPilier(uint32_t APilier, const std::string& ALibelleCourt) override {
    ChangerPilier(APilier, [&](TypePilierDeCompetence& APilierLu) {
      APilierLu.LibelleCourt = ALibelleCourt;
    });
  }
  void ModifierOrdrePilier(uint32_t APilier, int32_t AOrdre) override {
    ChangerPilier(APilier, [&](TypePilierDeCompetence& APilierLu) { APilierLu.Ordre = AOrdre; });
  }
  uint32_t CreerPilier(const TypePilierDeCompetence& AModele) override {
    return Creer(FPiliers, AModele);
  }
  void SupprimerPilier(uint32_t APilier) override { Supprimer(FPiliers, APilier); }

  void ModifierRelation(uint32_t ARelation,
                        const TypeRelationPalierPilierDeCompetence& AModele) override {
    TypeRelationPalierPilierDeCompetence relation = AModele;
    relation.Ident = FRelations.Donnees(ARelation).Ident;
    Modifier(FRelations, ARelation, relation);
  }
  uint32_t CreerRelation(const TypeRelationPalierPilierDeCompetence& AModele) override {
    return Creer(FRelations, AModele);
  }
  void ModifierAvecSousItems(uint32_t ARelation, bool AAvecSousItems) override {
    TypeRelationPalierPilierDeCompetence relation = FRelations.Donnees(ARelation);
    // An unchanged value causes no write, so no modification is made for nothing.
    if (relation.AvecSousItems == AAvecSousItems) return;
    relation.AvecSousItems = AAvecSousItems;
    Modifier(FRelations, ARelation, relation);
  }
  void SupprimerRelation(uint32_t ARelation) override { Supprimer(FRelations, ARelation); }

  void ModifierPalierElement(uint32_t AElement, uint32_t APalier) override {
    TypeElementPilierDeCompetence element = FElements.Donnees(AElement);
    // This is the stage's row number in this base, not its Ident.
    element.NumeroPalier = APalier;
    Modifier(FElements, AElement, element);
  }
  void ModifierLibelleElement(uint32_t AElement, const std::string& ALibelle) override {
    TypeElementPilierDeCompetence element = FElements.Donnees(AElement);
    if (element.Libelle == ALibelle) return;
    element.Libelle = ALibelle;
    Modifier(FElements, AElement, element);
  }
  uint32_t CreerElement(const TypeElementPilierDeCompetence& AModele) override {
    return Creer(FElements, AModele);
  }
  void SupprimerElement(uint32_t AElement) override { Supprimer(FElements, AElement); }

  void ModifierCompetence(uint32_t ACompetence, const TypeCompetence& AModele) override {
    TypeCompetence competence = AModele;
    competence.Ident = FCompetences.Donnees(ACompetence).Ident;
    Modifier(FCompetences, ACompetence, competence);
  }
  uint32_t CreerCompetence(const TypeCompetence& AModele) override {
    return Creer(FCompetences, AModele);
  }
  void SupprimerCompetence(uint32_t ACompetence) override { Supprimer(FCompetences, ACompetence); }

  // Same rule for the Ident as in ModifierPalier. The other fields come from the model untouched,
  // so NumeroCompetence must already be a row number of this base.
  void ModifierSousItem(uint32_t ASousItem, const TypeSousItem& AModele) override {
    TypeSousItem sousItem = AModele;
    sousItem.Ident = FSousItems.Donnees(ASousItem).Ident;
    Modifier(FSousItems, ASousItem, sousItem);
  }
  uint32_t CreerSousItem(const TypeSousItem& AModele) override {
    return Creer(FSousItems, AModele);
  }
  void SupprimerSousItem(uint32_t ASousItem) override { Supprimer(FSousItems, ASousItem); }

 private:
  template <class X>
  static X& TableDe(TBaseXi& ABase) {
    // The cast yields null both when the base has no such table and when it has one of another
    // class, so both cases raise the same exception.
    auto* table = dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
    if (!table) throw Exception("Table inexistante : " + std::string(X::ClasseStatique().Nom));
    return *table;
  }
  template <class X, class T>
  static void Modifier(X& ATable, uint32_t ANumero, const T& AArticle) {
    if (!ATable.Modifier(ANumero, AArticle))
      throw Exception("Modification refusée : " + std::string(X::ClasseStatique().Nom));
  }
  // A new row takes a fresh Ident: the model's is that of the row it copies.
  template <class X, class T>
  static uint32_t Creer(X& ATable, const T& AModele) {
    // The model is const and stays the caller's; the Ident is cleared on a copy.
    T article = AModele;
    article.Ident = 0;
    const uint32_t numero = ATable.Creer(article);
    // Zero is the table's sign of refusal, so a number returned from here is never zero.
    if (numero == 0) throw Exception("Création refusée : " + std::string(X::ClasseStatique().Nom));
    return numero;
  }
  template <class X>
  static void Supprimer(X& ATable, uint32_t ANumero) {
    if (!ATable.Supprimer(ANumero))
      throw Exception("Suppression refusée : " + std::string(X::ClasseStatique().Nom));
  }
  // Reads the pillar, lets AChanger alter the copy, then writes it back, so the fields it leaves
  // alone keep their values. The lambdas capture by reference, which holds because they run before
  // this method returns.
  template <class F>
  void ChangerPilier(uint32_t APilier, F AChanger) {
    TypePilierDeCompetence pilier = FPiliers.Donnees(APilier);
    AChanger(pilier);
    Modifier(FPiliers, APilier, pilier);
  }

  TXiPalier& FPaliers;
  TXiPilierDeCompetence& FPiliers;
  TXiRelationPalierPilierDeCompetence& FRelations;
  TXiElementPilierDeCompetence& FElements;
  TXiCompetence& FCompetences;
  TXiSousItem& FSousItems;
};

}  // namespace

// The implementation class is local to this file, so this is the way to obtain one; it throws if a
// competence table is missing.
TRef<IServicesCompetences> CreerServicesCompetencesLocaux(TBaseXi& ABase) {
  return calvane::Creer<TServicesCompetencesLocaux>(ABase);
}

}  // namespace calvane
