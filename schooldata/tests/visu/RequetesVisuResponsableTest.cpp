/*
 * Checks the names, addresses, contacts, professions and family links shown for guardians, and the
 * names kept for past staff and teachers. The fixture first creates a title, a department and a
 * town, and its helper adds guardians that refer to them by number. Each test then reads the texts
 * back through the request objects, once also through the general person interface. Links left at
 * 0 and numbers without a row are expected to give empty texts rather than exceptions.
 */
#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Civilite.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/historiques/TableMrv_Historique.h"
#include "schooldata/personnels/TableMrv_FonctionPersonnel.h"
#include "schooldata/responsables/TableMrv_LienParente.h"
#include "schooldata/responsables/TableMrv_Profession.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/I_RequetesVisuIndividu.h"
#include "schooldata/visu/RequetesVisu_LienParente.h"
#include "schooldata/visu/RequetesVisu_PersonnelHistorique.h"
#include "schooldata/visu/RequetesVisu_ProfesseurHistorique.h"
#include "schooldata/visu/RequetesVisu_Profession.h"
#include "schooldata/visu/RequetesVisu_Responsable.h"
#include "schooldata/visu/Type_ModeNomEtPrenom.h"

namespace calvane {
namespace {

// The base class is built before the members, so their initialisers can already write to the
// tables. Each test gets a new fixture object, and with it a fresh set of rows and a login counter
// back at 0.
class RequetesVisuResponsableTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  // Creates a guardian together with an account of its own and returns the guardian's number.
  // ACoordonnees and AProfession are row numbers that must exist already, or 0 for none; the title
  // is the same "M." for everyone.
  uint32_t Responsable(std::string ANom, std::string APrenoms, uint32_t ACoordonnees,
                       uint32_t AProfession = 0) {
    TypeResponsable responsable = Table<TXiResponsable>().NouvelArticle();
    responsable.Nom = std::move(ANom);
    responsable.Prenoms = std::move(APrenoms);
    responsable.NumeroCivilite = FMonsieur;
    responsable.NumeroCoordonnees = ACoordonnees;
    responsable.NumeroProfession = AProfession;
    auto& comptes = Table<TXiAuthentifiant>();
    TypeAuthentifiant compte = comptes.NouvelArticle();
    // The counter is raised before use, so the logins run parent1, parent2 and so on, and two
    // guardians of one test never share a login.
    compte.Login.Creer("parent" + std::to_string(++FComptes));
    responsable.NumeroAuthentifiant = comptes.Creer(compte);
    // One account row serves both links.
    responsable.NumeroAuthentifiantENT = responsable.NumeroAuthentifiant;
    return Table<TXiResponsable>().Creer(responsable);
  }

