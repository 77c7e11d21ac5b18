#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/classes/TableMrv_PartieDeClasse.h"
#include "schooldata/cours/Requetes_CacheOccupation.h"
#include "schooldata/cours/TableMrv_Cours.h"
#include "schooldata/cours/TableMrv_RelationCoursRessource.h"
#include "schooldata/tests/grille/GrilleAnneeEssai.h"
#include "schooldata/tests/tables/BaseTablesEssai.h"

namespace calvane {
namespace {

TypeDomaine SemainesCacheOccupation(int32_t APremiere, int32_t ADerniere) {
  TypeDomaine domaine;
  domaine.AjouterIntervalle(APremiere, ADerniere);
  return domaine;
}

// Ten slots a day; lunch from slot 4 to slot 8, service s on slot 4 + s.
class CacheOccupation : public ::testing::Test {
 protected:
  CacheOccupation() {
    FGrille.FGrille->SetDebutDemiPension(4);
    FGrille.FGrille->SetFinDemiPension(8);
    for (int32_t service = 0; service < 4; ++service) {
      FGrille.FGrille->SetDebutServiceDemiPension(service, 4 + static_cast<uint32_t>(service));
      FGrille.FGrille->SetFinServiceDemiPension(service, 5 + static_cast<uint32_t>(service));
      FGrille.FGrille->SetServiceDemiPensionActif(service, true);
    }
  }

  uint32_t Classe(const char* ANom) {
    TypeClasse classe = FClasses.NouvelArticle();
    classe.Ident = ++FDernierIdent;
    classe.Nom = ANom;
    // Without constraints nor report model: only its number matters here.
    return FClasses.TCustomXi::Creer(&classe);
  }
  uint32_t Partie(uint32_t AClasse, const char* ANom) {
    TypePartieDeClasse partie = FParties.NouvelArticle();
    partie.Ident = ++FDernierIdent;
    partie.Nom = ANom;
    partie.NumeroClasse = AClasse;
    return FParties.TCustomXi::Creer(&partie);
  }
  // A placed normal course of one slot at a place of the week, for the weeks.
  uint32_t Cours(uint32_t APlace, const TypeDomaine& ASemaines, TypeGenreRessource AGenre,
                 uint32_t ARessource, TypeEtatCours AEtat = Pose,
                 TypeStatutCours AStatut = EnseignementNormal) {
    TypeCours cours = FCours.NouvelArticle();
    cours.Ident = ++FDernierIdent;
    cours.Place = APlace;
    cours.Duree = 1;
    cours.Etat = AEtat;
    cours.StatutCours = AStatut;
    cours.DomaineCours = ASemaines;
    cours.DomainePotentiel = ASemaines;
    const uint32_t numero = FCours.TCustomXi::Creer(&cours);
    TypeRelationCoursRessource lien = FLiens.NouvelArticle();
    lien.Ident = ++FDernierIdent;
    lien.NumeroCours = numero;
    lien.GenreRessource = AGenre;
    lien.NumeroRessource = ARessource;
    lien.DomaineRelation = TypeDomaine::Plein();
    FLiens.TCustomXi::Creer(&lien);
    return numero;
  }
  // What a cache that kept nothing counts over the same rows.
  TypeComptesServicesDemiPension ComptesDUnCacheNeuf() {
    TRequetesCacheOccupation neuf{*FGrille.FGrille, FLiens, FCours, FClasses, FParties};
    TypeComptesServicesDemiPension comptes{};
    neuf.CompterServicesDemiPension(FAnnee, 0, comptes);
    return comptes;
  }
  void SupprimerCours(uint32_t ACours) {
    for (uint32_t lien : FLiens.NumerosDeCours(ACours)) FLiens.TCustomXi::Supprimer(lien);
    FCours.TCustomXi::Supprimer(ACours);
  }

