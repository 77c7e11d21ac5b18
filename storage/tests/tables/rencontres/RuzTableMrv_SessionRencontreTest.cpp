#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/annee/ParametresAnnee.h"
#include "schooldata/calendrier/MethodesCalendrier.h"
#include "schooldata/tables/CatalogueTablesMrv.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/rencontres/RuzTableMrv_SessionRencontre.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiSession{'A', 'r', 'T', 'i'};

Octets DateSession(double AValeur) {
  Octets octets(sizeof AValeur);
  std::memcpy(octets.data(), &AValeur, sizeof AValeur);
  return octets;
}

TBaseEtImage ImageSession(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("SESSIONRENCONTRE")});
}

// A school year from 1 September 2022 to 30 June 2023 and a calendar period
// of Ident 3.
void PreparerAnneeSession(TBaseEtImage& AImage) {
  auto& annee = ParametresDeBase<TParametresAnnee>(*AImage.Base);
  annee.SetPremiereDate(EncoderDate(2022, 9, 1));
  annee.SetDerniereDate(EncoderDate(2023, 6, 30));
  auto& periodes = AImage.Base->Table<TXiPeriodeCalendrier>();
  periodes.SetDernierIdent(2);
  TypePeriodeCalendrier periode = periodes.NouvelArticle();
  periode.Libelle = "P";
  periodes.Creer(periode);
}

// The fields every format shares, up to the doubling of the default length.
Octets DebutLigneSession(TDateTime AJour) {
  return kArTiSession + Entier(6) + Chaine("S") + DateSession(AJour) + Entier(1020) + Entier(120) +
         Entier(3) + Entier(5) + Entier(1) + Entier(2) + Octets{1};
}

struct TCasLecteurSession {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;
};

class LecteursSession : public testing::TestWithParam<TCasLecteurSession> {};

