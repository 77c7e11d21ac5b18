/*
 * Checks the rules that the school tables apply when rows are created, changed, deleted, looked up
 * or emptied. Three fixtures supply fresh tables to their tests and small helpers that fill a row
 * and return its number. Several tables also remember one special row, such as the principal
 * letterhead or the main site, which is registered by a separate Set call after creation. Base
 * establishments and rooms depend on such a row for a default, so tests register it before
 * creating them. A number of 0 stands throughout for "no row".
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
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
  // Two establishments may both leave ARNE empty, but a non-empty value has to be unique or Creer
  // throws.
  uint32_t Etablissement(std::string ANom, std::string ARNE = "") {
    TypeEtablissement etablissement = FEtablissements.NouvelArticle();
    etablissement.Nom = std::move(ANom);
    etablissement.NumeroRNE = std::move(ARNE);
    return FEtablissements.Creer(etablissement);
  }
  // NouvelArticle fills in the default letterhead known at this moment, so this throws
  // EExceptionReferencementInvalide until SetEntetePrincipal has been called.
  uint32_t EtablissementBase(uint32_t AEtablissement, TypeRangEtablissement ARang) {
    TypeEtablissementBase base = FBases.NouvelArticle();
    base.NumeroEtablissement = AEtablissement;
    base.Rang = ARang;
    return FBases.Creer(base);
  }
  // Giving OCE_Pre_Principal as origin is one step; callers then pass the returned number to
  // SetEntetePrincipal themselves.
  uint32_t Entete(std::string ALibelle, TypeOrigineCreationEntete AOrigine = OCE_Utilisateur) {
    TypeEnteteCP entete = FEntetes.NouvelArticle();
    entete.Libelle = std::move(ALibelle);
    entete.OrigineCreation = AOrigine;
    return FEntetes.Creer(entete);
  }

  // Must stay declared ahead of the references below: members are initialised in declaration
  // order, and each reference is obtained through this pointer.
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiEtablissement& FEtablissements = FBase->Table<TXiEtablissement>();
  TXiEtablissementBase& FBases = FBase->Table<TXiEtablissementBase>();
  TXiEntete& FEntetes = FBase->Table<TXiEntete>();
  TXiContrat& FContrats = FBase->Table<TXiContrat>();
  TXiZone& FZones = FBase->Table<TXiZone>();
  TXiGenreEtablissement& FGenres = FBase->Table<TXiGenreEtablissement>();
};

// An empty number means "none given", so it is exempt from uniqueness and the lookup answers 0
// instead of picking one of the two rows that carry it.
TEST_F(Etablissements, ManyWithoutNationalNumberButNoneFoundByTheEmptyNumber) {
  const uint32_t a = Etablissement("Collège A");
  const uint32_t b = Etablissement("Collège B");
  EXPECT_NE(a, b);
  EXPECT_EQ(FEtablissements.EtablissementDeRNE(""), 0u);
  const uint32_t c = Etablissement("Lycée C", "0750001A");
  EXPECT_EQ(FEtablissements.EtablissementDeRNE("0750001A"), c);
  EXPECT_THROW(Etablissement("Lycée D", "0750001A"), EExceptionCreationImpossible);
}

// The principal rank is held by one row at most, while the secondary rank may repeat, even for the
// same establishment. A lookup by the secondary rank therefore answers 0 although two such rows
// exist.
TEST_F(Etablissements, TheSecondaryRankNamesNoEstablishment) {
  const uint32_t principal = Etablissement("Principal", "0750001A");
  const uint32_t secondaire = Etablissement("Annexe", "0750002B");
  FEntetes.SetEntetePrincipal(Entete(LibelleEntetePrincipal(), OCE_Pre_Principal));
  const uint32_t basePrincipale = EtablissementBase(principal, Et_Principal);
  EtablissementBase(secondaire, Et_Secondaire);
  EtablissementBase(secondaire, Et_Secondaire);
  EXPECT_THROW(EtablissementBase(secondaire, Et_Principal), EExceptionCreationImpossible);
  EXPECT_EQ(FBases.EtablissementDeRang(Et_Principal), basePrincipale);
  EXPECT_EQ(FBases.EtablissementDeRang(Et_Secondaire), 0u);

  auto& coordonnees = FBase->Table<TXiCoordonnees>();
  // Built first because both query objects below take it as an argument.
  TRequetesCoordonnees requetesCoordonnees(coordonnees, FBase->Table<TXiVille>(),
                                           FBase->Table<TXiPays>(), FBase->Table<TXiDepartement>());
  TRequetesEtablissement requetes(FEtablissements, coordonnees, FBase->Table<TXiVille>(),
                                  FBase->Table<TXiPays>(), FBase->Table<TXiDepartement>(),
                                  requetesCoordonnees);
  TRequetesEtablissementBase requetesBase(FEtablissements, FBases, coordonnees, requetesCoordonnees,
                                          requetes);
  EXPECT_EQ(requetesBase.NumeroRNEPrincipal(), "0750001A");
  // The rank resolves to base row 0, so the result is an empty string and not the annexe's
  // "0750002B".
  EXPECT_EQ(requetesBase.NumeroRNEDeRang(Et_Secondaire), "");
  EXPECT_EQ(requetesBase.NomEtablissement(), "Principal");
  // Goes from the number of a base row to that of the establishment it refers to; an unknown base
  // number such as 999 gives 0 without throwing.
  EXPECT_EQ(requetesBase.NumeroEtablissement(basePrincipale), principal);
  EXPECT_EQ(requetesBase.NumeroEtablissement(999), 0u);
}

TEST_F(Etablissements, ANewBaseRowTakesThePrincipalLetterheadOfTheMoment) {
  EXPECT_EQ(FBases.NouvelArticle().NumeroEnteteParDefaut, 0u);
  const uint32_t etablissement = Etablissement("Seul");
  // Until the initial rows are known, the default letterhead is refused.
  EXPECT_THROW(EtablissementBase(etablissement, Et_Principal), EExceptionReferencementInvalide);
  FEntetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  // The refused attempt above must leave no trace: had it kept the principal rank occupied, this
  // second creation would be rejected as a duplicate.
  EXPECT_NE(EtablissementBase(etablissement, Et_Principal), 0u);
}

// A new pupil's default establishment is the main one when the row is made, however the base
// establishments changed since the last new pupil.
TEST_F(Etablissements, ANewPupilTakesTheMainEstablishmentOfTheMoment) {
  const TXiEleve& eleves = FBase->Table<TXiEleve>();
  // Builds a new blank pupil at each call, so every check below sees the default as computed at
  // that point.
  const auto principal = [&eleves] { return eleves.NouvelArticle().NumeroDefautEtablissementBase; };
  EXPECT_EQ(principal(), 0u);
  // Asked twice before any base establishment exists, so that an answer of 0 kept from an earlier
  // call would show up as stale once a principal row is created.
  EXPECT_EQ(principal(), 0u);
  FEntetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  const uint32_t premier = EtablissementBase(Etablissement("A"), Et_Principal);
  EXPECT_EQ(principal(), premier);
  // Works on a copy of the row; the table changes when Modifier succeeds. Demoting the row leaves
  // no principal, hence 0, and frees the rank for "B".
  TypeEtablissementBase secondaire = FBases.Donnees(premier);
  secondaire.Rang = Et_Secondaire;
  ASSERT_TRUE(FBases.Modifier(premier, secondaire));
  EXPECT_EQ(principal(), 0u);
  const uint32_t second = EtablissementBase(Etablissement("B"), Et_Principal);
  EXPECT_EQ(principal(), second);
  FBases.Vider();
  EXPECT_EQ(principal(), 0u);
}

TEST_F(Etablissements, ANewLetterheadPrintsTheLogoAndFiveLines) {
  const TypeEnteteCP entete = FEntetes.NouvelArticle();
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
  FEntetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  const uint32_t autreEntete = Entete("Autre");
  const uint32_t basePrincipale = EtablissementBase(principal, Et_Principal);
  const uint32_t contratVide = FContrats.Creer(TypeContrat{0, "", "", "", ""});
  // This contract carries no origin value, so registering it here is what sets it apart from the
  // other contract. The zones, kinds and service modes below are told apart by the origin passed
  // to Creer, with no Set call.
  FContrats.SetContratVide(contratVide);
  const uint32_t autreContrat = FContrats.Creer(TypeContrat{0, "X", "", "", ""});
  const uint32_t zonePredefinie = FZones.Creer(TypeZone{0, OCZ_Pre_Etranger, 1, "Etranger"});
  const uint32_t zoneUtilisateur = FZones.Creer(TypeZone{0, OCZ_Utilisateur, 2, "Secteur"});
  const uint32_t genreVide = FGenres.Creer(TypeGenreEtablissement{0, OCGE_Vide, ""});
  const uint32_t genreUtilisateur = FGenres.Creer(TypeGenreEtablissement{0, OCGE_Utilisateur, "X"});
  auto& services = FBase->Table<TXiModaliteService>();
  const uint32_t modalitePredefinie =
      services.Creer(TypeModaliteService{0, OCMS_Pre_TempsPlein, "Temps plein"});
  const uint32_t modaliteUtilisateur =
      services.Creer(TypeModaliteService{0, OCMS_Utilisateur, "Autre"});

  // Holds the table through its base class so that one loop can question different tables. The two
  // flags are separate because some rows, such as the principal letterhead, may be edited but not
  // deleted. An absent number, 999, is expected to refuse both.
  struct {
    const char* Nom;
    TXiClientServeur_& Table;
    uint32_t Numero;
    bool Modifiable, Supprimable;
  } cas[] = {
      {"établissement principal", FBases, basePrincipale, true, false},
      {"en-tête principal", FEntetes, FEntetes.EntetePrincipal(), true, false},
      {"autre en-tête", FEntetes, autreEntete, true, true},
      {"contrat vide", FContrats, contratVide, true, false},
      {"autre contrat", FContrats, autreContrat, true, true},
      {"zone prédéfinie", FZones, zonePredefinie, false, false},
      {"zone utilisateur", FZones, zoneUtilisateur, true, true},
      {"zone absente", FZones, 999, false, false},
      {"genre vide", FGenres, genreVide, false, false},
      {"genre utilisateur", FGenres, genreUtilisateur, true, true},
      {"modalité prédéfinie", services, modalitePredefinie, false, false},
      {"modalité utilisateur", services, modaliteUtilisateur, true, true},
  };
  for (auto& c : cas) {
    EXPECT_EQ(c.Table.ModificationAutorisee(c.Numero), c.Modifiable) << c.Nom;
    EXPECT_EQ(c.Table.SuppressionAutorisee(c.Numero), c.Supprimable) << c.Nom;
  }
  // The label differs from the existing row's, so it is the repeated predefined origin that is
  // refused.
  EXPECT_THROW(services.Creer(TypeModaliteService{0, OCMS_Pre_TempsPlein, "Encore"}),
               EExceptionCreationImpossible);
}

// Vider has to reset the remembered number along with the rows; otherwise it would still designate
// a row that is gone.
TEST_F(Etablissements, EmptyingForgetsTheSpecialRows) {
  FEntetes.SetEntetePrincipal(Entete("Principal", OCE_Pre_Principal));
  FContrats.SetContratVide(FContrats.Creer(TypeContrat{0, "", "", "", ""}));
  FGenres.SetGenreVide(FGenres.Creer(TypeGenreEtablissement{0, OCGE_Vide, ""}));
  FEntetes.Vider();
  FContrats.Vider();
  FGenres.Vider();
  EXPECT_EQ(FEntetes.EntetePrincipal(), 0u);
  EXPECT_EQ(FContrats.ContratVide(), 0u);
  EXPECT_EQ(FGenres.GenreVide(), 0u);
}

// This table is created on its own, without the shared set of tables used by the other fixtures.
class Piliers : public ::testing::Test {
 protected:
  uint32_t Pilier(std::string ACode, int32_t AOrdre) {
    TypePilierDeCompetence pilier;
    // Has to come before the move on the next line, which leaves ACode with an unspecified value.
    pilier.OrigineCreation = TXiPilierDeCompetence::OrigineDeCode(ACode);
    pilier.Code = std::move(ACode);
    pilier.Ordre = AOrdre;
    return FPiliers->Creer(pilier);
  }
  std::unique_ptr<TXiPilierDeCompetence> FPiliers = CreerPossede<TXiPilierDeCompetence>();
};

// While no INFCOM pillar exists its number is 0, so comparing 0 with it succeeds, yet the list
// stays empty. Once the pillar is created, 0 stops matching.
TEST_F(Piliers, AnAbsentOfficialPillarMatchesZero) {
  Pilier("MATH", 1);
  EXPECT_TRUE(FPiliers->EstPilierINFCOM(0));
  EXPECT_TRUE(FPiliers->PiliersINFCOM().empty());
  const uint32_t infcom = Pilier("INFCOM", 2);
  EXPECT_FALSE(FPiliers->EstPilierINFCOM(0));
  EXPECT_EQ(FPiliers->PiliersINFCOM(), std::vector<uint32_t>{infcom});
}

// Origin detection is case-sensitive: "math" counts as a user code, whereas "B2I Lycée" is a
// second spelling for the INFCOM origin. The lookup, called here with true, ignores case and
// surrounding spaces.
TEST_F(Piliers, CodesTurnIntoOriginsExactlyButAreFoundTolerantly) {
  const uint32_t math = Pilier("MATH", 1);
  EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode("math"), OCPIL_Utilisateur);
  EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode("MATH"), OCPIL_MATH);
  EXPECT_EQ(TXiPilierDeCompetence::OrigineDeCode("B2I Lycée"), OCPIL_INFCOM);
  EXPECT_EQ(FPiliers->PilierDeCode("math", true), math);
  EXPECT_EQ(FPiliers->PilierDeCode(" Math ", true), math);
}

TEST_F(Piliers, TheCommonBaseListsSevenPillarsInTheirOrderNeverCSCT) {
  const uint32_t csct = Pilier("CSCT", 1);
  const uint32_t civiq = Pilier("CIVIQ", 2);
  const uint32_t langfranc = Pilier("LANGFRANC", 3);
  const uint32_t perso = Pilier("PERSO", 4);
  // The common base has its own sequence: LANGFRANC precedes CIVIQ although their Ordre values are
  // 3 and 2. PiliersParOrdre, checked at the end, follows Ordre instead.
  EXPECT_EQ(FPiliers->PiliersDuSocle(), (std::vector<uint32_t>{langfranc, civiq}));
  EXPECT_EQ(FPiliers->LettreDePilier(csct), "T");
  EXPECT_EQ(FPiliers->LettreDePilier(civiq), "S");
  EXPECT_EQ(FPiliers->LettreDePilier(perso), "");
  EXPECT_EQ(FPiliers->RangDansSocle(civiq), 5);
  // 7 is the answer for a pillar outside the common base, whether it exists, like CSCT, or not,
  // like 999. CSCT still has a letter and still counts as official.
  EXPECT_EQ(FPiliers->RangDansSocle(csct), 7);
  EXPECT_EQ(FPiliers->RangDansSocle(999), 7);
  EXPECT_TRUE(FPiliers->EstPilierNonOfficiel(perso));
  EXPECT_FALSE(FPiliers->EstPilierNonOfficiel(csct));
  // Unlike RangDansSocle, this call throws for an absent number.
  EXPECT_THROW(FPiliers->EstPilierNonOfficiel(999), EExceptionArticleInexistant);
  EXPECT_EQ(FPiliers->PiliersParOrdre(), (std::vector<uint32_t>{csct, civiq, langfranc, perso}));
}

// The codes differ; sharing Ordre 3 is enough for the second creation to fail.
TEST_F(Piliers, TwoPillarsOfOneOrderAreRefused) {
  Pilier("A", 3);
  EXPECT_THROW(Pilier("B", 3), EExceptionCreationImpossible);
}

class Salles : public ::testing::Test {
 protected:
  uint32_t Salle(std::string ANom) {
    TypeSalle salle = FSalles.NouvelArticle();
    salle.Nom = std::move(ANom);
    return FSalles.Creer(salle);
  }
  std::unique_ptr<TBaseTablesEssai> FBase = CreerBaseXi<TBaseTablesEssai>();
  TXiSite& FSites = FBase->Table<TXiSite>();
  TXiSalle& FSalles = FBase->Table<TXiSalle>();
};

// A new room takes the registered main site as its default. With none registered the default is 0,
// which Creer rejects as a reference. One occurrence, the starting value, does not make a room
// multiple.
TEST_F(Salles, ANewRoomIsOnTheMainSiteWithOneOccurrence) {
  EXPECT_EQ(FSalles.NouvelArticle().NumeroSite, 0u);
  EXPECT_THROW(Salle("sans site"), EExceptionReferencementInvalide);
  const uint32_t principal = FSites.Creer(TypeSite{0, OCS_Pre_Principal, "Principal", 0xC0C0C0});
  FSites.SetSitePrincipal(principal);
  const uint32_t salle = Salle("S1");
  EXPECT_EQ(FSalles.NumeroSite(salle), principal);
  EXPECT_EQ(FSalles.Donnees(salle).NombreDOccurences, 1);
  EXPECT_FALSE(FSalles.EstSalleMultiple(salle));
  EXPECT_FALSE(FSites.SuppressionAutorisee(principal));
  EXPECT_TRUE(FSites.ModificationAutorisee(principal));
  EXPECT_THROW(FSites.Creer(TypeSite{0, OCS_Pre_Principal, "Second", 0}),
               EExceptionCreationImpossible);
}

TEST_F(Salles, TheEmptyRoomAloneListsNothingOnceKnown) {
  FSites.SetSitePrincipal(FSites.Creer(TypeSite{0, OCS_Pre_Principal, "Principal", 0}));
  const uint32_t vide = Salle("");
  // Until SetSalleVide is called, the unnamed room is listed like an ordinary one; afterwards it
  // is left out and can be neither edited nor deleted.
  EXPECT_EQ(FSalles.Salles(), std::vector<uint32_t>{vide});
  FSalles.SetSalleVide(vide);
  EXPECT_TRUE(FSalles.Salles().empty());
  EXPECT_FALSE(FSalles.ModificationAutorisee(vide));
  EXPECT_FALSE(FSalles.SuppressionAutorisee(vide));
  // B is created before A, so the expected {a, b} shows that the list is sorted by name and not by
  // creation.
  const uint32_t b = Salle("B"), a = Salle("A");
  EXPECT_EQ(FSalles.Salles(), (std::vector<uint32_t>{a, b}));
}

}  // namespace
}  // namespace calvane
