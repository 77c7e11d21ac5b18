/*
 * Keeps the calculation caches of one timetable base in step with its rows. Image events open,
 * close and refill the engine objects around each read, while table events drop the answers that a
 * row change makes stale. Since a rollback is silent to listeners, each transaction level holds a
 * record of the course and class weights dropped in it, and the rollback drops them again. The
 * records form a stack whose top is FPremierRollback. FOuvert guards the building of the engine
 * objects, and FDejaLue tells a first read from a later one.
 */
#include "timetable/caches/CachesCalculMrv.h"

#include <set>

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/calendrier/Requetes_Domaines.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/classes/TableMrv_RelationClasseMatiere.h"
#include "schooldata/classes/TableMrv_RelationPartiesDeClasse.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/Requetes_CacheRessourceOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/eleves/Requetes_Eleve.h"
#include "schooldata/eleves/TableMrv_RelationRessourceEleve.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/calendrier/ServiceGestionFrequences.h"
#include "timetable/assouplissements/MrvDefAssouplissements.h"
#include "timetable/contraintes/MrvCoursComplexe.h"
#include "timetable/contraintes/MrvDefContraintesCours.h"
#include "timetable/domaines/MrvDomainesPourCalcul.h"
#include "timetable/poids/UtilitaireMrv_PoidsCours.h"
#include "timetable/violations/MrvGestionViolation.h"
#include "timetable/violations/MrvValeursPlacesAssouplies.h"

namespace calvane {

namespace {

// Gives null when the base has no such table or holds one of another type, so callers test the
// result before use.
template <class X>
X* TableDesCaches(const TBaseXi& ABase) {
  return dynamic_cast<X*>(ABase.GetTableFromType(X::ClasseStatique()));
}

// Reads the state alone, not the teaching status: a placed course outside the normal teaching also
// gives true, and SurCours relies on that for the placed durations.
bool CoursNormalPlace(const TypeCours& ACours) {
  return ACours.Etat == Impose || ACours.Etat == Pose;
}

// What the placed durations of a course's resources read of it: whether it
// is placed and, while it is, its length, its weeks and whether it is a father.
bool DureesPlaceesChangent(const TypeCours& AAncien, const TypeCours& ANouveau) {
  // Going from Pose to Impose is no change here. If the course is placed on neither side, the test
  // below gives false even when its length differs, since unplaced courses add nothing to the
  // durations.
  if (CoursNormalPlace(AAncien) != CoursNormalPlace(ANouveau)) return true;
  return CoursNormalPlace(AAncien) &&
         (AAncien.Duree != ANouveau.Duree || !(AAncien.DomaineCours == ANouveau.DomaineCours) ||
          (AAncien.Parente == CoursPere) != (ANouveau.Parente == CoursPere));
}

// What a table event carries: the operation, the row number (0 when none)
// and, before a creation or a modification, the new row.
template <class T>
const T* NouvelArticle(const std::any& AArg) {
  // The pointer form of any_cast gives null instead of throwing when the argument holds something
  // else. The row type behind the void pointer cannot be checked, so T must be the row type of the
  // table that sent the event.
  const auto* article = std::any_cast<const void*>(&AArg);
  return article && *article ? static_cast<const T*>(*article) : nullptr;
}

// The row a table event is about before it changes: the new row of a creation,
// the stored row otherwise.
template <class T, class X>
const T* ArticleConcerne(X& ATable, TypeOperation AOperation, int32_t ANumero,
                         const std::any& AArg) {
  // A row about to be created is not stored yet; the event's argument is the only place to read
  // it.
  if (AOperation == cNotifAvantCreation) return NouvelArticle<T>(AArg);
  // The sign is tested before the cast, as -1 would turn into 4294967295 and be looked up as a row
  // number.
  if (ANumero <= 0 || !ATable.ArticleExiste(static_cast<uint32_t>(ANumero))) return nullptr;
  return &ATable.Donnees(static_cast<uint32_t>(ANumero));
}

}  // namespace

// Stands between the notifier and the caches, because the notifier holds a counted reference that
// may outlast them. Once Oublier has cut the link, a late notification does nothing.
class TMrvCachesCalcul::TRelais : public TObjetInterfacable, public virtual INotifieurCSCache {
  CALVANE_CLASSE(TRelais, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSCache)

