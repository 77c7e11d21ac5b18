// The establishments' and contact details' services over a base built in code: the contact row
// made on the first change, the e-mail consent rule, the mobile dialling code, the deletion
// that clears whatever names an establishment or nothing at all, and the slots on the wire.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "foundation/basestockee/ResultatBase.h"
#include "foundation/invocation/TableServiceInvocable.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/contacts/ServiceDepartement.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/etablissements/ServiceContrat.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_RelationEtablissementLV1.h"
#include "schooldata/gep/ServiceDivisionGEP.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/gep/TableMrv_ServiceGEP.h"
#include "schooldata/matieres/TableMrv_LV1.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "schooldata/orientation/TableMrv_OrientationEleve.h"
#include "schooldata/parametres/ParametresContact.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfesseurProfesseurGEP.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/tests/base/CreerSansControle.h"
#include "services/contacts/ImplServiceMrv_Civilite.h"
#include "services/contacts/ImplServiceMrv_Coordonnees.h"
#include "services/eleves/ImplServiceMrv_Eleve.h"
#include "services/entreprises/ServiceMrv_DomaineProfessionnel.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "services/interfaces/orientation/ServiceOrientationEleve.h"
#include "services/partenaires/ImplServiceMrv_Entete.h"
#include "services/partenaires/ImplServiceMrv_Etablissement.h"
#include "services/partenaires/ImplServiceMrv_EtablissementBase.h"
#include "services/professeurs/ImplServiceMrv_ProfesseurGEP.h"
#include "services/referentiels/ImplServiceMrv_DivisionGEP.h"
#include "services/referentiels/ServiceMrv_Bourse.h"
#include "services/referentiels/ServiceMrv_CompagnieAssurance.h"
#include "services/relations/ImplServiceMrv_RelationProfesseurProfesseurGEP.h"
#include "services/relations/ImplServiceMrv_ServiceGEP.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/patchs/ListePatcheursRuzBaseMorvex.h"
#include "storage/tables/contacts/ServiceAuthentifiant.h"
#include "storage/tables/contacts/ServiceCivilite.h"
#include "storage/tables/journal/ServiceInformationBase.h"
#include "storage/tables/utilisateurs/ServiceCopieGroupeUtilisateur.h"
#include "storage/tests/ImageEcoleDemoEssai.h"
#include "transport/client/ProxyServiceLocal.h"

namespace calvane {
namespace {

// The base's journal of major operations: the results it records.
class TJournalEssai : public TObjetInterfacable, public virtual IServiceInformationBase {
  CALVANE_CLASSE(TJournalEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceInformationBase)

 public:
  // Keeps the operation with its result and hands back the position counted from 1: the first line
  // recorded gets number 1.
  void CreerSurModele(TypeInformationBase& ALigne, uint32_t& ANumeroCree) override {
    Lignes.push_back({ALigne.Operation, ALigne.ResultatOperation});
    ANumeroCree = static_cast<uint32_t>(Lignes.size());
  }
  // No result is given on this path, so the line is recorded as successful.
  void Creer(TypeInfoBaseOperation AOperation, uint32_t& ANumeroCree) override {
    Lignes.push_back({AOperation, IBR_Ok});
    ANumeroCree = static_cast<uint32_t>(Lignes.size());
  }
  // Not used by these tests.
  void CreerEnErreur(TypeInfoBaseOperation, uint32_t&) override {}
  void ModifierResultatOperation(uint32_t, TypeInfoBaseResultatOperation) override {}
  void Supprimer(uint32_t) override {}
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    return nullptr;
  }
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau) override { return nullptr; }
  // Public, because the merge tests read the lines and empty them between steps to count what one
  // call adds.
  std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>> Lignes;
};

// Fixture whose tests call the services through interfaces taken from FListe, not through the
// implementation classes. The merge fixture further down derives from it and adds the sites.
class ServiceEtablissementTest : public ::testing::Test {
 protected:
  // The order matters: the services and the journal go into the list, the list is attached to the
  // base, and the interface references are taken last, from a list that already holds them.
  ServiceEtablissementTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    TServiceInvocable::CreerService<TServiceEtablissement>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceCoordonnees>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEleve>(FListe, *FImage.Ruz, base);
    TServiceInvocable::CreerService<TServiceEtablissementBase>(FListe, *FImage.Ruz, base);
    // This service takes the base before the image, and the image as a plain pointer, unlike the
    // others created here.
    TServiceInvocable::CreerService<TServiceEntete>(FListe, base, FImage.Ruz.get());
    TServiceInvocable::CreerService<TServiceCivilite>(FListe, *FImage.Ruz, base);
    // The test journal stands where the base looks for its journal service. It is wrapped in a
    // local proxy and given its implementation before the proxy enters the list, so what the
    // services record ends up in FJournal->Lignes.
    const TRef<IProxyServiceInvocable> journal =
        Creer<TProxyServiceLocal>(IServiceInformationBase::IID);
    journal->SetImplementation(FJournal);
    FListe.SetProxy(IServiceInformationBase::IID, journal);
    TSetupBaseXi::SetServices(base, &FListe);
    FService = FListe.GetProxyParInterface<IServiceEtablissement>();
    FCoordonnees = FListe.GetProxyParInterface<IServiceCoordonnees>();
    FIntegrite = FListe.GetProxyParInterface<IServiceIntegriteEtablissement>();
    FBases = FListe.GetProxyParInterface<IServiceEtablissementBase>();
    // Set explicitly, so that the expectations on dialling codes do not depend on whatever a new
    // base holds.
    ParametresDeBase<TParametresContact>(base).SetIndicatifTelephonique("+33");
  }
  // The base holds the address of FListe, so it is told to forget the list before the list is
  // emptied and destroyed.
  ~ServiceEtablissementTest() override {
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  TXiEtablissement& Etablissements() { return FEssai.Table<TXiEtablissement>(); }
  TXiCoordonnees& Coordonnees() { return FEssai.Table<TXiCoordonnees>(); }
  // Creates an establishment with no declared use and, by default, no official number. It has no
  // contact row until a contact setter is called on it.
  uint32_t Nouveau(const std::string& ANom = "Lycée Voisin", const std::string& ARNE = "") {
    uint32_t numero = 0;
    FService->Creer(ANom, ARNE, {}, numero);
    return numero;
  }
  // Follows the establishment's contact number to the row. Call it once a setter has made that
  // row; before that the number is 0.
  const TypeCoordonnees& Contact(uint32_t AEtablissement) {
    return Coordonnees().Donnees(Etablissements().Donnees(AEtablissement).NumeroCoordonnees);
  }
  // Makes a contact row on its own, named by no establishment, for the tests that work on contact
  // details alone.
  uint32_t NouveauContact(const std::string& AEmail = "") {
    TypeCoordonnees contact = Coordonnees().NouvelArticle();
    contact.Email = AEmail;
    uint32_t numero = 0;
    FCoordonnees->CreerSurModele(contact, numero);
    return numero;
  }

  essai::TBaseXiMrvEssai FEssai;
  // Built from the base inside FEssai, which must therefore be declared first.
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceEtablissement> FService;
  TRef<IServiceCoordonnees> FCoordonnees;
  TRef<IServiceIntegriteEtablissement> FIntegrite;
  TRef<IServiceEtablissementBase> FBases;
  // Created with the members, so it already exists when the constructor body hands it to the
  // proxy.
  TRef<TJournalEssai> FJournal = Creer<TJournalEssai>();
};

