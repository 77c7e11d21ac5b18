/*
 * Stores articles in a list indexed by number minus one, reuses freed numbers, and lets attached
 * hooks, such as indexes, refuse a change before it happens and hear of it afterwards. Creer,
 * Modifier and Supprimer share one path: hooks are asked, a pending transaction is opened, the
 * change is made, hooks are told. Transactions nest; FMarque on each article records the level
 * that created or saved it, which decides whether a backup or a deleted article may be freed or
 * must be passed outward. Calls that change the table belong to the main thread.
 */
#include "foundation/xi/CustomXi.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <unordered_set>
#include <utility>

#include "foundation/objet/OptionsLibrairies.h"
#include "foundation/serialisation/ChampsRTTI.h"
#include "foundation/serialisation/InfoType.h"
#include "foundation/serialisation/InfoTypeRecord.h"
#include "foundation/texte/Format.h"
#include "foundation/xi/ChainesXi.h"
#include "foundation/xi/IndexXi.h"
#include "platform/processus/ThreadPrincipal.h"

namespace calvane {

// One open transaction level: the snapshot of the table's header, the backups
// of the articles modified in it, and the articles created and deleted in it.
class TInfosTransaction {
 public:
  TCustomXi::TEnTeteXi FEnTete;
  // Levels go up in steps of 4 (4, 8, 12), which leaves room for marks: level + 1 is an article
  // created in the level, level + 2 one backed up in it. At level 8 these are 9 and 10.
  int32_t FNiveau = 4;
  std::vector<std::pair<TArticleXi_*, TArticleXi_*>> FBackups;  // article, copy
  std::unordered_set<TArticleXi_*> FCrees;
  // Deleted articles stay allocated here, since a rollback makes the list point at them again.
  std::vector<TArticleXi_*> FSupprimes;
  // State that each hook returned when the level opened. RetirerHook nulls the pointer of a hook
  // that leaves, and closing the level skips it.
  std::vector<std::pair<THookXi*, TEtatHookPtr>> FEtatsHooks;
};

// The base hook accepts everything and does nothing by itself, so a derived hook overrides just
// the events it needs. False from an Avant method refuses the change before the article is
// touched.
bool THookXi::AvantCreation(uint32_t, const void*) {
  return true;
}
void THookXi::ApresCreation(uint32_t) {}
bool THookXi::AvantModification(uint32_t, const void*, const void*) {
  return true;
}
void THookXi::ApresModification(uint32_t) {}
bool THookXi::AvantSuppression(uint32_t, const void*) {
  return true;
}
void THookXi::ApresSuppression(uint32_t) {}
void THookXi::SurVidage() {}
void THookXi::ApresCreations(const std::vector<uint32_t>& ANumeros) {
  for (uint32_t numero : ANumeros) ApresCreation(numero);
}

namespace {
std::string MessageArticleInexistant(const TCustomXi* ATable) {
  std::string message = ChaineRessource(kSArticleInexistant);
  if (OptionsLibrairies().debug && ATable)
    message = std::string(ATable->Classe().Nom) + " " + message;
  return message;
}
}  // namespace

EExceptionArticleInexistant::EExceptionArticleInexistant(const TCustomXi* ATable, uint32_t ANumero)
    : Exception(MessageArticleInexistant(ATable)), FTable(ATable), FNumero(ANumero) {}

EExceptionTypeArticle::EExceptionTypeArticle(const TCustomXi& ATable, const std::type_info& AType)
    : Exception(Formater("Article de type %s refusé par la table %s",
                         {detail::NomCourtType(AType), std::string(ATable.Classe().Nom)})) {}

TEnumerateurArticles::TEnumerateurArticles(const TCustomXi& AXi, uint32_t ANumero)
    : FXi(&AXi), FNumero(ANumero) {}

// Numbers may have holes: with 1 and 4 live, it steps from 1 over the empty places 2 and 3 to 4,
// then to 0, which marks the end.
TEnumerateurArticles& TEnumerateurArticles::operator++() {
  uint32_t max = FXi->NumeroMax();
  do {
    ++FNumero;
  } while (FNumero <= max && !FXi->FListe.GetVal(static_cast<int32_t>(FNumero - 1)));
  if (FNumero > max) FNumero = 0;
  return *this;
}

TCustomXi::TCustomXi(const TDescriptionArticle& ADescription)
    : FDescription(ADescription),
      FNumerosLibres(std::make_unique<TArbreNumeros>()),
      FIndexCreation(CreerPossede<TIndexCreation_>(*this)) {
  // The block allocator aligns its elements for any fundamental type, no more.
  if (FDescription.Alignement > alignof(std::max_align_t))
    throw std::logic_error("Alignement d'article non pris en charge");
}

const TArticleXi_* TCustomXi::CreerArticleDeDefaut() const {
  void* memoire =
      ::operator new(FDescription.TailleArticle, std::align_val_t(FDescription.Alignement));
  FDescription.Construire(memoire);
  FArticleParDefaut = static_cast<TArticleXi_*>(memoire);
  return FArticleParDefaut;
}

TAllocateurParBloc& TCustomXi::AllocateurArticles() {
  if (!FAllocateurArticles)
    FAllocateurArticles = std::make_unique<TAllocateurParBloc>(FDescription.TailleArticle, 10,
                                                               FDescription.Alignement);
  return *FAllocateurArticles;
}

// Order matters: open levels are rolled back while hooks and records still exist, then the hooks
// go, from the end of their list, before the articles that they may read are destroyed.
TCustomXi::~TCustomXi() {
  while (FTransaction || FNiveauxEnAttente > 0) AnnulerTransaction();
  while (!FHooks.empty()) FHooks.pop_back();
  FIndexCreation.reset();
  if (FDescription.DestructionNecessaire) {
    for (uint32_t n = 1; n <= NumeroMax(); ++n)
      if (TArticleXi_* a = FListe.GetVal(static_cast<int32_t>(n - 1))) FDescription.Detruire(a);
  }
  if (FArticleParDefaut) {
    FDescription.Detruire(FArticleParDefaut);
    ::operator delete(FArticleParDefaut, std::align_val_t(FDescription.Alignement));
  }
}

TArticleXi_* TCustomXi::NouvelArticle() {
  void* memoire = AllocateurArticles().Allouer();
  FDescription.Construire(memoire);
  return static_cast<TArticleXi_*>(memoire);
}

void TCustomXi::RendreArticle(TArticleXi_* AArticle) {
  FDescription.Detruire(AArticle);
  AArticle->FMarque = -1;
  AllocateurArticles().Liberer(AArticle);
}

// An article created in this same level leaves nothing to undo and is freed at once; an older one
// must wait in FSupprimes. ATransaction is null outside transactions, where nothing can bring the
// article back.
void TCustomXi::LibererArticleSupprime(TArticleXi_* AArticle, TInfosTransaction* ATransaction) {
  if (!ATransaction) {
    RendreArticle(AArticle);
  } else if (AArticle->FMarque == ATransaction->FNiveau + 1) {
    ATransaction->FCrees.erase(AArticle);
    RendreArticle(AArticle);
  } else {
    ATransaction->FSupprimes.push_back(AArticle);
  }
}

void TCustomXi::PrevoirArticles(int32_t ANombre) {
  // Numbers freed by deletions are taken first: only the rest lengthens the list.
  AllocateurArticles().Prevoir(ANombre);
  // With 10 as the highest number and 7 live articles, 3 numbers are free, so 5 announced articles
  // lengthen the list by 2.
  FListe.Prevoir(ANombre - static_cast<int32_t>(NumeroMax() - FNbArticles));
}

// Without holes the live numbers are exactly 1 to FNbArticles. With 1, 2 and 4 live, the count
// plus one would give 4, which is taken; the lowest free number, 3, is returned. It stays free
// until CreerDepuis takes it.
uint32_t TCustomXi::NumeroProchainArticle() const {
  return FNumerosLibres->Vide() ? FNbArticles + 1 : FNumerosLibres->Premier();
}

void TCustomXi::VerifierArticleExiste(uint32_t ANumero, bool AZeroAutorise) const {
  if (ArticleExiste(ANumero) || (ANumero == 0 && AZeroAutorise)) return;
  throw EExceptionArticleInexistant(this, ANumero);
}

// Mode 1 throws for a missing article, 2 and above give the default article, and other modes give
// null.
const TArticleXi_* TCustomXi::GetArticle(uint32_t ANumero, int32_t AMode) const {
  if (ArticleExiste(ANumero)) return FListe.GetVal(static_cast<int32_t>(ANumero - 1));
  if (AMode == 1) throw EExceptionArticleInexistant(this, ANumero);
  return AMode >= 2 ? ArticleDeDefaut() : nullptr;
}

bool TCustomXi::LireArticle(uint32_t ANumero, void* ATampon) const {
  bool existe = ArticleExiste(ANumero);
  FDescription.Copier(ATampon, existe ? DonneesArticle(ANumero) : EnregistrementParDefaut());
  return existe;
}

TypeListeCardinal TCustomXi::ListeNumeros() const {
  TypeListeCardinal numeros;
  numeros.Grow(static_cast<int32_t>(FNbArticles));
  for (uint32_t n : *this) numeros.Append(n);
  return numeros;
}

const TInfosChamps& TCustomXi::GetInfosChamps() {
  if (!FInfosChamps)
    FInfosChamps = FDescription.InfosChampsDuType ? &FDescription.InfosChampsDuType()
                                                  : &InfosChampsPartagees(FDescription.TypeInfo);
  return *FInfosChamps;
}

void TCustomXi::PartagerInfosChampsChangees(void (*AChangement)(TInfosChamps&)) {
  FInfosChampsPropres.reset();
  // FInfosChamps may still point into the copy just destroyed, so it must be set again here.
  FInfosChamps = &InfosChampsPartagees(FDescription.TypeInfo, AChangement);
}

// The first call gives the table a description of its own and points FInfosChamps at it: changes
// made to it then stay out of the one shared with other tables of the type.
TInfosChamps& TCustomXi::InfosChampsPropres() {
  if (!FInfosChampsPropres) {
    FInfosChampsPropres = CreerInfosChamps(FDescription.TypeInfo);
    FInfosChamps = FInfosChampsPropres.get();
  }
  return *FInfosChampsPropres;
}

THookXi* TCustomXi::AjouterHook(std::unique_ptr<THookXi> AHook, bool AEnPremier) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::AjouterHook");
  // A new hook holds every live row already (an index is built from them): the rows are
  // told to the others before it joins them.
  LivrerCreationsEnBloc();
  THookXi* h = AHook.get();
  // A table of a base holds a handful of hooks (its indexes): room for them at once.
  if (FHooks.capacity() == 0) FHooks.reserve(8);
  FHooks.insert(AEnPremier ? FHooks.begin() : FHooks.end(), std::move(AHook));
  return h;
}

