/*
 * Moves a cursor over a table's articles and keeps it consistent with the table's own changes.
 * Every move ends in AccederNumero, which sets the current number, fills the window and records
 * the thread's status; its callers first choose the index whose key it compares. A change made
 * through the table runs the base operation, then adjusts the manager if one has been made, and
 * last takes the status from DernierStatut, which replaces the one a reload may have left. Tables
 * without a manager skip those last two steps.
 */
#include "foundation/xi/XiCourant.h"

#include "foundation/xi/IndexXi.h"

namespace calvane {

// One value per thread, shared by all the managers that thread uses: read it before the next
// access or change overwrites it.
int32_t& ContexteThreadXi() {
  thread_local int32_t statut = 0;
  return statut;
}

void TypePile::Add(uint32_t ANumero) {
  // FCount is the depth and the vector's size only the room available: 10 slots at first, then 16
  // when those are full (10 + 5 + 1), then 25.
  if (static_cast<size_t>(FCount) == FItems.size())
    FItems.resize(FItems.empty() ? 10 : static_cast<size_t>(FCount + FCount / 2 + 1));
  FItems[static_cast<size_t>(FCount++)] = ANumero;
}

TGestionCourant_::TGestionCourant_(TXiCourant& AXi, void* AFenetre)
    : FXi(AXi), FPointeurFenetre(AFenetre) {
  FPileSauvegarde.Init();
}

TGestionCourant_::~TGestionCourant_() {
  FPileSauvegarde.Init();
}

void TGestionCourant_::ReinitialiserFenetre() {
  FXi.Description().Copier(FPointeurFenetre, FXi.EnregistrementParDefaut());
}

bool TGestionCourant_::AccederNumero(uint32_t ANumero) {
  FNumeroArticleCourant = ANumero;
  if (FXi.ArticleExiste(ANumero)) {
    const void* enregistrement = FXi.DonneesArticle(ANumero);
    // Must come before the copy below, while the window still holds the key that was sought;
    // afterwards it would hold the article itself and status 2 could not be told from 1.
    bool autreCle = FIndexCourant && FIndexCourant->AComparaison() &&
                    FIndexCourant->Comparer(FPointeurFenetre, enregistrement, 0) != 0;
    ContexteThreadXi() = autreCle ? 2 : 1;
    FXi.Description().Copier(FPointeurFenetre, enregistrement);
    return true;
  }
  FNumeroArticleCourant = 0;
  ContexteThreadXi() = 0;
  ReinitialiserFenetre();
  return false;
}

bool TGestionCourant_::Acceder(uint32_t ANumero) {
  FIndexCourant = nullptr;
  return AccederNumero(ANumero);
}

bool TGestionCourant_::AccederParRang(TIndexXi& AIndex, int32_t ARang) {
  FIndexCourant = &AIndex;
  return AccederNumero(AIndex.NumeroParRang(ARang));
}

bool TGestionCourant_::Avancer(TIndexXi& AIndex) {
  return AccederParRang(AIndex, AIndex.RangDeNumero(FNumeroArticleCourant) + 1);
}

bool TGestionCourant_::Reculer(TIndexXi& AIndex) {
  int32_t rang = AIndex.RangDeNumero(FNumeroArticleCourant);
  // Without a current article in the index, the rank is the table's live count, which a
  // filtered index may not reach: then no article becomes current.
  return AccederParRang(AIndex, rang > 0 ? rang - 1 : static_cast<int32_t>(FXi.NombreArticles()));
}

int32_t TGestionCourant_::Chercher(TIndexComparaison_& AIndex) {
  bool trouve;
  // The window serves as the search key. AccederParRang then compares it with the article reached,
  // so the thread's status tells an equal key (1) from another one (2) and trouve is not needed
  // here.
  int32_t rang = AIndex.RangPourCle(FPointeurFenetre, 0, trouve);
  AccederParRang(AIndex, rang);
  return rang;
}

uint32_t TGestionCourant_::CreerEtAcceder() {
  uint32_t numero = FXi.Creer(FPointeurFenetre);
  if (numero != 0) {
    // Reloads the window from the stored article and sets the status to 1.
    Acceder(numero);
  } else {
    ContexteThreadXi() = FXi.DernierStatut();
  }
  return numero;
}

bool TGestionCourant_::AnnulerModifications() {
  return Acceder(FNumeroArticleCourant);
}

void TGestionCourant_::Sauver() {
  FPileSauvegarde.Add(FNumeroArticleCourant);
}

bool TGestionCourant_::Restaurer() {
  if (FPileSauvegarde.FCount == 0) return false;
  FIndexCourant = nullptr;
  // The saved article may have been deleted since: the answer is still true, but no article is
  // current and the window holds the default record.
  AccederNumero(FPileSauvegarde.Remove());
  return true;
}

TXiCourant::~TXiCourant() = default;

std::unique_ptr<TGestionCourant_> TXiCourant::CreerGestionCourant() {
  return nullptr;
}

void TXiCourant::AfterConstruction() {
  TCustomXi::AfterConstruction();
  // Asked here and not in the constructor, where a virtual call would not yet reach the typed
  // table's override.
  FAvecGestionCourant = AGestionCourant();
}

TGestionCourant_* TXiCourant::CreerGestionAuBesoin() const {
  // The table's own manager, made through its non-const factory: only its cursor changes.
  FGestionCourant = const_cast<TXiCourant*>(this)->CreerGestionCourant();
  return FGestionCourant.get();
}

uint32_t TXiCourant::Creer(const void* AEnregistrement) {
  return ApresCreer(TCustomXi::Creer(AEnregistrement));
}

uint32_t TXiCourant::CreerArticlePrepare(TArticleEnPreparation& AArticle) {
  return ApresCreer(TCustomXi::CreerArticlePrepare(AArticle));
}

uint32_t TXiCourant::ApresCreer(uint32_t ANumero) {
  if (!FAvecGestionCourant) return ANumero;
  if (FGestionCourant) FGestionCourant->FIndexCourant = nullptr;
  ContexteThreadXi() = DernierStatut();
  return ANumero;
}

bool TXiCourant::Modifier(uint32_t ANumero, const void* AEnregistrement) {
  bool modifie = TCustomXi::Modifier(ANumero, AEnregistrement);
  if (!FAvecGestionCourant) return modifie;
  if (TGestionCourant_* g = FGestionCourant.get();
      g && modifie && ANumero == g->FNumeroArticleCourant) {
    // A record that is the window itself is already up to date and is not copied onto itself.
    if (AEnregistrement != g->FPointeurFenetre)
      Description().Copier(g->FPointeurFenetre, AEnregistrement);
    g->FIndexCourant = nullptr;
  }
  ContexteThreadXi() = DernierStatut();
  return modifie;
}

bool TXiCourant::Supprimer(uint32_t ANumero) {
  bool supprime = TCustomXi::Supprimer(ANumero);
  if (!FAvecGestionCourant) return supprime;
  if (TGestionCourant_* g = FGestionCourant.get();
      g && supprime && ANumero == g->FNumeroArticleCourant) {
    g->FNumeroArticleCourant = 0;
    g->FIndexCourant = nullptr;
    g->ReinitialiserFenetre();
  }
  ContexteThreadXi() = DernierStatut();
  return supprime;
}

void TXiCourant::AnnulerTransaction() {
  TCustomXi::AnnulerTransaction();
  if (!FAvecGestionCourant) return;
  if (TGestionCourant_* g = FGestionCourant.get()) {
    g->FIndexCourant = nullptr;
    // The rollback may have removed the current article or changed its fields, so it is accessed
    // again by number; with the index cleared first, no key is compared.
    g->AccederNumero(g->FNumeroArticleCourant);
  }
  ContexteThreadXi() = DernierStatut();
}

void TXiCourant::Vider() {
  TCustomXi::Vider();
  if (!FAvecGestionCourant) return;
  if (TGestionCourant_* g = FGestionCourant.get()) {
    g->FNumeroArticleCourant = 0;
    g->FIndexCourant = nullptr;
    g->ReinitialiserFenetre();
  }
  ContexteThreadXi() = DernierStatut();
}

}  // namespace calvane
