// The base's copies of the users base's groups and users aligned with a users base built in
// code: renamed, deleted and new groups and users, an orphan copy taken over by name, and a
// user whose group copy went.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/utilisateurs/BaseXiUTI.h"
#include "schooldata/droits/TableMrv_PrecisionDroit.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/salles/TableMrv_Site.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/utilisateurs/TableMrv_CopieGroupeUtilisateur.h"
#include "schooldata/utilisateurs/TableMrv_CopieUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieGroupeUtilisateur.h"
#include "services/contacts/ImplServiceMrv_CopieUtilisateur.h"
#include "services/internet/ImplServiceMrv_PrecisionDroit.h"
#include "storage/tests/ImageEcoleDemoEssai.h"

namespace calvane {
namespace {

// Aligns the school base's copies of groups and users with a separate users base held in memory,
// then checks which copies were renamed, detached, taken over or left alone. Both copy services
// read that users base through a source made of two callbacks, so the tests change FUtilisateurs
// directly and call Synchroniser on the group service. With false the tests look at group copies
// only; with true, user copies are aligned as well. A copy is tied to its original by
// NumeroOriginal, where 0 means that it has none.
class CopiesUtilisateursTest : public ::testing::Test {
 protected:
  CopiesUtilisateursTest() {
    TBaseXiMrv& base = *FEssai.FBase;
    // The callbacks capture this and read the members when called, not now. FServeur is still 0 at
    // this point and gets its value at the end of the constructor; a users base dropped later is
    // seen as null.
    const TSourceUtilisateursCopies source{[this] { return FUtilisateurs.get(); },
                                           [this] { return FServeur; }};
    TServiceInvocable::CreerService<TServiceCopieGroupeUtilisateur>(FListe, *FImage.Ruz, base)
        ->SetSource(source);
    TServiceInvocable::CreerService<TServiceCopieUtilisateur>(FListe, *FImage.Ruz, base)
        ->SetSource(source);
    TSetupBaseXi::SetServices(base, &FListe);
    // The tests hold the service by its interface, taken from the list, so it must have been
    // registered before this line.
    FGroupes = FListe.GetProxyParInterface<IServiceCopieGroupeUtilisateur>();
    TypeServeurDonnees serveur;
    serveur.GUID = "guid-serveur";
    serveur.NomSysteme = "serveur";
    FServeur = FUtilisateurs->ServeursDonnees->Creer(serveur);
  }
  ~CopiesUtilisateursTest() override {
    // The base must let go of the list before it is emptied. Doing both here, in the destructor's
    // body, also releases the services while the users base that their callbacks reach is still
    // alive.
    TSetupBaseXi::SetServices(*FEssai.FBase, nullptr);
    FListe.Vider();
  }

  uint32_t Groupe(const std::string& ANom) {
    TypeGroupeUtilisateurs groupe;
    groupe.Nom = ANom;
    return FUtilisateurs->GroupesUtilisateurs->Creer(groupe);
  }
  // The user row does not name a group: membership is a separate assignment row joining server,
  // group and user. That is why a test can take a user out of a group without touching the user.
  uint32_t Utilisateur(const std::string& ANom, const std::string& APrenom, uint32_t AGroupe) {
    TypeUtilisateur utilisateur;
    // Defaults are set before the fields below, so that they cannot overwrite them.
    TXiUtilisateur::InitialiserArticle(utilisateur);
    utilisateur.Nom = ANom;
    utilisateur.Prenom = APrenom;
    utilisateur.LoginUtilisateur.Creer(ANom + APrenom);
    const uint32_t numero = FUtilisateurs->Utilisateurs->Creer(utilisateur);
    TypeAffectationUtilisateur affectation;
    // The same server number that the source's second callback returns.
    affectation.NumeroServeurDonnees = FServeur;
    affectation.NumeroGroupeUtilisateurs = AGroupe;
    affectation.NumeroUtilisateur = numero;
    FUtilisateurs->AffectationsUtilisateurs->Creer(affectation);
    return numero;
  }
  TXiCopieGroupeUtilisateur& CopiesGroupes() { return FEssai.Table<TXiCopieGroupeUtilisateur>(); }
  TXiCopieUtilisateur& CopiesUtilisateurs() { return FEssai.Table<TXiCopieUtilisateur>(); }
  // Only the name is set, which leaves the copy without an original and open to being taken over
  // by a group of that name.
  uint32_t CopieOrpheline(const std::string& ANom) {
    TypeCopieGroupeUtilisateur copie = CopiesGroupes().NouvelArticle();
    copie.Nom = ANom;
    return CopiesGroupes().Creer(copie);
  }