TEST_F(ServiceEtablissementTest, AModelNeverBringsItsContactRowAndAChangeKeepsTheStoredOne) {
  const uint32_t autre = Nouveau("Autre");
  // Gives the model a contact row, without which the check that the copy has none would be
  // trivial.
  FService->ModifierAdresse1(autre, "1 rue Haute");
  TypeEtablissement modele = Etablissements().Donnees(autre);
  ASSERT_NE(modele.NumeroCoordonnees, 0u);
  uint32_t copie = 0;
  // The number is cleared in the caller's model as well as in the new row. Otherwise two
  // establishments would name one contact row, and changing or deleting one would affect the
  // other.
  FService->CreerSurModele(modele, copie);
  EXPECT_EQ(modele.NumeroCoordonnees, 0u);
  EXPECT_EQ(Etablissements().Donnees(copie).NumeroCoordonnees, 0u);

  // The row written over another keeps its identity and its own contact row.
  const TypeEtablissement avant = Etablissements().Donnees(autre);
  // Taken from the copy, so its Ident is the copy's. The write must put back the one stored for
  // the row being changed.
  TypeEtablissement remplacant = Etablissements().Donnees(copie);
  remplacant.Nom = "Renommé";
  // A live contact row different from the stored one, so that keeping the old number cannot happen
  // by accident.
  remplacant.NumeroCoordonnees = NouveauContact();
  FService->ModifierSurModele(autre, remplacant);
  EXPECT_EQ(Etablissements().Donnees(autre).Nom, "Renommé");
  EXPECT_EQ(Etablissements().Donnees(autre).Ident, avant.Ident);
  EXPECT_EQ(Etablissements().Donnees(autre).NumeroCoordonnees, avant.NumeroCoordonnees);
}

TEST_F(ServiceEtablissementTest,
       TheSchoolPhoneOfAnEstablishmentWithoutDetailsMakesARowWithNoPrefix) {
  const uint32_t etablissement = Nouveau();
  const int32_t avant = Coordonnees().NombreArticles();
  // The prefix stays empty on this path, although a number beginning 0692 is given "+262" by the
  // contact service's own mobile setter in a later test.
  FService->ModifierTelScolarite(etablissement, "0692123456");
  EXPECT_EQ(Coordonnees().NombreArticles(), avant + 1);
  EXPECT_EQ(Contact(etablissement).TelephonePortable.Numero, "0692123456");
  EXPECT_EQ(Contact(etablissement).TelephonePortable.Indicatif, "");
  // A second change goes to the same row.
  FService->ModifierFax(etablissement, "0102");
  EXPECT_EQ(Coordonnees().NombreArticles(), avant + 1);
  EXPECT_EQ(Contact(etablissement).AutreTelephone, "0102");
}

TEST_F(ServiceEtablissementTest, TheCallersConsentFlagOnlyCountsForAFirstAddress) {
  // Without details, the flag off leaves the default row's consent.
  const uint32_t sans = Nouveau("Sans");
  // This call makes the contact row. The flag is off, so the consent stays as a new row has it,
  // which is expected to be off.
  FService->ModifierEmail(sans, "a@b.fr", false);
  EXPECT_EQ(Contact(sans).Email, "a@b.fr");
  EXPECT_FALSE(Contact(sans).EmailAutorise);
  // With details, the rule applies whatever the flag says.
  const uint32_t avec = Nouveau("Avec");
  // Any contact setter would do: the aim is to have a contact row before the address is set.
  FService->ModifierSiteInternet(avec, "https://avec.fr");
  // An address appearing on an existing row gives consent, even though the caller passes false.
  FService->ModifierEmail(avec, "c@d.fr", false);
  EXPECT_TRUE(Contact(avec).EmailAutorise);
  FService->ModifierEmail(avec, "", false);
  EXPECT_FALSE(Contact(avec).EmailAutorise);
}

TEST_F(ServiceEtablissementTest, APupilsLastEstablishmentIsDeletableAndGoesLeavingHerWithNone) {
  const uint32_t etablissement = Nouveau();
  // Makes a contact row, so that its deletion along with the establishment can be checked.
  FService->ModifierAdresse2(etablissement, "BP 12");
  const uint32_t contact = Etablissements().Donnees(etablissement).NumeroCoordonnees;
  const uint32_t eleve = FEssai.NouvelEleve("PETIT");
  TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroDernierEtablissement = etablissement;
  FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
  auto& orientations = FEssai.Table<TXiOrientationEleve>();
  // The wish is a second kind of row naming the establishment, and unlike the pupil's own
  // reference it prevents the deletion from being offered.
  TypeOrientationEleve orientation = orientations.NouvelArticle();
  orientation.NumeroEleve = eleve;
  orientation.NumeroEtablissement = etablissement;
  const uint32_t voeu = orientations.Creer(orientation);

  bool utilise = false;
  // Two answers come back: the return value says whether the establishment may be deleted, the
  // second argument whether something uses it. With the wish in place they are false and true.
  EXPECT_FALSE(FIntegrite->EstSupprimable(etablissement, utilise));
  EXPECT_TRUE(utilise);
  // Without the wish, only pupils name it: they do not stand in the way.
  TypeOrientationEleve sansEtablissement = orientations.Donnees(voeu);
  sansEtablissement.NumeroEtablissement = 0;
  orientations.Modifier(voeu, sansEtablissement);
  // Reset so that the true expected below must come from the call and not from the previous one.
  utilise = false;
  // Here the two answers are both true: used by a pupil, yet deletable.
  EXPECT_TRUE(FIntegrite->EstSupprimable(etablissement, utilise));
  EXPECT_TRUE(utilise);

  // The wish is put back so that the deletion below has pupil, wish and language link to deal with
  // together.
  sansEtablissement.NumeroEtablissement = etablissement;
  orientations.Modifier(voeu, sansEtablissement);
  // A first-language link names it by a typed reference: it stands in the way, then goes.
  auto& lv1 = FEssai.Table<TXiRelationEtablissementLV1>();
  TypeRelationEtablissementLV1 lien = lv1.NouvelArticle();
  lien.NumeroEtablissement = etablissement;
  auto& langues = FEssai.Table<TXiLV1>();
  // The link needs a language row to name, so a blank one is created for it.
  lien.NumeroLV1 = langues.Creer(langues.NouvelArticle());
  const uint32_t numeroLien = lv1.Creer(lien);
  EXPECT_FALSE(FIntegrite->EstSupprimable(etablissement, utilise));
  // The deletion itself does not stop at what EstSupprimable has just refused. The link and the
  // contact row go, while the pupil and the wish stay with their establishment number at 0.
  FService->Supprimer(etablissement);
  EXPECT_FALSE(lv1.ArticleExiste(numeroLien));
  EXPECT_FALSE(Etablissements().ArticleExiste(etablissement));
  EXPECT_FALSE(Coordonnees().ArticleExiste(contact));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroDernierEtablissement, 0u);
  EXPECT_EQ(orientations.Donnees(voeu).NumeroEtablissement, 0u);
}

// The pupils' orientation service clears each wish's establishment; one wish it refuses undoes
// the whole deletion.
class TOrientationsEssai : public TObjetInterfacable, public virtual IServiceOrientationEleve {
  CALVANE_CLASSE(TOrientationsEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceOrientationEleve)

