#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "schooldata/matieres/TableMrv_RelationMetaMatiereEleve.h"
#include "schooldata/notation/Requetes_Brevet.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

constexpr uint32_t kSciences = 7;
constexpr uint32_t kHumanites = 8;

// Martin is in 3A all year, Durand in no class. 3A has a Maths service; Latin
// is only taught in 4B. Under the sciences meta-subject Martin is linked to
// Maths, Latin and Physique (no service at all), Durand to Maths; under the
// humanities Martin is linked to Latin.
class RequetesBrevetTest : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  RequetesBrevetTest() {
    FMaths = NouvelleMatiere("Maths");
    FLatin = NouvelleMatiere("Latin");
    FPhysique = NouvelleMatiere("Physique");
    const uint32_t classe3A = NouvelleClasse("3A");
    const uint32_t classe4B = NouvelleClasse("4B");
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Nom = "P1";
    const uint32_t prof = Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
    ServiceDe(FMaths, classe3A, prof);
    ServiceDe(FLatin, classe4B, prof);
    FMartin = NouvelEleve("MARTIN");
    FDurand = NouvelEleve("DURAND");
    Membre(FMartin, TypeGenreRessource::Classe, classe3A);
    // Created out of subject order: the answers come by subject all the same.
    Lier(kSciences, FPhysique, FMartin);
    Lier(kSciences, FMaths, FMartin);
    Lier(kSciences, FLatin, FMartin);
    Lier(kSciences, FMaths, FDurand);
    Lier(kHumanites, FLatin, FMartin);
  }

  void ServiceDe(uint32_t AMatiere, uint32_t AClasse, uint32_t AProfesseur) {
    auto& services = Table<TXiService>();
    TypeService service = services.NouvelArticle();
    service.GenreService = GS_Matiere;
    service.NumeroMatiere = AMatiere;
    service.NumeroClasse = AClasse;
    service.NumeroProfesseur = AProfesseur;
    const uint32_t numero = services.Creer(service);
    service = services.Donnees(numero);
    service.IdentServicePere = service.Ident;
    services.Modifier(numero, service);
  }
  void Lier(uint32_t AMetaMatiere, uint32_t AMatiere, uint32_t AEleve) {
    auto& liens = Table<TXiRelationMetaMatiereEleve>();
    TypeRelationMetaMatiereEleve lien = liens.NouvelArticle();
    lien.NumeroMetaMatiere = AMetaMatiere;
    lien.NumeroMatiere = AMatiere;
    lien.NumeroEleve = AEleve;
    liens.Creer(lien);
  }

  uint32_t FMaths = 0;
  uint32_t FLatin = 0;
  uint32_t FPhysique = 0;
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
};

TEST_F(RequetesBrevetTest, APupilFollowsASubjectThroughAServiceOfHisClass) {
  const struct {
    const char* Nom;
    uint32_t Matiere;
    uint32_t Eleve;
    bool Attendu;
  } cas[] = {
      {"Maths in 3A", FMaths, FMartin, true},
      {"Latin only in 4B", FLatin, FMartin, false},
      {"Physique has no service", FPhysique, FMartin, false},
      {"a pupil without class", FMaths, FDurand, false},
      {"a missing pupil", FMaths, 999, false},
  };
  auto& brevet = Requetes<TRequetesBrevet>();
  for (const auto& c : cas)
    EXPECT_EQ(brevet.EleveSuitLaMatiere(c.Matiere, c.Eleve), c.Attendu) << c.Nom;
}

TEST_F(RequetesBrevetTest, TheSubjectsOfAMetaSubjectAreThePupilsOwnLinks) {
  const struct {
    const char* Nom;
    uint32_t MetaMatiere;
    uint32_t Eleve;
    bool UniquementSuivies;
    Numeros Attendu;
  } cas[] = {
      {"every link, also without service", kSciences, FMartin, false, {FMaths, FLatin, FPhysique}},
      {"only the followed subjects", kSciences, FMartin, true, {FMaths}},
      {"another meta-subject", kHumanites, FMartin, false, {FLatin}},
      {"another meta-subject, followed", kHumanites, FMartin, true, {}},
      {"another pupil's links", kSciences, FDurand, false, {FMaths}},
      {"a pupil who follows nothing", kSciences, FDurand, true, {}},
      {"a meta-subject without links", 99, FMartin, false, {}},
  };
  auto& brevet = Requetes<TRequetesBrevet>();
  TypeEnsembleCardinal matieres;
  matieres.Add(12345u);
  for (const auto& c : cas) {
    brevet.MatieresDeLaMetaMatiere(c.MetaMatiere, c.Eleve, c.UniquementSuivies, matieres);
    Numeros attendu = c.Attendu;
    std::sort(attendu.begin(), attendu.end());
    EXPECT_EQ(matieres.Items(), attendu) << c.Nom;
  }
}

TEST(RelationMetaMatiereEleve, APupilsRowsUnderAMetaSubjectComeBySubject) {
  auto base = CreerBaseXi<TBaseXiMrv>();
  auto& liens = TableDeBase<TXiRelationMetaMatiereEleve>(*base);
  auto lier = [&](uint32_t AMetaMatiere, uint32_t AMatiere, uint32_t AEleve) {
    TypeRelationMetaMatiereEleve lien;
    lien.NumeroMetaMatiere = AMetaMatiere;
    lien.NumeroMatiere = AMatiere;
    lien.NumeroEleve = AEleve;
    return liens.Creer(lien);
  };
  const uint32_t c = lier(1, 30, 5);
  const uint32_t a = lier(1, 10, 5);
  lier(1, 20, 6);
  const uint32_t b = lier(1, 20, 5);
  lier(2, 15, 5);
  EXPECT_EQ(liens.ListerParMetaMatiereEtEleve(1, 5), (Numeros{a, b, c}));
  EXPECT_EQ(liens.ChercherRelation(1, 20, 5), b);
  EXPECT_EQ(liens.ChercherRelation(1, 20, 7), 0u);
  EXPECT_EQ(liens.ListerParEleve(5).size(), 4u);
  EXPECT_ANY_THROW(lier(1, 10, 5)) << "a second row for the same triple";
}

}  // namespace
}  // namespace calvane
