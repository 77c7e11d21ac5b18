#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/contacts/TableMrv_Authentifiant.h"
#include "schooldata/contacts/TableMrv_Coordonnees.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/responsables/RuzTableMrv_Responsable.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiResponsable{'A', 'r', 'T', 'i'};

TBaseEtImage ImageResponsables(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("RESPONSABLE")});
}

Octets CardinalResponsable(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

template <class X>
uint32_t LigneReferenceResponsable(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// Login 0x41 (number 1), coordinates 0x51 (number 1).
void RemplirReferencesResponsable(TBaseEtImage& AImage) {
  auto& authentifiants = AImage.Base->Table<TXiAuthentifiant>();
  ASSERT_EQ(LigneReferenceResponsable(authentifiants, 0x41), 1u);
  ASSERT_EQ(LigneReferenceResponsable(AImage.Base->Table<TXiCoordonnees>(), 0x51), 1u);
}

// The fifteen fields every format starts with: "Durand" "Anne", no
// situation, civility nor profession, IdPrv 7, delegate, 3 / 2 / 1 children,
// logins 0x41 and AEnt, CAS ACas.
Octets DebutResponsable(uint32_t AEnt, uint32_t ACas) {
  return CardinalResponsable(0x71) + Chaine("Durand") + Chaine("Anne") + CardinalResponsable(0) +
         CardinalResponsable(0) + CardinalResponsable(0) + CardinalResponsable(7) + Octets{1} +
         Octets{0} + CardinalResponsable(3) + CardinalResponsable(2) + CardinalResponsable(1) +
         CardinalResponsable(0x41) + CardinalResponsable(AEnt) + CardinalResponsable(ACas);
}

// Current: import login 0x41, coordinates 0x51, no LiveEdu, national id 9876.
Octets LigneResponsable(uint32_t AEnt = 0x41, uint32_t ACas = 0) {
  return DebutResponsable(AEnt, ACas) + CardinalResponsable(0x41) + CardinalResponsable(0x51) +
         CardinalResponsable(0) + CardinalResponsable(9876);
}

Octets BlocResponsable(const Octets& ALigne) {
  return CardinalResponsable(0x71) + Entier(1) + kArTiResponsable + ALigne;
}

TEST(ResponsablesStockes, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Lecteur;  // empty: no stored table
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, ""},
             {PQS_CALVANE, {10, 9, 0, 0}, ""},
             {PQS_CALVANE, {11, 0, 0, 0}, "TRuzResponsableAvant21"},
             {PQS_ZAV, {1}, "TRuzResponsableAvant21"},
             {PQS_MORVEX, {20, 5, 0, 0}, "TRuzResponsableAvant21"},
             {PQS_ZAV, {21, 0, 0, 0}, "TRuzResponsableAvant22"},
             {PQS_CALVANE, {22}, "TRuzResponsableAvant23"},
             {PQS_CALVANE, {22, 9, 0, 0}, "TRuzResponsableAvant23"},
             {PQS_CALVANE, {23, 0, 0, 0}, "TRuzResponsable"},
             {4, {24, 0, 0, 0}, "TRuzResponsable"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageResponsables(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("RESPONSABLE");
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Lecteur)
        << int(un.Produit) << " " << un.Lecteur;
  }
}

// Each older format reads its own tail; the fields it lacks keep the row's
// initial values, and every person read is marked extracted.
TEST(ResponsablesStockes, QueueSelonLeFormat) {
  const struct {
    const char* Nom;
    TypeVersion Version;
    Octets Ligne;
    uint32_t ImportENT;
    uint32_t IdentSconet;
  } cas[] = {
      {"courant", {23, 0, 0, 0}, LigneResponsable(), 1, 9876},
      {"avant 23",
       {22},
       DebutResponsable(0x41, 0) + CardinalResponsable(0x51) + CardinalResponsable(0) +
           CardinalResponsable(9876),
       0,
       9876},
      {"avant 22",
       {21, 0, 0, 0},
       DebutResponsable(0x41, 0) + CardinalResponsable(0x51) + CardinalResponsable(0),
       0,
       0},
      {"avant 21", {20, 5, 0, 0}, DebutResponsable(0x41, 0) + CardinalResponsable(0x51), 0, 0},
  };
  for (const auto& un : cas) {
    TBaseEtImage image = ImageResponsables(un.Version);
    RemplirReferencesResponsable(image);
    const TRef<IErreur> erreur =
        image.LireBloc("RESPONSABLE", std::string(Vue(BlocResponsable(un.Ligne))));
    EXPECT_FALSE(erreur) << un.Nom << ": " << Messages(erreur);
    auto& responsables = image.Base->Table<TXiResponsable>();
    ASSERT_EQ(responsables.NombreArticles(), 1u) << un.Nom;
    const TypeResponsable& lu = responsables.Donnees(responsables.NumeroDIdent(0x71));
    EXPECT_EQ(lu.Nom, "Durand") << un.Nom;
    EXPECT_EQ(lu.Prenoms, "Anne") << un.Nom;
    EXPECT_EQ(lu.IdPrv, 7u) << un.Nom;
    EXPECT_TRUE(lu.EstDelegue) << un.Nom;
    EXPECT_EQ(lu.NbEnfantsACharge, 3u) << un.Nom;
    EXPECT_EQ(lu.NbEnfantsEtablissement, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroAuthentifiant, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroAuthentifiantENT, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroAuthentifiantCAS, 0u) << un.Nom;
    EXPECT_EQ(lu.NumeroCoordonnees, 1u) << un.Nom;
    EXPECT_EQ(lu.NumeroAuthentifiantImportENT, un.ImportENT) << un.Nom;
    EXPECT_EQ(lu.IdentSconet, un.IdentSconet) << un.Nom;
    EXPECT_TRUE(lu.EstExtrait) << un.Nom;
  }
}

// The ENT login is required, the CAS login is not.
TEST(ResponsablesStockes, LoginENTObligatoireCASFacultatif) {
  const struct {
    const char* Nom;
    uint32_t Ent;
    uint32_t Cas;
    bool Erreur;
  } cas[] = {
      {"ENT nul", 0, 0x41, true}, {"ENT absent", 0x99, 0, true}, {"CAS nul", 0x41, 0, false}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageResponsables({24, 0, 0, 0});
    RemplirReferencesResponsable(image);
    const TRef<IErreur> erreur = image.LireBloc(
        "RESPONSABLE", std::string(Vue(BlocResponsable(LigneResponsable(un.Ent, un.Cas)))));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << un.Nom << ": " << Messages(erreur);
    auto& responsables = image.Base->Table<TXiResponsable>();
    ASSERT_EQ(responsables.NombreArticles(), 1u) << un.Nom;
    EXPECT_EQ(responsables.Donnees(1).NumeroAuthentifiantENT, un.Erreur ? 0u : 1u) << un.Nom;
  }
}

// A replayed modification keeps the mark the row had; a read always sets it.
TEST(ResponsablesStockes, MarqueExtraitSelonLeMode) {
  TBaseEtImage image = ImageResponsables({24, 0, 0, 0});
  RemplirReferencesResponsable(image);
  auto* table = dynamic_cast<TRuzResponsable*>(image.Ruz->GetRuzDonneeParNom("RESPONSABLE"));
  ASSERT_NE(table, nullptr);
  TypeRuzResponsable ruz;
  ruz.Ident = 0x71;
  ruz.IdentAuthentifiant = 0x41;
  ruz.IdentAuthentifiantENT = 0x41;
  TypeResponsable article;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeModification, erreur);
  EXPECT_FALSE(erreur) << Messages(erreur);
  EXPECT_FALSE(article.EstExtrait);
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_TRUE(article.EstExtrait);
}

TEST(ResponsablesStockes, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageResponsables({24, 0, 0, 0});
  RemplirReferencesResponsable(image);
  const Octets bloc = BlocResponsable(LigneResponsable(0x41, 0x41));
  const TRef<IErreur> erreur = image.LireBloc("RESPONSABLE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("RESPONSABLE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
