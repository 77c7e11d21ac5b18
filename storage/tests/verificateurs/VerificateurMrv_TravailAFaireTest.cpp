#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/objet/ObjetInterfacable.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/cahierdetexte/TableMrv_TravailAFaire.h"
#include "storage/tables/cahierdetexte/ServiceTravailAFaire.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"
#include "storage/tests/verificateurs/EcoleVerifieeEssai.h"
#include "storage/verificateurs/VerificateurMrv_TravailAFaire.h"

namespace calvane {
namespace {

using essai::Messages;
using testing::HasSubstr;

struct TCasTravail {
  const char* Nom;
  TDateTime Date;
  bool HorsAnnee;
};

class TravauxAFaire : public testing::TestWithParam<TCasTravail> {};

TEST_P(TravauxAFaire, HomeworkOutsideTheYearIsReportedAndKept) {
  const TCasTravail& cas = GetParam();
  essai::TEcoleVerifieeEssai ecole(2, 2);
  auto& annee = ParametresDeBase<TParametresAnnee>(*ecole.FBase);
  annee.SetPremiereDate(EncoderDate(2025, 9, 1));
  annee.SetDerniereDate(EncoderDate(2026, 7, 3));
  auto& travaux = ecole.Table<TXiTravailAFaire>();
  TypeTravailAFaire travail = travaux.NouvelArticle();
  travail.Ident = ecole.NouvelIdentBrut();
  travail.Date = cas.Date;
  travail.Libelle = "Exercices";
  const uint32_t numero = travaux.TCustomXi::Creer(&travail);
  ASSERT_NE(numero, 0u);

  TRef<IErreur> mere;
  TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(*ecole.FBase, mere);

  EXPECT_TRUE(travaux.ArticleExiste(numero));
  if (cas.HorsAnnee)
    EXPECT_THAT(Messages(mere), HasSubstr(">TXiTravailAFaire>" + std::to_string(numero) +
                                          "> Le Travail à faire est hors année scolaire\r\n"
                                          "Travail à faire non supprimé"));
  else
    EXPECT_EQ(Messages(mere), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TravauxAFaire,
    testing::Values(TCasTravail{"TheDayBeforeTheYear", EncoderDate(2025, 8, 31), true},
                    TCasTravail{"TheFirstDay", EncoderDate(2025, 9, 1), false},
                    TCasTravail{"TheLastDay", EncoderDate(2026, 7, 3), false},
                    TCasTravail{"TheDayAfterTheYear", EncoderDate(2026, 7, 4), true}),
    [](const testing::TestParamInfo<TCasTravail>& AInfo) { return AInfo.param.Nom; });

#define CALVANE_ESSAI_TYPE_PARAMETRE(donnee, parametre) CALVANE_ESSAI_TYPE_PARAMETRE_I parametre
#define CALVANE_ESSAI_TYPE_PARAMETRE_I(type, nom) ::calvane::TTypeDeclare<type>
#define CALVANE_ESSAI_REFUSER(Resultat, Nom, ...)                                         \
  Resultat Nom(CALVANE_PP_LISTE(CALVANE_ESSAI_TYPE_PARAMETRE, _, __VA_ARGS__)) override { \
    throw std::logic_error("appel inattendu : " #Nom);                                    \
  }

struct TServiceTravailAFaireRefus : public virtual IServiceTravailAFaire {
  CALVANE_METHODES_IServiceTravailAFaire(CALVANE_ESSAI_REFUSER)
};

#undef CALVANE_ESSAI_REFUSER
#undef CALVANE_ESSAI_TYPE_PARAMETRE_I
#undef CALVANE_ESSAI_TYPE_PARAMETRE

// Deletes homework in its table, or refuses when asked to.
class TServiceTravauxEssai final : public TObjetInterfacable, public TServiceTravailAFaireRefus {
  CALVANE_CLASSE(TServiceTravauxEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceTravailAFaire)

 public:
  explicit TServiceTravauxEssai(TXiTravailAFaire& ATravaux) : FTravaux(ATravaux) {}
  void Supprimer(uint32_t ATravail, bool ASuppressionFichierExterne) override {
    FSupprimes.push_back(ATravail);
    EXPECT_TRUE(ASuppressionFichierExterne);
    if (FRefuser) throw std::runtime_error("refus");
    FTravaux.TCustomXi::Supprimer(ATravail);
  }
  std::vector<uint32_t> FSupprimes;
  bool FRefuser = false;

 private:
  TXiTravailAFaire& FTravaux;
};

struct TCasSuppressionTravail {
  const char* Nom;
  bool Refuser;
};

class SuppressionsDeTravaux : public testing::TestWithParam<TCasSuppressionTravail> {};

TEST_P(SuppressionsDeTravaux, HomeworkTheDayBeforeTheYearIsDeletedWithItsFilesByTheService) {
  const TCasSuppressionTravail& cas = GetParam();
  essai::TEcoleVerifieeEssai ecole(2, 2);
  auto& annee = ParametresDeBase<TParametresAnnee>(*ecole.FBase);
  annee.SetPremiereDate(EncoderDate(2025, 9, 1));
  annee.SetDerniereDate(EncoderDate(2026, 7, 3));
  auto& travaux = ecole.Table<TXiTravailAFaire>();
  TypeTravailAFaire travail = travaux.NouvelArticle();
  travail.Ident = ecole.NouvelIdentBrut();
  travail.Date = EncoderDate(2025, 8, 31);
  travail.Libelle = "Exercices";
  const uint32_t numero = travaux.TCustomXi::Creer(&travail);
  essai::TServicesBaseEssai services(*ecole.FBase);
  const TRef<TServiceTravauxEssai> faux = Creer<TServiceTravauxEssai>(travaux);
  faux->FRefuser = cas.Refuser;
  services.Ajouter<IServiceTravailAFaire>(faux);

  TRef<IErreur> mere;
  TVerificateurTravailAFaire::VerifierTravauxAFaireHorsAnnee(*ecole.FBase, mere);

  EXPECT_EQ(faux->FSupprimes, std::vector<uint32_t>{numero});
  EXPECT_EQ(travaux.ArticleExiste(numero), cas.Refuser);
  const std::string constat = ">TXiTravailAFaire>" + std::to_string(numero) +
                              "> Le Travail à faire est hors année scolaire";
  EXPECT_THAT(Messages(mere), HasSubstr(constat));
  if (cas.Refuser)
    EXPECT_THAT(Messages(mere), HasSubstr(constat + "\r\nTravail à faire non supprimé"));
  else
    EXPECT_THAT(Messages(mere), testing::Not(HasSubstr("non supprimé")));
}

INSTANTIATE_TEST_SUITE_P(Cas, SuppressionsDeTravaux,
                         testing::Values(TCasSuppressionTravail{"Deleted", false},
                                         TCasSuppressionTravail{"ARefusalIsSaid", true}),
                         [](const testing::TestParamInfo<TCasSuppressionTravail>& AInfo) {
                           return AInfo.param.Nom;
                         });

}  // namespace
}  // namespace calvane
