/*
 * Edits and deletes history rows, which are linked to their father by Ident and not by row number.
 * The single-field setters first check the row they point to in its own table, then go through
 * Changer, which rewrites the history row. Deleting a father also removes its children in the same
 * transaction. The methods that take many rows hand each number to the single-row method, and the
 * deletion of many rows ends with the purge of history persons.
 */
#include "services/administration/ImplServiceMrv_Historique.h"

#include <utility>

#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/matieres/TableMrv_MetaMatiere.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/administration/OperationTableau.h"

namespace calvane {

CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceHistorique, CALVANE_METHODES_IServiceHistorique)

void EnregistrerServiceHistorique() {
  TRegistreInterfacesInvocables::Enregistrer(IServiceHistorique::Table());
}

TServiceHistorique::TServiceHistorique(TListeProxiesServicesInvocables& AListe,
                                       TXiHistorique& ATable, TBaseXi& ABase,
                                       std::function<void()> APurgerPersonnesHistoriques)
    : TServiceBaseTransactionnel(AListe, ABase),
      FTable(ATable),
      FPurgerPersonnesHistoriques(std::move(APurgerPersonnesHistoriques)) {}

TypeHistorique TServiceHistorique::Ligne(uint32_t ANumeroHistorique) const {
  FTable.VerifierArticleExiste(ANumeroHistorique, false);
  // Returned by value, so the caller's copy keeps its contents after the row is modified or
  // deleted; Supprimer relies on this.
  return FTable.Donnees(ANumeroHistorique);
}

// Reads a copy of the row, lets the callback edit it, then writes the whole row back. If the row
// is missing or the callback throws, nothing is written.
template <class F>
void TServiceHistorique::Changer(uint32_t ANumeroHistorique, F&& AChangement) {
  TypeHistorique historique = Ligne(ANumeroHistorique);
  std::forward<F>(AChangement)(historique);
  FTable.Modifier(ANumeroHistorique, historique);
}

void TServiceHistorique::CreerSurModele(TypeHistorique& AHistorique, uint32_t& ANumeroCree) {
  ANumeroCree = FTable.Creer(AHistorique);
}

void TServiceHistorique::Modifier(uint32_t ANumeroHistorique, TypeHistorique& AHistorique) {
  // The stored Ident always wins, because children find their father by it and a new value would
  // cut them off. If the row holds 12 and the caller sends 40, 12 is written, and the caller's own
  // object is changed to 12 as well.
  AHistorique.Ident = Ligne(ANumeroHistorique).Ident;
  FTable.Modifier(ANumeroHistorique, AHistorique);
}

// A row that is its own father is a root. For a row of Ident 5, passing 5 sets EstPere, while
// passing 9 clears it and hangs the row under the one whose Ident is 9.
void TServiceHistorique::ModifierIdentPere(uint32_t ANumeroHistorique, uint32_t AIdentPere) {
  const TypeHistorique historique = Ligne(ANumeroHistorique);
  bool pereTrouve = false;
  // The father is given by Ident, so the rows have to be scanned. The row itself is among them,
  // which lets it name itself.
  for (uint32_t numero : FTable.ListeNumeros())
    if (FTable.Donnees(numero).Ident == AIdentPere) pereTrouve = true;
  // Asking for row 0 raises the table's own error for a missing row, so an unknown father is
  // refused before anything changes.
  if (!pereTrouve) FTable.VerifierArticleExiste(0, false);
  Changer(ANumeroHistorique, [&](TypeHistorique& ALigne) {
    ALigne.IdentHistoriquePere = AIdentPere;
    ALigne.EstPere = AIdentPere == historique.Ident;
  });
}

// The kind decides which table the number belongs to, so the check follows the kind and both
// fields are written together. The same number designates different rows in the two tables.
void TServiceHistorique::ModifierNumeroClasse(uint32_t ANumeroHistorique,
                                              TypeGenreClasseHistorique AGenreClasseHistorique,
                                              uint32_t ANumeroClasse) {
  if (AGenreClasseHistorique == CH_ClasseHistorique)
    TableDeBase<TXiClasseHistorique>(Base()).VerifierArticleExiste(ANumeroClasse, true);
  else
    TableDeBase<TXiClasse>(Base()).VerifierArticleExiste(ANumeroClasse, true);
  Changer(ANumeroHistorique, [&](TypeHistorique& ALigne) {
    ALigne.GenreClasseHistorique = AGenreClasseHistorique;
    ALigne.NumeroClasse = ANumeroClasse;
  });
}

void TServiceHistorique::ModifierNumeroMetaMatiere(uint32_t ANumeroHistorique,
                                                   uint32_t ANumeroMetaMatiere) {
  TableDeBase<TXiMetaMatiere>(Base()).VerifierArticleExiste(ANumeroMetaMatiere, true);
  Changer(ANumeroHistorique,
          [&](TypeHistorique& ALigne) { ALigne.NumeroMetaMatiere = ANumeroMetaMatiere; });
}

void TServiceHistorique::ModifierNumeroNiveau(uint32_t ANumeroHistorique, uint32_t ANumeroNiveau) {
  TableDeBase<TXiNiveau>(Base()).VerifierArticleExiste(ANumeroNiveau, true);
  Changer(ANumeroHistorique, [&](TypeHistorique& ALigne) { ALigne.NumeroNiveau = ANumeroNiveau; });
}

