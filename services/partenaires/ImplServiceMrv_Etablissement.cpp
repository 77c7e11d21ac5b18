/*
 * Creates, changes and deletes establishments, and answers whether one may be deleted. Setters of
 * the row's own fields go through ModifierChamp, and those of contact details through
 * ModifierContact, which creates the contact row when the establishment has none. Deletion is the
 * widest path: in one transaction it removes the rows that only link the establishment to
 * something else, clears its number in the pupils' data, and ends with its own row. The helpers at
 * the top pair each linked table with a way of deleting through its service, and fall back on the
 * table when the base lists no such service. Refusals travel as exceptions, which is how they
 * leave the transaction.
 */
#include "services/partenaires/ImplServiceMrv_Etablissement.h"

#include "foundation/base/ServiceDeBase.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/orientation/TableMrv_RelationOptionEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationOrientationEtablissement.h"
#include "schooldata/orientation/TableMrv_RelationSpecialiteEtablissement.h"
#include "schooldata/professeurs/ServiceRelationProfesseurEtablissementVS.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurEtablissementVS.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/interfaces/historiques/ServiceHistorique.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/interfaces/orientation/ServiceRelationSpecialiteEtablissement.h"
#include "services/relations/ServiceMrv_RelationOptionEtablissement.h"
#include "services/structure/TableStockeeService.h"
#include "services/structure/VerbesServiceMrv.h"
#include "storage/tables/etablissements/ServiceRelationEtablissementLV1.h"
#include "storage/tables/orientation/ServiceRelationOrientationEtablissement.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {

namespace {

// The rows of table X that name the establishment; none when the base has no such table.
template <class X>
std::vector<uint32_t> RangsQuiNomment(TBaseXi& ABase, TXiEtablissement& AEtablissements,
                                      uint32_t ANumeroEtablissement) {
  // A missing table gives the same answer as a table in which nothing names the establishment, so
  // callers need not tell the two apart.
  auto* table = TableDeBaseSiPresente<X>(ABase);
  if (!table) return {};
  return AEtablissements.ArticlesReferencantDepuisTable(ANumeroEtablissement, table);
}

using TSuppressionParService = std::function<bool(const std::vector<uint32_t>&)>;

// Deletes the rows of table X that name the establishment through AParService, or in the
// table when AParService answers that the base lists no service for them.
template <class X>
void SupprimerCeQuiNomme(TBaseXi& ABase, TXiEtablissement& AEtablissements,
                         uint32_t ANumeroEtablissement, const TSuppressionParService& AParService) {
  // The numbers are gathered before anything is deleted, since the search relies on rows that the
  // deletion removes.
  const std::vector<uint32_t> rangs =
      RangsQuiNomment<X>(ABase, AEtablissements, ANumeroEtablissement);
  // True from AParService means the rows have been dealt with; false means only that no service is
  // listed, and leads to the direct deletion below. A refusal by the service must come as an
  // exception, because false would send the same rows to the table and bypass it.
  if (rangs.empty() || AParService(rangs)) return;
  auto& table = TableDeBase<X>(ABase);
  // Each row is looked up again just before its turn, as the list was made earlier and a row may
  // have gone since.
  for (uint32_t rang : rangs)
    if (table.ArticleExiste(rang)) table.Supprimer(rang);
}

// All rows through one I.SupprimerTableau that cancels on the first refusal, when the base
// lists I.
template <class I>
TSuppressionParService EnUnTableau(TBaseXi& ABase) {
  // Holds the base by reference, so the returned function must not outlive it. Here it is built
  // and used within a single call of SupprimerCeQuiNomme.
  return [&ABase](const std::vector<uint32_t>& ARangs) {
    const auto service = ServiceDeBase<I>(&ABase);
    if (!service) return false;
    // SupprimerTableau reports a refusal in its result and not only by exception. It is turned
    // into one here, so that it leaves the surrounding transaction as a failure. A null result
    // counts as success.
    if (const TRef<IResultat> resultat = service->SupprimerTableau(ARangs, OOT_AnnulerSiErreur))
      if (resultat->EstErreur()) throw EResultat(resultat);
    return true;
  };
}

// Each row through I.Supprimer, when the base lists I; with ATable, only the rows still there
// when their turn comes.
template <class I>
TSuppressionParService UnParUnPar(TBaseXi& ABase, TCustomXi* ATable = nullptr) {
  // ATable is optional: when it is null, the rows are passed to the service without an existence
  // test.
  return [&ABase, ATable](const std::vector<uint32_t>& ARangs) {
    const auto service = ServiceDeBase<I>(&ABase);
    if (!service) return false;
    // With the rows {3, 7}, if deleting 3 also removes 7, then 7 is skipped when ATable is given.
    // Without ATable, Supprimer would still be called for 7.
    for (uint32_t rang : ARangs)
      if (!ATable || ATable->ArticleExiste(rang)) service->Supprimer(rang);
    return true;
  };
}

}  // namespace

