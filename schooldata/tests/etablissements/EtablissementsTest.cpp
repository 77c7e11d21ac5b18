#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/etablissements/Requetes_EtablissementBase.h"
#include "schooldata/etablissements/TableMrv_Contrat.h"
#include "schooldata/modalites/TableMrv_ModaliteService.h"
#include "schooldata/salles/TableMrv_Salle.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

using essai::TBaseTablesEssai;

class Etablissements : public ::testing::Test {
 protected:
  uint32_t Etablissement(std::string ANom, std::string ARNE = "") {
    TypeEtablissement etablissement = Etablissements_.NouvelArticle();
    etablissement.Nom = std::move(ANom);
    etablissement.NumeroRNE = std::move(ARNE);
    return Etablissements_.Creer(etablissement);
  }
  uint32_t EtablissementBase(uint32_t AEtablissement, TypeRangEtablissement ARang) {
    TypeEtablissementBase base = Bases.NouvelArticle();
    base.NumeroEtablissement = AEtablissement;
    base.Rang = ARang;
    return Bases.Creer(base);
  }
  uint32_t Entete(std::string ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
    TypeEnteteCP entete = Entetes.NouvelArticle();
    entete.Libelle = std::move(ALibelle);
    entete.OrigineCreation = AOrigine;
    return Entetes.Creer(entete);
  }

  std::unique_ptr<TBaseTablesEssai> Base = CreerBaseXi<TBaseTablesEssai>();
  TXiEtablissement& Etablissements_ = Base->Table<TXiEtablissement>();
  TXiEtablissementBase& Bases = Base->Table<TXiEtablissementBase>();
  TXiEntete& Entetes = Base->Table<TXiEntete>();
  TXiContrat& Contrats = Base->Table<TXiContrat>();
  TXiZone& Zones = Base->Table<TXiZone>();
  TXiGenreEtablissement& Genres = Base->Table<TXiGenreEtablissement>();
};

TEST_F(Etablissements, ManyWithoutNationalNumberButNoneFoundByTheEmptyNumber) {
  const uint32_t a = Etablissement("Collège A");
  const uint32_t b = Etablissement("Collège B");
  EXPECT_NE(a, b);
  EXPECT_EQ(Etablissements_.EtablissementDeRNE(""), 0u);
  const uint32_t c = Etablissement("Lycée C", "0750001A");
  EXPECT_EQ(Etablissements_.EtablissementDeRNE("0750001A"), c);
  EXPECT_THROW(Etablissement("Lycée D", "0750001A"), EExceptionCreationImpossible);
}

TEST_F(Etablissements, TheSecondaryRankNamesNoEstablishment) {
  const uint32_t principal = Etablissement("Principal", "0750001A");
  const uint32_t secondaire = Etablissement("Annexe", "0750002B");
  Entetes.SetEntetePrincipal(Entete(LibelleEntetePrincipal(), OCE_Pre_Principal));
  const uint32_t basePrincipale = EtablissementBase(principal, Et_Principal);
  EtablissementBase(secondaire, Et_Secondaire);
  EtablissementBase(secondaire, Et_Secondaire);
  EXPECT_THROW(EtablissementBase(secondaire, Et_Principal), EExceptionCreationImpossible);
  EXPECT_EQ(Bases.EtablissementDeRang(Et_Principal), basePrincipale);
  EXPECT_EQ(Bases.EtablissementDeRang(Et_Secondaire), 0u);

  auto& coordonnees = Base->Table<TXiCoordonnees>();
  TRequetesCoordonnees requetesCoordonnees(coordonnees, Base->Table<TXiVille>(),
                                           Base->Table<TXiPays>(), Base->Table<TXiDepartement>());
  TRequetesEtablissement requetes(Etablissements_, coordonnees, Base->Table<TXiVille>(),
                                  Base->Table<TXiPays>(), Base->Table<TXiDepartement>(),
                                  requetesCoordonnees);
  TRequetesEtablissementBase requetesBase(Etablissements_, Bases, coordonnees, requetesCoordonnees,
                                          requetes);
  EXPECT_EQ(requetesBase.NumeroRNEPrincipal(), "0750001A");
  EXPECT_EQ(requetesBase.NumeroRNEDeRang(Et_Secondaire), "");
  EXPECT_EQ(requetesBase.NomEtablissement(), "Principal");
  EXPECT_EQ(requetesBase.NumeroEtablissement(basePrincipale), principal);
  EXPECT_EQ(requetesBase.NumeroEtablissement(999), 0u);
}

TEST_F(Etablissements, ANewBaseRowTakesThePrincipalLetterheadOfTheMoment) {
  EXPECT_EQ(Bases.NouvelArticle().NumeroEnteteParDefaut, 0u);
  const uint32_t etablissement = Etablissement("Seul");
  // Until the initial rows are known, the default letterhead is refused.
  EXPECT_THROW(EtablissementBase(etablissement, Et_Principal), EExceptionReferencementInvalide);
  Entetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  EXPECT_NE(EtablissementBase(etablissement, Et_Principal), 0u);
}