 public:
  // Holds the table by reference: it belongs to the fixture's base, which outlives the service.
  // ARefuser decides whether Modifier raises or writes.
  TOrientationsEssai(TXiOrientationEleve& ATable, bool ARefuser)
      : FTable(ATable), FRefuser(ARefuser) {}
  // The number is noted before the refusal, so a test can see that the service was called even
  // when nothing was written.
  void Modifier(uint32_t ANumero, TypeOrientationEleve& AOrientation) override {
    FModifiees.push_back(ANumero);
    if (FRefuser) throw Exception("Orientation non modifiable");
    FTable.Modifier(ANumero, AOrientation);
  }
  // Public, so that a test can check which wishes were sent and that each was sent once.
  std::vector<uint32_t> FModifiees;

  // Not used by these tests.
  void CreerSurModele(TypeOrientationEleve&) override { NonAttendu(); }
  void Creer(uint32_t, TypeGenreOrientation, uint32_t, TypeOrigineSaisieOrientation,
             uint32_t&) override {
    NonAttendu();
  }
  void ModifierZone(uint32_t, uint32_t) override { NonAttendu(); }
  TRef<IResultat> ReporterOrientationTableauElevesDeType1VersType2(
      const std::vector<uint32_t>&, TypeGenreOrientation, TypeGenreOrientation,
      TypeOptionOperationTableau) override {
    NonAttendu();
    return nullptr;
  }
  void Supprimer(uint32_t) override { NonAttendu(); }
  TRef<IResultat> SupprimerTableau(const std::vector<uint32_t>&,
                                   TypeOptionOperationTableau) override {
    NonAttendu();
    return nullptr;
  }

 private:
  // Raises from each method the deletion is not expected to call, so that another route to the
  // table would make the test fail instead of passing unseen.
  static void NonAttendu() { throw EOperationNonApplicable("orientation"); }
  TXiOrientationEleve& FTable;
  bool FRefuser;
};

TEST_F(ServiceEtablissementTest, TheWishesLoseTheEstablishmentThroughTheirService) {
  auto& orientations = FEssai.Table<TXiOrientationEleve>();
  // Makes a new pupil with one wish for the given establishment and returns the wish's number.
  const auto voeuVers = [&](uint32_t AEtablissement) {
    TypeOrientationEleve orientation = orientations.NouvelArticle();
    orientation.NumeroEleve = FEssai.NouvelEleve("PETIT");
    orientation.NumeroEtablissement = AEtablissement;
    return orientations.Creer(orientation);
  };
  // Puts a new service under the orientation interface in place of the one before. Each has its
  // own list of calls, so the second half of the test counts from nothing.
  const auto installer = [&](bool ARefuser) {
    const TRef<TOrientationsEssai> service = Creer<TOrientationsEssai>(orientations, ARefuser);
    const TRef<IProxyServiceInvocable> proxy =
        Creer<TProxyServiceLocal>(IServiceOrientationEleve::IID);
    proxy->SetImplementation(service);
    FListe.SetProxy(IServiceOrientationEleve::IID, proxy);
    return service;
  };
  const uint32_t etablissement = Nouveau();
  const uint32_t voeu = voeuVers(etablissement);
  // The refusal must come out of the deletion, after a single call for the one wish, and leave
  // both the establishment and the wish's reference in place.
  const TRef<TOrientationsEssai> refusant = installer(true);
  EXPECT_THROW(FService->Supprimer(etablissement), Exception);
  EXPECT_EQ(refusant->FModifiees, std::vector<uint32_t>{voeu});
  EXPECT_TRUE(Etablissements().ArticleExiste(etablissement));
  EXPECT_EQ(orientations.Donnees(voeu).NumeroEtablissement, etablissement);

  // The same establishment and wish serve again, which works because the refused deletion changed
  // nothing.
  const TRef<TOrientationsEssai> acceptant = installer(false);
  FService->Supprimer(etablissement);
  EXPECT_EQ(acceptant->FModifiees, std::vector<uint32_t>{voeu});
  EXPECT_FALSE(Etablissements().ArticleExiste(etablissement));
  EXPECT_EQ(orientations.Donnees(voeu).NumeroEtablissement, 0u);
}

TEST_F(ServiceEtablissementTest, AnEstablishmentOfTheBaseItselfIsNotDeletable) {
  const uint32_t site = Nouveau("Site");
  auto& bases = FEssai.Table<TXiEtablissementBase>();
  TypeEtablissementBase secondaire = bases.NouvelArticle();
  // A secondary site is enough: the refusal does not depend on the establishment being the
  // principal one.
  secondaire.Rang = Et_Secondaire;
  secondaire.NumeroEtablissement = site;
  bases.Creer(secondaire);
  // Starts at true so that the false below has to be written by the call. The establishment is
  // refused although it is not reported as used, so a caller must look at both answers.
  bool utilise = true;
  EXPECT_FALSE(FIntegrite->EstSupprimable(site, utilise));
  EXPECT_FALSE(utilise);
  // The deletion is refused whole: the row and its base row stay.
  EXPECT_THROW(FService->Supprimer(site), std::exception);
  EXPECT_TRUE(Etablissements().ArticleExiste(site));
}

TEST_F(ServiceEtablissementTest, ADeletionThatFailsHalfWayKeepsEverything) {
  const uint32_t etablissement = Nouveau();
  // The contact row is needed to show that a step which succeeded before the failure is undone
  // too.
  FService->ModifierAdresse3(etablissement, "Cedex");
  const uint32_t contact = Etablissements().Donnees(etablissement).NumeroCoordonnees;
  const uint32_t eleve = FEssai.NouvelEleve("DURAND");
  TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroDernierEtablissement = etablissement;
  FEssai.Table<TXiEleve>().Modifier(eleve, ligne);
  // The pupils' service is gone: the step that clears her fails after the contact row went.
  FListe.SetProxy(IServiceEleve::IID, nullptr);
  // The proxy has been replaced by nullptr, so the step for the pupil has no service to call and
  // the deletion raises.
  EXPECT_THROW(FService->Supprimer(etablissement), std::exception);
  EXPECT_TRUE(Etablissements().ArticleExiste(etablissement));
  // This row had already been deleted when the failure came, so finding it proves the rollback.
  EXPECT_TRUE(Coordonnees().ArticleExiste(contact));
  EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroDernierEtablissement, etablissement);
}

TEST_F(ServiceEtablissementTest, TheLoadsRepairDeletesOnlyThePupilsEstablishmentsNothingNames) {
  // Creates an establishment and, when AEleve is true, marks it as used for pupils; that mark is
  // what exposes it to the repair.
  const auto etablissement = [&](const std::string& ANom, bool AEleve) {
    uint32_t numero = 0;
    TypeUtilisationsEtablissement utilisation;
    if (AEleve) utilisation.Inclure(UE_Eleve);
    FService->Creer(ANom, "", utilisation, numero);
    return numero;
  };
  // Three cases: marked and named by nothing, marked and named by a pupil, not marked and named by
  // nothing. Only the first may go, so both conditions are needed together.
  const uint32_t oublie = etablissement("Oublié", true);
  const uint32_t dernier = etablissement("Dernier", true);
  const uint32_t accueil = etablissement("Accueil", false);
  const uint32_t eleve = FEssai.NouvelEleve("MARTIN");
  TypeEleve ligne = FEssai.Table<TXiEleve>().Donnees(eleve);
  ligne.NumeroDernierEtablissement = dernier;
  FEssai.Table<TXiEleve>().Modifier(eleve, ligne);

  // The repair runs among the patches applied to a base, so the test goes through the patch list
  // instead of calling it directly.
  const TRef<TListePatcheursRuzBaseMorvex> patchs =
      Creer<TListePatcheursRuzBaseMorvex>(*FEssai.FBase, PQS_CALVANE, TypeVersion{24, 0, 0, 0});
  TRef<IErreur> rapport;
  patchs->AppliquerPatchs(true, rapport);
  EXPECT_FALSE(Etablissements().ArticleExiste(oublie));
  EXPECT_TRUE(Etablissements().ArticleExiste(dernier));
  EXPECT_TRUE(Etablissements().ArticleExiste(accueil));
}

