#include <gtest/gtest.h>

#include <string>

#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/contacts/TableMrv_Departement.h"
#include "schooldata/contacts/TableMrv_Pays.h"
#include "schooldata/contacts/TableMrv_Ville.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/eleves/TableMrv_RegimeEleve.h"
#include "schooldata/matieres/TableMrv_RelationMatiereEleve.h"
#include "schooldata/niveaux/TableMrv_MEF.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"
#include "schooldata/visu/RequetesVisu_Eleve.h"
#include "schooldata/visu/RequetesVisu_InspecteurPedagogique.h"
#include "schooldata/visu/RequetesVisu_Personnel.h"
#include "schooldata/visu/RequetesVisu_Professeur.h"

namespace calvane {
namespace {

// A contact record in Paris (department 075), France, with a mobile number and an e-mail
// address; one pupil, teacher, staff member and inspector living there, one of each without
// record.
class RequetesVisuAdressesIndividus : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesVisuAdressesIndividus() {
    const uint32_t paris = Table<TXiDepartement>().Creer(TypeDepartement{0, "075", "Paris"});
    TypeCoordonnees fiche;
    fiche.Adresse1 = "1 rue de Rivoli";
    fiche.Adresse2 = "Bât. B";
    fiche.Adresse4 = "Cedex";
    fiche.CodePostal = "75001";
    fiche.NumeroVille = Table<TXiVille>().Creer(TypeVille{0, "Paris", paris, ""});
    fiche.NumeroDepartement = paris;
    fiche.NumeroPays = Table<TXiPays>().Creer(TypePays{0, "FR", "France", "Française"});
    fiche.TelephonePortable = {"33", "0612345678"};
    fiche.Email = "a@b.fr";
    FFiche = Table<TXiCoordonnees>().Creer(fiche);
  }

  template <class X, class T>
  uint32_t Ligne(T ALigne) {
    ALigne.Ident = 950 + ++FIdents;
    return Table<X>().TCustomXi::Creer(&ALigne);
  }
  template <class X>
  uint32_t Individu(std::string ANom, uint32_t AFiche) {
    auto ligne = Table<X>().NouvelArticle();
    ligne.Nom = std::move(ANom);
    ligne.NumeroCoordonnees = AFiche;
    return Ligne<X>(ligne);
  }
  uint32_t Eleve(uint32_t AFiche) {
    const uint32_t eleve = NouvelEleve("DUPONT " + std::to_string(++FIdents));
    auto ligne = Table<TXiEleve>().Donnees(eleve);
    ligne.NumeroCoordonnees = AFiche;
    Table<TXiEleve>().TCustomXi::Modifier(eleve, &ligne);
    return eleve;
  }