std::unique_ptr<THookXi> TCustomXi::RetirerHook(THookXi* AHook) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::RetirerHook");
  LivrerCreationsEnBloc();
  auto it = std::find_if(FHooks.begin(), FHooks.end(), [&](auto& h) { return h.get() == AHook; });
  if (it == FHooks.end()) return nullptr;
  std::unique_ptr<THookXi> retire = std::move(*it);
  FHooks.erase(it);
  // Each enclosing level may hold the hook, not just the innermost, and would otherwise call it
  // after its new owner has destroyed it.
  for (TInfosTransaction* t = FTransaction; t; t = t->FEnTete.Englobante)
    for (auto& [h, etat] : t->FEtatsHooks)
      if (h == AHook) h = nullptr;
  if (FHookRefusant == AHook) FHookRefusant = nullptr;
  return retire;
}

void* TCustomXi::BufferTemporaire(bool /*zero*/) {
  // The scratch records and the transactions' backups take their allocators at their first
  // use: a base makes hundreds of tables, and an empty one uses neither.
  if (!FAllocateurBuffers)
    FAllocateurBuffers = std::make_unique<TAllocateurParBloc>(FDescription.TailleArticle, 1,
                                                              FDescription.Alignement);
  void* memoire = FAllocateurBuffers->Allouer();
  FDescription.Construire(memoire);
  // Callers get the record, not the start of the block: with a record offset of 16, a block at
  // 1000 is handed out as 1016, and LibererBufferTemporaire subtracts the 16 again.
  return Enregistrement(static_cast<TArticleXi_*>(memoire));
}