// The code is chosen from the number as well as from the code given. "+33" with 0692 becomes
// "+262" and with 0694 "+594". An empty code with a number becomes "+33", but stays empty when the
// number is empty too. "+32" with 0470 is left alone.
TEST_F(ServiceEtablissementTest, TheMobileDiallingCodeFollowsTheNumber) {
  const struct {
    const char* Indicatif;
    const char* Numero;
    const char* Attendu;
  } cas[] = {
      {"+33", "0692 12 34 56", "+262"}, {"+33", "0694123456", "+594"},
      {"", "0612345678", "+33"},        {"", "", ""},
      {"+32", "0470123456", "+32"},
  };
  for (const auto& c : cas) {
    const uint32_t contact = NouveauContact();
    FCoordonnees->ModifierTelephonePortable(contact, TypeTelephonePortable{c.Indicatif, c.Numero});
    EXPECT_EQ(Coordonnees().Donnees(contact).TelephonePortable.Indicatif, c.Attendu) << c.Numero;
    // The number itself is stored as typed: "0692 12 34 56" keeps its spaces, even though the code
    // was worked out from it.
    EXPECT_EQ(Coordonnees().Donnees(contact).TelephonePortable.Numero, c.Numero);
  }
}

// Consent changes when an address appears or disappears. Replacing one address by another keeps
// the earlier choice, whether it was yes or no.
TEST_F(ServiceEtablissementTest, TheEmailConsentFollowsAnAddressThatAppearsOrGoes) {
  const struct {
    const char* Avant;
    bool AutoriseAvant;
    const char* Apres;
    bool Attendu;
  } cas[] = {
      {"", false, "a@b.fr", true},
      {"a@b.fr", true, "", false},
      {"a@b.fr", false, "c@d.fr", false},
      {"a@b.fr", true, "c@d.fr", true},
  };
  for (const auto& c : cas) {
    const uint32_t contact = NouveauContact(c.Avant);
    // Sets the starting consent explicitly after the row is created, so that each case begins from
    // its own value and not from the creation rule.
    FCoordonnees->ModifierEmailAutorise(contact, c.AutoriseAvant);
    // The flag is true in each case, yet the second and third expect false: on a row that exists
    // the flag does not decide.
    FCoordonnees->ModifierEmail(contact, c.Apres, true);
    EXPECT_EQ(Coordonnees().Donnees(contact).EmailAutorise, c.Attendu) << c.Avant << c.Apres;
    EXPECT_EQ(Coordonnees().Donnees(contact).Email, c.Apres);
  }
}

TEST_F(ServiceEtablissementTest, MovingToContactDetailsAlreadyHeldIsRefused) {
  const uint32_t etablissement = Nouveau();
  FService->ModifierAdresse4(etablissement, "France");
  // This row already belongs to the establishment, which is what makes the move to it
  // unacceptable.
  const uint32_t tenu = Etablissements().Donnees(etablissement).NumeroCoordonnees;
  const uint32_t ancien = NouveauContact();
  // Written with try and catch because the test needs the result carried by the exception, not
  // just its type. If nothing is raised, ADD_FAILURE records it.
  try {
    FCoordonnees->FaireSurChangement(ancien, tenu, true);
    ADD_FAILURE() << "accepted";
  } catch (EResultat& e) {
    const TRef<IResultat> resultat = e.GetResultat();
    ASSERT_TRUE(resultat);
    EXPECT_NE(dynamic_cast<TResultatBaseModificationImpossible*>(resultat.get()), nullptr);
  }
  // The deletion of the old row was requested, but a refused move must not carry it out.
  EXPECT_TRUE(Coordonnees().ArticleExiste(ancien));
  // A free row: without deletion the old one stays, with it it goes.
  const uint32_t libre = NouveauContact();
  // The same move is made twice on purpose: the first call keeps the old row, so it is still there
  // for the second to delete.
  FCoordonnees->FaireSurChangement(ancien, libre, false);
  EXPECT_TRUE(Coordonnees().ArticleExiste(ancien));
  FCoordonnees->FaireSurChangement(ancien, libre, true);
  EXPECT_FALSE(Coordonnees().ArticleExiste(ancien));
}

TEST_F(ServiceEtablissementTest, ADiallingCodeChangeReachesEveryRowThatHadIt) {
  const uint32_t premier = NouveauContact();
  const uint32_t second = NouveauContact();
  const uint32_t autre = NouveauContact();
  FCoordonnees->ModifierTelephonePortable(premier, TypeTelephonePortable{"+33", "0612"});
  FCoordonnees->ModifierTelephonePortable(second, TypeTelephonePortable{"+33", "0613"});
  FCoordonnees->ModifierTelephonePortable(autre, TypeTelephonePortable{"+32", "0470"});
  // Matches on the whole code: the two rows with "+33" become "+377" and the one with "+32" is not
  // touched.
  FCoordonnees->MettreAJourIndicatifsTelephonique("+33", "+377", OOT_ContinuerSiErreur);
  EXPECT_EQ(Coordonnees().Donnees(premier).TelephonePortable.Indicatif, "+377");
  EXPECT_EQ(Coordonnees().Donnees(second).TelephonePortable.Indicatif, "+377");
  EXPECT_EQ(Coordonnees().Donnees(autre).TelephonePortable.Indicatif, "+32");
}

