/*
 * Keeps the father-to-son links of progression folders and the order of the sons under one father.
 * A new or moved link goes behind the last son, and a link that leaves its father has its place
 * closed through FermerTrou. FermerTrou and the continuity path of ModifierOrdre both come back to
 * ModifierOrdre with the continuity flag off, so single orders are written in one place, except in
 * a swap or a move. The methods that read a link and then change it do so inside EnTransaction,
 * working from a copy of the row taken before the first write.
 */
#include "services/cahierdetexte/ImplServiceMrv_RelationDossierProgression.h"

#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/cahierdetexte/TableMrv_DossierProgression.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/cahierdetexte/OrdreProgression.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"

namespace calvane {

// Looks the table up in the base on each call and keeps no pointer to it. The method is const, yet
// the table it returns can be modified.
TXiRelationDossierProgression& TServiceRelationDossierProgression::Liens() const {
  return TableDeBase<TXiRelationDossierProgression>(Base());
}

// Starts from the blank row of the table, so fields not set here keep the values NouvelArticle
// gives them. The number of the stored link goes back through ANumeroCree.
void TServiceRelationDossierProgression::Creer(uint32_t ANumeroPere, uint32_t ANumeroFils,
                                               uint32_t& ANumeroCree) {
  TypeRelationDossierProgression lien = Liens().NouvelArticle();
  lien.NumeroPere = ANumeroPere;
  lien.NumeroFils = ANumeroFils;
  // The new son goes last: if the highest order under this father is 4, the link gets 5.
  lien.Ordre = Liens().OrdreMaximumDesFils(ANumeroPere) + 1;
  ANumeroCree = Liens().Creer(lien);
}

// With AGestionContinuiteOrdre the other links of the same father are renumbered around the moved
// one; without it only this row changes, and the caller answers for the neighbours.
void TServiceRelationDossierProgression::ModifierOrdre(uint32_t ANumeroRelationDossierProgression,
                                                       int32_t AOrdre,
                                                       bool AGestionContinuiteOrdre) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationDossierProgression);
    const TypeRelationDossierProgression lien = Liens().Donnees(ANumeroRelationDossierProgression);
    // An unchanged order ends the work before any write. The method returns nothing, so a caller
    // cannot tell this case from a real change.
    if (lien.Ordre == AOrdre) return {};
    // The flag must be false here: with true, each neighbour being renumbered would start a
    // reordering of the whole list again.
    auto fixer = [&](uint32_t ALien, int32_t AOrdreLien) {
      ModifierOrdre(ALien, AOrdreLien, false);
    };
    if (!AGestionContinuiteOrdre)
      ModifierChampService(*this, Liens(), ANumeroRelationDossierProgression,
                           [&](TypeRelationDossierProgression& ALigne) { ALigne.Ordre = AOrdre; });
    else
      ReordonnerAvecContinuite(Liens().RelationsDePere(lien.NumeroPere),
                               ANumeroRelationDossierProgression, AOrdre, fixer);
    return {};
  });
}

// Call it once the link has left APere, by removal or by move, with the order it held there. The
// list of remaining links is read at that moment, so a link still attached would be counted among
// them.
void TServiceRelationDossierProgression::FermerTrou(uint32_t APere, int32_t AOrdre) {
  EnTransaction([&]() -> TRef<IResultat> {
    FermerTrouOrdre(
        Liens().RelationsDePere(APere), AOrdre,
        [&](uint32_t ALien) { return Liens().Ordre(ALien); },
        [&](uint32_t ALien, int32_t AOrdreLien) { ModifierOrdre(ALien, AOrdreLien, false); });
    return {};
  });
}

// Moves the link, and so the sub-folder, under another father. A refused move returns quietly with
// nothing written.
void TServiceRelationDossierProgression::ChangerNumeroPere(
    uint32_t ANumeroRelationDossierProgression, uint32_t ANumeroNouveauPere) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationDossierProgression);
    // Held by value: the old father and old order are still needed after the row has been
    // rewritten.
    const TypeRelationDossierProgression lien = Liens().Donnees(ANumeroRelationDossierProgression);
    // Under itself or under one of its own sub-folders would make a cycle.
    if (ANumeroNouveauPere == lien.NumeroPere || ANumeroNouveauPere == lien.NumeroFils ||
        Liens().EstDescendantDe(ANumeroNouveauPere, lien.NumeroFils))
      return {};
    // Father and order change in one write, so the link is not stored under the new father with an
    // order that belonged to the old one.
    ModifierChampService(*this, Liens(), ANumeroRelationDossierProgression,
                         [&](TypeRelationDossierProgression& ALigne) {
                           ALigne.NumeroPere = ANumeroNouveauPere;
                           // The old order means nothing among the new brothers. A link that was
                           // 2nd goes to 6 if the new father's sons reach 5.
                           ALigne.Ordre = Liens().OrdreMaximumDesFils(ANumeroNouveauPere) + 1;
                         });
    // Uses the copy, since the row now names the new father. It comes after the move so that the
    // moved link is no longer in the old father's list.
    FermerTrou(lien.NumeroPere, lien.Ordre);
    return {};
  });
}

