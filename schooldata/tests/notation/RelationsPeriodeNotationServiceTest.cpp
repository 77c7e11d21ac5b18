#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "schooldata/base/BaseXiMrv.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "schooldata/notation/TableMrv_RelationEleveService.h"
#include "schooldata/notation/TableMrv_RelationPeriodeNotationService.h"
#include "schooldata/notation/TableMrv_Service.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/tables/CatalogueTablesMrv.h"

namespace calvane {
namespace {

using NumerosRelationsService = std::vector<uint32_t>;

// A group service, its share in a class, a class service, two periods and
// one pupil, in a school base.
class RelationsPeriodeService : public ::testing::Test {
 protected:
  RelationsPeriodeService() {
    TypeProfesseur prof = Table<TXiProfesseur>().NouvelArticle();
    prof.Ident = 11;
    prof.Nom = "P";
    const uint32_t professeur = Table<TXiProfesseur>().TCustomXi::Creer(&prof);
    TypeMatiere matiere = Table<TXiMatiere>().NouvelArticle();
    matiere.Ident = 21;
    matiere.Libelle = "Maths";
    const uint32_t numeroMatiere = Table<TXiMatiere>().TCustomXi::Creer(&matiere);
    TypeClasse classe = Table<TXiClasse>().NouvelArticle();
    classe.Ident = 41;
    classe.Nom = "3A";
    const uint32_t numeroClasse = Table<TXiClasse>().TCustomXi::Creer(&classe);
    TypeGroupe groupe = Table<TXiGroupe>().NouvelArticle();
    groupe.Ident = 51;
    groupe.NomCALVANE = "G1";
    const uint32_t numeroGroupe = Table<TXiGroupe>().TCustomXi::Creer(&groupe);
    for (const char* libelle : {"T1", "T2"}) {
      TypePeriodeNotation periode;
      periode.Ident = 31 + static_cast<uint32_t>(FPeriodes.size());
      periode.Libelle = libelle;
      FPeriodes.push_back(Table<TXiPeriodeNotation>().TCustomXi::Creer(&periode));
    }
    TypeEleve eleve = Table<TXiEleve>().NouvelArticle();
    eleve.Ident = 61;
    eleve.Nom = "E";
    FEleve = Table<TXiEleve>().TCustomXi::Creer(&eleve);

    auto& services = Table<TXiService>();
    const auto service = [&](uint32_t AClasse, uint32_t AGroupe) {
      TypeService article = services.NouvelArticle();
      article.NumeroMatiere = numeroMatiere;
      article.NumeroProfesseur = professeur;
      article.NumeroClasse = AClasse;
      article.NumeroGroupe = AGroupe;
      return services.Creer(article);
    };
    FDeGroupe = service(0, numeroGroupe);
    FPartClasse = service(numeroClasse, numeroGroupe);
    FDeClasse = service(numeroClasse, 0);
  }

  template <class X>
  X& Table() {
    return TableDeBase<X>(*FBase);
  }

  uint32_t Relation(uint32_t APeriode, uint32_t AService, int32_t AECTS = 0) {
    TypeRelationPeriodeNotationService relation = FRelations.NouvelArticle();
    relation.NumeroPeriodeNotation = APeriode;
    relation.NumeroService = AService;
    relation.NombreECTS = AECTS;
    return FRelations.Creer(relation);
  }