void TCustomXi::LibererBufferTemporaire(void* ATampon, bool /*reinitialiser*/) {
  void* article = static_cast<char*>(ATampon) - FDescription.OffsetEnregistrement;
  FDescription.Detruire(article);
  FAllocateurBuffers->Liberer(article);
}

std::string TCustomXi::ToString() const {
  return std::string(Classe().Nom) + " (" + std::to_string(FNbArticles) + " articles)";
}

void TCustomXi::SauverEnTete(TEnTeteXi& AEntete) const {
  AEntete.NbArticles = FNbArticles;
  AEntete.NiveauxEnAttente = FNiveauxEnAttente;
  AEntete.Englobante = FTransaction;
}

void TCustomXi::RestaurerEnTete(const TEnTeteXi& AEntete) {
  FNbArticles = AEntete.NbArticles;
  FNiveauxEnAttente = AEntete.NiveauxEnAttente;
  FTransaction = AEntete.Englobante;
}

void TCustomXi::PreparerEnregistrementLecture(void*) {}
bool TCustomXi::ModificationAutorisee(uint32_t) {
  return true;
}
bool TCustomXi::SuppressionAutorisee(uint32_t) {
  return true;
}

void TCustomXi::DebutTransaction() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::DebutTransaction");
  // What a transaction undoes, its hooks must have been told of before it.
  LivrerCreationsEnBloc();
  for (auto& h : FHooks) h->AvantTransaction();
  // Only counts the level. The snapshot is taken by the first change, so a transaction that writes
  // nothing costs none.
  ++FNiveauxEnAttente;
}