TEST_P(LecteursSession, SelonProduitEtVersion) {
  const TCasLecteurSession& cas = GetParam();
  TBaseEtImage image = ImageSession(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("SESSIONRENCONTRE");
  if (*cas.Classe == 0) {
    EXPECT_EQ(table, nullptr);
  } else {
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(std::string(table->Classe().Nom), cas.Classe);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursSession,
    testing::Values(
        TCasLecteurSession{"Zav21", PQS_ZAV, {21, 9, 9, 9}, "TRuzSessionRencontreZAVAvant2200"},
        TCasLecteurSession{"Zav22", PQS_ZAV, {22}, "TRuzSessionRencontreAvant2400"},
        TCasLecteurSession{
            "Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzSessionRencontreAvant2400"},
        TCasLecteurSession{"Calvane24", PQS_CALVANE, {24}, "TRuzSessionRencontre"},
        TCasLecteurSession{"Calvane19", PQS_CALVANE, {19, 9, 9, 9}, ""},
        TCasLecteurSession{
            "Morvex20", PQS_MORVEX, {20, 0, 0, 0}, "TRuzSessionRencontreZAVAvant2200"},
        TCasLecteurSession{"Autre1", 4, {1}, "TRuzSessionRencontreZAVAvant2200"}),
    [](const testing::TestParamInfo<TCasLecteurSession>& AInfo) { return AInfo.param.Nom; });

// Before 24 the windows open a month before the session, within the year.
struct TCasPublicationSession {
  int32_t Mois;
  int32_t Jour;
  int32_t AnneeDebut;
  int32_t MoisDebut;
  int32_t JourDebut;
};

TEST(SessionRencontreStockee, PublicationAvant24) {
  const TCasPublicationSession cas[] = {
      {3, 15, 2023, 2, 15}, {9, 20, 2022, 9, 1}, {3, 31, 2023, 2, 28}, {1, 10, 2022, 12, 10}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSession({23, 0, 0, 0}, PQS_CALVANE);
    PreparerAnneeSession(image);
    const int32_t annee = un.Mois >= 9 ? 2022 : 2023;
    const TDateTime jour = EncoderDate(annee, un.Mois, un.Jour);
    const Octets ligne = Entier(6) + Entier(1) + DebutLigneSession(jour) + Octets{0, 2, 1};
    const TRef<IErreur> erreur = image.LireBloc("SESSIONRENCONTRE", std::string(Vue(ligne)));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& sessions = image.Base->Table<TXiSessionRencontre>();
    ASSERT_EQ(sessions.NombreArticles(), 1u);
    const TypeSessionRencontre& session = sessions.Donnees(sessions.ListeNumeros().Items().front());
    const TDateTime debut = EncoderDate(un.AnneeDebut, un.MoisDebut, un.JourDebut);
    EXPECT_EQ(session.DebutPublicationDesiderata, debut) << un.Mois << "/" << un.Jour;
    EXPECT_EQ(session.DebutPublicationPlanning, debut);
    EXPECT_EQ(session.FinPublicationDesiderata, jour);
    EXPECT_EQ(session.Jour, jour);
    EXPECT_EQ(session.NumeroPeriodeCalendrier, 1u);
    EXPECT_EQ(session.DureeInterRencontresResponsables, 2u);
    EXPECT_TRUE(session.DoublerDureeRencontreParDefaut);
    EXPECT_FALSE(session.AvecCoursExceptionnels);
    EXPECT_TRUE(session.AvecCoursGAEV);
    EXPECT_FALSE(session.SansProfesseurAbsent);
    EXPECT_FALSE(session.PublicationDesiderata);
    EXPECT_FALSE(session.PublicationPlanning);
    EXPECT_EQ(session.ChoixMatiereRencontre, GCMR_PreferentielleProf);
    EXPECT_EQ(session.ChoixClasseRencontre, GCCR_ALaDateRencontre);
  }
}

// Before 22: both course options on, the class choice by context.
TEST(SessionRencontreStockee, AncienneAvant22) {
  TBaseEtImage image = ImageSession({21, 0, 0, 0}, PQS_ZAV);
  PreparerAnneeSession(image);
  const Octets ligne = Entier(6) + Entier(1) + DebutLigneSession(45000) + Octets{3};
  const TRef<IErreur> erreur = image.LireBloc("SESSIONRENCONTRE", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& sessions = image.Base->Table<TXiSessionRencontre>();
  ASSERT_EQ(sessions.NombreArticles(), 1u);
  const TypeSessionRencontre& session = sessions.Donnees(sessions.ListeNumeros().Items().front());
  EXPECT_TRUE(session.AvecCoursExceptionnels);
  EXPECT_TRUE(session.AvecCoursGAEV);
  EXPECT_FALSE(session.SansProfesseurAbsent);
  EXPECT_EQ(session.ChoixClasseRencontre, GCCR_SelonContexte);
  EXPECT_EQ(session.ChoixMatiereRencontre, GCMR_NMatieresNRencontres);
  EXPECT_EQ(session.FinPublicationDesiderata, 0);
}

// The current row reads and writes back the same bytes; a missing period is
// an error and 0.
TEST(SessionRencontreStockee, CouranteAllerRetour) {
  TBaseEtImage image = ImageSession({24, 0, 0, 0}, PQS_CALVANE);
  PreparerAnneeSession(image);
  const Octets fin = Octets{1, 0, 1, 2, 1, 1} + DateSession(44990) + DateSession(45000) +
                     Octets{1} + DateSession(44995);
  const Octets ligne = Entier(6) + Entier(1) + DebutLigneSession(45000.5) + fin;
  const TRef<IErreur> erreur = image.LireBloc("SESSIONRENCONTRE", std::string(Vue(ligne)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  const std::string bloc = image.EcrireBloc("SESSIONRENCONTRE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), ligne);

  TBaseEtImage autre = ImageSession({24, 0, 0, 0}, PQS_CALVANE);
  PreparerAnneeSession(autre);
  Octets sansPeriode = ligne;
  // The period ident follows the head, the marker, the ident, the label, the
  // day and two numbers.
  sansPeriode[8 + 4 + 4 + 5 + 8 + 4 + 4] = 9;
  const TRef<IErreur> manque = autre.LireBloc("SESSIONRENCONTRE", std::string(Vue(sansPeriode)));
  EXPECT_NE(Messages(manque).find("IDENT = 9"), std::string::npos) << Messages(manque);
  auto& sessions = autre.Base->Table<TXiSessionRencontre>();
  ASSERT_EQ(sessions.NombreArticles(), 1u);
  EXPECT_EQ(sessions.Donnees(sessions.ListeNumeros().Items().front()).NumeroPeriodeCalendrier, 0u);
}

}  // namespace
}  // namespace calvane