  std::unique_ptr<TBaseXiMrv> FBase = CreerBaseXi<TBaseXiMrv>();
  TXiRelationPeriodeNotationService& FRelations = Table<TXiRelationPeriodeNotationService>();
  NumerosRelationsService FPeriodes;
  uint32_t FEleve = 0;
  uint32_t FDeGroupe = 0;
  uint32_t FPartClasse = 0;
  uint32_t FDeClasse = 0;
};

TEST_F(RelationsPeriodeService, NouvelleRelation) {
  const TypeRelationPeriodeNotationService relation = FRelations.NouvelArticle();
  EXPECT_TRUE(relation.PeriodeActive);
  EXPECT_FALSE(relation.AvecBonus);
  EXPECT_EQ(relation.CoefficientService, 256);
  EXPECT_EQ(relation.CoefficientNoteHaute, 256);
  EXPECT_EQ(relation.CoefficientNoteBasse, 256);
  EXPECT_EQ(relation.SeuilAcquisitionECTS, 2560);
  EXPECT_EQ(relation.Arrondi, TypeArrondiNote::PasDArrondi);
  EXPECT_EQ(relation.NombreECTS, 0);
}

TEST_F(RelationsPeriodeService, RecherchesEtListes) {
  const uint32_t groupeT2 = Relation(FPeriodes[1], FDeGroupe, 2500);
  const uint32_t groupeT1 = Relation(FPeriodes[0], FDeGroupe, 1000);
  const uint32_t classeT1 = Relation(FPeriodes[0], FDeClasse);
  EXPECT_ANY_THROW(Relation(FPeriodes[0], FDeClasse));

  EXPECT_EQ(FRelations.ChercherRelation(FPeriodes[0], FDeGroupe), groupeT1);
  EXPECT_EQ(FRelations.ChercherRelation(FPeriodes[0], FPartClasse), 0u);
  // The share of a group service in a class uses the group service's rows.
  EXPECT_EQ(FRelations.ChercherParPeriodeEtService(FPeriodes[0], FPartClasse), groupeT1);
  EXPECT_EQ(FRelations.ChercherParPeriodeEtService(FPeriodes[0], FDeClasse), classeT1);
  EXPECT_EQ(FRelations.ListerRelationsDuService(FDeGroupe),
            (NumerosRelationsService{groupeT1, groupeT2}));
  EXPECT_EQ(FRelations.ListerPeriodesDuService(FDeGroupe), FPeriodes);
  EXPECT_EQ(FRelations.ListerRelationsDeLaPeriode(FPeriodes[0]).size(), 2u);
  EXPECT_EQ(FRelations.ListerRelationsDeLaPeriode(FPeriodes[1]),
            (NumerosRelationsService{groupeT2}));

  EXPECT_EQ(FRelations.GetNombreECTS(FPeriodes[1], FDeGroupe), 2500);
  EXPECT_EQ(FRelations.GetNombreECTS(0, FDeGroupe), 0);
  EXPECT_EQ(FRelations.GetNombreECTS(FPeriodes[1], FDeClasse), 0);
  EXPECT_EQ(FRelations.GetSeuilAcquisitionECTS(FPeriodes[0], FDeClasse), 2560);
  EXPECT_EQ(FRelations.GetSeuilAcquisitionECTS(0, FDeClasse), 0);
}

TEST(TexteECTS, MilliemesEnNombre) {
  const struct {
    int32_t Nombre;
    const char* Separateur;
    const char* Texte;
  } cas[] = {{2500, ",", "2,5"}, {3000, ",", "3"},    {1234, ".", "1.234"},
             {50, ",", "0,05"},  {-500, ",", "-0,5"}, {0, ",", "0"}};
  for (const auto& un : cas)
    EXPECT_EQ(TXiRelationPeriodeNotationService::TexteECTS(un.Nombre, un.Separateur), un.Texte)
        << un.Nombre;
}

TEST_F(RelationsPeriodeService, BonusDesEleves) {
  auto& bonus = Table<TXiRelationEleveService>();
  const uint32_t relation = Relation(FPeriodes[0], FDeClasse);
  TypeRelationEleveService ligne = bonus.NouvelArticle();
  EXPECT_EQ(ligne.Bonus, 0);
  ligne.NumeroEleve = FEleve;
  ligne.NumeroRelationPeriodeNotationService = relation;
  ligne.Bonus = 512;
  const uint32_t numero = bonus.Creer(ligne);
  EXPECT_ANY_THROW(bonus.Creer(ligne));
  ligne.NumeroRelationPeriodeNotationService = 0;
  EXPECT_THROW(bonus.Creer(ligne), EExceptionReferencementInvalide);
  EXPECT_EQ(bonus.ListerRelationsDeLEleve(FEleve), (NumerosRelationsService{numero}));
  EXPECT_EQ(bonus.ListerRelationsDeLaRelation(relation), (NumerosRelationsService{numero}));
  EXPECT_TRUE(bonus.ListerRelationsDeLaRelation(relation + 1).empty());
}

}  // namespace
}  // namespace calvane
