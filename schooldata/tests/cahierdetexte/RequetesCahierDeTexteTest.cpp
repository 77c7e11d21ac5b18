#include <gtest/gtest.h>

#include <vector>

#include "foundation/temps/CustomTime.h"
#include "schooldata/cahierdetexte/Requetes_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/cahierdetexte/TableMrv_RelationCahierDeTexteElement.h"
#include "schooldata/cahierdetexte/TableMrv_RelationTravailAFaireEleve.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "schooldata/grille/TableMrv_LibelleHoraire.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using essai::kLundiBaseXiMrv;
using essai::LundiBaseXiMrv;
using essai::SemainesBaseXiMrv;
using Numeros = std::vector<uint32_t>;

// Slot i runs from (8 + i)h00 to (8 + i)h55. A two-slot course of 4A on
// Monday slots 2-3 (10h00 to 12h00), weeks 1 to 30, taught by Dupont;
// Martin and Durand in 4A all year, Petit in 4B.
class RequetesCahierDeTexteTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesCahierDeTexteTest() {
    auto& libelles = Table<TXiLibelleHoraire>();
    for (uint32_t place = 0; place < 10; ++place)
      for (auto [position, minutes] :
           {std::pair{TypePositionPlage::H_Debut, 0}, std::pair{TypePositionPlage::H_Fin, 55}}) {
        TypeLibelleHoraire libelle = libelles.NouvelArticle();
        libelle.PlaceDansJour = place;
        libelle.PositionPlage = position;
        libelle.Horaire = TCustomTime::EncoderHeures(static_cast<uint16_t>(8 + place),
                                                     static_cast<uint16_t>(minutes));
        libelle.StrHoraire = TXiLibelleHoraire::StrHoraireDeHeure(libelle.Horaire);
        libelle.AffichageEcran = true;
        libelles.Creer(libelle);
      }
    F4A = NouvelleClasse("4A");
    F4B = NouvelleClasse("4B");
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    FPetit = NouvelEleve("PETIT");
    Membre(FMartin, TypeGenreRessource::Classe, F4A);
    Membre(FDurand, TypeGenreRessource::Classe, F4A);
    Membre(FPetit, TypeGenreRessource::Classe, F4B);
    FCours = NouveauCours(kLundiBaseXiMrv, SemainesBaseXiMrv(1, 30));
    Lien(FCours, TypeGenreRessource::Classe, F4A);
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 701;
    professeur.Nom = "DUPONT";
    Lien(FCours, TypeGenreRessource::Professeur,
         Table<TXiProfesseur>().TCustomXi::Creer(&professeur));
    Q().SetMaintenant([this] { return FMaintenant; });
  }

  TRequetesCahierDeTexte& Q() { return Requetes<TRequetesCahierDeTexte>(); }

  uint32_t Cahier(uint32_t ACours, int32_t ASemaine, bool APublie = false,
                  uint32_t ADetachement = 0) {
    TypeCahierDeTexte cahier = Table<TXiCahierDeTexte>().NouvelArticle();
    cahier.NumeroCours = ACours;
    cahier.Domaine.AjouterSemaine(ASemaine);
    cahier.Publie = APublie;
    cahier.NumeroDetachementCDT = ADetachement;
    return Table<TXiCahierDeTexte>().Creer(cahier);
  }
  uint32_t Travail(uint32_t ACahier, TDateTime APourLe, std::vector<uint32_t> AEleves = {}) {
    TypeTravailAFaire travail = Table<TXiTravailAFaire>().NouvelArticle();
    travail.Date = APourLe;
    const uint32_t numero = Table<TXiTravailAFaire>().Creer(travail);
    TypeRelationCahierDeTexteElement lien =
        Table<TXiRelationCahierDeTexteElement>().NouvelArticle();
    lien.NumeroCahierDeTexte = ACahier;
    lien.GenreElementCDT = tGECDT_TravailAFaire;
    lien.NumeroElementCDT = numero;
    Table<TXiRelationCahierDeTexteElement>().Creer(lien);
    for (uint32_t eleve : AEleves) {
      TypeRelationTravailAFaireEleve relation =
          Table<TXiRelationTravailAFaireEleve>().NouvelArticle();
      relation.NumeroTravailAFaire = numero;
      relation.NumeroEleve = eleve;
      Table<TXiRelationTravailAFaireEleve>().Creer(relation);
    }
    return numero;
  }

  uint32_t F4A = 0;
  uint32_t F4B = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  uint32_t FPetit = 0;
  uint32_t FCours = 0;
  TDateTime FMaintenant = 0;
};