void TServiceHistorique::ModifierNumeroEleve(uint32_t ANumeroHistorique,
                                             TypeGenreEleveHistorique AGenreEleveHistorique,
                                             uint32_t ANumeroEleve) {
  // A history row always names its pupil.
  if (AGenreEleveHistorique == EH_EleveHistorique)
    TableDeBase<TXiEleveHistorique>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  else
    TableDeBase<TXiEleve>(Base()).VerifierArticleExiste(ANumeroEleve, false);
  Changer(ANumeroHistorique, [&](TypeHistorique& ALigne) {
    ALigne.GenreEleveHistorique = AGenreEleveHistorique;
    ALigne.NumeroEleve = ANumeroEleve;
  });
}

// As for the class, the kind selects the table to check, and kind and number change in a single
// write.
void TServiceHistorique::ModifierNumeroProfesseur(
    uint32_t ANumeroHistorique, TypeGenreProfesseurHistorique AGenreProfesseurHistorique,
    uint32_t ANumeroProfesseur) {
  if (AGenreProfesseurHistorique == PH_ProfesseurHistorique)
    TableDeBase<TXiProfesseurHistorique>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  else
    TableDeBase<TXiProfesseur>(Base()).VerifierArticleExiste(ANumeroProfesseur, true);
  Changer(ANumeroHistorique, [&](TypeHistorique& ALigne) {
    ALigne.GenreProfesseurHistorique = AGenreProfesseurHistorique;
    ALigne.NumeroProfesseur = ANumeroProfesseur;
  });
}

// The average is stored as given; only the existence of the history row is checked here.
void TServiceHistorique::ModifierMoyenneEleve(uint32_t ANumeroHistorique, uint16_t AMoyenneEleve) {
  Changer(ANumeroHistorique, [&](TypeHistorique& ALigne) { ALigne.MoyenneEleve = AMoyenneEleve; });
}

void TServiceHistorique::ModifierMoyenneClasse(uint32_t ANumeroHistorique,
                                               uint16_t AMoyenneClasse) {
  Changer(ANumeroHistorique,
          [&](TypeHistorique& ALigne) { ALigne.MoyenneClasse = AMoyenneClasse; });
}

void TServiceHistorique::Supprimer(uint32_t ANumeroHistorique) {
  // Read before the transaction, so a missing row throws before anything is deleted.
  const TypeHistorique historique = Ligne(ANumeroHistorique);
  EnTransaction([&]() -> TRef<IResultat> {
    if (historique.EstPere) {
      // The children are listed before any deletion, so the table is not changed while it is being
      // scanned.
      std::vector<uint32_t> enfants;
      for (uint32_t numero : FTable.ListeNumeros()) {
        if (numero == ANumeroHistorique) continue;
        const TypeHistorique& ligne = FTable.Donnees(numero);
        if (!ligne.EstPere && ligne.IdentHistoriquePere == historique.Ident)
          enfants.push_back(numero);
      }
      for (uint32_t enfant : enfants) {
        // A child may already be gone as a referent of an earlier one. With children 4 and 6,
        // where 6 references 4, handling 4 also deletes 6, and calling Supprimer on 6 would then
        // throw.
        if (!FTable.ArticleExiste(enfant)) continue;
        // History rows that still reference the child go first. The child itself is left out,
        // since the call below needs it to exist.
        if (FTable.NombreReferencements(enfant) > 0)
          for (uint32_t referent : FTable.ArticlesReferencantDepuisTable(enfant, &FTable))
            if (referent != enfant && FTable.ArticleExiste(referent)) FTable.Supprimer(referent);
        // Only rows without EstPere were listed, so this call skips the search for children and
        // just deletes the row, inside the transaction already open.
        Supprimer(enfant);
      }
    }
    FTable.Supprimer(ANumeroHistorique);
    return nullptr;
  });
}

TRef<IResultat> TServiceHistorique::SupprimerTableau(
    const std::vector<uint32_t>& ATableauHistoriques, TypeOptionOperationTableau AOption) {
  TRef<IResultat> resultat = OperationSurTableau(ATableauHistoriques, AOption, FTable,
                                                 [this](uint32_t ANumero) { Supprimer(ANumero); });
  // Runs once, after all the rows have been handled, so persons are judged on what remains. The
  // function is optional, and an exception from the deletions skips it.
  if (FPurgerPersonnesHistoriques) FPurgerPersonnesHistoriques();
  return resultat;
}

void TServiceHistorique::ModifierNumeroMetaMatiereTableau(
    const std::vector<uint32_t>& ATableauHistorique, uint32_t ANumeroMetaMatiere,
    TypeOptionOperationTableau AOption) {
  // Shaped to suit EnTransaction. The result of the operation is dropped, as this method returns
  // nothing.
  auto modifier = [&]() -> TRef<IResultat> {
    OperationSurTableau(ATableauHistorique, AOption, FTable, [&](uint32_t ANumero) {
      ModifierNumeroMetaMatiere(ANumero, ANumeroMetaMatiere);
    });
    return nullptr;
  };
  // With this option a refusal on the third row also takes back the first two; otherwise each
  // row's change stands alone.
  if (AOption == OOT_AnnulerSiErreur)
    EnTransaction(modifier);
  else
    modifier();
}

}  // namespace calvane