  essai::TGrilleEssai FGrille;
  std::unique_ptr<essai::TBaseTablesEssai> FBase = essai::BaseAvecLignesSpeciales();
  TXiClasse& FClasses = FBase->Table<TXiClasse>();
  TXiPartieDeClasse& FParties = FBase->Table<TXiPartieDeClasse>();
  TXiCours& FCours = FBase->Table<TXiCours>();
  TXiRelationCoursRessource& FLiens = FBase->Table<TXiRelationCoursRessource>();
  TRequetesCacheOccupation FCache{*FGrille.FGrille, FLiens, FCours, FClasses, FParties};
  const TypeDomaine FAnnee = SemainesCacheOccupation(1, 52);
  // Rows made here bypass the table's numbering of Idents.
  uint32_t FDernierIdent = 1000;
};

struct TCasServicesLibres {
  const char* Nom;
  std::set<int32_t> Occupes;   // services whose slot holds a course on Monday of week 5
  std::set<int32_t> Inactifs;  // services switched off
  int32_t ServiceCompte;       // the one service counted, -1 for none
};

class ServicesLibres : public CacheOccupation,
                       public ::testing::WithParamInterface<TCasServicesLibres> {};

TEST_P(ServicesLibres, UneClasseCompteQuandUnSeulServiceEstLibre) {
  const TCasServicesLibres& cas = GetParam();
  for (int32_t service : cas.Inactifs) FGrille.FGrille->SetServiceDemiPensionActif(service, false);
  const uint32_t classe = Classe("3A");
  // The class's part busy for one service, the class itself for the others.
  const uint32_t partie = Partie(classe, "3A1");
  bool premier = true;
  for (int32_t service : cas.Occupes) {
    Cours(4 + static_cast<uint32_t>(service), SemainesCacheOccupation(5, 5),
          premier ? PartieDivision : TypeGenreRessource::Classe, premier ? partie : classe);
    premier = false;
  }
  TypeComptesServicesDemiPension comptes{};
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  for (size_t service = 0; service < 4; ++service)
    for (size_t semaine = 0; semaine < 52; ++semaine)
      for (size_t jour = 0; jour < 7; ++jour) {
        const bool compte =
            static_cast<int32_t>(service) == cas.ServiceCompte && semaine == 4 && jour == 0;
        EXPECT_EQ(comptes[service][semaine][jour], compte ? 1u : 0u)
            << service << " " << semaine << " " << jour;
      }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, ServicesLibres,
    ::testing::Values(TCasServicesLibres{"LibreEn1Et3", {1, 3}, {}, -1},
                      TCasServicesLibres{"LibreEn2Seulement", {0, 2, 3}, {}, 1},
                      TCasServicesLibres{"JamaisLibre", {0, 1, 2, 3}, {}, -1},
                      TCasServicesLibres{"SeulLibreInactif", {0, 1, 2}, {3}, -1},
                      TCasServicesLibres{"InactifIgnore", {0, 2}, {3}, 1},
                      TCasServicesLibres{"LibreEn1Seulement", {1, 2, 3}, {}, 0}),
    [](const ::testing::TestParamInfo<TCasServicesLibres>& AInfo) { return AInfo.param.Nom; });

// Courses not placed, replaced lessons and other resources leave the maps alone.
TEST_F(CacheOccupation, SeulsLesCoursNormauxPlacesDesClassesComptent) {
  const uint32_t classe = Classe("3A");
  Cours(5, FAnnee, TypeGenreRessource::Classe, classe, APoser);
  Cours(5, FAnnee, TypeGenreRessource::Classe, classe, Pose, EnseignementRemplacement);
  Cours(5, FAnnee, Professeur, 1);
  // Outside the lunch period.
  Cours(2, FAnnee, TypeGenreRessource::Classe, classe);
  for (uint32_t place : {2u, 5u}) {
    EXPECT_TRUE(
        FCache.OccupationDePlace(place, {TypeGenreRessource::Classe, classe}, FAnnee).EstVide())
        << place;
  }
  EXPECT_TRUE(FCache.OccupationDePlace(5, {Professeur, 1}, FAnnee).EstVide());
  Cours(15, SemainesCacheOccupation(3, 9), TypeGenreRessource::Classe, classe, Impose);
  FCache.Reinitialiser();
  EXPECT_EQ(FCache.OccupationDePlace(15, {TypeGenreRessource::Classe, classe},
                                     SemainesCacheOccupation(1, 4)),
            SemainesCacheOccupation(3, 4));
}

// A course added in a transaction that is rolled back: its weeks leave the
// computed weeks and the next read rebuilds them from the links alone.
TEST_F(CacheOccupation, RollbackDUnCoursAjoute) {
  const uint32_t classe = Classe("3A");
  const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Classe, classe};
  FCache.Recalculer(FAnnee);
  auto exterieur = FCache.CreerInfosRollback();
  auto interieur = FCache.CreerInfosRollback();
  const uint32_t cours = Cours(6, SemainesCacheOccupation(3, 4), ressource.Genre, classe);
  FCache.CoursAjoute(cours, SemainesCacheOccupation(3, 4));
  EXPECT_EQ(FCache.OccupationDePlace(6, ressource, FAnnee), SemainesCacheOccupation(3, 4));
  // The inner level hands its weeks to the outer one.
  interieur->Commit();
  EXPECT_EQ(exterieur->DomaineModifie(), SemainesCacheOccupation(3, 4));
  EXPECT_EQ(FCache.DomaineCalcule(), FAnnee);

