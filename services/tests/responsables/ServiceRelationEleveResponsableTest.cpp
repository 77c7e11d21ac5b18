// Links between pupils and responsibles: the rights a legal rank gives, the recomputation of
// mailings and parents' space from ranks and addresses, the CAS account of a responsible left
// without pupils, and the exchange of the legal responsibles.

#include <gtest/gtest.h>

#include "services/tests/responsables/ResponsablesEssai.h"

namespace calvane {
namespace {

// Calls the service that keeps the links between pupils and responsibles, then reads the stored
// rows back. The tests build people and links with the helpers inherited from TResponsablesEssai,
// then run a recomputation, a deletion, an exchange or a change of responsible. Creating a link
// already gives the rights of its rank, so several tests first set a flag by hand to a value the
// recomputation has to undo; otherwise a recomputation that did nothing could pass. Order counts
// too: a recomputation works from the ranks and addresses it finds, so it must follow the changes
// it is meant to see.
class ServiceRelationEleveResponsable : public ::testing::Test, public essai::TResponsablesEssai {
 protected:
  // A CAS account given to the responsible.
  uint32_t AvecCompteCAS(uint32_t AResponsable) {
    TypeAuthentifiant compte = Table<TXiAuthentifiant>().NouvelArticle();
    compte.GenreAuthentifiant = GAut_CAS;
    compte.GenreConnexion = GConnex_Resp;
    compte.Login.Creer("cas-" + std::to_string(AResponsable));
    // The account comes first because the responsible's row stores its number. That row is then
    // read whole, changed in one field and written back, so its other fields keep their values.
    const uint32_t numero = Table<TXiAuthentifiant>().Creer(compte);
    TypeResponsable ligne = Table<TXiResponsable>().Donnees(AResponsable);
    ligne.NumeroAuthentifiantCAS = numero;
    Table<TXiResponsable>().Modifier(AResponsable, ligne);
    return numero;
  }
  // The flag sits on the pupil and not on a link, so it has to be set before the recomputation
  // that takes it into account.
  void RencontresSeparees(uint32_t AEleve) {
    TypeEleve eleve = Table<TXiEleve>().Donnees(AEleve);
    eleve.RencontresSepareesDesResponsables = true;
    Table<TXiEleve>().Modifier(AEleve, eleve);
  }
};

TEST_F(ServiceRelationEleveResponsable, LeRangLegalDonneSesDroitsALaCreation) {
  const struct {
    uint32_t Rang;
    bool Bulletin, InfosEleve, Espace;
  } cas[] = {{1, true, true, true}, {2, false, false, true}, {0, false, false, false}};
  for (const auto& un : cas) {
    const uint32_t responsable = Responsable("R" + std::to_string(un.Rang), "1 rue");
    const TypeRelationEleveResponsable& lien = LigneLien(Lien(Eleve, responsable, un.Rang));
    EXPECT_EQ(lien.DestinataireBulletin, un.Bulletin) << un.Rang;
    EXPECT_EQ(lien.DestinataireInfosEleve, un.InfosEleve) << un.Rang;
    EXPECT_EQ(lien.AccesEspaceParents, un.Espace) << un.Rang;
    EXPECT_FALSE(lien.DestinataireInfosProfesseur) << un.Rang;
  }
  uint32_t lien = 0;
  // The responsible is created on the spot and the rank is valid, which leaves the missing pupil
  // as the reason for the exception.
  EXPECT_THROW(Liens->Creer(4242, Responsable("X", "2 rue"), 1, lien), EExceptionArticleInexistant);
}

TEST_F(ServiceRelationEleveResponsable, AMemeAdresseLeDeuxiemeNAQueLesRencontresSeparees) {
  for (bool separees : {false, true}) {
    const uint32_t eleve = FEssai.NouvelEleve(separees ? "ANNE" : "PAUL");
    if (separees) RencontresSeparees(eleve);
    // Both turns use the same addresses, and two responsibles with the same names, civility and
    // first address line are refused. The prefix keeps them apart: B1 and B2 in the first turn, A1
    // and A2 in the second.
    const std::string nom = separees ? "A" : "B";
    const uint32_t premier = Lien(eleve, Responsable(nom + "1", "1 rue des Lilas"), 1);
    // The capitals are deliberate: this must count as the same address as the first responsible's,
    // so the comparison has to ignore case.
    const uint32_t second = Lien(eleve, Responsable(nom + "2", "1 RUE DES LILAS"), 2);
    // Rank 2 starts without the bulletin, so the flag is raised by hand. Finding it false
    // afterwards then proves that the recomputation cleared it.
    Liens->ModifierDestinataireBulletin(second, true);
    Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    EXPECT_TRUE(LigneLien(premier).DestinataireBulletin);
    EXPECT_TRUE(LigneLien(premier).DestinataireInfosEleve);
    EXPECT_TRUE(LigneLien(premier).DestinataireInfosRencontre);
    EXPECT_FALSE(LigneLien(second).DestinataireBulletin);
    EXPECT_FALSE(LigneLien(second).DestinataireInfosEleve);
    // At a shared address the second responsible hears of the meetings only if the pupil's
    // responsibles are met separately: false for PAUL, true for ANNE.
    EXPECT_EQ(LigneLien(second).DestinataireInfosRencontre, separees);
    EXPECT_TRUE(Coordonnees(LigneLien(premier).NumeroResponsable).CourrierPapierAutorise);
  }
}

TEST_F(ServiceRelationEleveResponsable, AilleursLeDeuxiemeEstPrincipalMaisUneAdresseVideNonJamais) {
  const struct {
    const char* Adresse;
    bool Principal;
  } cas[] = {{"9 avenue Foch", true}, {"", false}, {"1 rue des Lîlas", false}};
  for (const auto& un : cas) {
    const uint32_t eleve = FEssai.NouvelEleve(std::string("E") + un.Adresse);
    Lien(eleve, Responsable(std::string("P") + un.Adresse, "1 rue des Lilas"), 1);
    const uint32_t second = Lien(eleve, Responsable(std::string("S") + un.Adresse, un.Adresse), 2);
    Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    // A rank 2 link is created with the parents' space but without the bulletin. The first case
    // therefore shows the bulletin being granted, and the other two show the access being
    // withdrawn.
    Liens->ReinitialiserAccesEspaceParents();
    EXPECT_EQ(LigneLien(second).DestinataireBulletin, un.Principal) << un.Adresse;
    EXPECT_EQ(LigneLien(second).AccesEspaceParents, un.Principal) << un.Adresse;
  }
}

TEST_F(ServiceRelationEleveResponsable, UnDemenagementChangeLesDroitsAuRecalculSuivant) {
  const uint32_t premier = Lien(Eleve, Responsable("A", "1 rue des Lilas"), 1);
  const uint32_t parent = Responsable("B", "9 avenue Foch");
  const uint32_t second = Lien(Eleve, parent, 2);
  // Each recomputation starts from the previous one's rows: only moves change them.
  for (const char* adresse :
       {"9 avenue Foch", "1 rue des Lilas", "2 rue Haute", "1 RUE des lilas"}) {
    // The second responsible moves away, back, away and back again, so rights are both gained and
    // lost twice on the same link. The last return is written in another case and must still
    // match.
    Responsables->ModifierAdresse1(parent, adresse);
    Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosEleve();
    Liens->ReinitialiserAccesEspaceParents();
    // The search leaves out the first letter because its case varies: "1 rue des Lilas" and "1 RUE
    // des lilas" both contain "ilas", the two other addresses do not. An address added to the list
    // has to fit this test.
    const bool ailleurs = std::string(adresse).find("ilas") == std::string::npos;
    EXPECT_EQ(LigneLien(second).DestinataireBulletin, ailleurs) << adresse;
    EXPECT_EQ(LigneLien(second).DestinataireInfosEleve, ailleurs) << adresse;
    EXPECT_EQ(LigneLien(second).AccesEspaceParents, ailleurs) << adresse;
    // This flag belongs to the responsible's own row, not to the link, yet the same recomputation
    // has to keep it in step.
    EXPECT_EQ(Table<TXiResponsable>().Donnees(parent).DestinataireInfosGenerales, ailleurs)
        << adresse;
    EXPECT_TRUE(LigneLien(premier).AccesEspaceParents) << adresse;
  }
}

TEST_F(ServiceRelationEleveResponsable, UneRestrictionVideNeRecalculeRien) {
  const uint32_t premier = Lien(Eleve, Responsable("A", "1 rue des Lilas"), 1);
  // Rank 1 is entitled to the bulletin, so the false set here acts as a marker: a recomputation
  // that touched this link would turn it back to true.
  Liens->ModifierDestinataireBulletin(premier, false);
  Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsables({});
  // AutreEleve has no link here, so the restriction leads to no responsible. That must mean
  // nobody, just like the empty list above, and not everybody.
  Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves(
      {AutreEleve});
  EXPECT_FALSE(LigneLien(premier).DestinataireBulletin);
  Liens->ReinitialiserDestinatairesBulletinRencontresEtInfosElevePourResponsablesDEleves({Eleve});
  EXPECT_TRUE(LigneLien(premier).DestinataireBulletin);
}

TEST_F(ServiceRelationEleveResponsable, LeDernierLienDUnResponsableEmporteSonCompteCAS) {
  const uint32_t parent = Responsable("A", "1 rue des Lilas");
  const uint32_t compte = AvecCompteCAS(parent);
  const uint32_t premier = Lien(Eleve, parent, 1);
  const uint32_t second = Lien(AutreEleve, parent, 1);
  // One link is left after this deletion, so the account must stay. Only the second deletion
  // empties the responsible's list of pupils; it resets the account number to 0 and removes the
  // account, but not the responsible.
  Liens->Supprimer(premier);
  EXPECT_EQ(Table<TXiResponsable>().Donnees(parent).NumeroAuthentifiantCAS, compte);
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(compte));
  Liens->Supprimer(second);
  EXPECT_EQ(Table<TXiResponsable>().Donnees(parent).NumeroAuthentifiantCAS, 0u);
  EXPECT_FALSE(Table<TXiAuthentifiant>().ArticleExiste(compte));
  EXPECT_TRUE(Table<TXiResponsable>().ArticleExiste(parent));
}

TEST_F(ServiceRelationEleveResponsable, PermuterDonneLeRangUnAuDeuxiemeSeulEtGardeLeCompteCAS) {
  const uint32_t premierSeul = Lien(AutreEleve, Responsable("P", "1 rue"), 1);
  // With no second responsible there is nobody to take rank 1, so the exchange must leave the
  // first one where he is.
  Liens->PermuterResponsablesLegaux(AutreEleve, 1, 2);
  EXPECT_EQ(LigneLien(premierSeul).ResponsableLegal, 1u);
  const uint32_t parent = Responsable("S", "2 rue");
  const uint32_t compte = AvecCompteCAS(parent);
  const uint32_t second = Lien(Eleve, parent, 2);
  // Creation leaves this flag false at any rank tested above, so a true value after the exchange
  // can only have been carried over from the old link.
  Liens->ModifierDestinataireInfosProfesseur(second, true);
  Liens->PermuterResponsablesLegaux(Eleve, 1, 2);
  auto& liens = Table<TXiRelationEleveResponsable>();
  // The exchange may change the link in place or replace it by another; the test accepts both. The
  // new link is therefore looked up by its rank, where 0 means there is none.
  EXPECT_FALSE(liens.ArticleExiste(second) && liens.Donnees(second).ResponsableLegal == 2);
  const uint32_t nouveau = liens.RelationDeResponsableLegal(Eleve, 1);
  ASSERT_NE(nouveau, 0u);
  EXPECT_EQ(LigneLien(nouveau).NumeroResponsable, parent);
  EXPECT_TRUE(LigneLien(nouveau).DestinataireInfosProfesseur);
  EXPECT_EQ(liens.RelationDeResponsableLegal(Eleve, 2), 0u);
  // This is the responsible's only link. If the exchange removed it as an ordinary deletion does,
  // the account would go with it, as in the previous test.
  EXPECT_EQ(Table<TXiResponsable>().Donnees(parent).NumeroAuthentifiantCAS, compte);
  EXPECT_TRUE(Table<TXiAuthentifiant>().ArticleExiste(compte));
}

// The parents' space is recomputed from the ranks alone: a guardian of no legal rank loses an
// access he was given by hand, a second guardian alone for his pupil gains it.
TEST_F(ServiceRelationEleveResponsable, LAccesAuxParentsSuitLeRangEtLAdresse) {
  const struct {
    const char* Nom;
    uint32_t Rang;
    const char* Adresse;
    bool AvecPremier;
    bool AccesAvant;
    // In each case the access before is the opposite of the one expected after, so a recomputation
    // that left the link alone would fail on all five.
    bool AccesApres;
  } cas[] = {
      {"sans rang", 0, "1 rue des Lilas", true, true, false},
      {"sans rang seul", 0, "9 avenue Foch", false, true, false},
      {"second seul", 2, "1 rue des Lilas", false, false, true},
      {"second chez le premier", 2, "1 RUE DES LILAS", true, true, false},
      {"second ailleurs", 2, "9 avenue Foch", true, false, true},
  };
  for (const auto& un : cas) {
    SCOPED_TRACE(un.Nom);
    const uint32_t eleve = FEssai.NouvelEleve(std::string("E ") + un.Nom);
    const uint32_t premier =
        un.AvecPremier ? Lien(eleve, Responsable(std::string("P ") + un.Nom, "1 rue des Lilas"), 1)
                       : 0;
    const uint32_t lien = Lien(eleve, Responsable(std::string("S ") + un.Nom, un.Adresse), un.Rang);
    Liens->ModifierAccesEspaceParents(lien, un.AccesAvant);
    Liens->ReinitialiserAccesEspaceParents();
    EXPECT_EQ(LigneLien(lien).AccesEspaceParents, un.AccesApres);
    if (premier != 0) EXPECT_TRUE(LigneLien(premier).AccesEspaceParents);
  }
}

// A link names a guardian who exists: handing it to a missing one is refused and leaves the
// pupil with the guardian he had.
TEST_F(ServiceRelationEleveResponsable, UnLienNePassePasAUnResponsableAbsent) {
  const uint32_t parent = Responsable("A", "1 rue des Lilas");
  const uint32_t lien = Lien(Eleve, parent, 1);
  // Both a zero number and a number no responsible has are tried, first through the single-field
  // change and then through a whole-row model, since either way could write the bad reference.
  for (const uint32_t absent : {0u, parent + 100}) {
    SCOPED_TRACE(absent);
    EXPECT_ANY_THROW(Liens->ModifierResponsable(lien, absent));
    EXPECT_EQ(LigneLien(lien).NumeroResponsable, parent);
    TypeRelationEleveResponsable modele = LigneLien(lien);
    modele.NumeroResponsable = absent;
    EXPECT_ANY_THROW(Liens->ModifierSurModele(lien, modele));
    EXPECT_EQ(LigneLien(lien).NumeroResponsable, parent);
  }
  const uint32_t autre = Responsable("B", "2 rue Haute");
  // A valid change must still go through, which shows that the refusals came from the missing
  // responsible and not from a link that can no longer be changed.
  Liens->ModifierResponsable(lien, autre);
  EXPECT_EQ(LigneLien(lien).NumeroResponsable, autre);
}

}  // namespace
}  // namespace calvane