// Common path of the setters for the row's own fields. AChangement receives the row and changes it
// in place; it usually captures the setter's parameters by reference, so it must run before the
// setter returns.
template <class F>
void TServiceEtablissement::ModifierChamp(uint32_t ANumeroEtablissement, F&& AChangement) {
  auto& etablissements = TableDeBase<TXiEtablissement>(Base());
  // An unknown number is refused here, before the change is attempted.
  etablissements.VerifierArticleExiste(ANumeroEtablissement, false);
  ModifierChampService(*this, etablissements, ANumeroEtablissement, std::forward<F>(AChangement));
}

// AEtablissement is not const: the contact number is cleared in the caller's own object, which a
// caller that reuses the model has to expect.
void TServiceEtablissement::CreerSurModele(TypeEtablissement& AEtablissement,
                                           uint32_t& ANumeroCree) {
  // A model never brings its contact row along: two establishments would share it.
  AEtablissement.NumeroCoordonnees = 0;
  ANumeroCree = TableDeBase<TXiEtablissement>(Base()).Creer(AEtablissement);
}

void TServiceEtablissement::Creer(const std::string& ANom, const std::string& ANumeroRNE,
                                  TypeUtilisationsEtablissement AUtilisation,
                                  uint32_t& ANumeroCree) {
  auto& etablissements = TableDeBase<TXiEtablissement>(Base());
  // The three values given are laid over the table's default row, so the remaining fields keep
  // their defaults.
  TypeEtablissement etablissement = etablissements.NouvelArticle();
  etablissement.Nom = ANom;
  etablissement.NumeroRNE = ANumeroRNE;
  etablissement.Utilisation = AUtilisation;
  ANumeroCree = etablissements.Creer(etablissement);
}

void TServiceEtablissement::ModifierSurModele(uint32_t ANumeroEtablissement,
                                              const TypeEtablissement& AEtablissement) {
  // Copies the whole model over the stored row, then puts back the two fields that tie the row to
  // its place and to its contact row. If the stored row has Ident 5 and contact 40 and the model
  // has 9 and 12, the result keeps 5 and 40 and takes everything else from the model.
  ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AStocke) {
    // Both values must be saved before the assignment, which overwrites them.
    const uint32_t ident = AStocke.Ident;
    const uint32_t coordonnees = AStocke.NumeroCoordonnees;
    AStocke = AEtablissement;
    AStocke.Ident = ident;
    AStocke.NumeroCoordonnees = coordonnees;
  });
}

void TServiceEtablissement::ModifierNom(uint32_t ANumeroEtablissement, const std::string& ANom) {
  ModifierChamp(ANumeroEtablissement,
                [&](TypeEtablissement& AEtablissement) { AEtablissement.Nom = ANom; });
}