// Three begins followed by one write open a single level, with 2 in its saved header for the
// begins that share it. Two calls to ValiderTransaction bring that to 0 and the third closes the
// level.
void TCustomXi::OuvrirTransactionEnAttente() {
  if (FNiveauxEnAttente == 0) return;
  --FNiveauxEnAttente;
  auto* t = new TInfosTransaction;
  SauverEnTete(t->FEnTete);
  t->FNiveau = FTransaction ? FTransaction->FNiveau + 4 : 4;
  for (auto& h : FHooks) t->FEtatsHooks.emplace_back(h.get(), h->DebutTransaction());
  FNumerosLibres->DebutTransaction();
  FListe.InitTrans();
  FTransaction = t;
  FNiveauxEnAttente = 0;
}

void TCustomXi::ValiderTransaction() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::ValiderTransaction");
  if (FNiveauxEnAttente > 0) {
    --FNiveauxEnAttente;
    return;
  }
  TInfosTransaction* t = FTransaction;
  if (!t) return;
  if (t->FEnTete.NiveauxEnAttente > 0) {
    // A level begun before the transaction opened: it shares the open one.
    --t->FEnTete.NiveauxEnAttente;
    return;
  }
  TInfosTransaction* englobante = t->FEnTete.Englobante;
  // Backups are settled before deletions: an article may be in both lists, and
  // LibererArticleSupprime relies on the mark restored here and may free the article.
  for (auto [article, copie] : t->FBackups) {
    article->FMarque = copie->FMarque;
    // The copy is dropped when no outer level could need it: the outer one either created the
    // article, and would remove it whole, or has an older copy. An article marked -2 and changed
    // at level 8 inside level 4 instead passes its copy outward and takes mark 6.
    if (!englobante || article->FMarque == englobante->FNiveau + 1 ||
        article->FMarque == englobante->FNiveau + 2) {
      FDescription.Detruire(copie);
      FAllocateurBackups->Liberer(copie);
    } else {
      englobante->FBackups.emplace_back(article, copie);
      article->FMarque = englobante->FNiveau + 2;
    }
  }
  for (TArticleXi_* article : t->FSupprimes) LibererArticleSupprime(article, englobante);
  // What this level created now counts as created by the outer one, or gets -2 when no level
  // remains to undo it.
  for (TArticleXi_* article : t->FCrees) {
    if (englobante) {
      article->FMarque = englobante->FNiveau + 1;
      englobante->FCrees.insert(article);
    } else {
      article->FMarque = -2;
    }
  }
  FTransaction = englobante;
  FNumerosLibres->ValiderTransaction();
  FListe.Commit();
  for (auto& [hook, etat] : t->FEtatsHooks)
    if (hook) hook->ValiderTransaction(std::move(etat));
  delete t;
}