  SupprimerCours(cours);
  exterieur->Rollback(false);
  EXPECT_EQ(FCache.DomaineCalcule(), FAnnee - SemainesCacheOccupation(3, 4));
  EXPECT_TRUE(FCache.OccupationDePlace(6, ressource, FAnnee).EstVide());
  EXPECT_EQ(FCache.DomaineCalcule(), FAnnee);
  // No open level any more: a later change records nowhere.
  FCache.CoursAjoute(Cours(7, FAnnee, ressource.Genre, classe), FAnnee);
  EXPECT_EQ(exterieur->DomaineModifie(), SemainesCacheOccupation(3, 4));
}

// How a rolled-back level changed a class's course before the figures were read in it.
enum class TChangementDuNiveau {
  Aucun,                  // nothing counted changed: what the level read survives it
  CoursDit,               // a course added and told, the maps not made yet
  CoursDitCartesFaites,   // the same once the maps were made
  Reinitialise,           // a course added untold, the cache reset as the tables' listeners do
  ReinitialiseInterieur,  // the same in an inner level that commits
};

struct TCasRollbackApresLecture {
  const char* Nom;
  TChangementDuNiveau Changement;
};

class RollbackApresLecture : public CacheOccupation,
                             public ::testing::WithParamInterface<TCasRollbackApresLecture> {};

// Maps and counts made inside a level from its rows are read again after its rollback: they
// equal a fresh cache's over the rows left, and they are kept when the level changed nothing.
TEST_P(RollbackApresLecture, LesChiffresLusDansLeNiveauValentCeuxDesLignesRestees) {
  const TChangementDuNiveau changement = GetParam().Changement;
  const uint32_t a = Classe("3A");
  const uint32_t b = Classe("3B");
  Cours(4, FAnnee, TypeGenreRessource::Classe, a);
  Cours(5, FAnnee, TypeGenreRessource::Classe, a);
  Cours(14, SemainesCacheOccupation(1, 20), TypeGenreRessource::Classe, b);
  const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Classe, a};
  TypeComptesServicesDemiPension comptes{};
  if (changement == TChangementDuNiveau::CoursDitCartesFaites)
    FCache.CompterServicesDemiPension(FAnnee, 0, comptes);