 public:
  explicit TRelais(TMrvCachesCalcul& ACaches) : FCaches(&ACaches) {}
  void Oublier() { FCaches = nullptr; }
  void ApresChamboulementBase() override {
    if (FCaches) FCaches->ApresChamboulementBase();
  }
  void ApresModificationPeriodes() override {
    if (FCaches) FCaches->ApresModificationPeriodes();
  }

 private:
  TMrvCachesCalcul* FCaches;
};

// What a level told the caches of the course and relation tables that they kept no record of
// elsewhere: the weights of the courses (and classes) they dropped. An answer worked out later
// in the level reads the level's rows, which a rollback takes back without a word to the
// listeners; it leaves with them. The half-board and resource-occupation caches keep their own
// records. On commit the enclosing level takes the record over.
class TMrvCachesCalcul::TInfosRollback : public TInfosTransactionSupplementaire {
 public:
  // The previous top is saved in FPrecedent by the initializers, before the body puts this record
  // on top; the other way round, the record would point to itself.
  explicit TInfosRollback(TMrvCachesCalcul& ACaches)
      : TInfosTransactionSupplementaire("INFOSTRANSCACHESCALCUL"),
        FCaches(&ACaches),
        FPrecedent(ACaches.FPremierRollback) {
    ACaches.FPremierRollback = this;
  }
  // Covers a level destroyed with neither commit nor rollback, which must not stay on top of the
  // stack.
  ~TInfosRollback() override { Depiler(); }

  // Keeps numbers, not rows, in a set: a course changed ten times in a level is dropped once at
  // its rollback.
  void NoterCours(uint32_t ACours) { FCours.insert(ACours); }
  void NoterClasse(uint32_t AClasse) { FClasses.insert(AClasse); }
  // The caches go first: the record is left with nothing to drop.
  void Oublier() { FCaches = nullptr; }
  TInfosRollback* Precedent() const { return FPrecedent; }

  // If an inner level noted course 12 and commits, 12 passes to the enclosing record, so that a
  // rollback of the outer level still drops its weight. The outermost level has nobody to pass it
  // to and its record simply ends.
  void Commit() override {
    Depiler();
    if (!FPrecedent) return;
    FPrecedent->FCours.insert(FCours.begin(), FCours.end());
    FPrecedent->FClasses.insert(FClasses.begin(), FClasses.end());
  }
  // Calls the dropping methods directly, not the table handlers, so nothing is noted in the
  // enclosing level on the way.
  void Rollback(bool) override {
    Depiler();
    if (!FCaches) return;
    for (uint32_t cours : FCours) FCaches->OublierPoidsCours(cours);
    for (uint32_t classe : FClasses) FCaches->InvaliderPoidsClasse(classe);
  }

 private:
  void Depiler() {
    // Commit and Rollback both pop, and the destructor pops again afterwards; the flag makes that
    // second call do nothing.
    if (FDepile) return;
    FDepile = true;
    // A level closed out of order leaves the stack to the levels still open.
    if (FCaches && FCaches->FPremierRollback == this) FCaches->FPremierRollback = FPrecedent;
  }