void TServiceEtablissement::ModifierAbreviation(uint32_t ANumeroEtablissement,
                                                const std::string& AAbreviation) {
  ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) {
    AEtablissement.Abreviation = AAbreviation;
  });
}

void TServiceEtablissement::ModifierSigle(uint32_t ANumeroEtablissement,
                                          const std::string& ASigle) {
  ModifierChamp(ANumeroEtablissement,
                [&](TypeEtablissement& AEtablissement) { AEtablissement.Sigle = ASigle; });
}

void TServiceEtablissement::ModifierGenreEtablissement(uint32_t ANumeroEtablissement,
                                                       uint32_t ANumeroGenreEtablissement) {
  // The kind is stored as a bare number; the only existence check made on this path is the
  // establishment's, in ModifierChamp.
  ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) {
    AEtablissement.NumeroGenreEtablissement = ANumeroGenreEtablissement;
  });
}

void TServiceEtablissement::ModifierAcademie(uint32_t ANumeroEtablissement,
                                             const std::string& AAcademie) {
  ModifierChamp(ANumeroEtablissement,
                [&](TypeEtablissement& AEtablissement) { AEtablissement.Academie = AAcademie; });
}

void TServiceEtablissement::ModifierZone(uint32_t ANumeroEtablissement, uint32_t ANumeroZone) {
  ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) {
    AEtablissement.NumeroZone = ANumeroZone;
  });
}

void TServiceEtablissement::ModifierStatut(uint32_t ANumeroEtablissement,
                                           TypeStatutEtablissement AStatut) {
  ModifierChamp(ANumeroEtablissement,
                [&](TypeEtablissement& AEtablissement) { AEtablissement.Statut = AStatut; });
}

void TServiceEtablissement::ModifierUtilisation(uint32_t ANumeroEtablissement,
                                                TypeUtilisationsEtablissement AUtilisation) {
  // The new value replaces the old one as a whole, so a caller who wants to add a use must pass
  // the existing ones too.
  ModifierChamp(ANumeroEtablissement, [&](TypeEtablissement& AEtablissement) {
    AEtablissement.Utilisation = AUtilisation;
  });
}

void TServiceEtablissement::ModifierNumeroRNE(uint32_t ANumeroEtablissement,
                                              const std::string& ANumeroRNE) {
  ModifierChamp(ANumeroEtablissement,
                [&](TypeEtablissement& AEtablissement) { AEtablissement.NumeroRNE = ANumeroRNE; });
}

// Decides between the existing contact row and a new one. AExistant changes a row already there;
// otherwise ANouveau fills a default row, and AApresCreation, if given, finishes the work on the
// created row. AExistant and ANouveau are called without a test and so must not be empty, whereas
// AApresCreation may be left out.
void TServiceEtablissement::ModifierContact(
    uint32_t ANumeroEtablissement,
    const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
    const std::function<void(TypeCoordonnees&)>& ANouveau,
    const std::function<void(IServiceCoordonnees&, uint32_t)>& AApresCreation) {
  auto& etablissements = TableDeBase<TXiEtablissement>(Base());
  etablissements.VerifierArticleExiste(ANumeroEtablissement, false);
  // A local copy of the row: it tells whether there is a contact row and, if not, is written back
  // with the new contact's number.
  TypeEtablissement etablissement;
  etablissements.LireArticle(ANumeroEtablissement, etablissement);
  // Creating the contact row and linking it belong together; a failure between the two would
  // otherwise leave a contact row that no establishment names.
  EnTransaction([&]() -> TRef<IResultat> {
    const TRef<IServiceCoordonnees> coordonnees = ServiceDe<IServiceCoordonnees>(*this);
    // Zero is the only sign of a missing contact row. Any other number is handed to the contact
    // service as it is.
    if (etablissement.NumeroCoordonnees != 0) {
      AExistant(*coordonnees, etablissement.NumeroCoordonnees);
      return {};
    }
    // Starts from the contact table's defaults, so a setter that fills one field leaves the others
    // at their default values.
    TypeCoordonnees contact = TableDeBase<TXiCoordonnees>(Base()).NouvelArticle();
    ANouveau(contact);
    uint32_t numero = 0;
    coordonnees->CreerSurModele(contact, numero);
    // The link can only be written once CreerSurModele has returned the new number.
    etablissement.NumeroCoordonnees = numero;
    etablissements.Modifier(ANumeroEtablissement, etablissement);
    // Runs after the link is stored but still inside the transaction, so a failure here undoes the
    // new contact row and the link as well. An empty std::function tests false and is skipped;
    // calling it would throw.
    if (AApresCreation) AApresCreation(*coordonnees, numero);
    return {};
  });
}

