/*
 * Implements the links between two class parts, with an optional reverse link and a flag saying
 * whether the link is obligatory. Writes go through TFormesStandardLien under the names in the
 * descriptor, and the one-row methods then call ReinitialiserCachesEnSimulation. The list methods
 * do not call it themselves, because they run the one-row methods for their elements. Creation
 * wraps its work in a transaction, as it may write two rows.
 */
#include "services/relations/ImplServiceMrv_RelationPartiesDeClasse.h"

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "services/relations/FormesStandardLien.h"

namespace calvane {

namespace {

using TFormesPartiesDeClasse = TFormesStandardLien<TXiRelationPartiesDeClasse>;
using F = TypeFormeStandard;

}  // namespace

const TDescripteurServiceLien& TServiceRelationPartiesDeClasse::DescripteurStatique() {
  // Both list entries end with TypeTransactionTableau::Toujours. The false before it only holds
  // the preceding position, so it must stay for the transaction mode to land in its place.
  static const TDescripteurServiceLien descripteur{
      "TServiceRelationPartiesDeClasse",
      &IServiceRelationPartiesDeClasse::Table,
      &TableLien<TXiRelationPartiesDeClasse>,
      {{"CreerSurModele",
        F::CreationSurModele,
        "",
        {{"ARelationPartiesDeClasse",
          "",
          &TableLien<TXiRelationPartiesDeClasse>,
          false,
          false,
          {},
          true}}},
       // The table alone refuses a part that is no row.
       {"Creer",
        F::Creation,
        "",
        {{"ANumeroPartie1", "NumeroPartie1", &TableLien<TXiPartieDeClasse>, false, false},
         {"ANumeroPartie2", "NumeroPartie2", &TableLien<TXiPartieDeClasse>, false, false}},
        TypeTestArticle::Aucun,
        {"NumeroPartie1", "NumeroPartie2", "Obligatoire"}},
       {"ModifierObligatoire",
        F::ModificationChamp,
        "ANumeroRelationPartiesDeClasse",
        {},
        TypeTestArticle::Aucun,
        {"Obligatoire"}},
       {"ModifierObligatoireTableau",
        F::Tableau,
        "ATableauRelationsPartiesDeClasse",
        {},
        TypeTestArticle::Aucun,
        {},
        "ModifierObligatoire",
        TypeVerbeTableau::Modification,
        false,
        TypeTransactionTableau::Toujours},
       {"Supprimer",
        F::Suppression,
        "ANumeroRelationPartiesDeClasse",
        {},
        TypeTestArticle::Existence},
       {"SupprimerTableau",
        F::Tableau,
        "ATableauRelationsPartiesDeClasse",
        {},
        TypeTestArticle::Aucun,
        {},
        "Supprimer",
        TypeVerbeTableau::Suppression,
        false,
        TypeTransactionTableau::Toujours}}};
  return descripteur;
}

void TServiceRelationPartiesDeClasse::ReinitialiserCachesEnSimulation() const {
  // Outside simulation nothing is reset here. In simulation a base that is not a TBaseXiMrv, or
  // one whose RequetesEleve gives null, is passed over silently, so the write that came before
  // still succeeds.
  if (!Base().EstEnSimulation()) return;
  if (auto* base = dynamic_cast<TBaseXiMrv*>(&Base()))
    if (TRequetesEleve* eleves = base->RequetesEleve()) eleves->ReinitialiserCaches();
}

void TServiceRelationPartiesDeClasse::CreerSurModele(
    TypeRelationPartiesDeClasse& ARelationPartiesDeClasse, uint32_t& ANumeroCree) {
  ANumeroCree =
      TFormesPartiesDeClasse(*this, Descripteur()).CreerSurModele(ARelationPartiesDeClasse);
  // Comes after the write: a reset made earlier could let a query refill the caches from the old
  // links.
  ReinitialiserCachesEnSimulation();
}

// Both links in one transaction: a refused reverse link leaves neither.
void TServiceRelationPartiesDeClasse::Creer(uint32_t ANumeroPartie1, uint32_t ANumeroPartie2,
                                            bool AObligatoire, bool ACreerLienInverse,
                                            uint32_t& ANumeroCree) {
  // With parts 12 and 15 and ACreerLienInverse true, the first pass writes 12 to 15, then the
  // method calls itself for 15 to 12. That inner call opens EnTransaction again inside the outer
  // one, so nesting has to keep working.
  EnTransaction([&]() -> TRef<IResultat> {
    // Set before the reverse link is attempted, so the number counts only once the whole call has
    // returned normally.
    ANumeroCree = TFormesPartiesDeClasse(*this, Descripteur())
                      .Creer("Creer", ANumeroPartie1, ANumeroPartie2, AObligatoire);
    ReinitialiserCachesEnSimulation();
    if (ACreerLienInverse) {
      // Receives the reverse link's number and is dropped; the caller gets the number of the
      // forward link alone.
      uint32_t inverse = 0;
      // The false stops the recursion after one level; passing ACreerLienInverse on would swap the
      // parts back and forth without end.
      Creer(ANumeroPartie2, ANumeroPartie1, AObligatoire, false, inverse);
    }
    return {};
  });
}

void TServiceRelationPartiesDeClasse::ModifierObligatoire(uint32_t ANumeroRelationPartiesDeClasse,
                                                          bool AObligatoire) {
  TFormesPartiesDeClasse(*this, Descripteur())
      .ModifierChamp("ModifierObligatoire", ANumeroRelationPartiesDeClasse, AObligatoire);
  ReinitialiserCachesEnSimulation();
}

TRef<IResultat> TServiceRelationPartiesDeClasse::ModifierObligatoireTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse, bool AObligatoire,
    TypeOptionOperationTableau AOption) {
  // The lambda captures by reference to reach AObligatoire, so it is valid only during this call.
  // In simulation the caches are reset once per changed element.
  return TFormesPartiesDeClasse(*this, Descripteur())
      .Tableau("ModifierObligatoireTableau", ATableauRelationsPartiesDeClasse, AOption,
               [&](uint32_t ANumero) { ModifierObligatoire(ANumero, AObligatoire); });
}

void TServiceRelationPartiesDeClasse::Supprimer(uint32_t ANumeroRelationPartiesDeClasse) {
  TFormesPartiesDeClasse(*this, Descripteur())
      .Supprimer("Supprimer", ANumeroRelationPartiesDeClasse);
  ReinitialiserCachesEnSimulation();
}

TRef<IResultat> TServiceRelationPartiesDeClasse::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsPartiesDeClasse,
    TypeOptionOperationTableau AOption) {
  // Supprimer resets the caches itself, so no reset is needed after the list.
  return TFormesPartiesDeClasse(*this, Descripteur())
      .Tableau("SupprimerTableau", ATableauRelationsPartiesDeClasse, AOption,
               [this](uint32_t ANumero) { Supprimer(ANumero); });
}

}  // namespace calvane
