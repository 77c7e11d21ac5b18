#include <gtest/gtest.h>

#include <vector>

#include "schooldata/courriers/TableMrv_SMSEnvoye.h"
#include "schooldata/courriers/TableMrv_SMSType.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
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
  uint32_t Professeur() {
    TypeProfesseur professeur = Table<TXiProfesseur>().NouvelArticle();
    professeur.Ident = 400;
    professeur.Nom = "Durand";
    return Table<TXiProfesseur>().TCustomXi::Creer(&professeur);
  }
};

TEST_F(SMSEtStatistiques, SentMessagesAreOncePerIdentifierAndFoundByKindOrdinal) {
  TypeSMSTypeCP modele = Table<TXiSMSType>().NouvelArticle();
  modele.Libelle = "Absence";
  const uint32_t absence = Table<TXiSMSType>().Creer(modele);
  const uint32_t lea = NouvelEleve("Léa");
  const uint32_t durand = Professeur();
  // The pupil and the teacher bear one number: the kind tells them apart.
  ASSERT_EQ(lea, durand);
  const uint32_t aLEleve = SMS("A1", lea, GI_Eleve, absence);
  const uint32_t auProfesseur = SMS("A2", durand, GI_Professeur);
  EXPECT_ANY_THROW(SMS("A1", lea, GI_Eleve));
  auto& envoyes = Table<TXiSMSEnvoye>();
  EXPECT_EQ(envoyes.NumerosDeDestinataire(lea, GI_Eleve), Numeros{aLEleve});
  EXPECT_EQ(envoyes.NumerosDeDestinataire(durand, GI_Professeur), Numeros{auProfesseur});
  EXPECT_EQ(envoyes.NumerosDeCible(lea, GI_Responsable), Numeros{});
  EXPECT_EQ(envoyes.NumerosDeCible(durand, GI_Professeur), Numeros{auProfesseur});
  EXPECT_EQ(envoyes.NumerosDeSMSType(absence), Numeros{aLEleve});
  // A template that is not there.
  TypeSMSEnvoyeCP orphelin = envoyes.NouvelArticle();
  orphelin.PNSMID = "A3";
  orphelin.NumeroSMSType = absence + 40;
  EXPECT_ANY_THROW(envoyes.Creer(orphelin));
}

TEST_F(SMSEtStatistiques, ASentMessageNamesNobodyOrALiveRowOfItsKind) {
  const uint32_t lea = NouvelEleve("Léa");
  EXPECT_NE(SMS("B1", 0, GI_Eleve), 0u);
  EXPECT_ANY_THROW(SMS("B2", lea + 1, GI_Eleve));
  EXPECT_ANY_THROW(SMS("B3", lea, GI_Professeur));
  TypeSMSEnvoyeCP sms = Table<TXiSMSEnvoye>().NouvelArticle();
  sms.PNSMID = "B4";
  sms._GenreDestinataire = GI_Eleve;
  sms.NumeroDestinataire = lea;
  sms._GenreCible = GI_Eleve;
  sms.NumeroCible = lea + 1;
  EXPECT_ANY_THROW(Table<TXiSMSEnvoye>().Creer(sms));
  sms.NumeroCible = lea;
  const uint32_t numero = Table<TXiSMSEnvoye>().Creer(sms);
  // A pupil who received messages cannot go while they name him.
  EXPECT_ANY_THROW(Table<TXiEleve>().Supprimer(lea));
  Table<TXiSMSEnvoye>().Supprimer(numero);
  Table<TXiSMSEnvoye>().Supprimer(Table<TXiSMSEnvoye>().NumerosDeDestinataire(0, GI_Eleve).at(0));
  EXPECT_NO_THROW(Table<TXiEleve>().Supprimer(lea));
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