// The base's sites: the principal one with a files date, two secondary ones without.
class FusionEtablissementsTest : public ServiceEtablissementTest {
 protected:
  // The parent constructor has already run, so FBases can be used here. It adds the service for
  // national services, then a dated principal site and two secondary ones.
  FusionEtablissementsTest() {
    TServiceInvocable::CreerService<TServiceServiceGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
    // The base's own principal site, which its table keeps unique.
    FPrincipal = Bases().EtablissementPrincipal();
    FBases->ModifierDateFichiersSconet(FPrincipal, KDate);
    // The annex has an official number and the site below has none, a difference that the creation
    // test relies on.
    FBases->Creer(Et_Secondaire, "Annexe", "0750002B", FAnnexe);
    FBases->Creer(Et_Secondaire, "Site", "", FSite);
  }
  TXiEtablissementBase& Bases() { return FEssai.Table<TXiEtablissementBase>(); }
  // Makes a teacher with just a name, through CreerSansControle because the rest of the row is
  // left at its defaults.
  uint32_t ProfesseurDeLEcole() {
    TypeProfesseur professeur = FEssai.Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "DUPONT";
    return essai::CreerSansControle(FEssai.Table<TXiProfesseur>(), professeur);
  }
  // Gives the text of the exception raised by the call, or an empty text when none is raised. A
  // comparison with an expected message thus fails in both cases: wrong error or no error.
  std::string Message(const std::function<void()>& AAppel) {
    try {
      AAppel();
    } catch (const std::exception& e) {
      return e.what();
    }
    return "";
  }
  // Creates a pupil and then attaches her to the given site, which is the reference the merge has
  // to move.
  uint32_t EleveDe(uint32_t ASite, const std::string& ANom) {
    auto& eleves = FEssai.Table<TXiEleve>();
    const uint32_t eleve = FEssai.NouvelEleve(ANom);
    TypeEleve ligne = eleves.Donnees(eleve);
    ligne.NumeroDefautEtablissementBase = ASite;
    eleves.Modifier(eleve, ligne);
    return eleve;
  }
  // Builds a national service with the rows it must name and returns its number. Names come from
  // the matricule, so "A1" gives subject "MA1" and division "DA1"; use a different matricule for
  // each call to avoid two divisions of one name on the principal site.
  uint32_t ServiceGEPDe(uint32_t ASite, const std::string& AMatricule) {
    // The subject, mode and division a national service names, of the principal site: their own
    // services do not move them between sites yet.
    TypeMatiereGEP matiere;
    matiere.Code = matiere.Libelle = matiere.Matricule = "M" + AMatricule;
    matiere.NumeroEtablissementBase = FPrincipal;
    TypeDivisionGEP division;
    division.Nom = "D" + AMatricule;
    division.NumeroEtablissementBase = FPrincipal;
    auto& contrats = FEssai.Table<TXiContrat>();
    // Uses the base's empty contract if there is one. Otherwise one contract is created at the
    // first call and kept in FContrat for the next ones.
    if (contrats.ContratVide() == 0 && FContrat == 0) FContrat = contrats.Creer(TypeContrat{});
    division.NumeroContrat = contrats.ContratVide() != 0 ? contrats.ContratVide() : FContrat;
    auto& services = FEssai.Table<TXiServiceGEP>();
    TypeServiceGEP ligne = services.NouvelArticle();
    ligne.Matricule = AMatricule;
    ligne.NumeroEtablissement = ASite;
    ligne.NumeroMatiere = FEssai.Table<TXiMatiereGEP>().Creer(matiere);
    // Created at the first call and shared by the later ones.
    if (FModalite == 0) FModalite = FEssai.Table<TXiModaliteGEP>().Creer(TypeModaliteGEP{});
    ligne.NumeroModalite = FModalite;
    // Callers that need this division find its number in NumeroGroupe of the service row.
    ligne.NumeroGroupe = FEssai.Table<TXiDivisionGEP>().Creer(division);
    return services.Creer(ligne);
  }
  // Differs from both 0 and 45000, the other dates used in the tests, so a check can tell whose
  // date a site ended up with.
  static constexpr TDateTime KDate = 46000;
  uint32_t FModalite = 0;
  uint32_t FContrat = 0;
  // Set by the third case of the refused merges. While it is 0, the checks on the pupil and her
  // national service are skipped.
  uint32_t FEleveRestant = 0;
  uint32_t FServiceRestant = 0;
  uint32_t FPrincipal = 0;
  uint32_t FAnnexe = 0;
  uint32_t FSite = 0;
};

TEST_F(FusionEtablissementsTest, ACreationReusesTheEstablishmentOfAKnownNumber) {
  const uint32_t etablissement = Bases().Donnees(FAnnexe).NumeroEtablissement;
  uint32_t autre = 0;
  // The establishment is found by its number, so two sites now share one row and the name given
  // here is dropped: the row is still called "Annexe".
  FBases->Creer(Et_Secondaire, "Nom ignoré", "0750002B", autre);
  EXPECT_EQ(Bases().Donnees(autre).NumeroEtablissement, etablissement);
  EXPECT_EQ(Etablissements().Donnees(etablissement).Nom, "Annexe");
  // Without a number, a new establishment every time.
  uint32_t sansNumero = 0;
  // The name is the same as that of FSite, which is not enough to share an establishment when
  // there is no number.
  FBases->Creer(Et_Secondaire, "Site", "", sansNumero);
  EXPECT_NE(Bases().Donnees(sansNumero).NumeroEtablissement,
            Bases().Donnees(FSite).NumeroEtablissement);
}

TEST_F(FusionEtablissementsTest, SecondarySitesMergedIntoThePrincipalPromoteNobody) {
  // FSite is listed twice. The second mention must count for nothing, since by then the site may
  // be moved or deleted already.
  FBases->TransfererEtablissementsDansUnEtablissement(FPrincipal, {FAnnexe, FSite, FSite});
  EXPECT_FALSE(Bases().ArticleExiste(FAnnexe));
  EXPECT_FALSE(Bases().ArticleExiste(FSite));
  // The destination was principal from the start, so neither its rank nor its date may change.
  EXPECT_EQ(Bases().Donnees(FPrincipal).Rang, Et_Principal);
  EXPECT_EQ(Bases().Donnees(FPrincipal).DateFichiersSconet, KDate);
  // One line for the whole merge, not one for each source, and none left by the creations in the
  // fixture.
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  EXPECT_EQ(FJournal->Lignes[0].first, IBO_STSFusionDesEtablissements);
  EXPECT_EQ(FJournal->Lignes[0].second, IBR_Ok);
}

TEST_F(FusionEtablissementsTest, TheSourcesPupilsMoveOnceAndTheirNationalServicesGo) {
  const uint32_t annexe = EleveDe(FAnnexe, "ANNE");
  const uint32_t site = EleveDe(FSite, "SITE");
  // A pupil already at the destination, who must come through the merge unchanged.
  const uint32_t principal = EleveDe(FPrincipal, "PRIN");
  // National services are not moved like pupils: the source's one is deleted, while the
  // destination's one stays.
  const uint32_t serviceAnnexe = ServiceGEPDe(FAnnexe, "A1");
  const uint32_t servicePrincipal = ServiceGEPDe(FPrincipal, "P1");
  FBases->TransfererEtablissementsDansUnEtablissement(FPrincipal, {FAnnexe, FSite, FSite});
  for (const uint32_t eleve : {annexe, site, principal})
    EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(eleve).NumeroDefautEtablissementBase, FPrincipal)
        << eleve;
  EXPECT_FALSE(FEssai.Table<TXiServiceGEP>().ArticleExiste(serviceAnnexe));
  EXPECT_TRUE(FEssai.Table<TXiServiceGEP>().ArticleExiste(servicePrincipal));
  EXPECT_FALSE(Bases().ArticleExiste(FAnnexe));
}

// With the national divisions' service listed, the sources' divisions move to the destination; one
// that cannot move (the destination has a division of that name) is deleted instead.
TEST_F(FusionEtablissementsTest, TheSourcesNationalDivisionsMoveOrGo) {
  // Registers the interface before the service is created. The other merge tests so far ran
  // without this service in the list.
  EnregistrerServiceDivisionGEP();
  TServiceInvocable::CreerService<TServiceDivisionGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  // Creates a division with a name and a site, the two values that decide whether it can move.
  const auto division = [&](uint32_t ASite, const char* ANom) {
    TypeDivisionGEP ligne = divisions.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroEtablissementBase = ASite;
    return divisions.Creer(ligne);
  };
  // The annex and the principal site each have a "3A", so the annex's one cannot move and is
  // deleted. The "4B" of the other site has no namesake at the destination and moves.
  const uint32_t doublon = division(FAnnexe, "3A");
  const uint32_t garde = division(FPrincipal, "3A");
  const uint32_t autre = division(FSite, "4B");
  FBases->TransfererEtablissementsDansUnEtablissement(FPrincipal, {FAnnexe, FSite, FSite});
  EXPECT_FALSE(Bases().ArticleExiste(FAnnexe));
  EXPECT_FALSE(Bases().ArticleExiste(FSite));
  EXPECT_FALSE(divisions.ArticleExiste(doublon));
  EXPECT_EQ(divisions.Donnees(garde).NumeroEtablissementBase, FPrincipal);
  EXPECT_EQ(divisions.Donnees(autre).NumeroEtablissementBase, FPrincipal);
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  // A division deleted because it could not move is a normal outcome: the merge is still recorded
  // as successful.
  EXPECT_EQ(FJournal->Lignes[0].second, IBR_Ok);
}