  essai::TBaseXiMrvEssai FEssai;
  essai::TBaseEtImageDemo FImage{*FEssai.FBase, TypeVersion{24, 0, 0, 0}};
  TListeProxiesServicesInvocables FListe;
  TRef<IServiceCopieGroupeUtilisateur> FGroupes;
  // Held by pointer so that a test can drop the whole users base and leave the source with null.
  std::unique_ptr<TBaseXiUTI> FUtilisateurs = CreerBaseXi<TBaseXiUTI>();
  uint32_t FServeur = 0;
};

TEST_F(CopiesUtilisateursTest, GroupCopiesFollowRenamedDeletedAndNewGroups) {
  const uint32_t profs = Groupe("Profs");
  const uint32_t vie = Groupe("Vie scolaire");
  FGroupes->Synchroniser(false);
  // The first alignment creates the copies. Their row numbers are kept because a copy whose group
  // is deleted can no longer be found through its original.
  const uint32_t copieProfs = CopiesGroupes().GroupeDOriginal(profs);
  const uint32_t copieVie = CopiesGroupes().GroupeDOriginal(vie);
  ASSERT_NE(copieProfs, 0u);
  ASSERT_NE(copieVie, 0u);
  // Added after the first alignment and before the group of that name exists, so only the second
  // alignment can join the two.
  const uint32_t orpheline = CopieOrpheline("Direction");

  TypeGroupeUtilisateurs renomme = FUtilisateurs->GroupesUtilisateurs->Donnees(profs);
  renomme.Nom = "Enseignants";
  FUtilisateurs->GroupesUtilisateurs->Modifier(profs, renomme);
  // Made before the deletion, so that it does not take the deleted group's number again.
  const uint32_t direction = Groupe("Direction");
  FUtilisateurs->GroupesUtilisateurs->Supprimer(vie);
  // Taken with the orphan already in place, so a second copy made for the new group would show in
  // the count.
  const int32_t avant = CopiesGroupes().NombreArticles();
  FGroupes->Synchroniser(false);

  // The copy is followed by its row number: the name changes while the row and its link to the
  // original stay the same.
  EXPECT_EQ(CopiesGroupes().Donnees(copieProfs).Nom, "Enseignants");
  EXPECT_EQ(CopiesGroupes().Donnees(copieProfs).NumeroOriginal, profs);
  // A deleted group does not delete its copy; the row stays and only its link is set to 0.
  ASSERT_TRUE(CopiesGroupes().ArticleExiste(copieVie));
  EXPECT_EQ(CopiesGroupes().Donnees(copieVie).NumeroOriginal, 0u);
  // The new group took the orphan of its name over: no second copy.
  EXPECT_EQ(CopiesGroupes().Donnees(orpheline).NumeroOriginal, direction);
  EXPECT_EQ(CopiesGroupes().NombreArticles(), avant);
}

TEST_F(CopiesUtilisateursTest, UserCopiesFollowTheirUsersAndTheirGroupsCopies) {
  const uint32_t profs = Groupe("Profs");
  const uint32_t vie = Groupe("Vie scolaire");
  const uint32_t martin = Utilisateur("MARTIN", "Anne", profs);
  const uint32_t durand = Utilisateur("DURAND", "Paul", vie);
  const uint32_t petit = Utilisateur("PETIT", "Léa", vie);
  // With true, one call creates the group copies and the user copies, and the latter already point
  // to the former.
  FGroupes->Synchroniser(true);
  const uint32_t copieMartin = CopiesUtilisateurs().UtilisateurDOriginal(martin);
  const uint32_t copieDurand = CopiesUtilisateurs().UtilisateurDOriginal(durand);
  ASSERT_NE(copieMartin, 0u);
  ASSERT_NE(copieDurand, 0u);
  EXPECT_EQ(CopiesUtilisateurs().Donnees(copieMartin).NumeroCopieGroupe,
            CopiesGroupes().GroupeDOriginal(profs));

  TypeUtilisateur renomme = FUtilisateurs->Utilisateurs->Donnees(martin);
  renomme.Nom = "MARTIN-LEROY";
  FUtilisateurs->Utilisateurs->Modifier(martin, renomme);
  // Durand leaves the users base; Petit's group goes, and so does its copy.
  for (uint32_t affectation : FUtilisateurs->AffectationsUtilisateurs->ListeNumeros())
    if (FUtilisateurs->AffectationsUtilisateurs->Donnees(affectation).NumeroUtilisateur != martin)
      FUtilisateurs->AffectationsUtilisateurs->Supprimer(affectation);
  // The assignments naming this user and the group below were removed first, so neither deletion
  // leaves one pointing at a missing row. Only the one of martin remains.
  FUtilisateurs->Utilisateurs->Supprimer(durand);
  FUtilisateurs->GroupesUtilisateurs->Supprimer(vie);
  // No alignment has run since the group was deleted, so its copy is still linked and can be found
  // by the original's number.
  const uint32_t copieVie = CopiesGroupes().GroupeDOriginal(vie);
  FGroupes->Supprimer(copieVie);
  const uint32_t copiePetit = CopiesUtilisateurs().UtilisateurDOriginal(petit);
  ASSERT_NE(copiePetit, 0u);
  // Deleting the group copy is enough to clear this field; the alignment has not run yet.
  EXPECT_EQ(CopiesUtilisateurs().Donnees(copiePetit).NumeroCopieGroupe, 0u);
  FGroupes->Synchroniser(true);

  EXPECT_EQ(CopiesUtilisateurs().Donnees(copieMartin).Nom, "MARTIN-LEROY");
  ASSERT_TRUE(CopiesUtilisateurs().ArticleExiste(copieDurand));
  // As with groups, the copy of a deleted user is kept but detached, here from both its original
  // and its group.
  EXPECT_EQ(CopiesUtilisateurs().Donnees(copieDurand).NumeroOriginal, 0u);
  EXPECT_EQ(CopiesUtilisateurs().Donnees(copieDurand).NumeroCopieGroupe, 0u);
  // This user still exists but has no assignment left: the copy keeps its original, and the
  // alignment must not give it a group again.
  EXPECT_EQ(CopiesUtilisateurs().Donnees(copiePetit).NumeroOriginal, petit);
  EXPECT_EQ(CopiesUtilisateurs().Donnees(copiePetit).NumeroCopieGroupe, 0u);
}

TEST_F(CopiesUtilisateursTest, WithoutAUsersBaseNothingChanges) {
  CopieOrpheline("Profs");
  // From here on the source's callback returns null, which Synchroniser must take as nothing to
  // align, not as a base with no groups.
  FUtilisateurs.reset();
  const int32_t avant = CopiesGroupes().NombreArticles();
  FGroupes->Synchroniser(true);
  EXPECT_EQ(CopiesGroupes().NombreArticles(), avant);
}

// A deleted group copy lets its members' copies go to no group and takes the group's rights
// precisions with it; a member's own precision stays.
TEST_F(CopiesUtilisateursTest, ADeletedGroupCopyTakesItsPrecisionsAndFreesItsMembers) {
  // Only this test needs the rights service. It joins the list that the base already points to,
  // and must be there before the group copy is deleted.
  TServiceInvocable::CreerService<TServicePrecisionDroit>(FListe, *FImage.Ruz, *FEssai.FBase);
  const uint32_t groupe = CopieOrpheline("Profs");
  TypeCopieUtilisateur membre = CopiesUtilisateurs().NouvelArticle();
  membre.Nom = "MARTIN";
  membre.NumeroCopieGroupe = groupe;
  const uint32_t martin = CopiesUtilisateurs().Creer(membre);
  auto& salles = FEssai.Table<TXiSalle>();
  TypeSalle salle = salles.NouvelArticle();
  salle.Nom = "Z99";
  salle.NombreDOccurences = 1;
  // The room needs a site to name, so the site is created first and its number used directly.
  salle.NumeroSite = FEssai.Table<TXiSite>().Creer(TypeSite{0, OCS_Utilisateur, "Annexe Z", 0});
  const uint32_t b12 = salles.Creer(salle);
  const TRef<IServicePrecisionDroit> precisions =
      FListe.GetProxyParInterface<IServicePrecisionDroit>();
  uint32_t duGroupe = 0;
  // Both precisions grant the same right on the same room and differ only in whom they are for.
  // The numbers of a group copy and a user copy come from separate tables and may be equal, so the
  // kind of beneficiary has to be compared along with the number.
  precisions->Creer(GPD_ReservationSalleHebdo, {GPDP_GroupeUtilisateur, groupe}, {GPDS_Salle, b12},
                    duGroupe);
  uint32_t duMembre = 0;
  precisions->Creer(GPD_ReservationSalleHebdo, {GPDP_Utilisateur, martin}, {GPDS_Salle, b12},
                    duMembre);

  FGroupes->Supprimer(groupe);
  auto& table = FEssai.Table<TXiPrecisionDroit>();
  EXPECT_FALSE(CopiesGroupes().ArticleExiste(groupe));
  // The member's copy itself survives; only its reference to the group is cleared.
  EXPECT_EQ(CopiesUtilisateurs().Donnees(martin).NumeroCopieGroupe, 0u);
  EXPECT_FALSE(table.ArticleExiste(duGroupe));
  ASSERT_TRUE(table.ArticleExiste(duMembre));
  // The remaining precision must still name the member, not merely exist.
  EXPECT_EQ(table.Donnees(duMembre).Pour.NumeroPour, martin);
}

}  // namespace
}  // namespace calvane
