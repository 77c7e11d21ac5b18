#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/notation/TableMrv_PeriodeNotation.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_SessionConseil.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageSessionsConseilStockees(const TypeVersion& AVersion,
                                          uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("SESSIONCONSEIL")});
}

Octets DateSessionConseil(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// "Conseils T1" from 45000 to 45005, period 0x21, at most 12 councils,
// teachers required; AParProfesseur is absent from older rows.
Octets LigneSessionConseil(uint32_t AIdentPeriode, const Octets& AParProfesseur) {
  return Entier(0x71) + Chaine("Conseils T1") + DateSessionConseil(45000) +
         DateSessionConseil(45005) + Entier(3) + Entier(2) + Entier(480) + Entier(5) + Entier(40) +
         Entier(60) + Entier(static_cast<int32_t>(AIdentPeriode)) + Entier(12) + Octets{1} +
         AParProfesseur;
}

Octets BlocSessionConseil(const Octets& ALigne) {
  return Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
}

TEST(SessionsConseilStockees, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Lecteur;
  } cas[] = {{PQS_CALVANE, {19, 9, 0, 0}, ""},
             {PQS_ZAV, {1}, "TRuzSessionConseilAvant_23"},
             {PQS_MORVEX, {23}, "TRuzSessionConseilAvant_23"},
             {PQS_MORVEX, {23, 0, 0, 0}, "TRuzSessionConseil"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSessionsConseilStockees(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("SESSIONCONSEIL");
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Lecteur)
        << int(un.Produit) << " " << un.Lecteur;
  }
}

TEST(SessionsConseilStockees, LimiteParProfesseurSelonLeFormat) {
  const struct {
    const char* Nom;
    TypeVersion Version;
    Octets Ligne;
    uint32_t ParProfesseur;
  } cas[] = {{"avant 23", {23}, LigneSessionConseil(0x21, {}), 0},
             {"courant", {23, 0, 0, 0}, LigneSessionConseil(0x21, Entier(4)), 4}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSessionsConseilStockees(un.Version);
    auto& periodes = image.Base->Table<TXiPeriodeNotation>();
    TypePeriodeNotation periode = periodes.NouvelArticle();
    periode.Ident = 0x21;
    const uint32_t numero = periodes.TCustomXi::Creer(&periode);
    ASSERT_NE(numero, 0u);
    const TRef<IErreur> erreur =
        image.LireBloc("SESSIONCONSEIL", std::string(Vue(BlocSessionConseil(un.Ligne))));
    EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);
    auto& sessions = image.Base->Table<TXiSessionConseil>();
    ASSERT_EQ(sessions.NombreArticles(), 1u) << un.Nom;
    const TypeSessionConseil& lu = sessions.Donnees(1);
    EXPECT_EQ(lu.Libelle, "Conseils T1") << un.Nom;
    EXPECT_EQ(lu.DateFin, 45005) << un.Nom;
    EXPECT_EQ(lu.DureeParJour, 480u) << un.Nom;
    EXPECT_EQ(lu.DureeParDefaut, 60u) << un.Nom;
    EXPECT_EQ(lu.NumeroPeriodeNotation, numero) << un.Nom;
    EXPECT_EQ(lu.NbMaxConseils, 12u) << un.Nom;
    EXPECT_TRUE(lu.ProfsObligatoiresSurAjoutConseil) << un.Nom;
    EXPECT_EQ(lu.NbMaxConseilParProfesseur, un.ParProfesseur) << un.Nom;
    if (un.ParProfesseur == 0) continue;  // an older format is not written
    const std::string ecrit = image.EcrireBloc("SESSIONCONSEIL");
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()),
              BlocSessionConseil(
                  LigneSessionConseil(0x21, Entier(static_cast<int32_t>(un.ParProfesseur)))))
        << un.Nom;
  }
}

TEST(SessionsConseilStockees, PeriodeObligatoire) {
  TBaseEtImage image = ImageSessionsConseilStockees({24, 0, 0, 0});
  const TRef<IErreur> erreur = image.LireBloc(
      "SESSIONCONSEIL", std::string(Vue(BlocSessionConseil(LigneSessionConseil(0, Entier(0))))));
  EXPECT_TRUE(erreur);
  ASSERT_EQ(image.Base->Table<TXiSessionConseil>().NombreArticles(), 1u);
  EXPECT_EQ(image.Base->Table<TXiSessionConseil>().Donnees(1).NumeroPeriodeNotation, 0u);
}

}  // namespace
}  // namespace calvane