void TServiceEtablissement::ModifierCoordonnees(uint32_t ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement& ACoordonnees) {
  // Built in full before it is known whether a contact row exists, because both branches use the
  // same content. Contact fields that ACoordonnees does not have keep the default row's values.
  TypeCoordonnees contact = TableDeBase<TXiCoordonnees>(Base()).NouvelArticle();
  contact.Adresse1 = ACoordonnees.Adresse1;
  contact.Adresse2 = ACoordonnees.Adresse2;
  contact.Adresse3 = ACoordonnees.Adresse3;
  contact.Adresse4 = ACoordonnees.Adresse4;
  contact.CodePostal = ACoordonnees.CodePostal;
  contact.NumeroVille = ACoordonnees.NumeroVille;
  contact.NumeroDepartement = ACoordonnees.NumeroDepartement;
  contact.NumeroPays = ACoordonnees.NumeroPays;
  // The contact row has no fields named after the school's offices, so the numbers take general
  // places: the secretariat in TelephoneFixe, TelScolarite in TelephonePortable.Numero and the fax
  // in AutreTelephone. The one-field setters below use the same places and must stay in step with
  // these lines.
  contact.TelephoneFixe = ACoordonnees.TelSecretariat;
  contact.TelephonePortable.Numero = ACoordonnees.TelScolarite;
  contact.AutreTelephone = ACoordonnees.Fax;
  contact.SiteInternet = ACoordonnees.SiteInternet;
  contact.Email = ACoordonnees.EMail;
  ModifierContact(
      ANumeroEtablissement,
      [&](IServiceCoordonnees& AService, uint32_t ANumero) {
        AService.ModifierSurModele(ANumero, contact);
      },
      [&](TypeCoordonnees& ANouveau) { ANouveau = contact; });
}

// The one-field contact setters: the field on the existing row through the contact service, or
// on a new default row.
#define CALVANE_CONTACT_ETABLISSEMENT(Operation, Type, Parametre, Appel, Champ)          \
  void TServiceEtablissement::Operation(uint32_t ANumeroEtablissement, Type Parametre) { \
    ModifierContact(                                                                     \
        ANumeroEtablissement,                                                            \
        [&](IServiceCoordonnees& AService, uint32_t ANumero) {                           \
          AService.Appel(ANumero, Parametre);                                            \
        },                                                                               \
        [&](TypeCoordonnees& AContact) { AContact.Champ = Parametre; });                 \
  }

// Appel is only the name of the contact service's method, to which the macro adds the arguments.
// ModifierVille thus calls ModifierNumeroVille(ANumero, ANumeroVille) on an existing row, and sets
// NumeroVille on a new one. ANumero is the contact row's number, not the establishment's.
CALVANE_CONTACT_ETABLISSEMENT(ModifierAdresse1, const std::string&, AAdresse1, ModifierAdresse1,
                              Adresse1)
CALVANE_CONTACT_ETABLISSEMENT(ModifierAdresse2, const std::string&, AAdresse2, ModifierAdresse2,
                              Adresse2)
CALVANE_CONTACT_ETABLISSEMENT(ModifierAdresse3, const std::string&, AAdresse3, ModifierAdresse3,
                              Adresse3)
