/*
 * Runs a one-shot watch on the base's tables for the sake of the web sessions. A subscription
 * event leads through SurAbonnement and Abonner to a handler on the tables of that kind; the first
 * change to such a table reaches OnChangeArticle, which broadcasts the kinds concerned and then
 * unsubscribes them until the next subscription event. FDictionnaire holds the subscribed kinds by
 * table name, and a table is watched exactly while its set is not empty. FTables, TableAbonnement
 * and the generated handlers share one index, so their orders must agree.
 */
#include "sessions/scolaire/HttpGestionnaireAbonnementXi.h"

#include <array>
#include <exception>
#include <utility>

#include "foundation/base/BaseXi.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/invocation/InvocateurMultiple.h"
#include "http/commun/CustomJournal.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/etablissements/TableMrv_DocJointEtablissement.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/niveaux/TableMrv_Niveau.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/profils/TableMrv_AutorisationPersonnel.h"
#include "schooldata/profils/TableMrv_AutorisationProfesseur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {

namespace {

// The tables in the order their names are compared: attached documents, classes, groups,
// levels, teachers, teacher rights, staff rights.
enum TableAbonnement : size_t {
  TA_DocJoint,
  TA_Classe,
  TA_Groupe,
  TA_Niveau,
  TA_Professeur,
  TA_AutorisationProfesseur,
  TA_AutorisationPersonnel,
  // Not a table but their number, 7; it sizes the array of handlers.
  TA_Nombre
};

struct TTablesDeType {
  TypeHttpNotificationDonnes Type;
  std::vector<TableAbonnement> Tables;
};

// A kind may need several tables and a table may serve several kinds: a change to a class concerns
// THND_ListeClasse and THND_ListeClasseNiveau, a change to a level only the second.
const TTablesDeType KTablesDeType[] = {
    {THND_ListeDocJointEtablissement, {TA_DocJoint}},
    {THND_ListeClasse, {TA_Classe}},
    {THND_ListeClasseNiveau, {TA_Classe, TA_Niveau}},
    {THND_ListeGroupe, {TA_Groupe}},
    {THND_ListeProfesseur, {TA_Professeur}},
    {THND_AutorisationProfesseur, {TA_AutorisationProfesseur}},
    {THND_AutorisationPersonnel, {TA_AutorisationPersonnel}},
};

using TMethodeAbonnement = TPtrMethode<void(THttpAbonnementNotificationDonnes&)>;

}  // namespace

// One change handler per table, so that the handler knows which table changed.
struct TAiguillageAbonnementXi {
  // The index is fixed in the function itself, since the callback carries just a function and an
  // object pointer and could not otherwise tell which table changed.
  template <size_t I>
  static void Changement(void* AObjet, TPublisher&, const TypeSegments& AEvenement, std::any&) {
    static_cast<THttpGestionnaireAbonnementXi*>(AObjet)->OnChangeArticle(I, AEvenement);
  }
  template <size_t... I>
  static std::array<TypeCallbackNotification::TypeFonction, TA_Nombre> Fonctions(
      std::index_sequence<I...>) {
    return {&Changement<I>...};
  }
  // Gives the same function and object for a table at each call, so the callback passed when
  // unsubscribing matches the one subscribed.
  static TypeCallbackNotification Rappel(THttpGestionnaireAbonnementXi* AObjet, size_t ATable) {
    static const auto fonctions = Fonctions(std::make_index_sequence<TA_Nombre>());
    return {fonctions[ATable], AObjet};
  }
};

THttpGestionnaireAbonnementXi::THttpGestionnaireAbonnementXi(
    TBaseXi& ABaseXi, TGestionnaireInvocateursMultiples& AGestionnaireEvenements)
    : FBaseXi(ABaseXi), FGestionnaireEvenements(AGestionnaireEvenements) {
  // Must follow the order of TableAbonnement. A table the base lacks leaves a null entry, which
  // keeps the later indices in place.
  FTables = {TableDeBaseSiPresente<TXiDocJointEtablissement>(ABaseXi),
             TableDeBaseSiPresente<TXiClasse>(ABaseXi),
             TableDeBaseSiPresente<TXiGroupe>(ABaseXi),
             TableDeBaseSiPresente<TXiNiveau>(ABaseXi),
             TableDeBaseSiPresente<TXiProfesseur>(ABaseXi),
             TableDeBaseSiPresente<TXiAutorisationProfesseur>(ABaseXi),
             TableDeBaseSiPresente<TXiAutorisationPersonnel>(ABaseXi)};
  for (const TTablesDeType& type : KTablesDeType) {
    std::set<std::string>& noms = FDictionnaireTablesDeType[type.Type];
    // An absent table is left out of the names, so a kind whose tables are all absent has an empty
    // set and Abonner does nothing for it.
    for (TableAbonnement table : type.Tables)
      if (FTables[table]) noms.emplace(FTables[table]->Classe().Nom);
  }
  FGestionnaireEvenements.InvocateurDeMethode<void(THttpAbonnementNotificationDonnes&)>()->Abonner(
      TMethodeAbonnement::De<&THttpGestionnaireAbonnementXi::SurAbonnement>(this));
}