  auto niveau = FCache.CreerInfosRollback();
  uint32_t ajoute = 0;
  if (changement != TChangementDuNiveau::Aucun) {
    ajoute = Cours(6, SemainesCacheOccupation(3, 8), TypeGenreRessource::Classe, a);
    if (changement == TChangementDuNiveau::CoursDit ||
        changement == TChangementDuNiveau::CoursDitCartesFaites) {
      FCache.CoursAjoute(ajoute, SemainesCacheOccupation(3, 8));
    } else if (changement == TChangementDuNiveau::Reinitialise) {
      FCache.Reinitialiser();
    } else {
      auto interieur = FCache.CreerInfosRollback();
      FCache.Reinitialiser();
      interieur->Commit();
    }
  }
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  if (ajoute != 0) {
    // 3A on Mondays of weeks 3 to 8: only the fourth service free while the course exists.
    ASSERT_EQ(comptes[3][4][0], 1u);
    ASSERT_EQ(FCache.OccupationDePlace(6, ressource, FAnnee), SemainesCacheOccupation(3, 8));
    SupprimerCours(ajoute);
  }
  niveau->Rollback(false);
  if (changement == TChangementDuNiveau::Aucun) EXPECT_EQ(FCache.DomaineCalcule(), FAnnee);

  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  EXPECT_EQ(comptes, ComptesDUnCacheNeuf());
  EXPECT_EQ(comptes[3][4][0], 0u);
  EXPECT_TRUE(FCache.OccupationDePlace(6, ressource, FAnnee).EstVide());
}

INSTANTIATE_TEST_SUITE_P(
    Cas, RollbackApresLecture,
    ::testing::Values(TCasRollbackApresLecture{"Aucun", TChangementDuNiveau::Aucun},
                      TCasRollbackApresLecture{"CoursDit", TChangementDuNiveau::CoursDit},
                      TCasRollbackApresLecture{"CoursDitCartesFaites",
                                               TChangementDuNiveau::CoursDitCartesFaites},
                      TCasRollbackApresLecture{"Reinitialise", TChangementDuNiveau::Reinitialise},
                      TCasRollbackApresLecture{"ReinitialiseInterieur",
                                               TChangementDuNiveau::ReinitialiseInterieur}),
    [](const ::testing::TestParamInfo<TCasRollbackApresLecture>& AInfo) {
      return AInfo.param.Nom;
    });

// A level freed without being ended leaves the stack: the changes made after
// it go to the level still open.
TEST_F(CacheOccupation, NiveauDetruitSansFin) {
  const uint32_t classe = Classe("3A");
  FCache.Recalculer(FAnnee);
  auto exterieur = FCache.CreerInfosRollback();
  FCache.CreerInfosRollback().reset();
  const uint32_t cours =
      Cours(6, SemainesCacheOccupation(3, 4), TypeGenreRessource::Classe, classe);
  FCache.CoursAjoute(cours, SemainesCacheOccupation(3, 4));
  EXPECT_EQ(exterieur->DomaineModifie(), SemainesCacheOccupation(3, 4));
  exterieur->Rollback(false);
  EXPECT_EQ(FCache.DomaineCalcule(), FAnnee - SemainesCacheOccupation(3, 4));
}

// A rebuild of some weeks starts those weeks from the links alone, on every
// place of the week, and leaves the other weeks as they were.
TEST_F(CacheOccupation, RecalculerRepartDesLiensPourSesSemaines) {
  const uint32_t classe = Classe("3A");
  const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Classe, classe};
  const uint32_t cours = Cours(5, FAnnee, ressource.Genre, classe);
  const uint32_t autre = Cours(16, FAnnee, ressource.Genre, classe);
  FCache.Recalculer(FAnnee);
  // Rows gone without the cache being told.
  SupprimerCours(cours);
  SupprimerCours(autre);
  FCache.Recalculer(SemainesCacheOccupation(1, 10));
  for (uint32_t place : {5u, 16u})
    EXPECT_EQ(FCache.OccupationDePlace(place, ressource, FAnnee), SemainesCacheOccupation(11, 52))
        << place;
}