void TCustomXi::AnnulerTransaction() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::AnnulerTransaction");
  if (FNiveauxEnAttente > 0) {
    --FNiveauxEnAttente;
    return;
  }
  TInfosTransaction* t = FTransaction;
  if (!t) return;
  for (auto [article, copie] : t->FBackups) {
    FDescription.Copier(Enregistrement(article), Enregistrement(copie));
    article->FMarque = copie->FMarque;
    FDescription.Detruire(copie);
    FAllocateurBackups->Liberer(copie);
  }
  for (TArticleXi_* article : t->FCrees) RendreArticle(article);
  // Hooks have to restore from their own state here, without reading records: the list is rolled
  // back further down and still points at created articles that were just destroyed.
  for (auto& [hook, etat] : t->FEtatsHooks)
    if (hook) hook->AnnulerTransaction(std::move(etat));
  FNumerosLibres->AnnulerTransaction();
  // Also brings back the begins that were pending when the level opened: after three begins and
  // one write, a single rollback undoes the write and leaves two pending.
  RestaurerEnTete(t->FEnTete);
  FListe.Rollback();
  ++FChangements;
  delete t;
}

void TCustomXi::VerifierTypeArticle(size_t ATaille, const std::type_info& AType) const {
  // The last accepted type is remembered, so a run of rows of one type pays for a single full
  // check. Without TypeInfo, the size alone decides.
  if (FTypeArticleVerifie && *FTypeArticleVerifie == AType) return;
  // The size first: it refuses most wrong rows without naming the type.
  if (ATaille != FDescription.TailleEnregistrement ||
      (FDescription.TypeInfo && FDescription.TypeInfo->Nom != detail::NomCourtType(AType)))
    throw EExceptionTypeArticle(*this, AType);
  FTypeArticleVerifie = &AType;
}

uint32_t TCustomXi::Creer(const void* AEnregistrement) {
  return CreerDepuis(AEnregistrement, nullptr);
}

// The record was built inside an article of this very table, so that article enters the list
// without a copy. Once placed, the preparation's FArticle is null and a second call is refused.
uint32_t TCustomXi::CreerArticlePrepare(TArticleEnPreparation& AArticle) {
  if (&AArticle.FXi != this || !AArticle.FArticle)
    throw Exception("Article préparé pour une autre table ou déjà placé : " + ToString());
  return CreerDepuis(AArticle.Enregistrement(), &AArticle);
}