TEST_F(RequetesCahierDeTexteTest, AnEntryIsShownOncePublishedOrOnceItsLessonIsOver) {
  const uint32_t cahier = Cahier(FCours, 5);
  const uint32_t publie = Cahier(FCours, 6, true);
  const TDateTime lundi = LundiBaseXiMrv(5);
  EXPECT_EQ(Q().DateDuCahier(cahier), lundi);
  // The lesson's last slot ends when the next one starts.
  const TDateTime fin = lundi + TCustomTime::EncoderHeures(12, 0);
  EXPECT_FALSE(Q().EstCahierVisible(cahier));
  EXPECT_TRUE(Q().EstCahierVisible(publie));
  FMaintenant = fin;
  EXPECT_TRUE(Q().EstCahierVisible(cahier));
  EXPECT_FALSE(Q().EstCahierVisible(9999));
}

TEST_F(RequetesCahierDeTexteTest, AnEntryIsValidOnlyForAWeekItsCourseRuns) {
  struct TCas {
    const char* Nom;
    uint32_t Cahier;
    bool Valide;
    TDateTime Date;
  };
  const TCas cas[] = {
      {"a week of the course", Cahier(FCours, 5), true, LundiBaseXiMrv(5)},
      {"a week after the course's last", Cahier(FCours, 31), false, 0},
      {"a detached entry", Cahier(0, 5, true, 1), false, 0},
      {"an entry of no course", Cahier(0, 7), false, 0},
      {"a missing entry", 9999, false, 0},
  };
  for (const TCas& un : cas) {
    EXPECT_EQ(Q().EstCahierValide(un.Cahier), un.Valide) << un.Nom;
    EXPECT_EQ(Q().DateDuCahier(un.Cahier), un.Date) << un.Nom;
  }
  // The entry of a lesson is found for exactly its one week.
  auto& cahiers = Table<TXiCahierDeTexte>();
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 5), cas[0].Cahier);
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 6), 0u);
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(0, 7), 0u);
  TypeCahierDeTexte deuxSemaines = cahiers.NouvelArticle();
  deuxSemaines.NumeroCours = FCours;
  deuxSemaines.Domaine = SemainesBaseXiMrv(8, 9);
  cahiers.Creer(deuxSemaines);
  EXPECT_EQ(cahiers.CahierDeCoursEtSemaine(FCours, 8), 0u);
}

TEST_F(RequetesCahierDeTexteTest, HomeworkConcernsThePupilsOfItsLessonOrThoseListed) {
  const uint32_t cahier = Cahier(FCours, 5);
  const TDateTime pourLe = LundiBaseXiMrv(6);
  const uint32_t pourTous = Travail(cahier, pourLe);
  // Petit is listed but does not follow the course.
  const uint32_t choisis = Travail(cahier, pourLe, {FMartin, FPetit});
  const uint32_t detache = Travail(Cahier(0, 5, true, 1), pourLe);

  EXPECT_EQ(Q().ElevesDeTravail(pourTous), (Numeros{FMartin, FDurand}));
  EXPECT_EQ(Q().ElevesDeTravail(choisis), (Numeros{FMartin, FPetit}));
  EXPECT_TRUE(Q().ElevesDeTravail(detache).empty());
  struct TCas {
    uint32_t Travail;
    uint32_t Eleve;
    bool Attendu;
  };
  const TCas cas[] = {
      {pourTous, FMartin, true}, {pourTous, FDurand, true}, {pourTous, FPetit, false},
      {choisis, FMartin, true},  {choisis, FDurand, false}, {choisis, FPetit, false},
      {9999, FMartin, false},
  };
  for (const TCas& un : cas)
    EXPECT_EQ(Q().TravailConcerneEleve(un.Travail, un.Eleve), un.Attendu)
        << un.Travail << " " << un.Eleve;
  EXPECT_TRUE(Q().TravailConcerneClasse(F4B, pourTous));
  EXPECT_TRUE(Q().TravailConcerneClasse(F4A, choisis));
  EXPECT_TRUE(Q().TravailConcerneClasse(F4B, choisis));
  const uint32_t durandSeul = Travail(cahier, pourLe, {FDurand});
  EXPECT_FALSE(Q().TravailConcerneClasse(F4B, durandSeul));
}

}  // namespace
}  // namespace calvane
