#pragma once

// The calculation caches of an open school base. While the base is open they
// follow the tables they are computed from, so that the occupation figures
// of resources, the half-board occupation and the pupils' linked class parts
// never outlive a change of the rows they were counted from; after each read
// of the base they bring the frequencies up to date with the holiday weeks.

#include <any>
#include <cstdint>
#include <memory>

#include "foundation/basestockee/RuzBase.h"
#include "foundation/evenements/Publisher.h"
#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/base/FournisseurInfosTransaction.h"
#include "timetable/caches/NotifieurCSCache.h"
#include "timetable/contraintes/MrvJeuDeContraintesCours.h"

namespace calvane {

class TBaseXiMrv;
class TCustomXi;
class TGestionViolationsBase;
class TJeuDAssouplissements;
class TOptimisationsCoursPeres;
class TValeursPlacesAssouplies;
struct TypeRelationCoursRessource;

class TMrvCachesCalcul : public TObjetInterfacable,
                         public virtual INotifieurCSCache,
                         public IFournisseurInfosTransaction {
  CALVANE_CLASSE(TMrvCachesCalcul, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, INotifieurCSCache)

 public:
  // Listens to the base's multicast INotifieurCSCache and, when asked, to
  // the tables the caches depend on.
  TMrvCachesCalcul(TBaseXiMrv& ABase, bool AAbonnerTables);
  ~TMrvCachesCalcul() override;

  // Makes the caches of the base, kept in its registry under their class
  // (owned by the base), and has them follow the events of its image.
  static TMrvCachesCalcul& Installer(TBaseXiMrv& ABase, TRuzBase& AImage, bool AAbonnerTables);
  // The caches the base keeps; null for none.
  static TMrvCachesCalcul* De(TBaseXiMrv& ABase);

  void SurEvenementRuzBase(TRuzBase& ARuzBase, TypeEvenementRuzBase AEvenement);

  // INotifieurCSCache.
  void ApresChamboulementBase() override;
  void ApresModificationPeriodes() override {}

  bool Ouvert() const { return FOuvert; }

  // IFournisseurInfosTransaction: while the caches follow the tables, the level's record of the
  // courses and classes whose weights they dropped for a change of their rows; a rollback, which
  // takes those changes back without telling the tables' listeners, drops them again, so that
  // the caches' listening to the courses and the relations is served by the rollback.
  std::unique_ptr<TInfosTransactionSupplementaire> CreerInfosTransaction() override;

  // The constraint sets of the base, normal and for substitutes, made when
  // the caches open and freed when they close (the base's rows they were
  // built on change); null while closed.
  TJeuDeContraintesCours* JeuDeContraintesCours() const { return FJeuCours.get(); }
  TJeuDeContraintesSubstitut* JeuDeContraintesSubstitut() const { return FJeuSubstitut.get(); }
  // The relaxation set, the base's shared relaxed grid and the violation
  // manager (also in the base's registry under its class); null while closed.
  TJeuDAssouplissements* Assouplissements() const { return FAssouplissements.get(); }
  TValeursPlacesAssouplies* ValeursPlacesAssouplies() const { return FValeursAssouplies.get(); }
  TGestionViolationsBase* GestionViolations() const { return FGestionViolations.get(); }

 private:
  void Fermer();
  void Ouvrir();
  void InvaliderCaches();
  void TraitementApresChargement(bool ARelecture);
  void MajSemainesFerieesApresChargement();
  void RetirerNotifieur();
  class TRelais;
  class TInfosRollback;

  void SurCours(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void SurRelationCoursRessource(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void SurRelationRessourceEleve(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void SurRelationPartiesDeClasse(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void SurRelationClasseMatiere(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void SurClasse(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void SurPartieDeClasse(TPublisher&, const TypeSegments& AEvenement, std::any& AArg);
  void ReinitialiserDemiPension();
  void OublierPoidsCours(uint32_t ACours);
  void InvaliderPoidsClasse(uint32_t AClasse);
  // A course the level changed: its weights, kept after the change, leave at its rollback.
  void NoterCoursChange(uint32_t ACours);
  // Whether the half-board counts read the link: a class's or a part's, to a course of the
  // normal teaching (a course that turns to it or leaves it resets them).
  bool LienDemiPension(const TypeRelationCoursRessource& ALien) const;
  void AbonnerTables(bool AAbonner);
  bool CoursAvecClasseOuPartie(uint32_t ACours) const;

  TBaseXiMrv& FBase;
  bool FOuvert = false;
  bool FAbonneTables = false;
  // What the base's multicast invoker holds: it would keep the caches alive
  // after the base freed them, so it holds a relay that forgets them instead.
  TRef<IInterface> FRelais;
  // A read of the base ended since it was opened: the next one is a reload.
  bool FDejaLue = false;
  std::unique_ptr<TJeuDeContraintesCours> FJeuCours;
  std::unique_ptr<TJeuDeContraintesSubstitut> FJeuSubstitut;
  // Shared by the course constraint set and the violation manager.
  std::unique_ptr<TOptimisationsCoursPeres> FOptimPere;
  std::unique_ptr<TJeuDAssouplissements> FAssouplissements;
  std::unique_ptr<TValeursPlacesAssouplies> FValeursAssouplies;
  std::unique_ptr<TGestionViolationsBase> FGestionViolations;
  // The innermost open level's record; the records of the levels around it follow it.
  TInfosRollback* FPremierRollback = nullptr;
  std::weak_ptr<TFournisseursInfosTransaction> FFournisseurs;
};

}  // namespace calvane