  TMrvCachesCalcul* FCaches;
  TInfosRollback* FPrecedent;
  std::set<uint32_t> FCours;
  std::set<uint32_t> FClasses;
  bool FDepile = false;
};

// The relay is made only if the base offers the notifier. Registering with the transaction
// providers comes last, so the subscription flag that CreerInfosTransaction tests is already set.
TMrvCachesCalcul::TMrvCachesCalcul(TBaseXiMrv& ABase, bool AAbonnerTables)
    : FBase(ABase), FFournisseurs(ABase.FournisseursInfosTransaction()) {
  if (const TRef<IInvocateurMultipleInterface> notifieur =
          FBase.Invocateurs().InvocateurDe<INotifieurCSCache>()) {
    const TRef<TRelais> relais = Creer<TRelais>(*this);
    FRelais = TRef<IInterface>(static_cast<INotifieurCSCache*>(relais.get()));
    notifieur->Abonner(FRelais);
  }
  if (AAbonnerTables) AbonnerTables(true);
  if (auto fournisseurs = FFournisseurs.lock()) fournisseurs->Recenser(this);
}

// First stops new records from being asked for, then cuts the open ones loose, then unsubscribes.
// The providers are reached through a weak reference because they may be gone before the caches.
TMrvCachesCalcul::~TMrvCachesCalcul() {
  if (auto fournisseurs = FFournisseurs.lock()) fournisseurs->Retirer(this);
  // The open records belong to their levels and live on. Only their link to the caches is cut, so
  // their later rollback returns before dropping anything.
  for (TInfosRollback* infos = FPremierRollback; infos; infos = infos->Precedent())
    infos->Oublier();
  if (FAbonneTables) AbonnerTables(false);
  RetirerNotifieur();
}

// The caller owns the record, yet this object reaches it through FPremierRollback, where the
// record's constructor has put it.
std::unique_ptr<TInfosTransactionSupplementaire> TMrvCachesCalcul::CreerInfosTransaction() {
  // Without the tables' events nothing is dropped for a change of rows.
  if (!FAbonneTables) return nullptr;
  return std::make_unique<TInfosRollback>(*this);
}

// Must be called while the row can be read, that is after a creation but before a modification or
// a deletion; otherwise the father is not found. Outside a level there is nothing to undo and
// nothing is noted.
void TMrvCachesCalcul::NoterCoursChange(uint32_t ACours) {
  if (!FPremierRollback) return;
  FPremierRollback->NoterCours(ACours);
  // A child's answers are its father's too.
  auto* cours = TableDesCaches<TXiCours>(FBase);
  if (cours && cours->ArticleExiste(ACours)) {
    // For a child course 31 of father 30, both 31 and 30 enter the record.
    const TypeCours& ligne = cours->Donnees(ACours);
    if (ligne.Parente == CoursFils && ligne.NumeroCoursPere != ACours)
      FPremierRollback->NoterCours(ligne.NumeroCoursPere);
  }
}

TMrvCachesCalcul& TMrvCachesCalcul::Installer(TBaseXiMrv& ABase, TRuzBase& AImage,
                                              bool AAbonnerTables) {
  std::unique_ptr<TMrvCachesCalcul> caches = CreerPossede<TMrvCachesCalcul>(ABase, AAbonnerTables);
  // The reference is taken before release empties the pointer; from then on the base holds the
  // caches.
  TMrvCachesCalcul& resultat = *caches;
  ABase.AttacherObjet(ClasseStatique(), caches.release(), true);
  // The image may outlive the base: each event finds the caches through the
  // base the image holds at that moment.
  AImage.AbonnerEvenements([](TRuzBase& ARuzBase, TypeEvenementRuzBase AEvenement) {
    // An image with no base, or with a base of another kind, gives null here and the event is
    // ignored.
    auto* base = dynamic_cast<TBaseXiMrv*>(ARuzBase.GetBaseXi());
    if (TMrvCachesCalcul* caches = base ? De(*base) : nullptr)
      caches->SurEvenementRuzBase(ARuzBase, AEvenement);
  });
  return resultat;
}

// Null when no caches are attached to the base under this class.
TMrvCachesCalcul* TMrvCachesCalcul::De(TBaseXiMrv& ABase) {
  return dynamic_cast<TMrvCachesCalcul*>(ABase.ObjetAttache(ClasseStatique()));
}

// Called when the base closes and again by the destructor; the second call finds FRelais empty and
// returns.
void TMrvCachesCalcul::RetirerNotifieur() {
  if (!FRelais) return;
  // The local reference keeps the relay alive until it is unsubscribed, while the member is
  // already cleared. The relay is cut off first, so a notification arriving meanwhile has no
  // effect.
  const TRef<IInterface> relais = std::move(FRelais);
  FRelais = nullptr;
  dynamic_cast<TRelais&>(*relais).Oublier();
  if (const TRef<IInvocateurMultipleInterface> notifieur =
          FBase.Invocateurs().InvocateurDe<INotifieurCSCache>())
    notifieur->Desabonner(relais);
}

// A read runs through three steps: the old engine objects are closed before the data, new ones are
// built once the data is in, and the work that needs the whole base comes at the end.
void TMrvCachesCalcul::SurEvenementRuzBase(TRuzBase& ARuzBase, TypeEvenementRuzBase AEvenement) {
  switch (AEvenement) {
    case TypeEvenementRuzBase::evt_AvantLectureDonnees:
      Fermer();
      break;
    case TypeEvenementRuzBase::evt_FinLectureDonnees:
      // Set before the call, since Ouvrir returns at once while the flag is false.
      FOuvert = true;
      Ouvrir();
      break;
    case TypeEvenementRuzBase::evt_FinLectureBase: {
      // A differential read brings only part of the rows: the holiday weeks
      // and the frequencies are those of the last whole read.
      if (!ARuzBase.Etat(TRuzBase::kEtatLectureFluxPartielle)) TraitementApresChargement(FDejaLue);
      // Set only after the treatment above has used the old value, so that a first whole read is
      // seen as a first one.
      FDejaLue = true;
      InvaliderCaches();
      break;
    }
    case TypeEvenementRuzBase::evt_AvantFermetureBase:
      Fermer();
      RetirerNotifieur();
      FOuvert = false;
      // The next whole read counts as a first one again, with its holiday weeks and frequencies.
      FDejaLue = false;
      break;
    default:
      break;
  }
}

// The engine objects are rebuilt only if they were open, but the query caches are emptied in both
// cases, as they do not depend on the opening.
void TMrvCachesCalcul::ApresChamboulementBase() {
  if (FOuvert) {
    Fermer();
    Ouvrir();
  }
  InvaliderCaches();
}

// The engine's objects of the base: the course weights, the calculator weeks,
// the normal and substitutes' constraint sets, the relaxations, the shared
// relaxed grid and the violation manager; the caches of the query objects
// need nothing more than being emptied.
void TMrvCachesCalcul::Ouvrir() {
  if (!FOuvert) return;
  TCachePoidsCours::Installer(FBase).OuvrirCachePoidsCours();
  TDomainesPourCalcul::Installer(FBase);
  // Built before the courses' constraint set and the violation manager, which both receive its
  // plain pointer.
  FOptimPere = std::make_unique<TOptimisationsCoursPeres>(FBase);
  // The substitutes' set is made without the fathers' optimisations, unlike the normal one below.
  std::unique_ptr<TJeuDeContraintesCours> substitut =
      CreerJeuDeContraintesCours(FBase, nullptr, true);
  FJeuSubstitut.reset(dynamic_cast<TJeuDeContraintesSubstitut*>(substitut.release()));
  FJeuCours = CreerJeuDeContraintesCours(FBase, FOptimPere.get(), false);
  FAssouplissements = CreerJeuDAssouplissements(FBase);
  // The relaxed grid and the violation manager both point to the relaxations, which must therefore
  // exist by now.
  FValeursAssouplies = std::make_unique<TValeursPlacesAssouplies>(FBase, FAssouplissements.get());
  FGestionViolations =
      CreerPossede<TGestionViolationsBase>(FBase, FOptimPere.get(), FAssouplissements.get());
  // Attached without ownership: the member owns the manager, so Fermer has to detach it before
  // destroying it.
  FBase.AttacherObjet(TGestionViolationsBase::ClasseStatique(), FGestionViolations.get(), false);
}

// May be called with nothing open, and twice in a row: each step tests what it closes or resets an
// empty pointer. It leaves FOuvert alone, as a new read or an upheaval reopens straight after.
void TMrvCachesCalcul::Fermer() {
  if (auto* poids = TCachePoidsCours::CachePoidsCoursDeBase(FBase)) poids->FermerCachePoidsCours();
  // Detaches only if the base still points to this very manager; an object attached since by
  // someone else stays in place.
  if (FGestionViolations &&
      FBase.ObjetAttache(TGestionViolationsBase::ClasseStatique()) == FGestionViolations.get())
    FBase.AttacherObjet(TGestionViolationsBase::ClasseStatique(), nullptr, false);
  // Users go before what they point to: the manager and the grid before the relaxations, and the
  // fathers' optimisations last.
  FGestionViolations.reset();
  FValeursAssouplies.reset();
  FAssouplissements.reset();
  FJeuSubstitut.reset();
  FJeuCours.reset();
  FOptimPere.reset();
  // The process-wide calculator weeks are keyed by the base's address, which a
  // base read next may reuse.
  TDomainesPourCalcul::OublierBase(FBase);
}

// Each cache is looked up on its own and skipped when absent, so this also works on a base whose
// engine objects are not open.
void TMrvCachesCalcul::InvaliderCaches() {
  if (auto* occupation = FBase.Requetes<TRequetesCacheOccupation>()) occupation->Reinitialiser();
  if (auto* domaines = FBase.Requetes<TRequetesDomaines>()) domaines->ConsommerRecalcul();
  if (auto* occupations = FBase.Requetes<TRequetesCacheRessourceOccupation>())
    occupations->InvaliderTout({});
  if (auto* poids = TCachePoidsCours::CachePoidsCoursDeBase(FBase)) poids->InvaliderCache();
  // Left out for a closed base, because Fermer has just made the process-wide weeks forget it and
  // this would install them again.
  if (FOuvert) TDomainesPourCalcul::Installer(FBase).MettreAJourDomaineCalculateur();
}

// Does nothing while the base has no weight cache. The table handlers and the rollback records
// both come through here.
void TMrvCachesCalcul::OublierPoidsCours(uint32_t ACours) {
  if (auto* poids = TCachePoidsCours::CachePoidsCoursDeBase(FBase)) poids->OublierCours(ACours);
}

void TMrvCachesCalcul::InvaliderPoidsClasse(uint32_t AClasse) {
  if (auto* poids = TCachePoidsCours::CachePoidsCoursDeBase(FBase)) poids->InvaliderClasse(AClasse);
}

// A first read brings the closed weeks up to date and then initialises the violation manager; a
// later one only consumes the pending recalculation of the domains.
void TMrvCachesCalcul::TraitementApresChargement(bool ARelecture) {
  if (ARelecture) {
    if (auto* domaines = FBase.Requetes<TRequetesDomaines>()) domaines->ConsommerRecalcul();
  } else {
    MajSemainesFerieesApresChargement();
    if (FGestionViolations)
      FGestionViolations->ApresChargementBase(static_cast<uint32_t>(FBase.ParametreCreation()));
  }
  // The set was built anew, and active, when the data was read, so the calculator's setting is
  // applied again after each whole read. Without a calculator block the relaxations are off.
  if (FAssouplissements) {
    const TParametresCalculateur* calculateur = FBase.Blocs().Calculateur;
    FAssouplissements->JeuActif = calculateur && calculateur->GetViolationsActives();
  }
}

void TMrvCachesCalcul::MajSemainesFerieesApresChargement() {
  auto* domaines = FBase.Requetes<TRequetesDomaines>();
  if (!domaines) return;
  TypeDomaine ancien;
  TypeDomaine nouveau;
  // Only the second domain is used afterwards. The frequencies are given an empty domain as their
  // first argument, so with weeks 8 and 9 closed they receive nothing and {8, 9}.
  domaines->ActualiserDomaineSemainesFermees(ancien, nouveau);
  // With no closed week the frequencies have nothing to take into account.
  if (nouveau.EstVide()) return;
  const TRef<IServiceGestionFrequences> frequences =
      ServiceDeBase<IServiceGestionFrequences>(&FBase);
  if (!frequences) return;
  // A load never fails on the frequencies: they are brought up to date at the next change.
  try {
    bool deposes = false;
    frequences->MajDomainesFrequencesApresModifSemainesFeriees(TypeDomaine{}, nouveau, false, false,
                                                               deposes);
  } catch (...) {
  }
}

// One list serves both directions, so that each removal names the same table, callback and flag as
// its subscription. A table added here is unsubscribed without further work.
void TMrvCachesCalcul::AbonnerTables(bool AAbonner) {
  TPublisherBaseXi& publisher = FBase.Publisher();
  // AServiParAnnulation: what the caches make of the table's changes in a level is undone at its
  // rollback, by this object's record or by the caches' own.
  const auto abonner = [&](const TCustomXi* ATable, const TypeCallbackNotification& ARappel,
                           bool AServiParAnnulation = false) {
    // A table the base lacks is skipped, both when subscribing and when unsubscribing.
    if (!ATable) return;
    if (AAbonner)
      publisher.AbonnerATable(ATable, cNotifGenerique, 0, ARappel, AServiParAnnulation);
    else
      publisher.DesabonnerDeTable(ATable, cNotifGenerique, 0, ARappel, AServiParAnnulation);
  };
  abonner(TableDesCaches<TXiCours>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurCours>(this), true);
  abonner(TableDesCaches<TXiRelationCoursRessource>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurRelationCoursRessource>(this),
          true);
  abonner(TableDesCaches<TXiRelationRessourceEleve>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurRelationRessourceEleve>(this));
  abonner(TableDesCaches<TXiRelationPartiesDeClasse>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurRelationPartiesDeClasse>(this));
  abonner(TableDesCaches<TXiRelationClasseMatiere>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurRelationClasseMatiere>(this));
  abonner(TableDesCaches<TXiClasse>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurClasse>(this));
  abonner(TableDesCaches<TXiPartieDeClasse>(FBase),
          TypeCallbackNotification::Methode<&TMrvCachesCalcul::SurPartieDeClasse>(this));
  // Read by CreerInfosTransaction, which makes no records without subscriptions, and by the
  // destructor, which unsubscribes only if needed.
  FAbonneTables = AAbonner;
}

// Scans the links of the whole base until one fits, so its cost grows with the table; SurCours
// calls it only for courses of the normal teaching. A course linked to other kinds of resources
// alone gives false.
bool TMrvCachesCalcul::CoursAvecClasseOuPartie(uint32_t ACours) const {
  auto* liens = TableDesCaches<TXiRelationCoursRessource>(FBase);
  if (!liens) return false;
  for (uint32_t numero : liens->ListeNumeros()) {
    const TypeRelationCoursRessource& lien = liens->Donnees(numero);
    if (lien.NumeroCours == ACours && (lien.GenreRessource == TypeGenreRessource::Classe ||
                                       lien.GenreRessource == TypeGenreRessource::PartieDivision))
      return true;
  }
  return false;
}

// Acts after a creation but before a modification or a deletion, the moments when the row it needs
// is stored. A modification can thus compare the old row with the new one.
void TMrvCachesCalcul::SurCours(TPublisher&, const TypeSegments& AEvenement, std::any& AArg) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  auto* cours = TableDesCaches<TXiCours>(FBase);
  if (!cours || numero <= 0) return;
  const uint32_t numeroCours = static_cast<uint32_t>(numero);
  const bool existe = cours->ArticleExiste(numeroCours);
  if (operation == cNotifApresCreation || operation == cNotifAvantModification ||
      operation == cNotifAvantSuppression)
    NoterCoursChange(numeroCours);
  // The weight of a course follows its subject and its family.
  if (existe && (operation == cNotifAvantModification || operation == cNotifAvantSuppression))
    OublierPoidsCours(numeroCours);
  auto* occupations = FBase.Requetes<TRequetesCacheRessourceOccupation>();
  bool normal = false;
  switch (operation) {
    case cNotifApresCreation:
    case cNotifAvantSuppression: {
      if (!existe) return;
      const TypeCours& ligne = cours->Donnees(numeroCours);
      normal = ligne.StatutCours == EnseignementNormal;
      if (occupations) {
        // The whole occupation of the resources depends on a normal course, placed or not; for the
        // other statuses only the placed durations do.
        if (normal)
          occupations->InvaliderRessourcesDeCours(numeroCours, {});
        else if (CoursNormalPlace(ligne))
          // The placed durations count a course of every teaching status.
          occupations->InvaliderRessourcesDeCours(numeroCours, {eIROC_DureePlacee});
      }
      break;
    }
    case cNotifAvantModification: {
      const TypeCours* nouveau = NouvelArticle<TypeCours>(AArg);
      if (!existe || !nouveau) return;
      const TypeCours& ancien = cours->Donnees(numeroCours);
      // One normal side is enough: a course leaving the normal teaching must be taken out of the
      // answers that counted it.
      normal =
          ancien.StatutCours == EnseignementNormal || nouveau->StatutCours == EnseignementNormal;
      if (occupations) {
        // A normal course going from length 2 to 4 drops all the answers of its resources. If it
        // is merely placed, none of these fields changes and only the placed durations go, through
        // the second test.
        if (normal && (!(ancien.DomainePotentiel == nouveau->DomainePotentiel) ||
                       ancien.Duree != nouveau->Duree || ancien.Periode != nouveau->Periode ||
                       ancien.NumeroPonderation != nouveau->NumeroPonderation ||
                       ancien.NumeroAlternance != nouveau->NumeroAlternance))
          occupations->InvaliderRessourcesDeCours(numeroCours, {});
        else if (DureesPlaceesChangent(ancien, *nouveau))
          occupations->InvaliderRessourcesDeCours(numeroCours, {eIROC_DureePlacee});
      }
      // Only a course of the normal teaching counts in the half-board occupation: one that
      // turns to it or leaves it changes the counts as much as one that stays in it.
      if (!normal) return;
      break;
    }
    default:
      return;
  }
  // A course with no class link yet costs no reset here; SurRelationCoursRessource does it when
  // the link is made.
  if (normal && CoursAvecClasseOuPartie(numeroCours))
    if (auto* occupation = FBase.Requetes<TRequetesCacheOccupation>()) occupation->Reinitialiser();
}