THttpGestionnaireAbonnementXi::~THttpGestionnaireAbonnementXi() {
  // Cut first, so that no new subscription event can set up a watch again while the loop below
  // removes them.
  FGestionnaireEvenements.InvocateurDeMethode<void(THttpAbonnementNotificationDonnes&)>()
      ->Desabonner(TMethodeAbonnement::De<&THttpGestionnaireAbonnementXi::SurAbonnement>(this));
  // The table handlers hold this object's address and must not outlive it. Kinds that were not
  // subscribed are skipped by Abonner.
  for (const TTablesDeType& type : KTablesDeType) Abonner(type.Type, false);
}

void THttpGestionnaireAbonnementXi::SurAbonnement(THttpAbonnementNotificationDonnes& AEvenement) {
  Abonner(AEvenement.Type, true);
}

std::set<std::string> THttpGestionnaireAbonnementXi::GetTablesDeType(
    TypeHttpNotificationDonnes AType) const {
  auto trouve = FDictionnaireTablesDeType.find(AType);
  return trouve == FDictionnaireTablesDeType.end() ? std::set<std::string>() : trouve->second;
}

// Searches without operator[], so that asking about a table never adds an empty entry.
TypeEnsembleHttpNotificationDonnes THttpGestionnaireAbonnementXi::TypesDeTable(
    const std::string& ANomTable) const {
  auto trouve = FDictionnaire.find(ANomTable);
  return trouve == FDictionnaire.end() ? TypeEnsembleHttpNotificationDonnes() : trouve->second;
}

// With THND_ListeClasse subscribed, adding THND_ListeClasseNiveau starts a watch on the levels
// only, the classes being watched already. Removing THND_ListeClasse afterwards keeps the watch on
// the classes, which the other kind still needs.
void THttpGestionnaireAbonnementXi::Abonner(TypeHttpNotificationDonnes AType, bool AAbonner) {
  for (const std::string& table : GetTablesDeType(AType)) {
    TypeEnsembleHttpNotificationDonnes types = TypesDeTable(table);
    TypeEnsembleHttpNotificationDonnes autres = types;
    autres.Exclure(AType);
    // The tables that stay watched for the other kinds subscribed on this one.
    std::set<std::string> gardees;
    for (const TTablesDeType& type : KTablesDeType)
      if (autres.Contient(type.Type)) gardees.merge(GetTablesDeType(type.Type));
    // Already in the requested state: a second session sent the same kind must not subscribe the
    // handler twice.
    if (AAbonner == types.Contient(AType)) continue;
    // The publisher is called only for the first kind to arrive on a table or the last to leave
    // it.
    if (!gardees.contains(table)) AbonnerTable(table, AAbonner);
    if (AAbonner)
      types.Inclure(AType);
    else
      types.Exclure(AType);
    FDictionnaire[table] = types;
  }
}

void THttpGestionnaireAbonnementXi::AbonnerTable(const std::string& ANomTable, bool AAbonner) {
  for (size_t indice = 0; indice < FTables.size(); ++indice) {
    const TCustomXi* table = FTables[indice];
    // Null entries are skipped, and the index found selects the handler that will report this same
    // table.
    if (!table || table->Classe().Nom != ANomTable) continue;
    const TypeCallbackNotification rappel = TAiguillageAbonnementXi::Rappel(this, indice);
    if (AAbonner)
      FBaseXi.Publisher().AbonnerATable(table, cNotifGenerique, 0, rappel);
    else
      FBaseXi.Publisher().DesabonnerDeTable(table, cNotifGenerique, 0, rappel);
    return;
  }
}

void THttpGestionnaireAbonnementXi::OnChangeArticle(size_t ATable, const TypeSegments& AEvenement) {
  try {
    int32_t article = 0;
    const TypeOperation operation = TPublisherStd::OpEtArticle(AEvenement, article);
    // Other operations leave the subscriptions untouched, so the watch is still there for the
    // first real change.
    if (operation != cNotifApresCreation && operation != cNotifApresModification &&
        operation != cNotifApresSuppression)
      return;
    const TCustomXi* table = ATable < FTables.size() ? FTables[ATable] : nullptr;
    if (!table) return;
    // A copy is needed, because the Abonner calls below modify FDictionnaire while these kinds are
    // still being read.
    const TypeEnsembleHttpNotificationDonnes types = TypesDeTable(std::string(table->Classe().Nom));
    if (types.Vide()) return;
    // Sent before the watches are dropped: if a receiver raises, the loop below is skipped and the
    // next change notifies again.
    THttpNotificationDonnes notification{types};
    FGestionnaireEvenements.InvocateurDeMethode<void(THttpNotificationDonnes&)>()->GetInvocateur()(
        notification);
    // Unsubscribing a kind acts on all its tables: a changed class also ends the watch on the
    // levels when THND_ListeClasseNiveau was the kind that needed it.
    for (const TTablesDeType& type : KTablesDeType)
      if (types.Contient(type.Type)) Abonner(type.Type, false);
  } catch (const Exception& exception) {
    // The error ends here in the journal and does not travel back into the publisher that called
    // the handler.
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[THttpGestionnaireAbonnementXi.OnChangeArticle]" +
                          std::string(exception.Classe().Nom) + " - " + exception.Message());
  } catch (const std::exception& exception) {
    TCustomJournal::TracerDansJournal(
        "Exceptions", "[THttpGestionnaireAbonnementXi.OnChangeArticle]std::exception - " +
                          std::string(exception.what()));
  }
}

}  // namespace calvane