// The duplicate is kept by a class that no classes' service can detach: the whole merge is
// refused.
TEST_F(FusionEtablissementsTest, ANationalDivisionThatCanNeitherMoveNorGoRefusesTheMerge) {
  EnregistrerServiceDivisionGEP();
  TServiceInvocable::CreerService<TServiceDivisionGEP>(FListe, *FImage.Ruz, *FEssai.FBase);
  auto& divisions = FEssai.Table<TXiDivisionGEP>();
  const auto division = [&](uint32_t ASite, const char* ANom) {
    TypeDivisionGEP ligne = divisions.NouvelArticle();
    ligne.Nom = ANom;
    ligne.NumeroEtablissementBase = ASite;
    return divisions.Creer(ligne);
  };
  const uint32_t doublon = division(FAnnexe, "3A");
  division(FPrincipal, "3A");
  // A division that could move without difficulty, there to show that it returns to its own site
  // when the merge is refused.
  const uint32_t autre = division(FSite, "4B");
  auto& classes = FEssai.Table<TXiClasse>();
  const uint32_t numero = FEssai.NouvelleClasse("3A");
  TypeClasse classe = classes.Donnees(numero);
  // The class itself belongs to the destination. It blocks the merge solely through its link to
  // the duplicate division.
  classe.NumeroEtablissementBase = FPrincipal;
  classe.NumeroDivisionGEP = doublon;
  classes.Modifier(numero, classe);
  // Emptied so that the count of one below concerns the merge alone.
  FJournal->Lignes.clear();
  // The exact message tells which step refused: it is the deletion tried after the failed move,
  // not the move itself.
  EXPECT_EQ(Message([&] {
              FBases->TransfererEtablissementsDansUnEtablissement(FPrincipal, {FSite, FAnnexe});
            }),
            "Division GEP non supprimée apres echec de transfert vers un autre établissement");
  EXPECT_TRUE(Bases().ArticleExiste(FAnnexe));
  EXPECT_TRUE(Bases().ArticleExiste(FSite));
  // Both divisions must be back on their own sites, not just the one that caused the refusal.
  EXPECT_EQ(divisions.Donnees(doublon).NumeroEtablissementBase, FAnnexe);
  EXPECT_EQ(divisions.Donnees(autre).NumeroEtablissementBase, FSite);
  EXPECT_EQ(classes.Donnees(numero).NumeroDivisionGEP, doublon);
  ASSERT_EQ(FJournal->Lignes.size(), 1u);
  // The failure line remains although the changes to the base were undone: the journal keeps a
  // trace of a merge that had no effect.
  EXPECT_EQ(FJournal->Lignes[0].second, IBR_Echec);
}

TEST_F(FusionEtablissementsTest,
       ThePrincipalMergedIntoASiteMakesItPrincipalWithItsDateIfItHasNone) {
  // Two rounds. With 0 the destination is FSite, which has no date and takes 46000 from the old
  // principal. With 45000 it is FAnnexe, which has its own date and keeps it, even though the old
  // principal's is later.
  for (const TDateTime dateSite : {0.0, 45000.0}) {
    SCOPED_TRACE(dateSite);
    const uint32_t destination = dateSite == 0 ? FSite : FAnnexe;
    if (dateSite != 0) FBases->ModifierDateFichiersSconet(destination, dateSite);
    // The principal site is among the sources here, so the destination has to be promoted before
    // it can go.
    FBases->TransfererEtablissementsDansUnEtablissement(destination, {FPrincipal});
    EXPECT_FALSE(Bases().ArticleExiste(FPrincipal));
    EXPECT_EQ(Bases().Donnees(destination).Rang, Et_Principal);
    EXPECT_EQ(Bases().Donnees(destination).DateFichiersSconet, dateSite == 0 ? KDate : dateSite);
    // The new principal goes in the second round.
    FPrincipal = destination;
  }
}

TEST_F(FusionEtablissementsTest, ARefusedStepUndoesTheWholeMergeAndIsJournalledInError) {
  // Each case has a name for the trace, a merge bound to fail at a given step and the message that
  // step gives. The numbers passed to the function are those of the principal site, the annex and
  // the other site.
  const struct {
    const char* Nom;
    std::function<void(IServiceEtablissementBase&, uint32_t, uint32_t, uint32_t)> Fusion;
    const char* Message;
  } cas[] = {
      {"destination absente",
       [](IServiceEtablissementBase& AService, uint32_t APrincipal, uint32_t AAnnexe, uint32_t) {
         // The sources include the principal site, so the destination has to be promoted, and 999
         // does not exist.
         AService.TransfererEtablissementsDansUnEtablissement(999, {AAnnexe, APrincipal});
       },
       "Echec de la promotion de l'établissement de destination en établissement principal"},
      {"source gardee par une classe",
       [this](IServiceEtablissementBase& AService, uint32_t APrincipal, uint32_t AAnnexe,
              uint32_t ASite) {
         // No classes' service moves the class to the destination: the annex cannot go.
         auto& classes = FEssai.Table<TXiClasse>();
         // The class is created outside the merge, so it is not undone with it and is still on the
         // annex in the next case.
         const uint32_t numero = FEssai.NouvelleClasse("4B");
         TypeClasse classe = classes.Donnees(numero);
         classe.NumeroEtablissementBase = AAnnexe;
         classes.Modifier(numero, classe);
         // Here the destination exists and can be promoted, so the failure comes later, when the
         // annex is to be deleted while the class still names it.
         AService.TransfererEtablissementsDansUnEtablissement(ASite, {APrincipal, AAnnexe});
       },
       "Etablissement source non supprimé après transfert de ses informations vers un autre "
       "établissement"},
      {"eleve sans destination",
       [this](IServiceEtablissementBase& AService, uint32_t, uint32_t AAnnexe, uint32_t) {
         // No site takes the annex's pupil; its national service went before the pupils.
         FEleveRestant = EleveDe(AAnnexe, "RESTE");
         // Its deletion precedes the failure on the pupil, so finding it again afterwards shows
         // that a completed step was undone.
         FServiceRestant = ServiceGEPDe(AAnnexe, "R1");
         // The principal site is not a source this time, so no promotion is attempted and the
         // missing destination is first noticed when the pupil has to move.
         AService.TransfererEtablissementsDansUnEtablissement(999, {AAnnexe});
       },
       "Eleve non transferé vers un autre établissement"},
  };
  // The cases follow one another on the same base. That works because each refused merge must
  // leave the sites as they were.
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Nom);
    FJournal->Lignes.clear();
    // The full list of site numbers is compared afterwards, so a site lost or added by a failed
    // merge would show.
    const std::vector<uint32_t> avant = Bases().ListeNumeros().Items();
    EXPECT_EQ(Message([&] { c.Fusion(*FBases, FPrincipal, FAnnexe, FSite); }), c.Message);
    EXPECT_EQ(Bases().ListeNumeros().Items(), avant);
    EXPECT_EQ(Bases().Donnees(FPrincipal).Rang, Et_Principal);
    // In the second case this site was the destination: it must be secondary again, with the old
    // principal back in its rank.
    EXPECT_EQ(Bases().Donnees(FSite).Rang, Et_Secondaire);
    if (FEleveRestant != 0) {
      EXPECT_EQ(FEssai.Table<TXiEleve>().Donnees(FEleveRestant).NumeroDefautEtablissementBase,
                FAnnexe);
      EXPECT_TRUE(FEssai.Table<TXiServiceGEP>().ArticleExiste(FServiceRestant));
    }
    // One line for each case, since the journal is emptied at the start of the loop.
    ASSERT_EQ(FJournal->Lignes.size(), 1u);
    EXPECT_EQ(FJournal->Lignes[0].second, IBR_Echec);
  }
}

