#include <gtest/gtest.h>

#include <vector>

#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/statistiques/TableMrv_StatsPageInternet.h"
#include "schooldata/tests/base/BaseXiMrvEssai.h"

namespace calvane {
namespace {

using Numeros = std::vector<uint32_t>;

class SMSEtStatistiques : public ::testing::Test, public essai::TBaseXiMrvEssai {
 protected:
  uint32_t SMS(const char* AIdentifiant, uint32_t ADestinataire, TypeGenreIndividu AGenre,
               uint32_t AModele = 0) {
    TypeSMSEnvoyeCP sms = Table<TXiSMSEnvoye>().NouvelArticle();
    sms.PNSMID = AIdentifiant;
    sms.NumeroDestinataire = ADestinataire;
    sms._GenreDestinataire = AGenre;
    sms.NumeroCible = ADestinataire;
    sms._GenreCible = AGenre;
    sms.NumeroSMSType = AModele;
    return Table<TXiSMSEnvoye>().Creer(sms);
  }
};

TEST_F(SMSEtStatistiques, SentMessagesAreOncePerIdentifierAndFoundByKindOrdinal) {
  TypeSMSTypeCP modele = Table<TXiSMSType>().NouvelArticle();
  modele.Libelle = "Absence";
  const uint32_t absence = Table<TXiSMSType>().Creer(modele);
  const uint32_t auParent = SMS("A1", 7, GI_Responsable, absence);
  const uint32_t auProfesseur = SMS("A2", 7, GI_Professeur);
  EXPECT_ANY_THROW(SMS("A1", 8, GI_Responsable));
  auto& envoyes = Table<TXiSMSEnvoye>();
  EXPECT_EQ(envoyes.NumerosDeDestinataire(7, GI_Responsable), Numeros{auParent});
  EXPECT_EQ(envoyes.NumerosDeDestinataire(7, GI_Professeur), Numeros{auProfesseur});
  EXPECT_EQ(envoyes.NumerosDeCible(7, GI_Eleve), Numeros{});
  EXPECT_EQ(envoyes.NumerosDeCible(7, GI_Professeur), Numeros{auProfesseur});
  EXPECT_EQ(envoyes.NumerosDeSMSType(absence), Numeros{auParent});
  // A template that is not there.
  TypeSMSEnvoyeCP orphelin = envoyes.NouvelArticle();
  orphelin.PNSMID = "A3";
  orphelin.NumeroSMSType = absence + 40;
  EXPECT_ANY_THROW(envoyes.Creer(orphelin));
}

TEST_F(SMSEtStatistiques, OneStatisticsRowPerTabSpaceAndDayTheLookupFillsTheRecord) {
  auto& stats = Table<TXiStatsPageInternet>();
  const TypeStatsPageInternet ligne{0, 12, 3, 46000, 5, 9, 0.25};
  const uint32_t numero = stats.Creer(ligne);
  EXPECT_ANY_THROW(stats.Creer(TypeStatsPageInternet{0, 12, 3, 46000, 1, 1, 0}));
  stats.Creer(TypeStatsPageInternet{0, 12, 3, 46001, 1, 1, 0});
  TypeStatsPageInternet cle{0, 12, 3, 46000, 0, 0, 0};
  EXPECT_EQ(stats.ChercherRelation(cle), numero);
  EXPECT_EQ(cle.NombreDAcces, 5u);
  EXPECT_EQ(cle.NombreDeVisualisation, 9u);
  TypeStatsPageInternet absente{0, 12, 4, 46000, 2, 0, 0};
  EXPECT_EQ(stats.ChercherRelation(absente), 0u);
  EXPECT_EQ(absente.NombreDAcces, 2u);
}

}  // namespace
}  // namespace calvane
