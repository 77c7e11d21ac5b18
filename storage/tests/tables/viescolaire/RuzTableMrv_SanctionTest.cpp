/*
 * Checks the stored forms of sanctions, homework-book visas and host structures. Row builders
 * produce the three sanction layouts, before 22, before 23 and current; LireSanction wraps one in
 * a block, loads it and returns the row with its error text. Sanctions and visas both name a
 * person through a kind byte and an ident, but accept different kinds, so each has its own table
 * of cases. References must be in place before loading, since idents become row numbers as the
 * block is read.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/cahierdetexte/TableMrv_CahierDeTexte.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/professeurs/TableMrv_InspecteurPedagogique.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "schooldata/viescolaire/TableMrv_NatureSanction.h"
#include "schooldata/viescolaire/TableMrv_ObjetDossier.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/cahierdetexte/RuzTableMrv_VisaCahierDeTexte.h"
#include "storage/tables/viescolaire/RuzTableMrv_Sanction.h"
#include "storage/tables/viescolaire/RuzTableMrv_StructureAccueil.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Follows the two leading integers in the sanction, visa and host structure blocks alike.
const Octets kArTiSanction{'A', 'r', 'T', 'i'};

// The three tables are registered together because the version test checks their different
// starting points on one image.
TBaseEtImage ImageSanctions(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("STRUCTUREACCUEIL"), InstanciateurTableMrv("SANCTION"),
                       InstanciateurTableMrv("VISACAHIERDETEXTE")});
}

// Stores the raw eight bytes of the double; whole values such as 45000 are dates at midnight.
Octets DateSanction(double AValeur) {
  Octets octets(8);
  std::memcpy(octets.data(), &AValeur, 8);
  return octets;
}

// Durations are stored as four-byte floats, half the size of a date; using DateSanction for one
// would shift the fields after it.
Octets SimpleSanction(float AValeur) {
  Octets octets(4);
  std::memcpy(octets.data(), &AValeur, 4);
  return octets;
}

// Reinterprets the unsigned ident as the signed value Entier takes; the bytes stored are the same.
Octets CardinalSanction(uint32_t AValeur) {
  return Entier(static_cast<int32_t>(AValeur));
}

// Each at number 1: file object 0x41, nature 0x42, pupil 0x21, staff member
// 0x51, teacher 0x61, inspector 0x81, homework book 0x91.
void RemplirReferencesSanction(TBaseEtImage& AImage) {
  // Sets the ident, lets AChanger fill further fields, then creates the row. A failed ASSERT
  // leaves only this lambda, so the later calls still run and report their own failures.
  const auto une = [](auto& ATable, uint32_t AIdent, auto AChanger) {
    auto article = ATable.NouvelArticle();
    article.Ident = AIdent;
    AChanger(article);
    ASSERT_EQ(ATable.TCustomXi::Creer(&article), 1u);
  };
  une(AImage.Base->Table<TXiObjetDossier>(), 0x41,
      [](TypeObjetDossier& AArticle) { AArticle.Libelle = "Violence"; });
  une(AImage.Base->Table<TXiNatureSanction>(), 0x42,
      [](TypeNatureSanction& AArticle) { AArticle.Libelle = "Exclusion"; });
  une(AImage.Base->Table<TXiEleve>(), 0x21, [](TypeEleve& AArticle) { AArticle.Nom = "Martin"; });
  une(AImage.Base->Table<TXiPersonnel>(), 0x51,
      [](TypePersonnel& AArticle) { AArticle.Nom = "CPE"; });
  une(AImage.Base->Table<TXiProfesseur>(), 0x61,
      [](TypeProfesseur& AArticle) { AArticle.Nom = "P"; });
  une(AImage.Base->Table<TXiInspecteurPedagogique>(), 0x81,
      [](TypeInspecteurPedagogique& AArticle) { AArticle.Nom = "I"; });
  // The homework book needs nothing beyond its ident, so the function passed changes nothing.
  une(AImage.Base->Table<TXiCahierDeTexte>(), 0x91, [](TypeCahierDeTexte&) {});
}

// Current layout. The second date, 45001, is the effective one, and the kind byte and ident after
// it name the requester. That person is separate from the staff member 0x51 stored further on. The
// publication byte must stay last, because LigneSanctionAvant23 cuts it off.
Octets LigneSanction(uint8_t AGenre, uint32_t AIndividu, bool APublication) {
  return CardinalSanction(0x71) + DateSanction(45000) + DateSanction(45001) + Octets{AGenre} +
         CardinalSanction(AIndividu) + CardinalSanction(0x41) + CardinalSanction(0x42) +
         CardinalSanction(0x21) + CardinalSanction(0x51) + DateSanction(45010) +
         DateSanction(45012) + Chaine("Bagarre") + SimpleSanction(3) + Octets{1} +
         CardinalSanction(0) + CardinalSanction(0) + Octets{1} + Octets{0} +
         Octets{GSU_SursisPartiel} + SimpleSanction(1.5F) + DateSanction(45100) + Chaine("Cour") +
         CardinalSanction(0) + Octets{APublication ? uint8_t{1} : uint8_t{0}};
}

// Version 22 rows differ from current ones by the missing final publication byte. A field added
// after it in LigneSanction would break this shortcut.
Octets LigneSanctionAvant23() {
  const Octets ligne = LigneSanction(GIA_Professeur, 0x61, false);
  return Octets(ligne.begin(), ligne.end() - 1);
}

// This layout has a single date and no requester, and its duration is followed by a byte giving
// the unit. The reprieve fields, the circumstances and the publication byte are also absent.
Octets LigneSanctionAvant22(float ADuree, uint8_t AGenreDuree) {
  return CardinalSanction(0x71) + DateSanction(45000) + CardinalSanction(0x41) +
         CardinalSanction(0x42) + CardinalSanction(0x21) + CardinalSanction(0x51) +
         DateSanction(45010) + DateSanction(45012) + Chaine("Bagarre") + SimpleSanction(ADuree) +
         Octets{AGenreDuree} + Octets{1} + CardinalSanction(0) + CardinalSanction(0) + Octets{1} +
         Octets{0};
}

// Returns the row by value and gives the error text through AMessages, so a caller can check both
// when a reference fails.
TypeSanction LireSanction(TBaseEtImage& AImage, const Octets& ALigne, std::string& AMessages) {
  const Octets bloc = CardinalSanction(0x71) + Entier(1) + kArTiSanction + ALigne;
  const TRef<IErreur> erreur = AImage.LireBloc("SANCTION", std::string(Vue(bloc)));
  AMessages = Messages(erreur);
  auto& sanctions = AImage.Base->Table<TXiSanction>();
  // Avoids looking up 0x71 unless exactly one row was loaded; the caller then gets a default row
  // and its field checks fail.
  if (sanctions.NombreArticles() != 1) return {};
  return sanctions.Donnees(sanctions.NumeroDIdent(0x71));
}

// The two cases at 22 expect the same sanction reader but differ on STRUCTUREACCUEIL: absent for
// the version written {22}, present for {22, 0, 0, 0}. The short and long forms must therefore not
// be swapped when editing the list.
TEST(SanctionsStockees, LecteurSelonProduitEtVersion) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    const char* Sanction;   // empty: no stored table
    bool StructureAccueil;  // from 22.0.0.0 for every product
    bool Visa;              // from 20.0.0.0 for every product
  } cas[] = {{PQS_MORVEX, {19, 9, 0, 0}, "", false, false},
             {PQS_CALVANE, {19, 9, 0, 0}, "TRuzSanctionMorvexAvant22_0_0", false, false},
             {PQS_ZAV, {21, 0, 0, 0}, "TRuzSanctionMorvexAvant22_0_0", false, true},
             {PQS_CALVANE, {22}, "TRuzSanctionMrvAvant23_0_0", false, true},
             {PQS_MORVEX, {22, 0, 0, 0}, "TRuzSanctionMrvAvant23_0_0", true, true},
             {PQS_CALVANE, {23}, "TRuzSanction", true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSanctions(un.Version, un.Produit);
    TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("SANCTION");
    // A null table becomes an empty name, which is what the Morvex 19.9 case expects.
    EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), un.Sanction) << un.Sanction;
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("STRUCTUREACCUEIL") != nullptr, un.StructureAccueil)
        << un.Sanction;
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("VISACAHIERDETEXTE") != nullptr, un.Visa)
        << un.Sanction;
  }
}

// Staff and teachers are looked up, and a teacher with ident 0 is an error rather than an absent
// requester. Inspector 0x81 exists in the base and is still refused, so the kind is what counts.
// The administration ignores the stored 0x51.
TEST(SanctionsStockees, DemandeurSelonSonGenre) {
  const struct {
    uint8_t Genre;
    uint32_t Individu;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{GIA_Administratif, 0x51, 0, ""},
             {GIA_Personnel, 0x51, 1, ""},
             {GIA_Professeur, 0x61, 1, ""},
             {GIA_Professeur, 0, 0, "IDENT = 0"},
             {GIA_Inspecteur, 0x81, 0, "Individu inexistant"},
             {GIA_PersonnelHistorique, 0x51, 0, "Individu inexistant"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSanctions({24, 0, 0, 0});
    RemplirReferencesSanction(image);
    std::string messages;
    const TypeSanction lu =
        LireSanction(image, LigneSanction(un.Genre, un.Individu, true), messages);
    // Failing cases look for a fragment of the text, while the others require that there be no
    // message whatever.
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    else
      EXPECT_EQ(messages, "") << int(un.Genre);
    EXPECT_EQ(lu.Ident, 0x71u) << int(un.Genre);
    EXPECT_EQ(lu.NumeroIndividu, un.Numero) << int(un.Genre);
    // From here the expectations are the same for each case: a refused requester must not disturb
    // the other references or the fields stored after it.
    EXPECT_EQ(lu.NumeroEleve, 1u);
    EXPECT_EQ(lu.NumeroNatureSanction, 1u);
    EXPECT_EQ(lu.NumeroObjetDossier, 1u);
    EXPECT_TRUE(lu.PublicationWeb);
    EXPECT_EQ(lu.Sursis, GSU_SursisPartiel);
    EXPECT_EQ(lu.DureeSursis, 1.5F);
    EXPECT_EQ(lu.Circonstances, "Cour");
  }
}

// The publication flag is on and a teacher is the requester, so writing has to restore both the
// last byte and the ident 0x61.
TEST(SanctionsStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageSanctions({24, 0, 0, 0});
  RemplirReferencesSanction(image);
  const Octets bloc = CardinalSanction(0x71) + Entier(1) + kArTiSanction +
                      LigneSanction(GIA_Professeur, 0x61, true);
  const TRef<IErreur> erreur = image.LireBloc("SANCTION", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  const std::string ecrit = image.EcrireBloc("SANCTION");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

TEST(SanctionsStockees, Avant23SansPublication) {
  TBaseEtImage image = ImageSanctions({22, 5, 0, 0});
  RemplirReferencesSanction(image);
  std::string messages;
  const TypeSanction lu = LireSanction(image, LigneSanctionAvant23(), messages);
  EXPECT_EQ(messages, "");
  EXPECT_EQ(lu.NumeroIndividu, 1u);
  // With no stored byte to read, publication must come out as false.
  EXPECT_FALSE(lu.PublicationWeb);
  EXPECT_EQ(lu.Circonstances, "Cour");
  // Picks out the second of the two dates, 45001, and not the 45000 before it.
  EXPECT_EQ(lu.DateEffective, 45001.0);
}

// Old durations carry a unit and are turned into days: 2.5 weeks give 2.5 x 7 = 17.5, 1.5 months
// give 1.5 x 30 = 45, and 2 days stay 2. Unit 3 is unknown and gives 0 without any message. These
// values are exact in binary, so floats can be compared directly.
TEST(SanctionsStockees, Avant22DureeEnJours) {
  const struct {
    float Duree;
    uint8_t Genre;
    float Jours;
  } cas[] = {{2.5F, DS_Semaine, 17.5F}, {2, DS_Jour, 2}, {1.5F, DS_Mois, 45}, {4, 3, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSanctions({21, 0, 0, 0});
    RemplirReferencesSanction(image);
    std::string messages;
    const TypeSanction lu = LireSanction(image, LigneSanctionAvant22(un.Duree, un.Genre), messages);
    EXPECT_EQ(messages, "");
    EXPECT_EQ(lu.NombreDeJours, un.Jours) << int(un.Genre);
    // The only date of the old row also serves as the effective date.
    EXPECT_EQ(lu.DateEffective, 45000.0);
    // The old row stores no requester, so it is attributed to the administration with number 0;
    // the staff member 0x51 is still resolved separately.
    EXPECT_EQ(lu.GenreIndividu, GIA_Administratif);
    EXPECT_EQ(lu.NumeroIndividu, 0u);
    EXPECT_EQ(lu.NumeroPersonnel, 1u);
    EXPECT_EQ(lu.DemiJourneeDebut, ApresMidi);
    EXPECT_EQ(lu.Commentaire, "Bagarre");
    EXPECT_TRUE(lu.LettreEnvoyee);
    EXPECT_FALSE(lu.PublicationWeb);
  }
}

// Converts rows straight to the stored form. The administration drops its number and stores 0
// quietly; an inspector is refused although number 1 exists; a teacher with number 0 is an error,
// as it is when reading.
TEST(SanctionsStockees, DemandeurALEcriture) {
  const struct {
    TypeGenreIndividuAuteur Genre;
    uint32_t Numero;
    uint32_t Ident;
    bool Erreur;
  } cas[] = {{GIA_Personnel, 1, 0x51, false},
             {GIA_Administratif, 1, 0, false},
             {GIA_Inspecteur, 1, 0, true},
             {GIA_Professeur, 0, 0, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSanctions({24, 0, 0, 0});
    RemplirReferencesSanction(image);
    auto* table = dynamic_cast<TRuzSanction*>(image.Ruz->GetRuzDonneeParNom("SANCTION"));
    ASSERT_NE(table, nullptr);
    TypeSanction ligne;
    // These three references are set to existing rows so that an error can only come from the
    // requester.
    ligne.NumeroObjetDossier = 1;
    ligne.NumeroNatureSanction = 1;
    ligne.NumeroEleve = 1;
    ligne.GenreIndividu = un.Genre;
    ligne.NumeroIndividu = un.Numero;
    TypeRuzSanction ruz;
    TRef<IErreur> erreur;
    table->ConvertirVersRuz(ligne, ruz, TRuzXiMrv::kModeLecture, 0, erreur);
    EXPECT_EQ(ruz.IdentIndividu, un.Ident) << int(un.Genre);
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << int(un.Genre) << Messages(erreur);
  }
}

// A visa accepts an inspector, which a sanction refuses, and refuses a
// teacher, which a sanction accepts.
TEST(VisasCahierDeTexteStockes, AuteurSelonSonGenre) {
  // Ident 0x99 belongs to no inspector, so the kind is accepted but the row is missing; teacher
  // 0x61 exists but the kind is refused. The two cases give different messages.
  const struct {
    uint8_t Genre;
    uint32_t Individu;
    uint32_t Numero;
    const char* Erreur;  // empty: none
  } cas[] = {{GIA_Administratif, 0x81, 0, ""},
             {GIA_Inspecteur, 0x81, 1, ""},
             {GIA_Personnel, 0x51, 1, ""},
             {GIA_Inspecteur, 0x99, 0, "Article inexistant"},
             {GIA_Professeur, 0x61, 0, "Individu inexistant"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageSanctions({24, 0, 0, 0});
    RemplirReferencesSanction(image);
    // Visa layout: own ident, homework book, author kind, author ident, date and comment.
    const Octets ligne = CardinalSanction(0x72) + CardinalSanction(0x91) + Octets{un.Genre} +
                         CardinalSanction(un.Individu) + DateSanction(45020) + Chaine("Vu");
    const Octets bloc = CardinalSanction(0x72) + Entier(1) + kArTiSanction + ligne;
    const TRef<IErreur> erreur = image.LireBloc("VISACAHIERDETEXTE", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    if (*un.Erreur)
      EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    else
      EXPECT_FALSE(erreur) << int(un.Genre) << messages;
    auto& visas = image.Base->Table<TXiVisaCahierDeTexte>();
    ASSERT_EQ(visas.NombreArticles(), 1u);
    const TypeVisaCahierDeTexte& lu = visas.Donnees(visas.NumeroDIdent(0x72));
    EXPECT_EQ(lu.NumeroIndividu, un.Numero) << int(un.Genre);
    // The book and the comment are kept even when the author could not be resolved.
    EXPECT_EQ(lu.NumeroCahierDeTexte, 1u);
    EXPECT_EQ(lu.Commentaire, "Vu");
    // Rows with an error are left out because their author became 0, so the stored ident could not
    // be written back.
    if (!*un.Erreur) {
      const std::string ecrit = image.EcrireBloc("VISACAHIERDETEXTE");
      // An administration row does not return identical: its stored 0x81 was dropped on reading,
      // so 0 is written in its place. The other accepted kinds must reproduce the block exactly.
      EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()),
                un.Genre == GIA_Administratif
                    ? CardinalSanction(0x72) + Entier(1) + kArTiSanction + CardinalSanction(0x72) +
                          CardinalSanction(0x91) + Octets{un.Genre} + CardinalSanction(0) +
                          DateSanction(45020) + Chaine("Vu")
                    : bloc);
    }
  }
}

// A host structure whose last reference is 0 must load without an error and be written back with
// the same 0. No referenced rows are created, since the block points to none.
TEST(StructuresAccueilStockees, CoordonneesOptionnelles) {
  TBaseEtImage image = ImageSanctions({24, 0, 0, 0});
  const Octets bloc = CardinalSanction(0x73) + Entier(1) + kArTiSanction + CardinalSanction(0x73) +
                      Chaine("Mairie") + CardinalSanction(0);
  const TRef<IErreur> erreur = image.LireBloc("STRUCTUREACCUEIL", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& structures = image.Base->Table<TXiStructureAccueil>();
  ASSERT_EQ(structures.NombreArticles(), 1u);
  EXPECT_EQ(structures.Donnees(structures.NumeroDIdent(0x73)).Nom, "Mairie");
  const std::string ecrit = image.EcrireBloc("STRUCTUREACCUEIL");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
