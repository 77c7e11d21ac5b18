// On a school base the server makes, the merge's pupils step and the deletion of a civility reach
// the persons' services of the base's own list: pupils move to the destination site, and
// guardians and staff lose the civility; the insurers', contracts' and companies' services are
// made too.

#include <gtest/gtest.h>

#include "application/bases/ProxiesServicesLocauxMrv.h"
#include "application/programme/EnregistrementsDemarrage.h"
#include "application/tests/bases/BaseServeurEssai.h"
#include "foundation/base/BaseXi.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_CompagnieAssurance.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/eleves/ServiceMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/etablissements/ServiceContrat.h"
#include "schooldata/etablissements/ServiceEtablissementBase.h"
#include "schooldata/etablissements/TableMrv_AHE.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/ServiceDivisionGEP.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/gep/TableMrv_EleveGEP.h"
#include "schooldata/gep/TableMrv_MEFGEP.h"
#include "schooldata/gep/TableMrv_ProfesseurGEP.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/niveaux/TableMrv_RelationDivisionMEFGEP.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/professeurs/TableMrv_RelationProfAHE.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/responsables/TableMrv_ResponsableGEP.h"
#include "schooldata/stages/TableMrv_OffreDeStage.h"
#include "schooldata/stages/TableMrv_Stage.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "services/entreprises/ServiceMrv_DomaineProfessionnel.h"
#include "services/entreprises/ServiceMrv_Entreprise.h"
#include "services/entreprises/ServiceMrv_SiegeSocial.h"
#include "services/referentiels/ServiceMrv_AHE.h"
#include "services/referentiels/ServiceMrv_CompagnieAssurance.h"
#include "services/referentiels/ServiceMrv_RelationDivisionMEFGEP.h"
#include "shared/resultats/ExceptionsServices.h"
#include "storage/tables/contacts/ServiceCivilite.h"

namespace calvane {
namespace {

// Fixture that joins a server-made base to its list of services in both directions: the tests get
// services from the list, and the base is given the list so that work started in one service can
// reach the others. Rows are mostly written straight into the tables, then a service is called,
// and the tables are read again to see what it did to them.
class FabriquesServicesPartenairesMrv : public ::testing::Test {
 protected:
  // The registrations come before the base is built, and SetServices comes last because it needs
  // both the finished base and its list.
  FabriquesServicesPartenairesMrv() {
    EnregistrerUnitesServeur();
    FServeur = std::make_unique<essai::TBaseServeurEssai>();
    TSetupBaseXi::SetServices(*FServeur->FBase, FServeur->FLocale.get());
  }
  // The body runs before FServeur is destroyed, so the base drops its raw pointer to the list
  // while both still exist. Without this the base could be left holding a pointer to a list that
  // is already gone.
  ~FabriquesServicesPartenairesMrv() override {
    TSetupBaseXi::SetServices(*FServeur->FBase, nullptr);
  }
  // Looks the table up by its type on the fixture's base; the result is a reference, so there is
  // nothing to test for null.
  template <class X>
  X& Table() {
    return TableDeBase<X>(*FServeur->FBase);
  }
  // Works for any table whose row has Ident, Nom and NumeroCivilite, and returns the number of the
  // new row. The qualified call picks the TCustomXi version of Creer, which takes the row's
  // address: it is found even if the table class declares a Creer of its own, and it bypasses
  // virtual dispatch. The tests below write their rows in the same way.
  template <class X>
  uint32_t Ligne(uint32_t ACivilite) {
    X& table = Table<X>();
    auto ligne = table.NouvelArticle();
    ligne.Ident = table.NouvelIdent();
    ligne.Nom = "DURAND";
    ligne.NumeroCivilite = ACivilite;
    return table.TCustomXi::Creer(&ligne);
  }