CALVANE_CONTACT_ETABLISSEMENT(ModifierAdresse4, const std::string&, AAdresse4, ModifierAdresse4,
                              Adresse4)
CALVANE_CONTACT_ETABLISSEMENT(ModifierCodePostal, const std::string&, ACodePostal,
                              ModifierCodePostal, CodePostal)
CALVANE_CONTACT_ETABLISSEMENT(ModifierVille, uint32_t, ANumeroVille, ModifierNumeroVille,
                              NumeroVille)
CALVANE_CONTACT_ETABLISSEMENT(ModifierDepartement, uint32_t, ANumeroDepartement,
                              ModifierNumeroDepartement, NumeroDepartement)
CALVANE_CONTACT_ETABLISSEMENT(ModifierPays, uint32_t, ANumeroPays, ModifierNumeroPays, NumeroPays)
CALVANE_CONTACT_ETABLISSEMENT(ModifierTelSecretariat, const std::string&, ATelephoneSecretariat,
                              ModifierTelephoneFixe, TelephoneFixe)
CALVANE_CONTACT_ETABLISSEMENT(ModifierFax, const std::string&, AFax, ModifierAutreTelephone,
                              AutreTelephone)
CALVANE_CONTACT_ETABLISSEMENT(ModifierSiteInternet, const std::string&, ASiteInternet,
                              ModifierSiteInternet, SiteInternet)

#undef CALVANE_CONTACT_ETABLISSEMENT

void TServiceEtablissement::ModifierTelScolarite(uint32_t ANumeroEtablissement,
                                                 const std::string& ATelephoneScolarite) {
  // Written out because the contact service takes a whole telephone structure and not a string,
  // which the macro could not build. Only Numero is filled; the rest of the structure stays as its
  // constructor leaves it, on an existing row as on a new one.
  TypeTelephonePortable telephone;
  telephone.Numero = ATelephoneScolarite;
  ModifierContact(
      ANumeroEtablissement,
      [&](IServiceCoordonnees& AService, uint32_t ANumero) {
        AService.ModifierTelephonePortable(ANumero, telephone);
      },
      [&](TypeCoordonnees& AContact) { AContact.TelephonePortable = telephone; });
}

void TServiceEtablissement::ModifierEmail(uint32_t ANumeroEtablissement, const std::string& AEmail,
                                          bool ACorrDefautEmailAutorise) {
  // Existing details always follow the consent rule; the caller's flag only counts for a
  // first address.
  ModifierContact(
      ANumeroEtablissement,
      [&](IServiceCoordonnees& AService, uint32_t ANumero) {
        // The caller's flag is deliberately not passed here; it is used only in the function that
        // runs after a creation.
        AService.ModifierEmail(ANumero, AEmail, true);
      },
      [](TypeCoordonnees&) {},
      [&](IServiceCoordonnees& AService, uint32_t ANumero) {
        // The function that fills the new row does nothing, so the row is created without this
        // address. The address then goes through the service, the only place where the consent
        // flag can be passed along with it.
        AService.ModifierEmail(ANumero, AEmail, ACorrDefautEmailAutorise);
      });
}

