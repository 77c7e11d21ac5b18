#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "foundation/evenements/Publisher.h"
#include "sessions/scolaire/Type_HttpNotificationDonnes.h"

namespace calvane {

class TBaseXi;
class TCustomXi;
class TGestionnaireInvocateursMultiples;

// Ties the kinds of data that the web sessions keep for their whole length (reference lists,
// rights) to the tables of the base they are built from. A table's changes are watched only
// while some kind that depends on it has been sent to a session; when such a table changes,
// every session is told to forget the kinds that depend on it, and the watch is dropped until a
// session is sent those kinds again. Main thread only; the base and the event manager outlive
// it.
class THttpGestionnaireAbonnementXi {
 public:
  THttpGestionnaireAbonnementXi(TBaseXi& ABaseXi,
                                TGestionnaireInvocateursMultiples& AGestionnaireEvenements);
  ~THttpGestionnaireAbonnementXi();
  THttpGestionnaireAbonnementXi(const THttpGestionnaireAbonnementXi&) = delete;
  THttpGestionnaireAbonnementXi& operator=(const THttpGestionnaireAbonnementXi&) = delete;

  // A session has just been sent that kind.
  void SurAbonnement(THttpAbonnementNotificationDonnes& AEvenement);
  // The class names of the tables a kind depends on; empty for an unknown kind or a table the
  // base lacks.
  std::set<std::string> GetTablesDeType(TypeHttpNotificationDonnes AType) const;
  // Subscribes (or unsubscribes) the kind on each of its tables; a table is watched from the
  // first kind that needs it to the last.
  void Abonner(TypeHttpNotificationDonnes AType, bool AAbonner);
  // Watches (or stops watching) the table of that class name; an unknown name does nothing.
  void AbonnerTable(const std::string& ANomTable, bool AAbonner);
  // The kinds subscribed on a table.
  TypeEnsembleHttpNotificationDonnes TypesDeTable(const std::string& ANomTable) const;

 private:
  friend struct TAiguillageAbonnementXi;
  // The change handler of the table of that index in FTables.
  void OnChangeArticle(size_t ATable, const TypeSegments& AEvenement);

  TBaseXi& FBaseXi;
  TGestionnaireInvocateursMultiples& FGestionnaireEvenements;
  std::map<std::string, TypeEnsembleHttpNotificationDonnes> FDictionnaire;
  std::map<TypeHttpNotificationDonnes, std::set<std::string>> FDictionnaireTablesDeType;
  // The seven tables the kinds depend on, in the order names are compared.
  std::vector<const TCustomXi*> FTables;
};

}  // namespace calvane