// Swaps the places of two links by writing each row directly. No neighbour moves, since the set of
// orders under the father is the same before and after.
void TServiceRelationDossierProgression::EchangerOrdre(uint32_t ANumeroRelationSource,
                                                       uint32_t ANumeroRelationTarget) {
  EnTransaction([&]() -> TRef<IResultat> {
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationSource);
    VerifierArticleModifiable(*this, Liens(), ANumeroRelationTarget);
    const TypeRelationDossierProgression source = Liens().Donnees(ANumeroRelationSource);
    const TypeRelationDossierProgression cible = Liens().Donnees(ANumeroRelationTarget);
    // Orders compare only between sons of one father, so a pair from two fathers is left as it is,
    // without an error.
    if (source.NumeroPere != cible.NumeroPere) return {};
    ModifierChampService(
        *this, Liens(), ANumeroRelationSource,
        [&](TypeRelationDossierProgression& ALigne) { ALigne.Ordre = cible.Ordre; });
    // Takes the order from the copy, because the source row already holds the target's. With 2 and
    // 5, the source becomes 5 first, both rows hold 5 for a moment, then the target becomes 2.
    ModifierChampService(
        *this, Liens(), ANumeroRelationTarget,
        [&](TypeRelationDossierProgression& ALigne) { ALigne.Ordre = source.Ordre; });
    return {};
  });
}

void TServiceRelationDossierProgression::Supprimer(uint32_t ANumeroRelationDossierProgression) {
  VerifierArticleSupprimable(*this, Liens(), ANumeroRelationDossierProgression);
  EnTransaction([&]() -> TRef<IResultat> {
    // Must be read before the removal, as the father and order are needed to close the gap once
    // the row is gone.
    const TypeRelationDossierProgression lien = Liens().Donnees(ANumeroRelationDossierProgression);
    Liens().Supprimer(ANumeroRelationDossierProgression);
    FermerTrou(lien.NumeroPere, lien.Ordre);
    return {};
  });
}

// Each number goes through Supprimer, which reads the order afresh; orders shifted by an earlier
// removal in the same array are therefore taken into account.
TRef<IResultat> TServiceRelationDossierProgression::SupprimerTableau(
    const std::vector<uint32_t>& ATableauRelationsDossierProgression,
    TypeOptionOperationTableau AOption) {
  return SupprimerTableauService(ATableauRelationsDossierProgression, AOption, Liens(),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// Ties the number parameters of the interface to the table they refer to. Methods and parameters
// are named by strings, which the compiler does not check against the interface, so a rename there
// must be repeated here.
void TServiceRelationDossierProgression::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceRelationDossierProgression>(false, 10);
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  TRuzBase& image = RuzBase();
  auto* dossiers = TableDeBaseSiPresente<TXiDossierProgression>(Base());
  DeclarerNumeroArticleService(description, "Creer", "ANumeroPere", image, dossiers);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroFils", image, dossiers);
  DeclarerNumeroArticleService(description, "Creer", "ANumeroCree", image, &Liens());
  DeclarerNumeroArticleService(description, "ChangerNumeroPere", "ANumeroNouveauPere", image,
                               dossiers);
  for (const char* methode : {"ModifierOrdre", "ChangerNumeroPere", "Supprimer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroRelationDossierProgression", image,
                                 &Liens());
  for (const char* parametre : {"ANumeroRelationSource", "ANumeroRelationTarget"})
    DeclarerNumeroArticleService(description, "EchangerOrdre", parametre, image, &Liens());
  // The parameter is an array, so the path names its elements and not the array itself.
  DeclarerNumeroArticleService(description, "SupprimerTableau",
                               "ATableauRelationsDossierProgression.Elements", image, &Liens());
}

}  // namespace calvane