TEST_F(Etablissements, ANewLetterheadPrintsTheLogoAndFiveLines) {
  const TypeEnteteCP entete = Entetes.NouvelArticle();
  EXPECT_EQ(entete.TailleR, 84u);
  EXPECT_EQ(entete.TailleB, 84u);
  EXPECT_TRUE(entete.AfficherLeLogo && entete.AfficherLeTexte && entete.Proportions &&
              entete.AffichageADroite && entete.AffichageCadre);
  const uint16_t tailles[] = {9, 9, 8, 8, 8};
  const uint16_t styles[] = {2, 2, 0, 1, 0};
  for (size_t ligne = 0; ligne < kNombreLignesLogo; ++ligne) {
    EXPECT_EQ(entete.Height[ligne], tailles[ligne]) << ligne;
    EXPECT_EQ(entete.Style[ligne], styles[ligne]) << ligne;
    EXPECT_TRUE(entete.AutorisationTexte[ligne]) << ligne;
  }
}

// Which rows the services may change or delete.
TEST_F(Etablissements, ProtectedRowsOfEachTable) {
  const uint32_t principal = Etablissement("P");
  Entetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  const uint32_t autreEntete = Entete("Autre");
  const uint32_t basePrincipale = EtablissementBase(principal, Et_Principal);
  const uint32_t contratVide = Contrats.Creer(TypeContrat{0, "", "", "", ""});
  Contrats.SetContratVide(contratVide);
  const uint32_t autreContrat = Contrats.Creer(TypeContrat{0, "X", "", "", ""});
  const uint32_t zonePredefinie = Zones.Creer(TypeZone{0, OCZ_Pre_Etranger, 1, "Etranger"});
  const uint32_t zoneUtilisateur = Zones.Creer(TypeZone{0, OCZ_Utilisateur, 2, "Secteur"});
  const uint32_t genreVide = Genres.Creer(TypeGenreEtablissement{0, OCGE_Vide, ""});
  const uint32_t genreUtilisateur = Genres.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, "X"});
  auto& services = Base->Table<TXiModaliteService>();
  const uint32_t modalitePredefinie =
      services.Creer(TypeModaliteService{0, OCMS_Pre_TempsPlein, "Temps plein"});
  const uint32_t modaliteUtilisateur =
      services.Creer(TypeModaliteService{0, OCMS_Utilisateur, "Autre"});

  struct {
    const char* Nom;
    TXiClientServeur_& Table;
    uint32_t Numero;
    bool Modifiable, Supprimable;
  } cas[] = {
      {"établissement principal", Bases, basePrincipale, true, false},
      {"en-tête principal", Entetes, Entetes.EntetePrincipal(), true, false},
      {"autre en-tête", Entetes, autreEntete, true, true},
      {"contrat vide", Contrats, contratVide, true, false},
      {"autre contrat", Contrats, autreContrat, true, true},
      {"zone prédéfinie", Zones, zonePredefinie, false, false},
      {"zone utilisateur", Zones, zoneUtilisateur, true, true},
      {"zone absente", Zones, 999, false, false},
      {"genre vide", Genres, genreVide, false, false},
      {"genre utilisateur", Genres, genreUtilisateur, true, true},
      {"modalité prédéfinie", services, modalitePredefinie, false, false},
      {"modalité utilisateur", services, modaliteUtilisateur, true, true},
  };
  for (auto& c : cas) {
    EXPECT_EQ(c.Table.ModificationAutorisee(c.Numero), c.Modifiable) << c.Nom;
    EXPECT_EQ(c.Table.SuppressionAutorisee(c.Numero), c.Supprimable) << c.Nom;
  }
  EXPECT_THROW(services.Creer(TypeModaliteService{0, OCMS_Pre_TempsPlein, "Encore"}),
               EExceptionCreationImpossible);
}

TEST_F(Etablissements, EmptyingForgetsTheSpecialRows) {
  Entetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  Contrats.SetContratVide(Contrats.Creer(TypeContrat{0, "", "", "", ""}));
  Genres.SetGenreVide(Genres.Creer(TypeGenreEtablissement{0, OCGE_Vide, ""}));
  Entetes.Vider();
  Contrats.Vider();
  Genres.Vider();
  EXPECT_EQ(Entetes.EntetePrincipal(), 0u);
  EXPECT_EQ(Contrats.ContratVide(), 0u);
  EXPECT_EQ(Genres.GenreVide(), 0u);
}

class Piliers : public ::testing::Test {
 protected:
  uint32_t Pilier(std::string ACode, int32_t AOrdre) {
    TypePilierDeCompetence pilier;
    pilier.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(ACode);
    pilier.Code = std::move(ACode);
    pilier.Ordre = AOrdre;
    return Table->Creer(pilier);
  }
  std::unique_ptr<TXiPilierDeCompetence> Table = CreerPossede<TXiPilierDeCompetence>();
};

