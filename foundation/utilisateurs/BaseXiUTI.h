#pragma once

#include <cstdint>

#include "foundation/base/BaseXi.h"
#include "foundation/utilisateurs/XiServeurs.h"
#include "foundation/utilisateurs/XiUtilisateurs.h"

namespace calvane {

// Display formatters of the servers; they only hold their tables.
class TRequetesVisuServeurDonnees : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuServeurDonnees, TRequetesVisu)
 public:
  explicit TRequetesVisuServeurDonnees(TXiServeurDonnees& AServeurs) : ServeursDonnees(AServeurs) {}
  TXiServeurDonnees& ServeursDonnees;
};

class TRequetesVisuServeurSecondaire : public TRequetesVisu {
  CALVANE_CLASSE(TRequetesVisuServeurSecondaire, TRequetesVisu)
 public:
  TRequetesVisuServeurSecondaire(TXiServeurDonnees& AServeurs, TXiServeurSecondaire& ASecondaires)
      : ServeursDonnees(AServeurs), ServeursSecondaires(ASecondaires) {}
  TXiServeurDonnees& ServeursDonnees;
  TXiServeurSecondaire& ServeursSecondaires;
};

// The users base: data servers, secondary servers, users, groups,
// assignments and identity-service accounts of an installation. The data
// server owns it; the HTTP server keeps a copy and merges every copy it
// receives into it (DebuterSynchronisation, SynchroniserDepuis, the
// verification of the predefined rows, TerminerSynchronisation). Make it
// with CreerBaseXi. Main thread only.
class TBaseXiUTI : public TBaseXi {
 public:
  // AAvecGroupesParDefaut: the groups' initial-articles manager creates the
  // default profile groups (any value other than 0).
  explicit TBaseXiUTI(uint8_t AAvecGroupesParDefaut = 0, int32_t AParametre = 0);

  bool AvecGroupesParDefaut() const { return FAvecGroupesParDefaut != 0; }

  // Every row becomes unmarked.
  void DebuterSynchronisation();
  // Merges every table of ASource: rows are matched by Ident, references are
  // translated through the Idents of the rows they designate (0 when the
  // designated row has no counterpart), and every row brought is marked.
  void SynchroniserDepuis(TBaseXiUTI& ASource);
  // Deletes the rows still unmarked, the referencing tables before the
  // tables they reference, so that no deletion is refused for a reference
  // that is about to go too.
  void TerminerSynchronisation();

  TXiLiveEdu* LiveEdu = nullptr;
  TXiGroupeUtilisateurs* GroupesUtilisateurs = nullptr;
  TXiServeurDonnees* ServeursDonnees = nullptr;
  TXiServeurSecondaire* ServeursSecondaires = nullptr;
  TXiUtilisateur* Utilisateurs = nullptr;
  TXiAffectationUtilisateur* AffectationsUtilisateurs = nullptr;

 protected:
  void CreerTables() override;
  void CreerRequetesVisu() override;

 private:
  uint8_t FAvecGroupesParDefaut;
};

// The users-base manager as the registry gives it; its other operations
// belong to the server program.
struct IGestionBaseUtilisateurs : virtual IInterface {
  static constexpr TGUID IID = TGUID::Depuis("{56456DC1-F35D-45B6-9B82-E6DA9D29EDFE}");
  // Null when the manager holds no base.
  virtual TBaseXiUTI* GetBaseUtilisateurs() = 0;
};

// Accessors of the live users base (main thread; never raise): null when no
// manager is registered or when it holds no base.
TRef<IGestionBaseUtilisateurs> GestionBaseUtilisateurs();
TBaseXiUTI* BaseUtilisateurs();
TXiLiveEdu* TableLiveEdu();
TXiGroupeUtilisateurs* TableGroupesUtilisateurs();
TXiServeurDonnees* TableServeursDonnees();
TXiServeurSecondaire* TableServeursSecondaires();
TXiUtilisateur* TableUtilisateurs();
TXiAffectationUtilisateur* TableAffectationsUtilisateurs();

}  // namespace calvane
