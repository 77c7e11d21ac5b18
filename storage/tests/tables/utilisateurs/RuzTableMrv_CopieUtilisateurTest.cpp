/*
 * Checks the copies of users and groups, which keep a link to their source in a separate users
 * base. The fixture fills such a base and registers it in the global dictionary of extensions,
 * where the readers find it, then removes it after each test. Two tests call ConvertirDepuisRuz
 * directly, to vary names, versions and modes without building blocks; the last one goes through a
 * whole block in both directions. Stored rows hold the ident of the source, while the articles in
 * memory hold its number, so the fixture remembers the numbers it was given.
 */
#include <gtest/gtest.h>

#include "foundation/objet/DictionnaireExtensions.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/utilisateurs/BaseXiUTI.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/utilisateurs/RuzTableMrv_CopieUtilisateur.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// Owns a users base and gives access to it through the interface; the pointer returned stays valid
// as long as this object lives.
class TGestionBaseUtilisateursCopies : public TObjetInterfacable,
                                       public virtual IGestionBaseUtilisateurs {
  CALVANE_CLASSE(TGestionBaseUtilisateursCopies, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IGestionBaseUtilisateurs)

 public:
  TBaseXiUTI* GetBaseUtilisateurs() override { return Base.get(); }
  std::unique_ptr<TBaseXiUTI> Base = CreerBaseXi<TBaseXiUTI>();
};

// A users base registered as the live one: user 70 "MARTIN Paul", user 71
// "DURAND" without first name, group 80 "Profs".
class CopiesUtilisateurs : public testing::Test {
 protected:
  void SetUp() override {
    FGestion = Creer<TGestionBaseUtilisateursCopies>();
    TBaseXiUTI& base = *FGestion->Base;
    TypeUtilisateur martin = TypeUtilisateur{};
    martin.Ident = 70;
    martin.Nom = "MARTIN";
    martin.Prenom = "Paul";
    FMartin = base.Utilisateurs->TCustomXi::Creer(&martin);
    // Value initialisation leaves Prenom empty, and the case of the source without first name
    // relies on that.
    TypeUtilisateur durand = TypeUtilisateur{};
    durand.Ident = 71;
    durand.Nom = "DURAND";
    FDurand = base.Utilisateurs->TCustomXi::Creer(&durand);
    TypeGroupeUtilisateurs profs = TypeGroupeUtilisateurs{};
    profs.Ident = 80;
    profs.Nom = "Profs";
    FProfs = base.GroupesUtilisateurs->TCustomXi::Creer(&profs);
    // Registered once the base is filled, under the interface's IID, which is also the key used to
    // remove it in TearDown.
    TSingletonDictionnaireExtensions::Ajouter<IGestionBaseUtilisateurs>(
        Interroger<IGestionBaseUtilisateurs>(FGestion));
  }
  void TearDown() override {
    // The dictionary is shared by the whole process, so an entry left behind would be seen by the
    // tests that run next.
    TSingletonDictionnaireExtensions::SupprimerExtension(IGestionBaseUtilisateurs::IID);
  }

  // Both tables are installed because a user copy can refer to a group copy.
  static TBaseEtImage Image(const TypeVersion& AVersion) {
    return TBaseEtImage(AVersion, PQS_CALVANE,
                        {InstanciateurTableMrv("COPIEGROUPEUTILISATEUR"),
                         InstanciateurTableMrv("COPIEUTILISATEUR")});
  }

  TRef<TGestionBaseUtilisateursCopies> FGestion;
  // Row numbers in the users base, as opposed to idents 70, 71 and 80; 0 means no row.
  uint32_t FMartin = 0;
  uint32_t FDurand = 0;
  uint32_t FProfs = 0;
};