void TServiceEtablissement::Supprimer(uint32_t ANumeroEtablissement) {
  auto& etablissements = TableDeBase<TXiEtablissement>(Base());
  // Made before the transaction and before any linked row is touched, so a refusal here changes
  // nothing.
  VerifierArticleSupprimable(*this, etablissements, ANumeroEtablissement);
  TypeEtablissement etablissement;
  // Read now because the contact number is used inside the transaction, where the establishment's
  // row is finally deleted.
  etablissements.LireArticle(ANumeroEtablissement, etablissement);
  TBaseXi& base = Base();
  EnTransaction([&]() -> TRef<IResultat> {
    if (etablissement.NumeroCoordonnees != 0)
      ServiceDe<IServiceCoordonnees>(*this)->Supprimer(etablissement.NumeroCoordonnees);
    // Rows that only link the establishment to something else are deleted, not cleared, as they
    // mean nothing without it. The second argument group chooses the way: one by one here, in a
    // single call where EnUnTableau is used.
    SupprimerCeQuiNomme<TXiRelationOrientationEtablissement>(
        base, etablissements, ANumeroEtablissement,
        UnParUnPar<IServiceRelationOrientationEtablissement>(base));
    SupprimerCeQuiNomme<TXiRelationSpecialiteEtablissement>(
        base, etablissements, ANumeroEtablissement,
        UnParUnPar<IServiceRelationSpecialiteEtablissement>(base));
    // One call for all the rows: the first refusal comes back as an error result, which
    // EnUnTableau throws, and the whole deletion is undone.
    SupprimerCeQuiNomme<TXiRelationOptionEtablissement>(
        base, etablissements, ANumeroEtablissement,
        EnUnTableau<IServiceRelationOptionEtablissement>(base));
    SupprimerCeQuiNomme<TXiRelationEtablissementLV1>(
        base, etablissements, ANumeroEtablissement,
        UnParUnPar<IServiceRelationEtablissementLV1>(base));
    // A pupil's orientation is kept and only loses its establishment, unlike the link rows above.
    // A base without this table skips the step.
    if (auto* orientations = TableDeBaseSiPresente<TXiOrientationEleve>(base)) {
      // Through the pupils' orientation service when the base lists it, whose refusal undoes
      // the whole deletion; on the row alike otherwise.
      const TRef<IServiceOrientationEleve> service = ServiceDeBase<IServiceOrientationEleve>(&base);
      for (uint32_t rang :
           etablissements.ArticlesReferencantDepuisTable(ANumeroEtablissement, orientations)) {
        // The row is read in full and written back with a single field changed, because Modifier
        // takes a complete row.
        TypeOrientationEleve orientation;
        orientations->LireArticle(rang, orientation);
        orientation.NumeroEtablissement = 0;
        if (service)
          service->Modifier(rang, orientation);
        else
          orientations->Modifier(rang, orientation);
      }
    }
    // Pupils are kept as well: their last establishment is set to 0, which stands for none.
    const std::vector<uint32_t> eleves =
        RangsQuiNomment<TXiEleve>(base, etablissements, ANumeroEtablissement);
    if (!eleves.empty()) {
      // The pupils' service is asked for only when some pupil names the establishment, so a
      // deletion that concerns no pupil does not depend on it.
      const TRef<IServiceEleve> service = ServiceDe<IServiceEleve>(*this);
      for (uint32_t eleve : eleves) service->ModifierDernierEtablissement(eleve, 0);
    }
    // A history row may go with the family of one deleted before it.
    SupprimerCeQuiNomme<TXiHistorique>(
        base, etablissements, ANumeroEtablissement,
        UnParUnPar<IServiceHistorique>(base, &TableDeBase<TXiHistorique>(base)));
    SupprimerCeQuiNomme<TXiRelationProfesseurEtablissementVS>(
        base, etablissements, ANumeroEtablissement,
        EnUnTableau<IServiceRelationProfesseurEtablissementVS>(base));
    // Comes last, because the searches above look for the rows that refer to this establishment
    // and the links must be gone or cleared before it disappears.
    etablissements.Supprimer(ANumeroEtablissement);
    return {};
  });
}

TRef<IResultat> TServiceEtablissement::SupprimerTableau(
    const std::vector<uint32_t>& ATableauEtablissements, TypeOptionOperationTableau AOption) {
  // Each establishment is deleted by Supprimer in a transaction of its own; this method opens no
  // wider one around the list.
  return SupprimerTableauService(ATableauEtablissements, AOption,
                                 TableDeBase<TXiEtablissement>(Base()),
                                 [&](uint32_t ANumero) { Supprimer(ANumero); });
}