uint32_t TCustomXi::CreerDepuis(const void* AEnregistrement, TArticleEnPreparation* APrepare) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::Creer");
  FHookRefusant = nullptr;
  const bool enBloc = CreationsEnBloc();
  if (!enBloc) {
    LivrerCreationsEnBloc();
  } else if (FBloc->Crees.empty()) {
    // The split is made at the block's first waiting row and reused for the next ones. Adding or
    // removing a hook delivers the waiting rows, which empties Crees and forces a new split.
    FBloc->HooksImmediats.clear();
    for (auto& h : FHooks)
      if (!h->DiffereCreations()) FBloc->HooksImmediats.push_back(h.get());
  }
  uint32_t numero = NumeroProchainArticle();
  // The hook sees the number that the article would get, still free: a refusal makes the creation
  // return 0, consumes no number and opens no transaction.
  const auto refuse = [&](THookXi& AHook) {
    if (AHook.AvantCreation(numero, AEnregistrement)) return false;
    FHookRefusant = &AHook;
    FDernierStatut = kStatutCreationRefusee;
    return true;
  };
  if (enBloc) {
    for (THookXi* h : FBloc->HooksImmediats)
      if (refuse(*h)) return 0;
  } else {
    for (auto& h : FHooks)
      if (refuse(*h)) return 0;
  }
  OuvrirTransactionEnAttente();
  // numero came from the first free place, hence index 0. It is removed after the transaction
  // opens, so that a rollback can give the number back.
  if (!FNumerosLibres->Vide()) FNumerosLibres->Supprimer(0);
  TArticleXi_* article = APrepare ? std::exchange(APrepare->FArticle, nullptr) : NouvelArticle();
  if (FTransaction) {
    article->FMarque = FTransaction->FNiveau + 1;
    FTransaction->FCrees.insert(article);
  }
  article->FNumero = numero;
  if (!APrepare) FDescription.Copier(Enregistrement(article), AEnregistrement);
  FListe.Set(numero - 1, article);
  ++FNbArticles;
  ++FChangements;
  if (enBloc) {
    FBloc->Crees.push_back(numero);
    for (THookXi* h : FBloc->HooksImmediats) h->ApresCreation(numero);
  } else {
    for (auto& h : FHooks) h->ApresCreation(numero);
  }
  FDernierStatut = kStatutCree;
  return numero;
}

void TCustomXi::LivrerCreationsDifferees() {
  // Taken first: a hook told may read another, which would tell them again.
  std::vector<uint32_t> numeros;
  numeros.swap(FBloc->Crees);
  // Every waiting hook (a table's plain indexes, some fourteen for a pupil) is told the same
  // numbers: whether they are one run is found once.
  const bool consecutifs = NumerosConsecutifs(numeros);
  for (auto& h : FHooks) {
    // The other hooks heard of each row as it was created and must not be told twice.
    if (!h->DiffereCreations()) continue;
    if (consecutifs)
      h->ApresCreationsConsecutives(numeros);
    else
      h->ApresCreations(numeros);
  }
  // Its memory serves the next rows of the read, unless a hook told ended the block.
  numeros.clear();
  if (FBloc && FBloc->Crees.empty()) FBloc->Crees.swap(numeros);
}

void TCustomXi::DebutCreationsEnBloc() {
  // Blocks do not nest: a second call keeps the open one, and one FinCreationsEnBloc ends it.
  if (!FBloc) FBloc = std::make_unique<TCreationsEnBloc>();
}

void TCustomXi::FinCreationsEnBloc() {
  LivrerCreationsEnBloc();
  FBloc.reset();
  for (auto& h : FHooks) h->FinBlocCreations();
  // A read converts each row in a scratch record: once it is over, a table that is then only
  // read keeps neither that record nor its allocator (a loaded base has hundreds of tables).
  if (FAllocateurBuffers && FAllocateurBuffers->NbElemsAlloues() == 0) FAllocateurBuffers.reset();
}

bool TCustomXi::Modifier(uint32_t ANumero, const void* AEnregistrement) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::Modifier");
  LivrerCreationsEnBloc();
  FHookRefusant = nullptr;
  if (!ArticleExiste(ANumero)) {
    FDernierStatut = kStatutModificationInexistant;
    return false;
  }
  TArticleXi_* article = FListe.GetVal(ANumero - 1);
  void* actuel = Enregistrement(article);
  for (auto& h : FHooks) {
    if (!h->AvantModification(ANumero, actuel, AEnregistrement)) {
      FHookRefusant = h.get();
      FDernierStatut = kStatutModificationRefusee;
      return false;
    }
  }
  OuvrirTransactionEnAttente();
  // One copy per level is enough. An article at -2 changed in level 4 is saved with mark -2 and
  // becomes 6; a second change finds 6 and skips this. An article created in the level needs none,
  // as a rollback removes it.
  if (FTransaction && article->FMarque != FTransaction->FNiveau + 1 &&
      article->FMarque != FTransaction->FNiveau + 2) {
    if (!FAllocateurBackups)
      FAllocateurBackups = std::make_unique<TAllocateurParBloc>(FDescription.TailleArticle, 5,
                                                                FDescription.Alignement);
    auto* copie = static_cast<TArticleXi_*>(FAllocateurBackups->Allouer());
    FDescription.Construire(copie);
    FDescription.Copier(Enregistrement(copie), actuel);
    copie->FMarque = article->FMarque;
    FTransaction->FBackups.emplace_back(article, copie);
    article->FMarque = FTransaction->FNiveau + 2;
  }
  if (actuel != AEnregistrement) FDescription.Copier(actuel, AEnregistrement);
  ++FChangements;
  for (auto& h : FHooks) h->ApresModification(ANumero);
  FDernierStatut = kStatutFait;
  return true;
}