void TMrvCachesCalcul::SurRelationCoursRessource(TPublisher&, const TypeSegments& AEvenement,
                                                 std::any& AArg) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  auto* liens = TableDesCaches<TXiRelationCoursRessource>(FBase);
  if (!liens || numero <= 0 || !liens->ArticleExiste(static_cast<uint32_t>(numero))) return;
  const TypeRelationCoursRessource& lien = liens->Donnees(static_cast<uint32_t>(numero));
  // The subjects a course teaches a class come from its links.
  if (operation == cNotifApresCreation || operation == cNotifAvantModification ||
      operation == cNotifAvantSuppression) {
    // Done before the comparison below, so even a modification that leaves the compared fields
    // alone drops the weight.
    OublierPoidsCours(lien.NumeroCours);
    NoterCoursChange(lien.NumeroCours);
    if (operation == cNotifAvantModification)
      if (const auto* nouveau = NouvelArticle<TypeRelationCoursRessource>(AArg))
        NoterCoursChange(nouveau->NumeroCours);
  }
  if (operation == cNotifAvantModification) {
    const auto* nouveau = NouvelArticle<TypeRelationCoursRessource>(AArg);
    // A link whose compared fields are all equal leaves the occupation and half-board answers
    // valid, and the handler stops. It also stops when the event brings no new row to compare.
    if (!nouveau || (lien.NumeroCours == nouveau->NumeroCours &&
                     lien.NumeroRessource == nouveau->NumeroRessource &&
                     lien.GenreRessource == nouveau->GenreRessource &&
                     lien.DomaineRelation == nouveau->DomaineRelation &&
                     lien.NumeroAlternance == nouveau->NumeroAlternance &&
                     lien.NumeroMatiere == nouveau->NumeroMatiere))
      return;
  } else if (operation != cNotifApresCreation && operation != cNotifAvantSuppression) {
    return;
  }
  const auto* nouveau = operation == cNotifAvantModification
                            ? NouvelArticle<TypeRelationCoursRessource>(AArg)
                            : nullptr;
  // Both sides are looked at, because a link may turn from a class to another kind of resource, or
  // the reverse, and either move changes the counts.
  if (LienDemiPension(lien) || (nouveau && LienDemiPension(*nouveau))) ReinitialiserDemiPension();
  if (auto* occupations = FBase.Requetes<TRequetesCacheRessourceOccupation>())
    occupations->Invalider(lien.GenreRessource, lien.NumeroRessource, {});
}