// Counts kept between calls and updated for the touched days and weeks equal
// a count from nothing; a course left out counts as not placed.
TEST_F(CacheOccupation, RecompteIncrementalEgalAuCompteComplet) {
  const uint32_t a = Classe("3A");
  const uint32_t b = Classe("3B");
  Cours(4, FAnnee, TypeGenreRessource::Classe, a);
  Cours(5, FAnnee, TypeGenreRessource::Classe, a);
  Cours(14, SemainesCacheOccupation(1, 20), TypeGenreRessource::Classe, b);
  Cours(15, SemainesCacheOccupation(1, 20), TypeGenreRessource::Classe, b);
  Cours(17, SemainesCacheOccupation(1, 20), TypeGenreRessource::Classe, b);
  Cours(16, SemainesCacheOccupation(10, 30), TypeGenreRessource::Classe, b);
  TypeComptesServicesDemiPension comptes{};
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  EXPECT_EQ(comptes[2][0][1], 1u);   // 3B on Tuesday of week 1: only service 3 free
  EXPECT_EQ(comptes[3][10][1], 0u);  // weeks 10..20: no service free
  EXPECT_EQ(comptes[3][25][1], 0u);  // weeks 21..30: services 1, 2 and 4 free

  const uint32_t ajoute = Cours(6, SemainesCacheOccupation(3, 8), TypeGenreRessource::Classe, a);
  FCache.CoursAjoute(ajoute, FAnnee);
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  TRequetesCacheOccupation neuf{*FGrille.FGrille, FLiens, FCours, FClasses, FParties};
  TypeComptesServicesDemiPension attendus{};
  neuf.CompterServicesDemiPension(FAnnee, 0, attendus);
  EXPECT_EQ(comptes, attendus);
  EXPECT_EQ(comptes[3][4][0], 1u);  // 3A on Monday of week 5: only service 4 free

  // Counted without the added course: Monday is as before it.
  FCache.CompterServicesDemiPension(FAnnee, ajoute, comptes);
  EXPECT_EQ(comptes[3][4][0], 0u);
  EXPECT_EQ(comptes[2][0][1], 1u);
  // The course is back in the maps once the count ends.
  EXPECT_EQ(FCache.OccupationDePlace(6, {TypeGenreRessource::Classe, a}, FAnnee),
            SemainesCacheOccupation(3, 8));
}

// A course left out recounts only the classes it links on the days it is placed: the counts
// equal a count from nothing without it, read after reads that left out others, and the kept
// counts come back once no course is left out.
TEST_F(CacheOccupation, UnCoursEcarteEgaleUnCompteNeufSansLui) {
  const uint32_t a = Classe("3A");
  const uint32_t b = Classe("3B");
  const uint32_t partieB = Partie(b, "3B1");
  Classe("3C");  // no course: every service free
  const uint32_t lundiA = Cours(4, FAnnee, TypeGenreRessource::Classe, a);
  Cours(5, FAnnee, TypeGenreRessource::Classe, a);
  Cours(6, SemainesCacheOccupation(1, 20), TypeGenreRessource::Classe, a);
  const uint32_t mardiPartie = Cours(14, SemainesCacheOccupation(3, 30), PartieDivision, partieB);
  Cours(15, FAnnee, TypeGenreRessource::Classe, b);
  Cours(16, SemainesCacheOccupation(1, 10), TypeGenreRessource::Classe, b);
  const uint32_t mardiA = Cours(17, FAnnee, TypeGenreRessource::Classe, a);
  const uint32_t nonPose = Cours(24, FAnnee, TypeGenreRessource::Classe, a, APoser);
  const uint32_t horsDejeuner = Cours(1, FAnnee, TypeGenreRessource::Classe, b);

  TypeComptesServicesDemiPension sansEcart{};
  FCache.CompterServicesDemiPension(FAnnee, 0, sansEcart);
  for (uint32_t ecarte : {lundiA, mardiPartie, mardiA, nonPose, horsDejeuner, lundiA, 0u}) {
    TypeComptesServicesDemiPension comptes{};
    FCache.CompterServicesDemiPension(FAnnee, ecarte, comptes);
    TRequetesCacheOccupation neuf{*FGrille.FGrille, FLiens, FCours, FClasses, FParties};
    TypeComptesServicesDemiPension attendus{};
    neuf.CompterServicesDemiPension(FAnnee, ecarte, attendus);
    EXPECT_EQ(comptes, attendus) << ecarte;
  }
  // 3B on Tuesdays of weeks 3 to 10: only the fourth service free, but also the first one
  // without its part's course.
  TypeComptesServicesDemiPension comptes{};
  FCache.CompterServicesDemiPension(FAnnee, mardiPartie, comptes);
  EXPECT_EQ(sansEcart[3][4][1], 1u);
  EXPECT_EQ(comptes[3][4][1], 0u);
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  EXPECT_EQ(comptes, sansEcart);
}