bool TCustomXi::Supprimer(uint32_t ANumero) {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::Supprimer");
  LivrerCreationsEnBloc();
  FHookRefusant = nullptr;
  if (!ArticleExiste(ANumero)) {
    FDernierStatut = kStatutSuppressionInexistant;
    return false;
  }
  TArticleXi_* article = FListe.GetVal(ANumero - 1);
  for (auto& h : FHooks) {
    if (!h->AvantSuppression(ANumero, Enregistrement(article))) {
      // Refused: the article stays and the caller is told so.
      FHookRefusant = h.get();
      FDernierStatut = kStatutSuppressionRefusee;
      return false;
    }
  }
  OuvrirTransactionEnAttente();
  uint32_t plusHaut = NumeroMax();
  if (ANumero < plusHaut) {
    FNumerosLibres->Ajouter(ANumero);
  } else {
    // No free number may lie above the highest live one.
    uint32_t candidat = ANumero - 1;
    // With 1, 2 and 5 live and 3 and 4 free, deleting 5 drops 4, then 3, and stops at candidate 2.
    // No free number remains, and the next article takes 3, the count plus one.
    while (!FNumerosLibres->Vide() && FNumerosLibres->Dernier() == candidat) {
      FNumerosLibres->Supprimer(FNumerosLibres->Nombre() - 1);
      --candidat;
    }
  }
  FListe.Set(ANumero - 1, nullptr);
  ++FChangements;
  LibererArticleSupprime(article, FTransaction);
  // Outside a transaction the record is already gone, so hooks get the number alone; one that
  // needs the contents must read them in AvantSuppression.
  for (auto& h : FHooks) h->ApresSuppression(ANumero);
  --FNbArticles;
  FDernierStatut = kStatutFait;
  return true;
}

void TCustomXi::Vider() {
  CALVANE_VERIFIER_THREAD_PRINCIPAL("TCustomXi::Vider");
  LivrerCreationsEnBloc();
  OuvrirTransactionEnAttente();
  // Unlike in Supprimer, no hook can refuse; each hears of the emptying while the records still
  // exist.
  for (auto& h : FHooks) h->SurVidage();
  uint32_t max = NumeroMax();
  if (FTransaction) {
    for (uint32_t n = 1; n <= max; ++n)
      if (TArticleXi_* a = FListe.GetVal(n - 1)) LibererArticleSupprime(a, FTransaction);
  } else {
    if (FDescription.DestructionNecessaire)
      for (uint32_t n = 1; n <= max; ++n)
        if (TArticleXi_* a = FListe.GetVal(n - 1)) FDescription.Detruire(a);
    if (FAllocateurArticles) FAllocateurArticles->Clear();
  }
  FNumerosLibres->Vider();
  FListe.Clear();
  FNbArticles = 0;
  ++FChangements;
}

// The correction gets one chance: the search is run again, and duplicates that remain raise the
// exception before SetDeclaration, so the index keeps its former declaration.
void TCustomXi::DeclarerIndexUnique(TIndexComparaison_& AIndex,
                                    const TProcCorrectionDoublons& ACorrection) {
  std::vector<std::vector<uint32_t>> doublons = AIndex.ChercherDoublons();
  if (!doublons.empty() && ACorrection) {
    ACorrection(doublons);
    doublons = AIndex.ChercherDoublons();
  }
  if (!doublons.empty()) throw EExceptionDetectionDoublon("");
  AIndex.SetDeclaration(TAuxDeclIndex::DeclIndexUnique());
}