TEST_F(Piliers, AnAbsentOfficialPillarMatchesZero) {
  Pilier("MATH", 1);
  EXPECT_TRUE(Table->EstPilierINFCOM(0));
  EXPECT_TRUE(Table->PiliersINFCOM().empty());
  const uint32_t infcom = Pilier("INFCOM", 2);
  EXPECT_FALSE(Table->EstPilierINFCOM(0));
  EXPECT_EQ(Table->PiliersINFCOM(), std::vector<uint32_t>{infcom});
}

TEST_F(Piliers, CodesTurnIntoOriginsExactlyButAreFoundTolerantly) {
  const uint32_t math = Pilier("MATH", 1);
  EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode("math"), OCPIL_Utilisateur);
  EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode("MATH"), OCPIL_MATH);
  EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode("B2I Lycée"), OCPIL_INFCOM);
  EXPECT_EQ(Table->PilierDeCode("math", true), math);
  EXPECT_EQ(Table->PilierDeCode(" Math ", true), math);
}

TEST_F(Piliers, TheCommonBaseListsSevenPillarsInTheirOrderNeverCSCT) {
  const uint32_t csct = Pilier("CSCT", 1);
  const uint32_t civiq = Pilier("CIVIQ", 2);
  const uint32_t langfranc = Pilier("LANGFRANC", 3);
  const uint32_t perso = Pilier("PERSO", 4);
  EXPECT_EQ(Table->PiliersDuSocle(), (std::vector<uint32_t>{langfranc, civiq}));
  EXPECT_EQ(Table->LettreDePilier(csct), "T");
  EXPECT_EQ(Table->LettreDePilier(civiq), "S");
  EXPECT_EQ(Table->LettreDePilier(perso), "");
  EXPECT_EQ(Table->RangDansSocle(civiq), 5);
  EXPECT_EQ(Table->RangDansSocle(csct), 7);
  EXPECT_EQ(Table->RangDansSocle(999), 7);
  EXPECT_TRUE(Table->EstPilierNonOfficiel(perso));
  EXPECT_FALSE(Table->EstPilierNonOfficiel(csct));
  EXPECT_THROW(Table->EstPilierNonOfficiel(999), EExceptionArticleInexistant);
  EXPECT_EQ(Table->PiliersParOrdre(), (std::vector<uint32_t>{csct, civiq, langfranc, perso}));
}

TEST_F(Piliers, TwoPillarsOfOneOrderAreRefused) {
  Pilier("A", 3);
  EXPECT_THROW(Pilier("B", 3), EExceptionCreationImpossible);
}

class Salles : public ::testing::Test {
 protected:
  uint32_t Salle(std::string ANom) {
    TypeSalle salle = Table.NouvelArticle();
    salle.Nom = std::move(ANom);
    return Table.Creer(salle);
  }
  std::unique_ptr<TBaseTablesEssai> Base = CreerBaseXi<TBaseTablesEssai>();
  TXiSite& Sites = Base->Table<TXiSite>();
  TXiSalle& Table = Base->Table<TXiSalle>();
};

TEST_F(Salles, ANewRoomIsOnTheMainSiteWithOneOccurrence) {
  EXPECT_EQ(Table.NouvelArticle().NumeroSite, 0u);
  EXPECT_THROW(Salle("sans site"), EExceptionReferencementInvalide);
  const uint32_t principal = Sites.Creer(TypeSite{0, OCS_Pre_Principal, "Principal", 0xC0C0C0});
  Sites.SetSitePrincipal(principal);
  const uint32_t salle = Salle("S1");
  EXPECT_EQ(Table.NumeroSite(salle), principal);
  EXPECT_EQ(Table.Donnees(salle).NombreDOccurences, 1);
  EXPECT_FALSE(Table.EstSalleMultiple(salle));
  EXPECT_FALSE(Sites.SuppressionAutorisee(principal));
  EXPECT_TRUE(Sites.ModificationAutorisee(principal));
  EXPECT_THROW(Sites.Creer(TypeSite{0, OCS_Pre_Principal, "Second", 0}),
               EExceptionCreationImpossible);
}

TEST_F(Salles, TheEmptyRoomAloneListsNothingOnceKnown) {
  Sites.SetSitePrincipal(Sites.Creer(TypeSite{0, OCS_Pre_Principal, "Principal", 0}));
  const uint32_t vide = Salle("");
  EXPECT_EQ(Table.Salles(), std::vector<uint32_t>{vide});
  Table.SetSalleVide(vide);
  EXPECT_TRUE(Table.Salles().empty());
  EXPECT_FALSE(Table.ModificationAutorisee(vide));
  EXPECT_FALSE(Table.SuppressionAutorisee(vide));
  const uint32_t b = Salle("B"), a = Salle("A");
  EXPECT_EQ(Table.Salles(), (std::vector<uint32_t>{a, b}));
}

}  // namespace
}  // namespace calvane