bool TMrvCachesCalcul::LienDemiPension(const TypeRelationCoursRessource& ALien) const {
  if (ALien.GenreRessource != TypeGenreRessource::Classe &&
      ALien.GenreRessource != TypeGenreRessource::PartieDivision)
    return false;
  // A trial's replacement course, for one, is counted by none of them; a course not found is
  // taken as counted.
  auto* cours = TableDesCaches<TXiCours>(FBase);
  // The order matters: the row is read only once the table and the course are known to exist.
  return !cours || !cours->ArticleExiste(ALien.NumeroCours) ||
         cours->Donnees(ALien.NumeroCours).StatutCours == EnseignementNormal;
}

void TMrvCachesCalcul::ReinitialiserDemiPension() {
  if (auto* occupation = FBase.Requetes<TRequetesCacheOccupation>()) occupation->Reinitialiser();
}

// The half-board counts list every class with its parts.
void TMrvCachesCalcul::SurClasse(TPublisher&, const TypeSegments& AEvenement, std::any&) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  // Waits until the row is created or gone. A modified class remains in the list, so that
  // operation is ignored.
  if (operation == cNotifApresCreation || operation == cNotifApresSuppression)
    ReinitialiserDemiPension();
}

void TMrvCachesCalcul::SurPartieDeClasse(TPublisher&, const TypeSegments& AEvenement,
                                         std::any& AArg) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  if (operation == cNotifAvantModification) {
    auto* parties = TableDesCaches<TXiPartieDeClasse>(FBase);
    const auto* nouveau = NouvelArticle<TypePartieDeClasse>(AArg);
    // Only a part that changes class matters: moved from class 3 to class 4 it resets the counts,
    // renamed it does not. When the two rows cannot be compared, the counts are reset all the
    // same.
    if (parties && nouveau && numero > 0 && parties->ArticleExiste(static_cast<uint32_t>(numero)) &&
        parties->Donnees(static_cast<uint32_t>(numero)).NumeroClasse == nouveau->NumeroClasse)
      return;
  } else if (operation != cNotifApresCreation && operation != cNotifApresSuppression) {
    return;
  }
  ReinitialiserDemiPension();
}