void TCustomXi::DeclarerIndexNonUnique(TIndexComparaison_& AIndex) {
  // Declarations are compared by function, so an index filtered by CreerFiltreChampBooleen is
  // refused here, as is one that is already non-unique.
  if (AIndex.Declaration().Fonction != TAuxDeclIndex::DeclIndexUnique().Fonction)
    throw Exception("Ne gère pas encore les index non uniformes");
  AIndex.SetDeclaration(TAuxDeclIndex::DeclIndexNonUnique());
}

// A name that starts with ! reverses the filter: "!Clos" with AUnique gives FVals[0] = modeUnique
// and FVals[1] = modeNonIndexe, so articles whose byte is 0 are indexed and those holding 1 are
// left out. A null name gives a declaration without a filter.
TDeclarationIndex TCustomXi::CreerFiltreChampBooleen(const char* ANomChamp, bool AUnique) {
  if (!ANomChamp)
    return AUnique ? TAuxDeclIndex::DeclIndexUnique() : TAuxDeclIndex::DeclIndexNonUnique();
  std::string_view nom(ANomChamp);
  bool negation = !nom.empty() && nom[0] == '!';
  if (negation) nom.remove_prefix(1);
  TInfoChamp* champ = GetInfosChamps().GetInfoChamp(nom);
  if (!champ || champ->FSize != 1)
    throw EExceptionErreurCreationIndex(
        Formater(ChaineRessource(kSErreurCreationIndex), {std::string(nom)}));
  auto filtre = std::make_shared<TFiltreChampBool>();
  filtre->FOffset = champ->FOffset;
  int32_t dedans = AUnique ? modeUnique : modeNonUnique;
  filtre->FVals[0] = negation ? dedans : modeNonIndexe;
  filtre->FVals[1] = negation ? modeNonIndexe : dedans;
  return {&TFiltreChampBool::Filtrer, std::move(filtre)};
}

namespace {
// Binds a transactional collection of numbers to a table.
class TWrapperCollection : public THookXi {
 public:
  TWrapperCollection(TCustomXi& AXi, TCollection_Transactionnelle_Cardinal& ACollection)
      : THookXi(AXi), FCollection(ACollection) {}
  // A freed number can go to a later article, so it has to leave the collection with the deleted
  // one.
  void ApresSuppression(uint32_t ANumero) override { FCollection.SupprimerValeur(ANumero); }
  void SurVidage() override { FCollection.Clear(); }
  TEtatHookPtr DebutTransaction() override {
    FCollection.InitTrans();
    // The collection keeps its own history, so there is no state to hand over; the null entry
    // still gets this hook called when the level closes.
    return nullptr;
  }
  void AnnulerTransaction(TEtatHookPtr) override { FCollection.Rollback(); }
  void ValiderTransaction(TEtatHookPtr) override { FCollection.Commit(); }

 private:
  TCollection_Transactionnelle_Cardinal& FCollection;
};
}  // namespace

// The table owns the hook, and the hook refers back to this set. The table therefore has to
// outlive the set, whose destructor takes the hook out and lets it be destroyed.
TEnsembleNumerosArticles::TEnsembleNumerosArticles(TCustomXi& AXi)
    : FXi(AXi), FHook(AXi.AjouterHook(CreerPossede<TWrapperCollection>(AXi, *this))) {}

TEnsembleNumerosArticles::~TEnsembleNumerosArticles() {
  FXi.RetirerHook(FHook);
}

void TypeTransactionXi::Valider() {
  // FXi is cleared before the call, so a second Valider or Annuler does nothing and the level is
  // closed once.
  if (TCustomXi* xi = std::exchange(FXi, nullptr)) xi->ValiderTransaction();
}

void TypeTransactionXi::Annuler() {
  if (TCustomXi* xi = std::exchange(FXi, nullptr)) xi->AnnulerTransaction();
}

}  // namespace calvane