  uint32_t FFiche = 0;
  uint32_t FIdents = 0;
};

// The address texts of every person formatter, from the person's contact record.
TEST_F(RequetesVisuAdressesIndividus, AdressesDesPersonnes) {
  auto& eleves = Requetes<TRequetesVisuEleve>();
  auto& professeurs = Requetes<TRequetesVisuProfesseur>();
  auto& personnels = Requetes<TRequetesVisuPersonnel>();
  auto& inspecteurs = Requetes<TRequetesVisuInspecteurPedagogique>();
  const struct {
    const char* Nom;
    const TAdresseIndividuVisu& Visu;
    uint32_t AvecFiche;
    uint32_t SansFiche;
  } cas[] = {
      {"eleve", eleves, Eleve(FFiche), Eleve(0)},
      {"professeur", professeurs, Individu<TXiProfesseur>("MARTIN", FFiche),
       Individu<TXiProfesseur>("PETIT", 0)},
      {"personnel", personnels, Individu<TXiPersonnel>("DURAND", FFiche),
       Individu<TXiPersonnel>("LEROY", 0)},
      {"inspecteur", inspecteurs, Individu<TXiInspecteurPedagogique>("BLANC", FFiche),
       Individu<TXiInspecteurPedagogique>("NOIR", 0)},
  };
  for (const auto& un : cas) {
    EXPECT_EQ(un.Visu.Adresse1(un.AvecFiche), "1 rue de Rivoli") << un.Nom;
    EXPECT_EQ(un.Visu.Adresse2(un.AvecFiche), "Bât. B") << un.Nom;
    EXPECT_EQ(un.Visu.Adresse3(un.AvecFiche), "") << un.Nom;
    EXPECT_EQ(un.Visu.Adresse4(un.AvecFiche), "Cedex") << un.Nom;
    EXPECT_EQ(un.Visu.CodePostal(un.AvecFiche), "75001") << un.Nom;
    EXPECT_EQ(un.Visu.Ville(un.AvecFiche), "Paris") << un.Nom;
    EXPECT_EQ(un.Visu.Departement(un.AvecFiche), "075") << un.Nom;
    EXPECT_EQ(un.Visu.Pays(un.AvecFiche), "France") << un.Nom;
    for (uint32_t vide : {un.SansFiche, un.AvecFiche + 40, 0u}) {
      EXPECT_EQ(un.Visu.Adresse1(vide), "") << un.Nom << vide;
      EXPECT_EQ(un.Visu.CodePostal(vide), "") << un.Nom << vide;
      EXPECT_EQ(un.Visu.Ville(vide), "") << un.Nom << vide;
      EXPECT_EQ(un.Visu.Pays(vide), "") << un.Nom << vide;
    }
  }
}

TEST_F(RequetesVisuAdressesIndividus, TelephonesEtCourrielsDesPersonnes) {
  const uint32_t eleve = Eleve(FFiche);
  const uint32_t personnel = Individu<TXiPersonnel>("DURAND", FFiche);
  const uint32_t professeur = Individu<TXiProfesseur>("MARTIN", FFiche);
  auto& eleves = Requetes<TRequetesVisuEleve>();
  auto& personnels = Requetes<TRequetesVisuPersonnel>();
  EXPECT_EQ(eleves.TelephonePortable(eleve, 2), "(33) 06 12 34 56 78");
  EXPECT_EQ(eleves.Email(eleve), "a@b.fr");
  EXPECT_EQ(personnels.TelephonePortable(personnel, 1), "06 12 34 56 78");
  EXPECT_EQ(personnels.IndicatifTelPortable(personnel), "33");
  EXPECT_EQ(personnels.Email(personnel), "a@b.fr");
  EXPECT_EQ(Requetes<TRequetesVisuProfesseur>().Email(professeur), "a@b.fr");
  EXPECT_EQ(Requetes<TRequetesVisuProfesseur>().Email(professeur + 40), "");
  EXPECT_EQ(personnels.Email(0), "");
  EXPECT_EQ(eleves.TelephonePortable(Eleve(0), 2), "");
}

TEST_F(RequetesVisuAdressesIndividus, AttestationsDUnEleve) {
  auto& visu = Requetes<TRequetesVisuEleve>();
  const struct {
    Type3Etats ASSR1;
    Type3Etats ASSR2;
    Type3Etats PSC1;
    const char* Attestations;
    const char* Secours;
  } cas[] = {
      {TE_Oui, TE_Oui, TE_Oui, "de l'ASSR 1 et ASSR 2", "Délivrée"},
      {TE_Oui, TE_Non, TE_Non, "de l'ASSR 1", "Non délivrée"},
      {TE_Non, TE_Oui, TE_Inconnu, "de l'ASSR 2", "Non renseigné"},
      {TE_Inconnu, TE_Non, TE_Inconnu, "Aucune", "Non renseigné"},
  };
  for (const auto& un : cas) {
    const uint32_t eleve = Eleve(0);
    auto ligne = Table<TXiEleve>().Donnees(eleve);
    ligne.ASSR1 = un.ASSR1;
    ligne.ASSR2 = un.ASSR2;
    ligne.PSC1 = un.PSC1;
    Table<TXiEleve>().TCustomXi::Modifier(eleve, &ligne);
    EXPECT_EQ(visu.AttestationsASSR(eleve), un.Attestations);
    EXPECT_EQ(visu.AttestationPSC1(eleve), un.Secours);
  }
  EXPECT_EQ(visu.AttestationsASSR(0), "Aucune");
  EXPECT_EQ(visu.AttestationPSC1(0), "");
}

TEST_F(RequetesVisuAdressesIndividus, NaissanceRegimeEtScolariteDUnEleve) {
  auto& visu = Requetes<TRequetesVisuEleve>();
  const uint32_t eleve = Eleve(0);
  const uint32_t sansNaissance = Eleve(0);
  TypeRegimeEleve regime = Table<TXiRegimeEleve>().NouvelArticle();
  regime.LibelleCourt = "INT";
  regime.LibelleLong = "Interne";
  TypeMEF actif = Table<TXiMEF>().NouvelArticle();
  actif.Code = "3";
  actif.LibelleLong = "3EME";
  TypeMEF precedent = Table<TXiMEF>().NouvelArticle();
  precedent.Code = "4";
  precedent.LibelleLong = "4EME";
  auto ligne = Table<TXiEleve>().Donnees(eleve);
  ligne.InfoNaissance.Date = EncoderDate(2011, 3, 14);
  ligne.InfoNaissance.NumeroVilleNaissance = Table<TXiCoordonnees>().Donnees(FFiche).NumeroVille;
  ligne.ScolariteActive.NumeroRegimeEleve = Ligne<TXiRegimeEleve>(regime);
  ligne.ScolariteActive.NumeroMEF = Ligne<TXiMEF>(actif);
  ligne.ScolaritePrecedente.NumeroMEF = Ligne<TXiMEF>(precedent);
  ligne.ScolaritePrecedente.NomClasse = "4B";
  Table<TXiEleve>().TCustomXi::Modifier(eleve, &ligne);
  EXPECT_EQ(visu.DateNaissance(eleve), "14/03/2011");
  EXPECT_EQ(visu.DateNaissance(sansNaissance), "");
  EXPECT_EQ(visu.VilleNaissance(eleve), "Paris (75)");
  EXPECT_EQ(visu.VilleNaissance(sansNaissance), "");
  EXPECT_EQ(visu.Regime(eleve), "Interne");
  EXPECT_EQ(visu.LibelleMEF(eleve, false), "3EME");
  EXPECT_EQ(visu.LibelleMEF(eleve, true), "4EME");
  EXPECT_EQ(visu.LibelleMEF(sansNaissance, false), "");
  EXPECT_EQ(visu.ClassePrecedente(eleve), "4B");
  EXPECT_EQ(visu.Regime(eleve + 40), "");
}

TEST_F(RequetesVisuAdressesIndividus, MatieresDUnEleveParAnneeEtRang) {
  const uint32_t eleve = Eleve(0);
  const uint32_t anglais = NouvelleMatiere("Anglais");
  const uint32_t latin = NouvelleMatiere("Latin");
  const uint32_t grec = NouvelleMatiere("Grec");
  const auto suivre = [&](uint32_t AMatiere, uint32_t AOrdre, TypeGenreAnnee AAnnee) {
    TypeRelationMatiereEleve relation{0, AMatiere, eleve, AOrdre, AAnnee, SansModalite};
    Ligne<TXiRelationMatiereEleve>(relation);
  };
  suivre(latin, 2, IA_EnCours);
  suivre(anglais, 1, IA_EnCours);
  suivre(grec, 3, IA_Precedente);
  suivre(77, 3, IA_EnCours);
  auto& visu = Requetes<TRequetesVisuEleve>();
  // By rank; a subject without row leaves an empty label behind its separator.
  EXPECT_EQ(visu.MatieresDEleve(eleve, IA_EnCours, 0), "Anglais, Latin, ");
  EXPECT_EQ(visu.MatieresDEleve(eleve, IA_EnCours, 2), "Latin, ");
  EXPECT_EQ(visu.MatieresDEleve(eleve, IA_Precedente, 0), "Grec");
  EXPECT_EQ(visu.MatieresDEleve(eleve + 40, IA_EnCours, 0), "");
}

TEST_F(RequetesVisuAdressesIndividus, DateDInspectionDUnProfesseur) {
  TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
  professeur.Nom = "MARTIN";
  const uint32_t jamais = Ligne<TXiProfesseur>(professeur);
  professeur.Nom = "PETIT";
  professeur.DateInspection = EncoderDate(2024, 5, 2);
  const uint32_t inspecte = Ligne<TXiProfesseur>(professeur);
  auto& visu = Requetes<TRequetesVisuProfesseur>();
  EXPECT_EQ(visu.DateInspection(inspecte), "02/05/2024");
  EXPECT_EQ(visu.DateInspection(jamais), "");
  EXPECT_EQ(visu.DateInspection(inspecte + 40), "");
}

}  // namespace
}  // namespace calvane