// Answers without changing anything. It is stricter than Supprimer, which does not call it: a
// single link row for a first language makes the answer false, while Supprimer would delete that
// row and go on.
bool TServiceEtablissement::EstSupprimable(uint32_t ANumeroEtablissement, bool& AUtiliseParEleves) {
  TBaseXi& base = Base();
  auto& etablissements = TableDeBase<TXiEtablissement>(base);
  // A missing table gives a null pointer and counts as not naming the establishment, so the
  // pointers can be passed without a test.
  const auto nomme = [&](TXiClientServeur_* ATable) {
    return ATable && etablissements.EstReferenceDepuisTable(ANumeroEtablissement, ATable);
  };
  // Set before the checks that may return early, so the caller can rely on it even when the answer
  // is false. Either a pupil or a history row is enough.
  AUtiliseParEleves = nomme(TableDeBaseSiPresente<TXiEleve>(base)) ||
                      nomme(TableDeBaseSiPresente<TXiHistorique>(base));
  // VerifierArticleSupprimable refuses by throwing; here a refusal is an ordinary answer and
  // becomes false. Any other standard exception raised by the check also reads as not deletable.
  try {
    VerifierArticleSupprimable(*this, etablissements, ANumeroEtablissement);
  } catch (const std::exception&) {
    return false;
  }
  // Being named in any one of these tables is enough to answer false. Pupils and history rows are
  // not among them: they are reported through AUtiliseParEleves and left to the caller to weigh.
  return !nomme(TableDeBaseSiPresente<TXiEtablissementBase>(base)) &&
         !nomme(TableDeBaseSiPresente<TXiRelationProfesseurEtablissementVS>(base)) &&
         !nomme(TableDeBaseSiPresente<TXiRelationOrientationEtablissement>(base)) &&
         !nomme(TableDeBaseSiPresente<TXiRelationOptionEtablissement>(base)) &&
         !nomme(TableDeBaseSiPresente<TXiRelationEtablissementLV1>(base)) &&
         !nomme(TableDeBaseSiPresente<TXiOrientationEleve>(base));
}

void TServiceEtablissement::DeclarerProxies() {
  const TRef<TProxyGeneriqueServiceInvocable> proxy =
      RecenserInterface<IServiceEtablissement>(false, 10);
  // The description belongs to the proxy held just above, which must stay alive while it is being
  // filled.
  IInfoServiceInvocable& description = *proxy->GetInfoServiceInvocable();
  const TXiClientServeur_* etablissements = &TableDeBase<TXiEtablissement>(Base());
  // Here the parameter is a whole establishment row; the declarations that follow concern only row
  // numbers.
  for (const char* methode : {"CreerSurModele", "ModifierSurModele"})
    DeclarerArticleService(description, methode, "AEtablissement", RuzBase(), etablissements);
  for (const char* methode : {"CreerSurModele", "Creer"})
    DeclarerNumeroArticleService(description, methode, "ANumeroCree", RuzBase(), etablissements);
  // Found by parameter name across the interface's method table, so a new method taking
  // ANumeroEtablissement is declared without a change here.
  for (const TMethodeTable& methode : IServiceEtablissement::Table().Methodes)
    for (const TParametreTable& parametre : methode.Parametres)
      if (parametre.Nom == "ANumeroEtablissement")
        DeclarerNumeroArticleService(description, methode.Nom, parametre.Nom, RuzBase(),
                                     etablissements);
  // The list has its own parameter name, which the loop above does not match; the suffix Elements
  // designates the numbers inside it.
  DeclarerNumeroArticleService(description, "SupprimerTableau", "ATableauEtablissements.Elements",
                               RuzBase(), etablissements);
  // A second interface, identified by its IID, gets a local proxy besides the generic one. The
  // calvane:: qualifier is needed because inside this class a plain Creer would find the member
  // method that creates an establishment.
  RecenserProxy(calvane::Creer<TProxyServiceLocal>(IServiceIntegriteEtablissement::IID));
}

}  // namespace calvane