TEST_F(FusionEtablissementsTest, ThePrincipalSiteCannotBeDeleted) {
  EXPECT_THROW(FBases->Supprimer(FPrincipal), std::exception);
  EXPECT_TRUE(Bases().ArticleExiste(FPrincipal));
  // Deleting a secondary site by the same call works, so the refusal above comes from the rank.
  FBases->Supprimer(FAnnexe);
  EXPECT_FALSE(Bases().ArticleExiste(FAnnexe));
}

TEST_F(FusionEtablissementsTest, AHeaderTwoSitesUseLeavesThemOnTheMainHeader) {
  const TRef<IServiceEntete> entetes = FListe.GetProxyParInterface<IServiceEntete>();
  auto& table = FEssai.Table<TXiEntete>();
  uint32_t entete = 0;
  entetes->Creer("Annexes", entete);
  // Both sites take the header in one call, so the deletion has two references to replace.
  FBases->ModifierEnteteParDefautTableau({FAnnexe, FSite}, entete, OOT_AnnulerSiErreur);
  entetes->Supprimer(entete);
  EXPECT_FALSE(table.ArticleExiste(entete));
  // The sites fall back on the main header instead of being left with 0, unlike the other links
  // cleared by a deletion in these tests.
  EXPECT_EQ(Bases().Donnees(FAnnexe).NumeroEnteteParDefaut, table.EntetePrincipal());
  EXPECT_EQ(Bases().Donnees(FSite).NumeroEnteteParDefaut, table.EntetePrincipal());
  // The main header is what the others fall back on, so it must refuse to go.
  EXPECT_THROW(entetes->Supprimer(table.EntetePrincipal()), std::exception);
  EXPECT_TRUE(table.ArticleExiste(table.EntetePrincipal()));
}

TEST_F(ServiceEtablissementTest, AHeadersLineAndFontSettersIgnoreAPositionOutsideTheirLines) {
  const TRef<IServiceEntete> entetes = FListe.GetProxyParInterface<IServiceEntete>();
  auto& table = FEssai.Table<TXiEntete>();
  uint32_t entete = 0;
  entetes->Creer("Courrier", entete);
  entetes->ModifierPolice(entete, 2, "DejaVu Sans");
  entetes->ModifierTexte(entete, 5, "Dernière ligne");
  // Taken after the two valid changes and before the four calls to be ignored, so that any
  // difference comes from those.
  const TypeEnteteCP avant = table.Donnees(entete);
  entetes->ModifierPolice(entete, 3, "Liberation Serif");
  entetes->ModifierPolice(entete, 0, "Liberation Serif");
  entetes->ModifierTexte(entete, 6, "Trop loin");
  // Position 0 would become index -1 once converted, so the heights are compared on each line
  // below to catch a write to a neighbour.
  entetes->ModifierHeight(entete, 0, 99);
  const TypeEnteteCP apres = table.Donnees(entete);
  EXPECT_EQ(apres.Police[0], avant.Police[0]);
  EXPECT_EQ(apres.Police[1], "DejaVu Sans");
  EXPECT_EQ(apres.Texte[4], "Dernière ligne");
  for (size_t ligne = 0; ligne < kNombreLignesLogo; ++ligne)
    EXPECT_EQ(apres.Height[ligne], avant.Height[ligne]) << ligne;
}

TEST_F(ServiceEtablissementTest, ACivilityGoesWithItsPupilsCivilityCleared) {
  const TRef<IServiceCivilite> civilites = FListe.GetProxyParInterface<IServiceCivilite>();
  auto& eleves = FEssai.Table<TXiEleve>();
  uint32_t civilite = 0;
  civilites->Creer("Docteur", civilite);
  std::vector<uint32_t> porteurs;
  // A large group, to exercise the removal on many pupils at once and not on a single one.
  for (int i = 0; i < 200; ++i) {
    const uint32_t eleve = FEssai.NouvelEleve("E" + std::to_string(i));
    TypeEleve ligne = eleves.Donnees(eleve);
    ligne.NumeroCivilite = civilite;
    eleves.Modifier(eleve, ligne);
    porteurs.push_back(eleve);
  }
  // The pupils' one array change takes it off all of them, then it goes.
  civilites->Supprimer(civilite);
  EXPECT_FALSE(FEssai.Table<TXiCivilite>().ArticleExiste(civilite));
  // ASSERT stops at the first pupil still carrying the civility, where EXPECT could print up to
  // 200 failures.
  for (uint32_t eleve : porteurs) ASSERT_EQ(eleves.Donnees(eleve).NumeroCivilite, 0u) << eleve;
}