  // Held by pointer so that it can be made inside the constructor's body, after the registrations;
  // a plain member would be built before them.
  std::unique_ptr<essai::TBaseServeurEssai> FServeur;
};

TEST_F(FabriquesServicesPartenairesMrv, TheMergesPupilsStepMovesASitesPupilsToTheDestination) {
  const TRef<IServiceEtablissementBase> sites =
      FServeur->FLocale->GetProxyParInterface<IServiceEtablissementBase>();
  // The sites name the main header, which a base made empty lacks.
  auto& entetes = Table<TXiEntete>();
  // Zero means that there is no main header yet. It has to be set before the first site is
  // created.
  if (entetes.EntetePrincipal() == 0)
    entetes.SetEntetePrincipal(entetes.Creer(entetes.NouvelArticle()));
  uint32_t principal = 0;
  uint32_t annexe = 0;
  // The number of the new site comes back through the last argument, as it does for the other
  // Creer calls on services.
  sites->Creer(Et_Principal, "Lycée", "0750001A", principal);
  sites->Creer(Et_Secondaire, "Annexe", "0750002B", annexe);
  auto& eleves = Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = eleves.NouvelIdent();
  eleve.Nom = "MARTIN";
  // The pupil starts on the secondary site, so finding the main one afterwards can only come from
  // the transfer.
  eleve.NumeroDefautEtablissementBase = annexe;
  const uint32_t numero = eleves.TCustomXi::Creer(&eleve);

  const TRef<IServiceEleve> service = FServeur->FLocale->GetProxyParInterface<IServiceEleve>();
  // The source site is listed twice on purpose: a repeated number must give the same result as a
  // single one.
  service->TransfererDEtablissementsVersEtablissement(principal, {annexe, annexe});
  EXPECT_EQ(eleves.Donnees(numero).NumeroDefautEtablissementBase, principal);
  // A destination that is no site takes nobody, and says so.
  EXPECT_THROW(service->TransfererDEtablissementsVersEtablissement(999, {principal}),
               EEtapeRefusee);
  // The refused call named the pupil's present site as its source, so an unchanged number shows
  // that nothing was moved before the exception.
  EXPECT_EQ(eleves.Donnees(numero).NumeroDefautEtablissementBase, principal);
}

TEST_F(FabriquesServicesPartenairesMrv, ACivilityLeavesGuardiansAndStaffThroughTheirServices) {
  const TRef<IServiceCivilite> civilites =
      FServeur->FLocale->GetProxyParInterface<IServiceCivilite>();
  uint32_t civilite = 0;
  civilites->Creer("Docteur", civilite);
  // One civility is held by rows of two different tables, so a single deletion has to reach both
  // the guardians' and the staff's service.
  const uint32_t responsable = Ligne<TXiResponsable>(civilite);
  const uint32_t personnel = Ligne<TXiPersonnel>(civilite);
  // Being in use does not block the deletion: the civility's row goes, and its holders stay with
  // their number set back to 0, which stands for no civility.
  civilites->Supprimer(civilite);
  EXPECT_FALSE(Table<TXiCivilite>().ArticleExiste(civilite));
  EXPECT_EQ(Table<TXiResponsable>().Donnees(responsable).NumeroCivilite, 0u);
  EXPECT_EQ(Table<TXiPersonnel>().Donnees(personnel).NumeroCivilite, 0u);
}

// The national database's guardians lose the civility through their own service of the base.
TEST_F(FabriquesServicesPartenairesMrv, ACivilityLeavesTheNationalDatabasesGuardiansToo) {
  const TRef<IServiceCivilite> civilites =
      FServeur->FLocale->GetProxyParInterface<IServiceCivilite>();
  uint32_t civilite = 0;
  civilites->Creer("Maître", civilite);
  // A second civility is there to show that the deletion clears only the rows that name the
  // deleted number, and not the whole column.
  uint32_t autre = 0;
  civilites->Creer("Professeur", autre);
  auto& gardiens = Table<TXiResponsableGEP>();
  TypeResponsableGEP gardien = gardiens.NouvelArticle();
  gardien.Nom = "BERNARD";
  gardien.NumeroCivilite = civilite;
  const uint32_t porteur = gardiens.Creer(gardien);
  // The same local row is used again for the second guardian; only the name and the civility
  // differ.
  gardien.Nom = "THOMAS";
  gardien.NumeroCivilite = autre;
  const uint32_t autrePorteur = gardiens.Creer(gardien);
  const uint32_t responsable = Ligne<TXiResponsable>(civilite);
  civilites->Supprimer(civilite);
  EXPECT_FALSE(Table<TXiCivilite>().ArticleExiste(civilite));
  EXPECT_EQ(gardiens.Donnees(porteur).NumeroCivilite, 0u);
  EXPECT_EQ(gardiens.Donnees(autrePorteur).NumeroCivilite, autre) << "another civility's holder";
  // The ordinary guardian is checked beside the national one, so that reaching one table is not
  // done at the cost of the other.
  EXPECT_EQ(Table<TXiResponsable>().Donnees(responsable).NumeroCivilite, 0u);
}

TEST_F(FabriquesServicesPartenairesMrv, TheContractsServiceMovesAGroupToTheDefaultContract) {
  const TRef<IServiceContrat> contrats = FServeur->FLocale->GetProxyParInterface<IServiceContrat>();
  ASSERT_TRUE(contrats);
  auto& table = Table<TXiContrat>();
  // ContratVide gives the number of the default contract, 0 if none is set. One is made in that
  // case, since the group needs a real row to fall back on and a 0 on both sides would prove
  // nothing.
  if (table.ContratVide() == 0) table.SetContratVide(table.Creer(TypeContrat{}));
  uint32_t contrat = 0;
  contrats->Creer("ULIS", contrat);
  auto& groupes = Table<TXiGroupe>();
  TypeGroupe groupe = groupes.NouvelArticle();
  groupe.Ident = groupes.NouvelIdent();
  groupe.NumeroContrat = contrat;
  const uint32_t numero = groupes.TCustomXi::Creer(&groupe);
  // Unlike a civility, a deleted contract is replaced and not cleared: the group goes from the
  // ULIS contract to the number that ContratVide gives.
  contrats->Supprimer(contrat);
  EXPECT_FALSE(table.ArticleExiste(contrat));
  EXPECT_EQ(groupes.Donnees(numero).NumeroContrat, table.ContratVide());
}

// The national divisions' service of the base's list moves them too.
TEST_F(FabriquesServicesPartenairesMrv, TheContractsServiceMovesANationalDivisionToTheDefault) {
  const TRef<IServiceContrat> contrats = FServeur->FLocale->GetProxyParInterface<IServiceContrat>();
  // Asserted first, so that a missing divisions' service shows up as such and not as a division
  // left on its old contract.
  ASSERT_TRUE(FServeur->FLocale->GetProxyParInterface<IServiceDivisionGEP>());
  auto& table = Table<TXiContrat>();
  if (table.ContratVide() == 0) table.SetContratVide(table.Creer(TypeContrat{}));
  uint32_t contrat = 0;
  contrats->Creer("ULIS", contrat);
  auto& divisions = Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Ident = divisions.NouvelIdent();
  division.Nom = "4ULIS";
  division.NumeroContrat = contrat;
  // The division is written straight into its table, so the contract it names is exactly the one
  // deleted next.
  const uint32_t numero = divisions.TCustomXi::Creer(&division);
  contrats->Supprimer(contrat);
  EXPECT_FALSE(table.ArticleExiste(contrat));
  EXPECT_EQ(divisions.Donnees(numero).NumeroContrat, table.ContratVide());
}

TEST_F(FabriquesServicesPartenairesMrv, TheInsurersServiceIsMadeOnEachBase) {
  const TRef<IServiceCompagnieAssurance> compagnies =
      FServeur->FLocale->GetProxyParInterface<IServiceCompagnieAssurance>();
  ASSERT_TRUE(compagnies);
  uint32_t compagnie = 0;
  compagnies->Creer("Mutuelle Ouest", compagnie);
  EXPECT_EQ(Table<TXiCompagnieAssurance>().Donnees(compagnie).Nom, "Mutuelle Ouest");
  auto& eleves = Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = eleves.NouvelIdent();
  eleve.Nom = "BERNARD";
  // Ties a pupil to the insurer, so that the deletion below has a holder to clear as well as a row
  // to remove.
  eleve.NumeroCompagnieAssurance = compagnie;
  const uint32_t numero = eleves.TCustomXi::Creer(&eleve);
  compagnies->Supprimer(compagnie);
  EXPECT_FALSE(Table<TXiCompagnieAssurance>().ArticleExiste(compagnie));
  // The pupil's row is kept and only its insurer goes back to 0.
  EXPECT_EQ(eleves.Donnees(numero).NumeroCompagnieAssurance, 0u);
}

TEST_F(FabriquesServicesPartenairesMrv, AnAHEGoesWithItsTeacherLinksOnEachBase) {
  const TRef<IServiceAHE> ahes = FServeur->FLocale->GetProxyParInterface<IServiceAHE>();
  ASSERT_TRUE(ahes);
  TypeAHE ahe;
  ahe.Code = "0451";
  ahe.Libelle = "Lettres";
  uint32_t numero = 0;
  // The row is created from a filled-in model, and its number comes back in the second argument.
  ahes->CreerSurModele(ahe, numero);
  auto& professeurs = Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = professeurs.NouvelIdent();
  professeur.Nom = "MARTIN";
  auto& liens = Table<TXiRelationProfAHE>();
  TypeRelationProfAHE lien = liens.NouvelArticle();
  lien.Ident = liens.NouvelIdent();
  lien.NumeroAHE = numero;
  // The teacher is created inside the assignment, so his number is already in the link when the
  // link itself is written.
  lien.NumeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
  const uint32_t numeroLien = liens.TCustomXi::Creer(&lien);
  // A link has no meaning without its AHE, so its row is removed altogether, where a pupil who
  // loses an insurer merely has the number set to 0.
  ahes->Supprimer(numero);
  EXPECT_FALSE(Table<TXiAHE>().ArticleExiste(numero));
  EXPECT_FALSE(liens.ArticleExiste(numeroLien));
}

// The companies' service of the base's list: the domains, head offices and insurers that go take
// themselves off the company through it, and the company takes its offers, internships and
// trades with it.
TEST_F(FabriquesServicesPartenairesMrv, ACompanyAndWhatItNamesGoThroughTheCompaniesService) {
  const TRef<IServiceEntreprise> entreprises =
      FServeur->FLocale->GetProxyParInterface<IServiceEntreprise>();
  const TRef<IServiceDomaineProfessionnel> domaines =
      FServeur->FLocale->GetProxyParInterface<IServiceDomaineProfessionnel>();
  ASSERT_TRUE(entreprises);
  ASSERT_TRUE(domaines);
  uint32_t garage = 0;
  entreprises->Creer("Garage", garage);
  uint32_t domaine = 0;
  domaines->Creer("Automobile", domaine);
  // The company is made to name a domain, then a head office and an insurer, each through the
  // companies' service, so that there are three separate numbers to clear later.
  entreprises->ModifierDomaineProfessionnel(garage, domaine);
  uint32_t siege = 0;
  FServeur->FLocale->GetProxyParInterface<IServiceSiegeSocial>()->Creer("Groupe", siege);
  entreprises->ModifierSiegeSocial(garage, siege);
  uint32_t compagnie = 0;
  FServeur->FLocale->GetProxyParInterface<IServiceCompagnieAssurance>()->Creer("Mutuelle",
                                                                               compagnie);
  entreprises->ModifierCompagnieAssurance(garage, compagnie);
  entreprises->ModifierAdresse1(garage, "1 rue du Port");
  // The contact row's number is read now because the company's row, the only place this test can
  // learn it from, is gone by the time of the last check.
  const uint32_t contact = Table<TXiEntreprise>().Donnees(garage).NumeroCoordonnees;

  // Each of the three is deleted through its own service, and none of these calls mentions the
  // company; its row must lose the numbers all the same.
  domaines->Supprimer(domaine);
  FServeur->FLocale->GetProxyParInterface<IServiceSiegeSocial>()->Supprimer(siege);
  FServeur->FLocale->GetProxyParInterface<IServiceCompagnieAssurance>()->Supprimer(compagnie);
  // The reference is taken after the three deletions and used at once, before any other call that
  // could change the table.
  const TypeEntreprise& ligne = Table<TXiEntreprise>().Donnees(garage);
  EXPECT_EQ(ligne.NumeroDomaineProfessionnel, 0u);
  EXPECT_EQ(ligne.NumeroSiegeSocial, 0u);
  EXPECT_EQ(ligne.NumeroCompagnieAssurance, 0u);

  auto& metiers = Table<TXiMetier>();
  TypeMetier metier = metiers.NouvelArticle();
  metier.Ident = metiers.NouvelIdent();
  metier.Libelle = "Mécanicien";
  // The trade is created while the list is being built, so the company receives the number of a
  // row that already exists.
  entreprises->ModifierMetiers(garage, {metiers.TCustomXi::Creer(&metier)});
  auto& offres = Table<TXiOffreDeStage>();
  TypeOffreDeStage offre = offres.NouvelArticle();
  offre.Ident = offres.NouvelIdent();
  offre.NumeroEntreprise = garage;
  // The number returned is not kept: offers, like the internships below, are looked up later by
  // the company they name.
  offres.TCustomXi::Creer(&offre);
  auto& stages = Table<TXiStage>();
  TypeStage stage = stages.NouvelArticle();
  stage.Ident = stages.NouvelIdent();
  stage.NumeroEntreprise = garage;
  stages.TCustomXi::Creer(&stage);
  // Makes sure that the link exists before the deletion; otherwise the empty list expected at the
  // end would hold even if nothing had been removed.
  ASSERT_EQ(Table<TXiRelationEntrepriseMetier>().NumerosDEntreprise(garage).size(), 1u);

  entreprises->SupprimerTableau({garage}, OOT_AnnulerSiErreur);
  EXPECT_FALSE(Table<TXiEntreprise>().ArticleExiste(garage));
  EXPECT_TRUE(offres.OffresDEntreprise(garage).empty());
  EXPECT_TRUE(stages.StagesDEntreprise(garage).empty());
  EXPECT_TRUE(Table<TXiRelationEntrepriseMetier>().NumerosDEntreprise(garage).empty());
  // The address given earlier belongs to a separate contact row, which must not outlive its
  // company.
  EXPECT_FALSE(Table<TXiCoordonnees>().ArticleExiste(contact));
}

// The division's curriculum links go through the links' service of the base's list.
TEST_F(FabriquesServicesPartenairesMrv, ADeletedNationalDivisionTakesItsCurriculumLinks) {
  const TRef<IServiceDivisionGEP> divisions =
      FServeur->FLocale->GetProxyParInterface<IServiceDivisionGEP>();
  const TRef<IServiceRelationDivisionMEFGEP> liens =
      FServeur->FLocale->GetProxyParInterface<IServiceRelationDivisionMEFGEP>();
  ASSERT_TRUE(divisions);
  ASSERT_TRUE(liens);
  TypeDivisionGEP division = Table<TXiDivisionGEP>().NouvelArticle();
  division.Ident = Table<TXiDivisionGEP>().NouvelIdent();
  division.Nom = "2NDE9";
  const uint32_t numero = Table<TXiDivisionGEP>().TCustomXi::Creer(&division);
  TypeMEFGEP mef = Table<TXiMEFGEP>().NouvelArticle();
  mef.Ident = Table<TXiMEFGEP>().NouvelIdent();
  mef.Code = "20010018110";
  const uint32_t numeroMEF = Table<TXiMEFGEP>().TCustomXi::Creer(&mef);
  uint32_t lien = 0;
  // The link is made through its own service, from the division's number and the curriculum's, and
  // its number is kept to follow it after the deletion.
  liens->Creer(numero, numeroMEF, lien);
  ASSERT_TRUE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(lien));
  divisions->Supprimer(numero, true);
  EXPECT_FALSE(Table<TXiDivisionGEP>().ArticleExiste(numero));
  EXPECT_FALSE(Table<TXiRelationDivisionMEFGEP>().ArticleExiste(lien));
  // Only the link goes with the division; the curriculum row is shared data and has to remain.
  EXPECT_TRUE(Table<TXiMEFGEP>().ArticleExiste(numeroMEF));
}

// The whole merge through the base's own list: a site's national subject, national teacher and
// national pupil end at the destination, and the site goes.
TEST_F(FabriquesServicesPartenairesMrv, TheMergeMovesASitesNationalSubjectsTeachersAndPupils) {
  const TRef<IServiceEtablissementBase> sites =
      FServeur->FLocale->GetProxyParInterface<IServiceEtablissementBase>();
  auto& entetes = Table<TXiEntete>();
  if (entetes.EntetePrincipal() == 0)
    entetes.SetEntetePrincipal(entetes.Creer(entetes.NouvelArticle()));
  auto& bases = Table<TXiEtablissementBase>();
  uint32_t principal = bases.EtablissementPrincipal();
  // The base's main site is used if there is one. Otherwise principal is 0 at this point, and the
  // call replaces it with the new site's number.
  if (principal == 0) sites->Creer(Et_Principal, "Lycée", "0750001A", principal);
  uint32_t annexe = 0;
  uint32_t autre = 0;
  sites->Creer(Et_Secondaire, "Annexe", "0750002B", annexe);
  sites->Creer(Et_Secondaire, "Autre", "0750003C", autre);

  auto& matieres = Table<TXiMatiereGEP>();
  TypeMatiereGEP matiere = matieres.NouvelArticle();
  matiere.Code = matiere.Libelle = matiere.Matricule = "030201";
  // The subject, the teacher and the pupil all start on the site to be merged, one row in each of
  // three tables, so each table's own step of the merge is tested.
  matiere.NumeroEtablissementBase = annexe;
  matiere.Ident = matieres.NouvelIdent();
  const uint32_t numeroMatiere = matieres.TCustomXi::Creer(&matiere);
  auto& professeurs = Table<TXiProfesseurGEP>();
  TypeProfesseurGEP professeur = professeurs.NouvelArticle();
  professeur.NumeroIndividu = "4242";
  professeur.Nom = "DUPONT";
  professeur.NumeroEtablissementBase = annexe;
  professeur.Ident = professeurs.NouvelIdent();
  const uint32_t numeroProfesseur = professeurs.TCustomXi::Creer(&professeur);
  auto& eleves = Table<TXiEleveGEP>();
  TypeEleveGEP eleve = eleves.NouvelArticle();
  eleve.Nom = "MARTIN";
  eleve.NumeroEtablissementBase = annexe;
  eleve.Ident = eleves.NouvelIdent();
  const uint32_t numeroEleve = eleves.TCustomXi::Creer(&eleve);
  // A row of another site, which the merge leaves alone.
  eleve.Nom = "BERNARD";
  // The local row still holds the first pupil's values, so the site and the Ident are replaced
  // before it is written as a second pupil.
  eleve.NumeroEtablissementBase = autre;
  eleve.Ident = eleves.NouvelIdent();
  const uint32_t eleveAutre = eleves.TCustomXi::Creer(&eleve);

  // Here too the source is repeated: the second mention of a site that is being merged away must
  // not make the merge fail.
  sites->TransfererEtablissementsDansUnEtablissement(principal, {annexe, annexe});
  EXPECT_FALSE(bases.ArticleExiste(annexe));
  EXPECT_EQ(matieres.Donnees(numeroMatiere).NumeroEtablissementBase, principal);
  EXPECT_EQ(professeurs.Donnees(numeroProfesseur).NumeroEtablissementBase, principal);
  EXPECT_EQ(eleves.Donnees(numeroEleve).NumeroEtablissementBase, principal);
  // The row of the third site keeps its number, so the merge picks rows by the sites listed and
  // does not move everything to the destination.
  EXPECT_EQ(eleves.Donnees(eleveAutre).NumeroEtablissementBase, autre);
}

// A national teacher the destination already has (same individual) cannot move: his row goes and
// the division he led names the destination's row.
TEST_F(FabriquesServicesPartenairesMrv, TheMergeLeavesATeacherTheDestinationHasToItsOwnRow) {
  const TRef<IServiceEtablissementBase> sites =
      FServeur->FLocale->GetProxyParInterface<IServiceEtablissementBase>();
  auto& entetes = Table<TXiEntete>();
  if (entetes.EntetePrincipal() == 0)
    entetes.SetEntetePrincipal(entetes.Creer(entetes.NouvelArticle()));
  auto& bases = Table<TXiEtablissementBase>();
  uint32_t principal = bases.EtablissementPrincipal();
  if (principal == 0) sites->Creer(Et_Principal, "Lycée", "0750001A", principal);
  uint32_t annexe = 0;
  sites->Creer(Et_Secondaire, "Annexe", "0750002B", annexe);
  auto& professeurs = Table<TXiProfesseurGEP>();
  // Builds the same person on whichever site is given: the individual number 4242 is the same in
  // both rows, and only the site and the Ident differ. That shared number is what makes the two
  // rows clash when their sites are merged.
  const auto professeur = [&](uint32_t ASite) {
    TypeProfesseurGEP ligne = professeurs.NouvelArticle();
    ligne.Ident = professeurs.NouvelIdent();
    ligne.NumeroIndividu = "4242";
    ligne.Nom = "DUPONT";
    ligne.NumeroEtablissementBase = ASite;
    return professeurs.TCustomXi::Creer(&ligne);
  };
  const uint32_t deLAnnexe = professeur(annexe);
  const uint32_t duPrincipal = professeur(principal);
  auto& divisions = Table<TXiDivisionGEP>();
  TypeDivisionGEP division = divisions.NouvelArticle();
  division.Ident = divisions.NouvelIdent();
  division.Nom = "2NDE1";
  division.NumeroEtablissementBase = annexe;
  // The division names the row that is about to disappear, so the merge has to redirect it and not
  // just move it.
  division.NumeroProfPrincipal = deLAnnexe;
  // A new row may come without a contract; it is then given the default one before being written.
  if (division.NumeroContrat == 0) division.NumeroContrat = Table<TXiContrat>().ContratVide();
  const uint32_t numeroDivision = divisions.TCustomXi::Creer(&division);

  sites->TransfererEtablissementsDansUnEtablissement(principal, {annexe});
  EXPECT_FALSE(bases.ArticleExiste(annexe));
  // With 4242 on both sites, the merge keeps duPrincipal and removes deLAnnexe, so the destination
  // never ends up with the same individual twice.
  EXPECT_FALSE(professeurs.ArticleExiste(deLAnnexe));
  // An assertion, because the next line reads this very row.
  ASSERT_TRUE(professeurs.ArticleExiste(duPrincipal));
  EXPECT_EQ(professeurs.Donnees(duPrincipal).NumeroEtablissementBase, principal);
  EXPECT_EQ(divisions.Donnees(numeroDivision).NumeroEtablissementBase, principal);
  // Two numbers of the division change together: its site becomes the destination, and its main
  // teacher goes from the removed row to the one that was kept.
  EXPECT_EQ(divisions.Donnees(numeroDivision).NumeroProfPrincipal, duPrincipal);
}

}  // namespace
}  // namespace calvane