void TMrvCachesCalcul::SurRelationRessourceEleve(TPublisher&, const TypeSegments& AEvenement,
                                                 std::any& AArg) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  // Creations are taken beforehand too; the row then comes from the event's argument, and the
  // number is not needed.
  if (operation != cNotifAvantCreation && operation != cNotifAvantModification &&
      operation != cNotifAvantSuppression)
    return;
  auto* relations = TableDesCaches<TXiRelationRessourceEleve>(FBase);
  if (!relations) return;
  const auto* relation =
      ArticleConcerne<TypeRelationRessourceEleve>(*relations, operation, numero, AArg);
  const auto* nouveau = operation == cNotifAvantModification
                            ? NouvelArticle<TypeRelationRessourceEleve>(AArg)
                            : nullptr;
  // Tests the old and the new row, so a relation that stops or starts concerning a class part
  // empties the pupils' caches as well.
  const bool partie =
      (relation && relation->GenreRessource == TypeGenreRessource::PartieDivision) ||
      (nouveau && nouveau->GenreRessource == TypeGenreRessource::PartieDivision);
  if (partie && FBase.RequetesEleve()) FBase.RequetesEleve()->ReinitialiserCaches();
}

void TMrvCachesCalcul::SurRelationPartiesDeClasse(TPublisher&, const TypeSegments& AEvenement,
                                                  std::any&) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  // The row itself is not read: one relation between parts created, changed or deleted is enough
  // to empty the pupils' caches.
  if (operation != cNotifAvantCreation && operation != cNotifAvantModification &&
      operation != cNotifAvantSuppression)
    return;
  if (FBase.RequetesEleve()) FBase.RequetesEleve()->ReinitialiserCaches();
}