// The sources' national teachers move to the destination; one whose individual the destination
// already holds cannot move and merges into that row: its class and its service name the row kept,
// then it goes with its links to the school's teachers.
TEST_F(FusionEtablissementsTest, TheSourcesNationalTeachersMoveOrMergeIntoTheSameIndividual) {
  // The merge has to reach divisions, national teachers and their links, so the three services are
  // added to the list before it starts.
  EnregistrerServiceDivisionGEP();
  EnregistrerServiceProfesseurGEP();
  TBaseXiMrv& base = *FEssai.FBase;
  TServiceInvocable::CreerService<TServiceDivisionGEP>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServiceProfesseurGEP>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServiceRelationProfesseurProfesseurGEP>(FListe, *FImage.Ruz,
                                                                           base);
  auto& professeurs = FEssai.Table<TXiProfesseurGEP>();
  // Goes through CreerSansControle because the rows carry just an individual, a name and a site.
  const auto professeur = [&](uint32_t ASite, const char* AIndividu, const char* ANom) {
    TypeProfesseurGEP ligne = professeurs.NouvelArticle();
    ligne.NumeroIndividu = AIndividu;
    ligne.Nom = ANom;
    ligne.NumeroEtablissementBase = ASite;
    return essai::CreerSansControle(professeurs, ligne);
  };
  // The first two rows are the same individual, "I1", on two sites: the annex's row cannot move
  // beside the other and merges into it. "I2" has no match at the destination and simply moves.
  const uint32_t doublon = professeur(FAnnexe, "I1", "DUPONT");
  const uint32_t garde = professeur(FPrincipal, "I1", "DUPONT");
  const uint32_t deplace = professeur(FSite, "I2", "MARTIN");
  // A service of the destination, which stays: the sources' own go with them.
  const uint32_t service = ServiceGEPDe(FPrincipal, "P1");
  TypeServiceGEP ligneService = FEssai.Table<TXiServiceGEP>().Donnees(service);
  // The service names the row that will disappear, so it must name the kept one after the merge.
  ligneService.NumeroProfesseur = doublon;
  FEssai.Table<TXiServiceGEP>().Modifier(service, ligneService);
  // The division made by ServiceGEPDe for this service. It is on the principal site, so the merge
  // does not move it and just its main teacher has to change.
  const uint32_t division = ligneService.NumeroGroupe;
  TypeDivisionGEP ligneDivision = FEssai.Table<TXiDivisionGEP>().Donnees(division);
  ligneDivision.NumeroProfPrincipal = doublon;
  FEssai.Table<TXiDivisionGEP>().Modifier(division, ligneDivision);
  auto& liens = FEssai.Table<TXiRelationProfesseurProfesseurGEP>();
  TypeRelationProfesseurProfesseurGEP lien = liens.NouvelArticle();
  lien.NumeroProfesseur = ProfesseurDeLEcole();
  // The link joins a teacher of the school to the row that merges. Unlike the division and the
  // service, it is not redirected to the kept row but deleted.
  lien.NumeroProfesseurGEP = doublon;
  lien.NumeroIndividuGEP = "I1";
  const uint32_t numeroLien = essai::CreerSansControle(liens, lien);

  FBases->TransfererEtablissementsDansUnEtablissement(FPrincipal, {FAnnexe, FSite});
  EXPECT_FALSE(professeurs.ArticleExiste(doublon));
  EXPECT_FALSE(liens.ArticleExiste(numeroLien)) << "the merged row's links go with it";
  EXPECT_EQ(professeurs.Donnees(garde).NumeroEtablissementBase, FPrincipal);
  // ASSERT, because the next line reads this row.
  ASSERT_TRUE(professeurs.ArticleExiste(deplace));
  EXPECT_EQ(professeurs.Donnees(deplace).NumeroEtablissementBase, FPrincipal);
  // Both references have passed from the duplicate to the row kept, so neither is left on a number
  // that no longer exists.
  EXPECT_EQ(FEssai.Table<TXiDivisionGEP>().Donnees(division).NumeroProfPrincipal, garde);
  EXPECT_EQ(FEssai.Table<TXiServiceGEP>().Donnees(service).NumeroProfesseur, garde);
}

// Deleted alone, a national teacher leaves the school teacher's link without its national side
// unless asked to take it too.
TEST_F(FusionEtablissementsTest, ANationalTeacherDeletedKeepsOrTakesTheSchoolTeachersLink) {
  EnregistrerServiceProfesseurGEP();
  TBaseXiMrv& base = *FEssai.FBase;
  TServiceInvocable::CreerService<TServiceProfesseurGEP>(FListe, *FImage.Ruz, base);
  TServiceInvocable::CreerService<TServiceRelationProfesseurProfesseurGEP>(FListe, *FImage.Ruz,
                                                                           base);
  const TRef<IServiceProfesseurGEP> service = FListe.GetProxyParInterface<IServiceProfesseurGEP>();
  auto& professeurs = FEssai.Table<TXiProfesseurGEP>();
  auto& liens = FEssai.Table<TXiRelationProfesseurProfesseurGEP>();
  // One school teacher serves for both rounds: the deletion of a national teacher must not depend
  // on her being new.
  const uint32_t enseignant = ProfesseurDeLEcole();
  // Without the links first, then with them. Each round makes its own national teacher and link.
  for (const bool avecLiens : {false, true}) {
    SCOPED_TRACE(avecLiens);
    TypeProfesseurGEP ligne = professeurs.NouvelArticle();
    ligne.NumeroIndividu = "I1";
    const uint32_t professeur = essai::CreerSansControle(professeurs, ligne);
    TypeRelationProfesseurProfesseurGEP lien = liens.NouvelArticle();
    lien.NumeroProfesseur = enseignant;
    lien.NumeroProfesseurGEP = professeur;
    lien.NumeroIndividuGEP = "I1";
    const uint32_t numeroLien = essai::CreerSansControle(liens, lien);
    service->Supprimer(professeur, avecLiens);
    EXPECT_FALSE(professeurs.ArticleExiste(professeur));
    // The link must exist exactly when its removal was not requested. ASSERT, because the lines
    // below read the row.
    ASSERT_EQ(liens.ArticleExiste(numeroLien), !avecLiens);
    if (!avecLiens) {
      // The number is cleared since the row is gone, but the individual "I1" stays, so the link
      // still says whom it was about.
      EXPECT_EQ(liens.Donnees(numeroLien).NumeroProfesseurGEP, 0u);
      EXPECT_EQ(liens.Donnees(numeroLien).NumeroIndividuGEP, "I1");
      // Removed by hand so that the second round starts without a link for the same teacher and
      // individual.
      liens.Supprimer(numeroLien);
    }
  }
  // Zero is treated as a missing row and raises; it is not taken as nothing to delete.
  EXPECT_THROW(service->Supprimer(0, true), EExceptionArticleInexistant);
}

// Writes one line for the interface, with its name and GUID, then one line per method from slot 3
// on, such as "3 " followed by the name. A table of three entries or fewer gives the first line
// alone.
std::string DecrireInterfacePartenaire(const TTableServiceInvocable& ATable) {
  std::string texte = ATable.Nom + " " + ATable.Guid.Texte() + "\n";
  for (size_t slot = 3; slot < ATable.Methodes.size(); ++slot)
    texte += std::to_string(slot) + " " + ATable.Methodes[slot].Nom + "\n";
  return texte;
}

TEST(InterfacesPartenaires, SlotsMatchTheCommittedList) {
  std::ifstream fichier(std::string(CALVANE_TEST_DATA) + "/partenaires/InterfacesPartenaires.txt");
  // Stops here if the file cannot be opened; otherwise the comparison below would fail against an
  // empty text and hide the cause.
  ASSERT_TRUE(fichier) << "committed list missing";
  std::stringstream attendu;
  attendu << fichier.rdbuf();
  // The texts are joined in the order of the committed file, so an interface added here needs its
  // block at the same place there. Because each line carries its slot number, inserting a method
  // in the middle shifts the lines after it, and swapping two methods shows as well.
  EXPECT_EQ(DecrireInterfacePartenaire(IServiceEtablissement::Table()) +
                DecrireInterfacePartenaire(IServiceCoordonnees::Table()) +
                DecrireInterfacePartenaire(IServiceEtablissementBase::Table()) +
                DecrireInterfacePartenaire(IServiceCopieGroupeUtilisateur::Table()) +
                DecrireInterfacePartenaire(IServiceCopieUtilisateur::Table()) +
                DecrireInterfacePartenaire(IServiceAuthentifiant::Table()) +
                DecrireInterfacePartenaire(IServiceEnteteCP::Table()) +
                DecrireInterfacePartenaire(IServiceEntete::Table()) +
                DecrireInterfacePartenaire(IServiceCivilite::Table()) +
                DecrireInterfacePartenaire(IServiceDepartement::Table()) +
                DecrireInterfacePartenaire(IServiceBourse::Table()) +
                DecrireInterfacePartenaire(IServiceCompagnieAssurance::Table()) +
                DecrireInterfacePartenaire(IServiceContrat::Table()) +
                DecrireInterfacePartenaire(IServiceEntreprise::Table()) +
                DecrireInterfacePartenaire(IServiceDomaineProfessionnel::Table()) +
                DecrireInterfacePartenaire(IServiceDivisionGEP::Table()),
            attendu.str());
}

}  // namespace
}  // namespace calvane