  // These members are initialised in the order they are declared. FLille stores the number held by
  // FNord, so FNord has to stay above it.
  const uint32_t FMonsieur = Table<TXiCivilite>().Creer(TypeCivilite{0, OCC_Utilisateur, "M."});
  const uint32_t FNord = Table<TXiDepartement>().Creer(TypeDepartement{0, "059", "Nord"});
  const uint32_t FLille = Table<TXiVille>().Creer(TypeVille{0, "Lille", FNord, ""});
  int32_t FComptes = 0;
};

TEST_F(RequetesVisuResponsableTest, NomAdresseEtContactsDUnResponsable) {
  auto& visu = Requetes<TRequetesVisuResponsable>();
  TypeCoordonnees fiche = Table<TXiCoordonnees>().NouvelArticle();
  fiche.Adresse1 = "3 place Rihour";
  fiche.CodePostal = "59000";
  // The sheet is given a town but no department: the "059" expected below is reached through the
  // row of Lille, and it is the department's code, not its name.
  fiche.NumeroVille = FLille;
  fiche.TelephonePortable = {"33", "0612345678"};
  fiche.Email = "pere@exemple.fr";
  const uint32_t pere = Responsable("MARTIN", "jean paul", Table<TXiCoordonnees>().Creer(fiche));
  // The short form keeps the first letter of the first forename and raises it to upper case: "jean
  // paul" becomes "J.". The modes for a second or third forename stay empty for a guardian, even
  // though Prenoms holds two words.
  const struct {
    TypeModeNomEtPrenom Mode;
    const char* Nom;
  } noms[] = {
      {MNP_Civ_Nom_Prenom, "M. MARTIN jean paul"},
      {MNP_Nom_IPrenom, "MARTIN J."},
      {MNP_2eme_Prenom, ""},
      {MNP_3eme_Prenom, ""},
  };
  for (const auto& un : noms) EXPECT_EQ(visu.Nom(pere, un.Mode), un.Nom) << un.Nom;
  EXPECT_EQ(visu.Civilite(pere), "M.");
  EXPECT_EQ(visu.Adresse1(pere), "3 place Rihour");
  EXPECT_EQ(visu.Adresse2(pere), "");
  EXPECT_EQ(visu.CodePostal(pere), "59000");
  EXPECT_EQ(visu.Ville(pere), "Lille");
  EXPECT_EQ(visu.Departement(pere), "059");
  // With 2 as second argument the prefix comes first, in brackets, and the digits are grouped in
  // pairs.
  EXPECT_EQ(visu.TelephonePortable(pere, 2), "(33) 06 12 34 56 78");
  EXPECT_EQ(visu.Email(pere), "pere@exemple.fr");
  EXPECT_EQ(visu.Nom(pere + 40, MNP_Nom), "");
  // The same texts through the person interface.
  const TRef<IRequetesVisuIndividu> individu = Interroger<IRequetesVisuIndividu>(&visu);
  // ASSERT rather than EXPECT, because the next lines dereference the pointer.
  ASSERT_TRUE(individu);
  EXPECT_EQ(individu->Nom(pere, MNP_Nom_IPrenom), "MARTIN J.");
  EXPECT_EQ(individu->Ville(pere), "Lille");
}

TEST_F(RequetesVisuResponsableTest, UnResponsableSansCoordonneesALaisseDesTextesVides) {
  auto& visu = Requetes<TRequetesVisuResponsable>();
  // Coordinates number 0 means no contact sheet. The name does not depend on it and still comes
  // out in full.
  const uint32_t mere = Responsable("DUPONT", "Marie", 0);
  EXPECT_EQ(visu.Nom(mere, MNP_Nom_Prenom), "DUPONT Marie");
  for (const std::string& texte :
       {visu.Adresse1(mere), visu.CodePostal(mere), visu.Ville(mere), visu.Departement(mere),
        visu.Pays(mere), visu.Email(mere), visu.TelephonePortable(mere, 1)})
    EXPECT_EQ(texte, "");
}

TEST_F(RequetesVisuResponsableTest, ProfessionEtLienDeParente) {
  auto& professions = Requetes<TRequetesVisuProfession>();
  const uint32_t infirmier =
      Table<TXiProfession>().Creer(TypeProfession{0, "Infirmier", "Inf.", "43"});
  // One guardian with a profession and one without, both lacking coordinates, which the profession
  // text does not need.
  const uint32_t avec = Responsable("A", "", 0, infirmier);
  const uint32_t sans = Responsable("B", "", 0, 0);
  EXPECT_EQ(professions.LibelleLong(infirmier), "Infirmier");
  EXPECT_EQ(professions.ProfessionDuResponsable(avec), "Infirmier");
  EXPECT_EQ(professions.ProfessionDuResponsable(sans), "");
  // A guardian who does not exist gives the same empty text as one without a profession, so
  // callers cannot tell the two apart.
  EXPECT_EQ(professions.ProfessionDuResponsable(sans + 40), "");
  const uint32_t tante = Table<TXiLienParente>().Creer(TypeLienParente{0, "Tante", "T.", "50"});
  EXPECT_EQ(Requetes<TRequetesVisuLienParente>().LibelleLong(tante), "Tante");
  EXPECT_EQ(Requetes<TRequetesVisuLienParente>().LibelleLong(tante + 40), "");
}

TEST_F(RequetesVisuResponsableTest, NomsDesPersonnesDeLHistorique) {
  auto& personnels = Requetes<TRequetesVisuPersonnelHistorique>();
  TypeFonctionPersonnel cpe = Table<TXiFonctionPersonnel>().NouvelArticle();
  cpe.Nom = "CPE";
  const uint32_t fonction = Table<TXiFonctionPersonnel>().Creer(cpe);
  const uint32_t avecFonction = Table<TXiPersonnelHistorique>().Creer(
      TypePersonnelHistorique{0, "LEROY", "Paul", FMonsieur, fonction});
  const uint32_t sansFonction =
      Table<TXiPersonnelHistorique>().Creer(TypePersonnelHistorique{0, "PETIT", "Léa", 0, 0});
  // The function's name follows in brackets when there is one. PETIT has function 0 and gets
  // neither the brackets nor a trailing space.
  EXPECT_EQ(personnels.NomEtFonction(avecFonction, MNP_Civ_Nom), "M. LEROY (CPE)");
  EXPECT_EQ(personnels.NomEtFonction(sansFonction, MNP_Nom_Prenom), "PETIT Léa");
  EXPECT_EQ(personnels.Fonction(avecFonction), "CPE");
  EXPECT_EQ(personnels.NomEtFonction(sansFonction + 40, MNP_Nom), "");
  EXPECT_EQ(personnels.Nom(avecFonction, MNP_2eme_Prenom), "");
  const uint32_t professeur = Table<TXiProfesseurHistorique>().Creer(
      TypeProfesseurHistorique{0, "NOIR", "Jean", FMonsieur});
  auto& professeurs = Requetes<TRequetesVisuProfesseurHistorique>();
  // This mode puts the title first, then the initial, then the surname: "Jean" is cut to "J.".
  EXPECT_EQ(professeurs.Nom(professeur, MNP_Civ_IPrenom_Nom), "M. J. NOIR");
  EXPECT_EQ(professeurs.Nom(professeur + 40, MNP_Nom), "");
}

}  // namespace
}  // namespace calvane