// The link to the source survives a read only while the names are those of
// the copy, exactly; a replayed modification keeps it.
TEST_F(CopiesUtilisateurs, LienSelonLesNoms) {
  // Ident 75 belongs to no source user. Rows older than 22.0.0 store no first name, so the source
  // must have none either: "MARTIN" loses its link because of "Paul", "DURAND" keeps it.
  const struct {
    const char* Nom;
    TypeVersion Version;
    const char* NomCopie;
    const char* PrenomCopie;  // ignored below 22.0.0
    uint32_t IdentOriginal;
    uint8_t Mode;
    bool Lien;
  } cas[] = {
      {"MemesNoms", {24, 0, 0, 0}, "MARTIN", "Paul", 70, TRuzXiMrv::kModeLecture, true},
      {"PrenomChange", {24, 0, 0, 0}, "MARTIN", "Pierre", 70, TRuzXiMrv::kModeLecture, false},
      {"PrenomChangeRejoue",
       {24, 0, 0, 0},
       "MARTIN",
       "Pierre",
       70,
       TRuzXiMrv::kModeModification,
       true},
      {"CasseDuNom", {24, 0, 0, 0}, "Martin", "Paul", 70, TRuzXiMrv::kModeLecture, false},
      {"SourceAbsente", {24, 0, 0, 0}, "MARTIN", "Paul", 75, TRuzXiMrv::kModeLecture, false},
      {"Avant22SourceAvecPrenom", {21, 5, 0, 0}, "MARTIN", "", 70, TRuzXiMrv::kModeLecture, false},
      {"Avant22SourceSansPrenom", {21, 5, 0, 0}, "DURAND", "", 71, TRuzXiMrv::kModeLecture, true},
  };
  for (const auto& c : cas) {
    TBaseEtImage image = Image(c.Version);
    TypeCopieUtilisateur article;
    TRef<IErreur> erreur;
    // The class of the reader found tells which row layout applies: the older row has no first
    // name, so the two structures are not interchangeable.
    if (auto* ancien = dynamic_cast<TRuzCopieUtilisateurAvant22_0_0*>(
            image.Ruz->GetRuzDonneeParNom("COPIEUTILISATEUR"))) {
      // The 3 is the ident of the copy and the final 0 the ident of its group copy, which is why
      // NumeroCopieGroupe must be 0 below.
      ancien->ConvertirDepuisRuz({3, c.NomCopie, c.IdentOriginal, 0}, article, c.Mode, erreur);
    } else {
      auto* table =
          dynamic_cast<TRuzCopieUtilisateur*>(image.Ruz->GetRuzDonneeParNom("COPIEUTILISATEUR"));
      ASSERT_NE(table, nullptr) << c.Nom;
      table->ConvertirDepuisRuz({3, c.NomCopie, c.PrenomCopie, c.IdentOriginal, 0}, article, c.Mode,
                                erreur);
    }
    // Losing the link is not an error, even when the source ident is unknown.
    EXPECT_FALSE(erreur) << c.Nom;
    EXPECT_EQ(article.Nom, c.NomCopie) << c.Nom;
    // Ident 75 also lands on FDurand here, without effect: its case has Lien false, so 0 is what
    // gets compared.
    const uint32_t attendu = c.IdentOriginal == 70 ? FMartin : FDurand;
    EXPECT_EQ(article.NumeroOriginal, c.Lien ? attendu : 0u) << c.Nom;
    EXPECT_EQ(article.NumeroCopieGroupe, 0u) << c.Nom;
  }
}

// A group copy loses its link on a name differing only in letter case.
TEST_F(CopiesUtilisateurs, GroupeSelonLeNom) {
  TBaseEtImage image = Image({24, 0, 0, 0});
  auto* table = dynamic_cast<TRuzCopieGroupeUtilisateur*>(
      image.Ruz->GetRuzDonneeParNom("COPIEGROUPEUTILISATEUR"));
  ASSERT_NE(table, nullptr);
  // The same name "PROFS" is tried in both modes: a read drops the link to "Profs", a replayed
  // modification keeps it.
  const struct {
    const char* Nom;
    uint8_t Mode;
    bool Lien;
  } cas[] = {{"Profs", TRuzXiMrv::kModeLecture, true},
             {"PROFS", TRuzXiMrv::kModeLecture, false},
             {"PROFS", TRuzXiMrv::kModeModification, true}};
  for (const auto& c : cas) {
    TypeCopieGroupeUtilisateur article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz({4, c.Nom, 80}, article, c.Mode, erreur);
    EXPECT_FALSE(erreur);
    // The mode is converted to int because a uint8_t would be printed as a character.
    EXPECT_EQ(article.NumeroOriginal, c.Lien ? FProfs : 0u) << c.Nom << int(c.Mode);
  }
}

// Written and read back: the names, the source's ident and the group copy.
TEST_F(CopiesUtilisateurs, CopieEcriteEtRelue) {
  TBaseEtImage image = Image({24, 0, 0, 0});
  auto& groupes = image.Base->Table<TXiCopieGroupeUtilisateur>();
  TypeCopieGroupeUtilisateur groupe{90, "Profs", FProfs};
  // The group copy must be in its table before the block is read, or ident 90 would have no number
  // to resolve to.
  const uint32_t numeroGroupe = groupes.TCustomXi::Creer(&groupe);
  // Ident, name, first name, ident of the source, ident of the group copy.
  const Octets ligne = Entier(3) + Chaine("MARTIN") + Chaine("Paul") + Entier(70) + Entier(90);
  const Octets bloc = Entier(3) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ligne;
  const TRef<IErreur> erreur = image.LireBloc("COPIEUTILISATEUR", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& copies = image.Base->Table<TXiCopieUtilisateur>();
  const uint32_t numero = copies.NumeroDIdent(3);
  // Number 0 means that no row has ident 3, and the lines below need a real row.
  ASSERT_NE(numero, 0u);
  EXPECT_EQ(copies.Donnees(numero).Prenom, "Paul");
  EXPECT_EQ(copies.Donnees(numero).NumeroOriginal, FMartin);
  EXPECT_EQ(copies.Donnees(numero).NumeroCopieGroupe, numeroGroupe);
  // Writing converts both links back, FMartin to 70 and the group copy's number to 90, and so
  // restores the bytes that were read.
  EXPECT_EQ(image.EcrireBloc("COPIEUTILISATEUR"), std::string(Vue(bloc)));
}

}  // namespace
}  // namespace calvane