void TMrvCachesCalcul::SurRelationClasseMatiere(TPublisher&, const TypeSegments& AEvenement,
                                                std::any& AArg) {
  int32_t numero = 0;
  const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, numero);
  // A creation is handled afterwards, unlike in the two handlers above, because the class is read
  // from the stored row.
  if (operation != cNotifApresCreation && operation != cNotifAvantModification &&
      operation != cNotifAvantSuppression)
    return;
  auto* poids = TCachePoidsCours::CachePoidsCoursDeBase(FBase);
  auto* relations = TableDesCaches<TXiRelationClasseMatiere>(FBase);
  if (!poids || !relations || numero <= 0 ||
      !relations->ArticleExiste(static_cast<uint32_t>(numero)))
    return;
  const uint32_t classe = relations->Donnees(static_cast<uint32_t>(numero)).NumeroClasse;
  poids->InvaliderClasse(classe);
  // Noted as well as dropped: a weight worked out later in the level would rest on rows that a
  // rollback takes back.
  if (FPremierRollback) FPremierRollback->NoterClasse(classe);
  if (operation == cNotifAvantModification)
    if (const auto* nouveau = NouvelArticle<TypeRelationClasseMatiere>(AArg)) {
      // A relation moved from class 3 to class 5 changes the weights of both, so the new class is
      // dropped and noted like the old one.
      poids->InvaliderClasse(nouveau->NumeroClasse);
      if (FPremierRollback) FPremierRollback->NoterClasse(nouveau->NumeroClasse);
    }
}

}  // namespace calvane
