#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_ConseilDeClasse.h"
#include "schooldata/viescolaire/TableMrv_SessionConseil.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_HoraireSession.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteConseil.h"
#include "storage/tables/viescolaire/RuzTableMrv_IndisponibiliteParticipantConseil.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageSessionsConseil(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("HORAIRESESSION"), InstanciateurTableMrv("INDISPONIBILITECONSEIL"),
       InstanciateurTableMrv("INDISPONIBILITEPARTICIPANTCONSEIL")});
}

// The session 0x31, the council 0x32 and the teacher 0x33, each at number 1.
void RemplirSessionsConseil(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  auto& sessions = base.Table<TXiSessionConseil>();
  TypeSessionConseil session;
  session.Ident = 0x31;
  session.Libelle = "Trimestre";
  ASSERT_EQ(sessions.TCustomXi::Creer(&session), 1u);
  auto& conseils = base.Table<TXiConseilDeClasse>();
  TypeConseilDeClasse conseil;
  conseil.Ident = 0x32;
  ASSERT_EQ(conseils.TCustomXi::Creer(&conseil), 1u);
  auto& professeurs = base.Table<TXiProfesseur>();
  TypeProfesseur professeur = professeurs.NouvelArticle();
  professeur.Ident = 0x33;
  professeur.Nom = "Durand";
  ASSERT_EQ(professeurs.TCustomXi::Creer(&professeur), 1u);
  base.AssocParGenre().Associer(&InfoType<TypeParticipantConseil>(), PC_Professeur, &professeurs);
}

Octets BlocUneLigneSessions(const Octets& ALigne) {
  return Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
}

TEST(SessionsConseilStockees, PremiereVersionSelonProduit) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool Present;
  } cas[] = {{PQS_MORVEX, {19, 0, 0, 0}, false},
             {PQS_CALVANE, {19, 9, 0, 0}, false},
             {PQS_CALVANE, {20, 0, 0, 0}, true},
             {PQS_ZAV, {5, 0, 0, 0}, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSessionsConseil(un.Version, un.Produit);
    for (const char* nom :
         {"HORAIRESESSION", "INDISPONIBILITECONSEIL", "INDISPONIBILITEPARTICIPANTCONSEIL"})
      EXPECT_EQ(image.Ruz->GetRuzDonneeParNom(nom) != nullptr, un.Present)
          << nom << " " << int(un.Produit);
  }
}

TEST(SessionsConseilStockees, HoraireLuPuisReecritALIdentique) {
  TBaseEtImage image = ImageSessionsConseil({24, 0, 0, 0}, PQS_CALVANE);
  RemplirSessionsConseil(image);
  // Slot 3 ends at 10:30, shown on screen only.
  const double horaire = 10.5 / 24;
  Octets octetsHoraire(8);
  std::memcpy(octetsHoraire.data(), &horaire, 8);
  const Octets bloc = BlocUneLigneSessions(Entier(0x71) + Entier(0x31) + Entier(3) + Octets{1} +
                                           octetsHoraire + Octets{1, 0});
  const TRef<IErreur> erreur = image.LireBloc("HORAIRESESSION", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& horaires = image.Base->Table<TXiHoraireSession>();
  EXPECT_EQ(horaires.Horaire(1, 3, TypePositionPlage::H_Fin), horaire);
  EXPECT_EQ(horaires.Horaire(1, 3, TypePositionPlage::H_Debut), 0.0);
  const TypeHoraireSession& lu =
      horaires.Donnees(horaires.ChercherHoraire(1, 3, TypePositionPlage::H_Fin));
  EXPECT_TRUE(lu.AffichageHeure[0]);
  EXPECT_FALSE(lu.AffichageHeure[1]);
  const std::string ecrit = image.EcrireBloc("HORAIRESESSION");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

TEST(SessionsConseilStockees, IndisponibiliteDeConseil) {
  TBaseEtImage image = ImageSessionsConseil({24, 0, 0, 0}, PQS_CALVANE);
  RemplirSessionsConseil(image);
  const Octets bloc = BlocUneLigneSessions(Entier(0x71) + Entier(0x32) + Entier(4) + Entier(9));
  const TRef<IErreur> erreur = image.LireBloc("INDISPONIBILITECONSEIL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& indisponibilites = image.Base->Table<TXiIndisponibiliteConseil>();
  ASSERT_EQ(indisponibilites.NumerosDeConseil(1).size(), 1u);
  EXPECT_EQ(indisponibilites.Donnees(indisponibilites.NumerosDeConseil(1)[0]).PlaceFin, 9u);
  const std::string ecrit = image.EcrireBloc("INDISPONIBILITECONSEIL");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

TEST(SessionsConseilStockees, ParticipantSelonSonGenre) {
  const struct {
    uint8_t Genre;
    uint32_t Participant;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{PC_Professeur, 0x33, 1, ""},
             {PC_Professeur, 0x99, 0, "IDENT = 153"},
             {4, 0x33, 0, "Participant conseil inexistant"},
             {250, 0x33, 0, "Participant conseil inexistant"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSessionsConseil({24, 0, 0, 0}, PQS_CALVANE);
    RemplirSessionsConseil(image);
    const Octets bloc = BlocUneLigneSessions(Entier(0x71) + Entier(0x31) + Entier(2) + Entier(5) +
                                             Octets{un.Genre} + Entier(int32_t(un.Participant)));
    const TRef<IErreur> erreur =
        image.LireBloc("INDISPONIBILITEPARTICIPANTCONSEIL", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    else
      EXPECT_FALSE(erreur) << messages;
    auto& indisponibilites = image.Base->Table<TXiIndisponibiliteParticipantConseil>();
    // The row is kept whatever its participant.
    ASSERT_EQ(indisponibilites.NombreArticles(), 1u) << int(un.Genre);
    const TypeIndisponibiliteParticipantConseil& lue =
        indisponibilites.Donnees(indisponibilites.NumeroDIdent(0x71));
    EXPECT_EQ(lue.NumeroParticipant, un.Numero) << int(un.Genre);
    EXPECT_EQ(lue.NumeroSession, 1u);
    EXPECT_EQ(lue.PlaceFin, 5u);
    if (!*un.Erreur) {
      EXPECT_EQ(indisponibilites.IndisponibilitesDeParticipantDansSession(1, PC_Professeur, 1),
                std::vector<uint32_t>{1});
      const std::string ecrit = image.EcrireBloc("INDISPONIBILITEPARTICIPANTCONSEIL");
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
    }
  }
}

}  // namespace
}  // namespace calvane