// A father left out takes its children out, each on its own day, with their classes.
TEST_F(CacheOccupation, UnPereEcarteEcarteSesFilsChacunSonJour) {
  const uint32_t a = Classe("3A");
  const uint32_t b = Classe("3B");
  const uint32_t partieB = Partie(b, "3B1");
  Cours(4, FAnnee, TypeGenreRessource::Classe, a);
  Cours(5, FAnnee, TypeGenreRessource::Classe, a);
  Cours(14, FAnnee, TypeGenreRessource::Classe, b);
  Cours(15, FAnnee, TypeGenreRessource::Classe, b);
  const uint32_t pere = Cours(0, FAnnee, TypeGenreRessource::Classe, a);
  TypeCours ligne = FCours.Donnees(pere);
  ligne.Parente = CoursPere;
  FCours.TCustomXi::Modifier(pere, &ligne);
  // The children's places count from their father's: Monday slot 6, Tuesday slot 6.
  for (const auto& [place, genre, ressource] :
       {std::tuple{6u, TypeGenreRessource::Classe, a}, std::tuple{16u, PartieDivision, partieB}}) {
    const uint32_t fils = Cours(place, FAnnee, genre, ressource);
    TypeCours enfant = FCours.Donnees(fils);
    enfant.Parente = CoursFils;
    enfant.NumeroCoursPere = pere;
    FCours.TCustomXi::Modifier(fils, &enfant);
  }
  ASSERT_EQ(FCours.NumerosCoursFils(pere).size(), 2u);
  TypeComptesServicesDemiPension comptes{};
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  EXPECT_EQ(comptes[3][0][0], 1u);  // 3A on Monday: only the fourth service free
  EXPECT_EQ(comptes[3][0][1], 1u);  // 3B on Tuesday, through its part
  FCache.CompterServicesDemiPension(FAnnee, pere, comptes);
  TRequetesCacheOccupation neuf{*FGrille.FGrille, FLiens, FCours, FClasses, FParties};
  TypeComptesServicesDemiPension attendus{};
  neuf.CompterServicesDemiPension(FAnnee, pere, attendus);
  EXPECT_EQ(comptes, attendus);
  EXPECT_EQ(comptes[3][0][0], 0u);
  EXPECT_EQ(comptes[3][0][1], 0u);
}

// The grid's lunch settings changed between two reads: the kept counts and maps are not reused.
TEST_F(CacheOccupation, UneGrilleChangeeEntreDeuxLecturesRecompteTout) {
  const uint32_t a = Classe("3A");
  Cours(4, FAnnee, TypeGenreRessource::Classe, a);
  Cours(5, FAnnee, TypeGenreRessource::Classe, a);
  Cours(6, FAnnee, TypeGenreRessource::Classe, a);
  TypeComptesServicesDemiPension comptes{};
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  EXPECT_EQ(comptes[3][0][0], 1u);
  FGrille.FGrille->SetServiceDemiPensionActif(3, false);
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  EXPECT_EQ(comptes[3][0][0], 0u);
  // The third service moved to the fourth's slot, the only one free.
  FGrille.FGrille->SetDebutServiceDemiPension(2, 7);
  FGrille.FGrille->SetFinServiceDemiPension(2, 8);
  FCache.CompterServicesDemiPension(FAnnee, 0, comptes);
  TRequetesCacheOccupation neuf{*FGrille.FGrille, FLiens, FCours, FClasses, FParties};
  TypeComptesServicesDemiPension attendus{};
  neuf.CompterServicesDemiPension(FAnnee, 0, attendus);
  EXPECT_EQ(comptes, attendus);
  EXPECT_EQ(comptes[2][0][0], 1u);
}

}  // namespace
}  // namespace calvane
