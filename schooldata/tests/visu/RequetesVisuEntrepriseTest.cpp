/*
 * Checks the texts shown for a company: its name, told apart from namesakes, its address, its
 * trades and the person responsible for it, then the name and file date of a school of the base.
 * The helpers write rows straight into the tables, the contact record before the company and the
 * company before its tutors, since a row holds the number of the one it points to. The tests then
 * ask the formatters by number and compare exact strings, blanks and separators included. A number
 * 40 above a created one stands for a missing row and reads as empty text.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/entreprises/TableMrv_Entreprise.h"
#include "schooldata/entreprises/TableMrv_MaitreDeStage.h"
#include "schooldata/entreprises/TableMrv_RelationEntrepriseMetier.h"
#include "schooldata/etablissements/TableMrv_Etablissement.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/orientation/TableMrv_Metier.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"
#include "schooldata/visu/RequetesVisu_Entreprise.h"
#include "schooldata/visu/RequetesVisu_EtablissementBase.h"
#include "schooldata/visu/RequetesVisu_Metier.h"
#include "schooldata/visu/RequetesVisu_ResponsableEntreprise.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

// Companies in the town of Lyon (department 069).
class RequetesVisuEntrepriseTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  TRequetesVisuEntreprise& Visu() { return Requetes<TRequetesVisuEntreprise>(); }

  // The contact record is written first because the company row holds its number. Two calls with
  // the same name make two namesakes, which the test on company names relies on.
  uint32_t Entreprise(std::string ARaisonSociale, TypeCoordonnees AFiche) {
    TypeEntreprise entreprise = Table<TXiEntreprise>().NouvelArticle();
    entreprise.RaisonSociale = std::move(ARaisonSociale);
    entreprise.NumeroCoordonnees = Table<TXiCoordonnees>().Creer(AFiche);
    return Table<TXiEntreprise>().Creer(entreprise);
  }
  // Only fills the record, without writing it, so a caller can still change a field before handing
  // it to Entreprise. The town is always FLyon: a record with blank address lines still has a
  // town.
  TypeCoordonnees Fiche(std::string AAdresse1, std::string AAdresse2, std::string ACodePostal) {
    TypeCoordonnees fiche = Table<TXiCoordonnees>().NouvelArticle();
    fiche.Adresse1 = std::move(AAdresse1);
    fiche.Adresse2 = std::move(AAdresse2);
    fiche.CodePostal = std::move(ACodePostal);
    fiche.NumeroVille = FLyon;
    return fiche;
  }
  uint32_t Metier(std::string ALibelle) {
    return Table<TXiMetier>().Creer(TypeMetier{0, std::move(ALibelle)});
  }
  // Tutors of one company differ only by name and by AResponsable; title, first name and accounts
  // are shared, so the name read back tells which tutor was picked.
  uint32_t Maitre(uint32_t AEntreprise, std::string ANom, bool AResponsable) {
    TypeMaitreDeStage maitre = Table<TXiMaitreDeStage>().NouvelArticle();
    maitre.Nom = std::move(ANom);
    maitre.Prenoms = "Anne";
    maitre.NumeroCivilite = FMadame;
    maitre.NumeroEntreprise = AEntreprise;
    maitre.EstResponsableEntreprise = AResponsable;
    maitre.NumeroAuthentifiant = FCompte;
    maitre.NumeroAuthentifiantENT = FCompte;
    return Table<TXiMaitreDeStage>().Creer(maitre);
  }

  // Members are initialised in the order of their declaration: FRhone must stay above FLyon, whose
  // row holds its number.
  const uint32_t FRhone = Table<TXiDepartement>().Creer(TypeDepartement{0, "069", "Rhône"});
  const uint32_t FLyon = Table<TXiVille>().Creer(TypeVille{0, "Lyon", FRhone, ""});
  const uint32_t FMadame = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "Mme"});
};

TEST_F(RequetesVisuEntrepriseTest, RaisonSocialeDistingueLesHomonymes) {
  const uint32_t seule = Entreprise("Garage Martin", Fiche("1 rue A", "", "69001"));
  const uint32_t premiere = Entreprise("Boulangerie", Fiche("2 rue B", "", "69002"));
  const uint32_t seconde = Entreprise("Boulangerie", Fiche("", "", ""));
  // Asking for the distinction adds nothing when no other company bears the name.
  EXPECT_EQ(Visu().RaisonSociale(seule, true), "Garage Martin");
  EXPECT_EQ(Visu().RaisonSociale(premiere, false), "Boulangerie");
  EXPECT_EQ(Visu().RaisonSociale(premiere, true), "Boulangerie - 2 rue B - Lyon");
  // An address of empty lines is no distinction; the town still is.
  EXPECT_EQ(Visu().RaisonSociale(seconde, true), "Boulangerie - Lyon");
  EXPECT_EQ(Visu().RaisonSociale(0, true), "");
  EXPECT_EQ(Visu().RaisonSociale(seconde + 40, true), "");
}

// Adresse joins four parts by single spaces without trimming: a first line alone ends with three
// spaces, and the blanks around the second line of the second case stay, giving two spaces before
// it and three after. AdresseComplete trims. There a line break comes before the second line and
// before the postcode, and a space before the town, so an empty first line leaves a leading break
// and a missing postcode puts the town right after the address.
TEST_F(RequetesVisuEntrepriseTest, AdressesDUneEntreprise) {
  const struct {
    const char* Adresse1;
    const char* Adresse2;
    const char* CodePostal;
    const char* Adresse;
    const char* Complete;
  } cas[] = {
      {"1 rue A", "", "", "1 rue A   ", "1 rue A Lyon"},
      {"", " Bât. C ", "69003", "  Bât. C   ", "\r\nBât. C\r\n69003 Lyon"},
      {"1 rue A", "ZI Nord", "69004", "1 rue A ZI Nord  ", "1 rue A\r\nZI Nord\r\n69004 Lyon"},
  };
  for (const auto& un : cas) {
    const uint32_t entreprise = Entreprise("E", Fiche(un.Adresse1, un.Adresse2, un.CodePostal));
    EXPECT_EQ(Visu().Adresse(entreprise), un.Adresse) << un.Adresse;
    EXPECT_EQ(Visu().AdresseComplete(entreprise), un.Complete) << un.Complete;
    EXPECT_EQ(Visu().Adresse2(entreprise), un.Adresse2);
    EXPECT_EQ(Visu().Ville(entreprise), "Lyon");
  }
  // A company without contact record has the defaults of a new one.
  TypeEntreprise nue = Table<TXiEntreprise>().NouvelArticle();
  const uint32_t sansFiche = Table<TXiEntreprise>().Creer(nue);
  // Three spaces are the separators of four empty parts: the company exists, so the joining still
  // takes place. The missing company below gives a text with no separator at all.
  EXPECT_EQ(Visu().Adresse(sansFiche), "   ");
  EXPECT_EQ(Visu().AdresseComplete(sansFiche), "");
  EXPECT_EQ(Visu().Adresse(sansFiche + 40), "");
}

TEST_F(RequetesVisuEntrepriseTest, MetiersJointsParDesVirgules) {
  auto& metiers = Requetes<TRequetesVisuMetier>();
  const uint32_t soudeur = Metier(" Soudeur ");
  const uint32_t vide = Metier("");
  const uint32_t peintre = Metier("Peintre");
  EXPECT_EQ(metiers.Libelle(soudeur), "Soudeur");
  // A separator is added once some text precedes it: an empty label in the middle leaves two
  // commas in a row, while one at the head leaves none.
  EXPECT_EQ(metiers.ListeLibelles({soudeur, vide, peintre}), "Soudeur,,Peintre");
  EXPECT_EQ(metiers.ListeLibelles({vide, peintre, soudeur}), "Peintre,Soudeur");
  EXPECT_EQ(metiers.ListeLibelles({}), "");
  const uint32_t entreprise = Entreprise("E", Fiche("", "", ""));
  // Linked in the reverse order of their creation, so the expected text can follow neither the
  // links nor the alphabet.
  for (uint32_t metier : {peintre, soudeur})
    Table<TXiRelationEntrepriseMetier>().Creer(TypeRelationEntrepriseMetier{0, entreprise, metier});
  // In trade order, whatever the order of the links.
  EXPECT_EQ(Visu().Metiers(entreprise), "Soudeur,Peintre");
  EXPECT_EQ(Visu().Metiers(entreprise + 40), "");
}

TEST_F(RequetesVisuEntrepriseTest, LEntrepriseVueCommeSonResponsable) {
  auto& visu = Requetes<TRequetesVisuResponsableEntreprise>();
  TypeCoordonnees fiche = Fiche("1 rue A", "", "69001");
  // Filled on purpose: the empty text expected from Departement below then does not come from a
  // blank field.
  fiche.NumeroDepartement = FRhone;
  const uint32_t entreprise = Entreprise("E", fiche);
  Maitre(entreprise, "DURAND", false);
  EXPECT_EQ(visu.Civilite(entreprise), "");
  EXPECT_EQ(visu.Nom(entreprise, MNP_Civ_Nom_Prenom), "");
  // The tutor already present is not responsible and gave empty texts. Of the two responsible
  // tutors added now, the first one created is the one shown.
  Maitre(entreprise, "LEROY", true);
  Maitre(entreprise, "PETIT", true);
  EXPECT_EQ(visu.Civilite(entreprise), "Mme");
  EXPECT_EQ(visu.Nom(entreprise, MNP_Civ_Nom_Prenom), "Mme LEROY Anne");
  EXPECT_EQ(visu.Adresse1(entreprise), "1 rue A");
  EXPECT_EQ(visu.CodePostal(entreprise), "69001");
  EXPECT_EQ(visu.Ville(entreprise), "Lyon");
  EXPECT_EQ(visu.Departement(entreprise), "");
  EXPECT_EQ(visu.Nom(entreprise + 40, MNP_Nom), "");
  // The person interface must give the same answers as the class, still asked with the number of a
  // company and not with that of a tutor.
  const TRef<IRequetesVisuIndividu> individu = Interroger<IRequetesVisuIndividu>(&visu);
  ASSERT_TRUE(individu);
  EXPECT_EQ(individu->Nom(entreprise, MNP_Civ_Nom_Prenom), "Mme LEROY Anne");
  EXPECT_EQ(individu->Ville(entreprise), "Lyon");
  EXPECT_EQ(visu.Adresse1(entreprise + 40), "");
}

TEST_F(RequetesVisuEntrepriseTest, NomEtDateDesFichiersDUnEtablissementDeLaBase) {
  auto& visu = Requetes<TRequetesVisuEtablissementBase>();
  // The school is created first, as the row of the base only holds its number; NomEtablissement
  // has to follow that link to find the name.
  const auto ligne = [this](std::string ANom, TDateTime ADate) {
    TypeEtablissement etablissement = Table<TXiEtablissement>().NouvelArticle();
    etablissement.Nom = std::move(ANom);
    TypeEtablissementBase ligne = Table<TXiEtablissementBase>().NouvelArticle();
    ligne.NumeroEtablissement = Table<TXiEtablissement>().Creer(etablissement);
    ligne.Rang = Et_Secondaire;
    ligne.DateFichiersSconet = ADate;
    return Table<TXiEtablissementBase>().Creer(ligne);
  };
  // A date of 0 means no date and must give empty text, not the formatted day zero.
  const uint32_t sansDate = ligne("Lycée Hugo", 0);
  const uint32_t date = ligne("Collège Jaurès", EncoderDate(2025, 9, 12));
  EXPECT_EQ(visu.NomEtablissement(date), "Collège Jaurès");
  EXPECT_EQ(visu.NomEtablissement(date + 40), "");
  EXPECT_EQ(visu.DateFichiersSconet(date, "dd/mm/yyyy"), "12/09/2025");
  EXPECT_EQ(visu.DateFichiersSconet(sansDate, "dd/mm/yyyy"), "");
  EXPECT_EQ(visu.DateFichiersSconet(date + 40, "dd/mm/yyyy"), "");
}

}  // namespace
}  // namespace calvane
