/*
 * Checks the ORIENTATION and ORIENTATIONELEVE tables: the reader class chosen for a product and
 * version, the fields a pupil's row has in each version, and the bytes of the current forms. The
 * stored pupil row grew at its end, so one helper builds the common beginning and each case adds
 * its own last fields. A row names its pupil by Ident in storage and by row number in memory,
 * which is why a pupil is put in the base before rows are read or written.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/orientation/RuzTableMrv_Orientation.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageOrientations(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("ORIENTATION"), InstanciateurTableMrv("ORIENTATIONELEVE")});
}

struct TCasLecteurOrientation {
  // Used as the test's name, where googletest accepts no dot: version 21.9 is spelled with an
  // underscore.
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no table
};

class LecteursOrientations : public testing::TestWithParam<TCasLecteurOrientation> {};

TEST_P(LecteursOrientations, SelonProduitEtVersion) {
  const TCasLecteurOrientation& cas = GetParam();
  TBaseEtImage image = ImageOrientations(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  ASSERT_EQ(table != nullptr, cas.Classe != nullptr);
  // Null is a correct result when the case expects no table, so the class is looked at only when
  // there is one.
  if (table) {
    // Comparing the class name requires the exact reader, whereas a cast would also accept a class
    // derived from it.
    EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
  }
}

// The pupil table goes through three readers: one before 22, which Zav 20 and Calvane 21.9 share,
// one for 22, and the current one from 23. The cases at 22 and 23 stand on the first version of
// each new reader.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursOrientations,
    testing::Values(
        TCasLecteurOrientation{"Zav15", "ORIENTATION", PQS_ZAV, {15, 9, 0, 0}, nullptr},
        TCasLecteurOrientation{"Zav16", "ORIENTATION", PQS_ZAV, {16, 0, 0, 0}, "TRuzOrientation"},
        TCasLecteurOrientation{"Morvex19", "ORIENTATION", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurOrientation{
            "Calvane5", "ORIENTATION", PQS_CALVANE, {5, 0, 0, 0}, "TRuzOrientation"},
        TCasLecteurOrientation{"EleveZav19", "ORIENTATIONELEVE", PQS_ZAV, {19, 0, 0, 0}, nullptr},
        TCasLecteurOrientation{"EleveZav20",
                               "ORIENTATIONELEVE",
                               PQS_ZAV,
                               {20, 0, 0, 0},
                               "TRuzOrientationEleveCvlAvant22_0_0"},
        TCasLecteurOrientation{"EleveCalvane21_9",
                               "ORIENTATIONELEVE",
                               PQS_CALVANE,
                               {21, 9, 0, 0},
                               "TRuzOrientationEleveCvlAvant22_0_0"},
        TCasLecteurOrientation{"EleveCalvane22",
                               "ORIENTATIONELEVE",
                               PQS_CALVANE,
                               {22, 0, 0, 0},
                               "TRuzOrientationEleveMrvAvant23_0_0"},
        TCasLecteurOrientation{"EleveCalvane23",
                               "ORIENTATIONELEVE",
                               PQS_CALVANE,
                               {23, 0, 0, 0},
                               "TRuzOrientationEleve"}),
    [](const testing::TestParamInfo<TCasLecteurOrientation>& AInfo) { return AInfo.param.Nom; });

const Octets kArTiOrientation{'A', 'r', 'T', 'i'};

// LireBloc takes a string, and building it from both iterators keeps the zero bytes that the
// integers contain.
std::string TexteOrientation(const Octets& AOctets) {
  return std::string(AOctets.begin(), AOctets.end());
}

// A pupil line up to its entry origin: pupil AEleve, the other references
// empty, a council opinion "Reserve" entered on the web.
Octets DebutOrientationEleve(int32_t AEleve) {
  // The order is Ident 6, pupil, kind, rank 2, four empty references, the comment, a fifth empty
  // one, opinion and entry origin. Kind, opinion and origin take one byte each, so this part is 40
  // bytes long.
  return Entier(6) + Entier(AEleve) + Octets{CO_AvisConseil} + Entier(2) + Entier(0) + Entier(0) +
         Entier(0) + Entier(0) + Chaine("c") + Entier(0) + Octets{AVO_Reserve} +
         Octets{OSO_Internet};
}

// One pupil of Ident 0x11 at number 1.
void RemplirEleveOrientation(TBaseEtImage& AImage) {
  TypeEleve eleve = AImage.Base->Table<TXiEleve>().NouvelArticle();
  eleve.Ident = 0x11;
  eleve.Nom = "E";
  // The base class Creer keeps Ident 0x11, to which the stored rows refer. A fatal assertion needs
  // a function returning void and leaves only this helper, so the calling test would go on after a
  // failure.
  ASSERT_EQ(AImage.Base->Table<TXiEleve>().TCustomXi::Creer(&eleve), 1u);
}

struct TCasOrientationEleve {
  const char* Nom;
  TypeVersion Version;
  // Must hold exactly the fields of the case's version, since the fields of a row follow one
  // another with no separator.
  Octets Fin;  // the fields after the entry origin
  const char* AvisDetaille;
  TypeReponseParent Acceptation;
};

class OrientationsEleves : public testing::TestWithParam<TCasOrientationEleve> {};

TEST_P(OrientationsEleves, ChampsSelonLaVersion) {
  const TCasOrientationEleve& cas = GetParam();
  TBaseEtImage image = ImageOrientations(cas.Version, PQS_CALVANE);
  // Has to come before the block is read: the conversion looks for the pupil's Ident in the base
  // to find its number.
  RemplirEleveOrientation(image);
  const TRef<IErreur> erreur =
      image.LireBloc("ORIENTATIONELEVE", TexteOrientation(Entier(6) + Entier(1) + kArTiOrientation +
                                                          DebutOrientationEleve(0x11) + cas.Fin));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lignes = image.Base->Table<TXiOrientationEleve>();
  ASSERT_EQ(lignes.NombreArticles(), 1u);
  const TypeOrientationEleve& lue = lignes.Donnees(1);
  EXPECT_EQ(lue.Ident, 6u);
  // The stored 0x11 has become row number 1.
  EXPECT_EQ(lue.NumeroEleve, 1u);
  EXPECT_EQ(lue.GenreOrientation, CO_AvisConseil);
  EXPECT_EQ(lue.Ordre, 2u);
  EXPECT_EQ(lue.Commentaire, "c");
  EXPECT_EQ(lue.AvisConseil, AVO_Reserve);
  EXPECT_EQ(lue.OrigineSaisie, OSO_Internet);
  // A field that the version does not store keeps its default: version 21 gives an empty detailed
  // opinion and TRP_Aucune as the parents' answer.
  EXPECT_EQ(lue.AvisDetaille, cas.AvisDetaille);
  EXPECT_EQ(lue.AcceptationDesParents, cas.Acceptation);
}

// Each version adds one field to the one before. The row is 40 bytes long in 21, 48 in 22 with the
// string "avis", and 49 in 23 with the byte of the parents' answer.
INSTANTIATE_TEST_SUITE_P(
    Cas, OrientationsEleves,
    testing::Values(
        TCasOrientationEleve{"Version21", {21, 0, 0, 0}, {}, "", TRP_Aucune},
        TCasOrientationEleve{"Version22", {22, 0, 0, 0}, Chaine("avis"), "avis", TRP_Aucune},
        TCasOrientationEleve{
            "Version23", {23, 0, 0, 0}, Chaine("avis") + Octets{TRP_Refus}, "avis", TRP_Refus}),
    [](const testing::TestParamInfo<TCasOrientationEleve>& AInfo) { return AInfo.param.Nom; });

// A missing pupil is reported (mandatory); empty optional references are not.
TEST(OrientationsElevesStockees, ElevePerduSignale) {
  TBaseEtImage image = ImageOrientations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirEleveOrientation(image);
  // The base holds only pupil 0x11, so 0x99 finds nothing. Version 24 reads both late fields,
  // hence the empty string and the zero byte at the end.
  const TRef<IErreur> erreur = image.LireBloc(
      "ORIENTATIONELEVE", TexteOrientation(Entier(6) + Entier(1) + kArTiOrientation +
                                           DebutOrientationEleve(0x99) + Chaine("") + Octets{0}));
  EXPECT_TRUE(erreur);
  // The row is kept in spite of the error, with 0 in place of the pupil's number.
  ASSERT_EQ(image.Base->Table<TXiOrientationEleve>().NombreArticles(), 1u);
  EXPECT_EQ(image.Base->Table<TXiOrientationEleve>().Donnees(1).NumeroEleve, 0u);
}

// The current form, entry origin included, byte for byte.
TEST(OrientationsElevesStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageOrientations({24, 0, 0, 0}, PQS_CALVANE);
  RemplirEleveOrientation(source);
  auto& lignes = source.Base->Table<TXiOrientationEleve>();
  // The row created next takes Ident 6, the one that the shared beginning of the row expects.
  lignes.SetDernierIdent(5);
  TypeOrientationEleve ligne = lignes.NouvelArticle();
  // This is the pupil's row number; the bytes compared below hold the Ident 0x11 instead.
  ligne.NumeroEleve = 1;
  ligne.GenreOrientation = CO_AvisConseil;
  ligne.Ordre = 2;
  ligne.Commentaire = "c";
  ligne.AvisConseil = AVO_Reserve;
  ligne.OrigineSaisie = OSO_Internet;
  ligne.AvisDetaille = "avis";
  ligne.AcceptationDesParents = TRP_Acceptation;
  ASSERT_EQ(lignes.Creer(ligne), 1u);
  const std::string bloc = source.EcrireBloc("ORIENTATIONELEVE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()), Entier(6) + Entier(1) + kArTiOrientation +
                                                  DebutOrientationEleve(0x11) + Chaine("avis") +
                                                  Octets{TRP_Acceptation});
}

TEST(OrientationsStockees, ChoixOctetParOctet) {
  TBaseEtImage source = ImageOrientations({24, 0, 0, 0}, PQS_CALVANE);
  auto& orientations = source.Base->Table<TXiOrientation>();
  // Creer replaces the 0 given as Ident by the next one, 2, which is also the last Ident at the
  // head of the block.
  orientations.SetDernierIdent(1);
  ASSERT_EQ(orientations.Creer(TypeOrientation{0, "2GT", CycleLong}), 1u);
  const std::string bloc = source.EcrireBloc("ORIENTATION");
  // The last byte is the cycle: CycleLong is stored as 2.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            Entier(2) + Entier(1) + kArTiOrientation + Entier(2) + Chaine("2GT") + Octets{2});
}

}  // namespace
}  // namespace calvane
