/*
 * Checks the table of services: which reader a product and version get, the exact bytes of a row,
 * and the conversion of its references. Helpers create one row in each referenced table and build
 * service rows by hand, so that a block can be read into a base or compared with one that was
 * written. The volume is the main difference between formats: from 23 on it is a duration in the
 * row, while earlier bases give a count of places that the reader passes to a converter held by
 * the storage base. A test must therefore fill the references before it reads a block.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/classes/TableMrv_Classe.h"
#include "schooldata/grille/ParametresGrille.h"
#include "schooldata/groupes/TableMrv_Groupe.h"
#include "schooldata/matieres/TableMrv_Matiere.h"
#include "schooldata/matieres/TableMrv_SousMatiere.h"
#include "schooldata/matieres/TableMrv_SurMatiere.h"
#include "schooldata/professeurs/TableMrv_Professeur.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/notation/RuzTableMrv_Service.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Marker bytes that come before a row. With several rows the marker is repeated, as the two-row
// block of the last test shows.
const Octets kArTiService{'A', 'r', 'T', 'i'};

// Only the services are read from storage here; the tables that they refer to are filled in memory
// by the tests.
TBaseEtImage ImageServices(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("SERVICE")});
}

// Class 0x21, group 0x31, subject 0x41, sub-subject 0x51, teacher 0x61 and
// subject group 0x71, each at number 1, created without reference checks.
void RemplirReferencesService(TBaseEtImage& AImage) {
  auto& base = *AImage.Base;
  TypeClasse classe = base.Table<TXiClasse>().NouvelArticle();
  classe.Ident = 0x21;
  classe.Nom = "3A";
  // Number 1 is asserted because the tests compare converted references with it. A distinct ident
  // in each table, such as 0x21 and 0x31, makes a lookup in the wrong table fail.
  ASSERT_EQ(base.Table<TXiClasse>().TCustomXi::Creer(&classe), 1u);
  TypeGroupe groupe = base.Table<TXiGroupe>().NouvelArticle();
  groupe.Ident = 0x31;
  groupe.NomCALVANE = "G1";
  ASSERT_EQ(base.Table<TXiGroupe>().TCustomXi::Creer(&groupe), 1u);
  TypeMatiere matiere = base.Table<TXiMatiere>().NouvelArticle();
  matiere.Ident = 0x41;
  matiere.Libelle = "Maths";
  ASSERT_EQ(base.Table<TXiMatiere>().TCustomXi::Creer(&matiere), 1u);
  TypeSousMatiere sousMatiere = base.Table<TXiSousMatiere>().NouvelArticle();
  sousMatiere.Ident = 0x51;
  ASSERT_EQ(base.Table<TXiSousMatiere>().TCustomXi::Creer(&sousMatiere), 1u);
  TypeProfesseur prof = base.Table<TXiProfesseur>().NouvelArticle();
  prof.Ident = 0x61;
  prof.Nom = "P";
  ASSERT_EQ(base.Table<TXiProfesseur>().TCustomXi::Creer(&prof), 1u);
  TypeSurMatiere surMatiere = base.Table<TXiSurMatiere>().NouvelArticle();
  surMatiere.Ident = 0x71;
  ASSERT_EQ(base.Table<TXiSurMatiere>().TCustomXi::Creer(&surMatiere), 1u);
}

// Ident, the fourteen flags (genre first), parent, attachment, subject group,
// subject, teacher, class, group, GEP link, the three orders.
Octets DebutLigneService(uint32_t AIdent, bool AEstService, uint32_t AClasse, uint32_t AGroupe,
                         uint32_t AGep) {
  // Flags left at 0 are stored as zero bytes. A service in memory must have the matching fields
  // false to be written as this row.
  Octets drapeaux(14, 0);
  drapeaux[0] = AEstService ? 1 : 0;
  drapeaux[4] = 1;   // AfficherProfResponsable
  drapeaux[12] = 1;  // Facultatif
  // The fourth reference depends on the genre: 0x41 exists only among the subjects and 0x51 only
  // among the sub-subjects. The last order, -1, is stored as four FF bytes.
  return Entier(static_cast<int32_t>(AIdent)) + drapeaux + Entier(0x90) + Entier(0x91) +
         Entier(0x71) + Entier(AEstService ? 0x41 : 0x51) + Entier(0x61) +
         Entier(static_cast<int32_t>(AClasse)) + Entier(static_cast<int32_t>(AGroupe)) +
         Entier(static_cast<int32_t>(AGep)) + Entier(2) + Entier(3) + Entier(-1);
}

// 0.5 as a Double, least significant byte first.
const Octets kDemiJourService{0, 0, 0, 0, 0, 0, 0xE0, 0x3F};

// ALignes has no marker before its first row, since it is added here, but must contain one before
// any further row. 0x40 is written as the last ident whatever the rows hold.
Octets BlocService(const Octets& ALignes, int32_t ANombre) {
  return Entier(0x40) + Entier(ANombre) + kArTiService + ALignes;
}

// A product and version with the reader class expected, and whether a converter for the volume
// must be registered along with it.
struct TCasLecteurService {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Lecteur;
  bool Convertisseur;
};

class LecteursServices : public testing::TestWithParam<TCasLecteurService> {};

TEST_P(LecteursServices, SelonProduitEtVersion) {
  const TCasLecteurService& cas = GetParam();
  TBaseEtImage image = ImageServices(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("SERVICE");
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(std::string(table->Classe().Nom), cas.Lecteur);
  // The dictionary may be null when no converter was registered, so it is tested before the
  // search. A null dictionary counts as having no converter.
  TDictionnaireConvertisseurs* convertisseurs = image.Ruz->Convertisseurs();
  EXPECT_EQ(convertisseurs && convertisseurs->ContainsKey(kNomConvertisseurService),
            cas.Convertisseur);
}

// The change of format lies between 22.9 and 23.0: the older reader comes with the converter from
// places to duration, the current one without it.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursServices,
    testing::Values(
        TCasLecteurService{"Zav10", PQS_ZAV, {10, 0, 0, 0}, "TRuzServiceMrvAvant23_0_0", true},
        TCasLecteurService{
            "Morvex22", PQS_MORVEX, {22, 9, 0, 0}, "TRuzServiceMrvAvant23_0_0", true},
        TCasLecteurService{"Calvane23", PQS_CALVANE, {23, 0, 0, 0}, "TRuzService", false},
        TCasLecteurService{"Calvane24", PQS_CALVANE, {24, 0, 5, 0}, "TRuzService", false}),
    [](const testing::TestParamInfo<TCasLecteurService>& AInfo) { return AInfo.param.Nom; });

TEST(ServicesStockes, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageServices({24, 0, 0, 0});
  RemplirReferencesService(source);
  auto& services = source.Base->Table<TXiService>();
  // The next ident given by the table would then be 0x40, the one used in the expected row.
  services.SetDernierIdent(0x3F);
  TypeService service = services.NouvelArticle();
  service.GenreService = GS_Matiere;
  service.AfficherProfResponsable = true;
  service.Facultatif = true;
  // Every flag that DebutLigneService leaves at 0 and that a new service might have set is
  // cleared, as the comparison covers all the bytes.
  service.AfficherSousMatiere = false;
  service.AfficherMoyenneSousMatiere = false;
  service.AvecMoyenneMatiere = false;
  service.AppreciationParSousService = false;
  service.AfficherToutProfSurLigneResponsable = false;
  service.AfficherProfSousMatiere = false;
  service.AfficherMatiereSousService = false;
  service.AfficherMatiereProfSurMemeLigne = false;
  // Parent and attachment are set directly as idents, without rows 0x90 and 0x91 existing, because
  // the service keeps them in that form.
  service.IdentServicePere = 0x90;
  service.IdentServiceRattachement = 0x91;
  service.NumeroSurMatiere = 1;
  service.NumeroMatiere = 1;
  service.NumeroProfesseur = 1;
  // Number 1 must be written as ident 0x21. The group is not assigned and is expected as 0.
  service.NumeroClasse = 1;
  service.OrdreRegroupement = 2;
  service.OrdreDansRegroupement = 3;
  // Half a day is the double 0.5, whose stored bytes are six zeros, E0 and 3F.
  service.VolumeHoraire = TypeDuree(0.5);
  service.EstEnCoEnseignement = true;
  service.VisibleDansReleve = true;
  service.Ident = 0x40;
  ASSERT_EQ(services.TCustomXi::Creer(&service), 1u);
  // The header of the block carries the table's last ident, so it is set to that of the only row
  // before writing.
  services.SetDernierIdent(0x40);
  const std::string bloc = source.EcrireBloc("SERVICE");
  // The last three bytes are co-teaching, issued from co-teaching and visible in the report, here
  // 1, 0, 1. The third order was not assigned and must come out as -1.
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            BlocService(
                DebutLigneService(0x40, true, 0x21, 0, 0) + kDemiJourService + Octets{1, 0, 1}, 1));
}

// The genre picks the subject table; the GEP link is not read; the row is
// visible; parent and attachment keep their idents.
TEST(ServicesStockes, LectureSelonLeGenre) {
  TBaseEtImage cible = ImageServices({24, 0, 0, 0});
  RemplirReferencesService(cible);
  // A sub-subject service: subject ident 0x51, group 0x31 and no class. The GEP link 0x99 has no
  // matching row, yet the reading must report no error.
  const Octets lignes =
      DebutLigneService(0x40, false, 0, 0x31, 0x99) + kDemiJourService + Octets{0, 1, 0};
  const TRef<IErreur> erreur = cible.LireBloc("SERVICE", std::string(Vue(BlocService(lignes, 1))));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiService>();
  ASSERT_EQ(lus.NombreArticles(), 1u);
  const TypeService& lu = lus.Donnees(1);
  EXPECT_EQ(lu.GenreService, GS_SousMatiere);
  // Ident 0x51 is found only in the sub-subjects' table, so number 1 proves that the genre was
  // applied.
  EXPECT_EQ(lu.NumeroMatiere, 1u);
  EXPECT_EQ(lu.NumeroGroupe, 1u);
  EXPECT_EQ(lu.NumeroClasse, 0u);
  EXPECT_EQ(lu.NumeroSurMatiere, 1u);
  EXPECT_EQ(lu.IdentServicePere, 0x90u);
  EXPECT_EQ(lu.IdentServiceRattachement, 0x91u);
  // The stored -1 becomes the largest unsigned value, since the order is unsigned in memory.
  EXPECT_EQ(lu.OrdreDansReleve, 0xFFFFFFFFu);
  EXPECT_TRUE(lu.Visible);
  EXPECT_TRUE(lu.Facultatif);
  EXPECT_TRUE(lu.EstIssuDeCoEnseignement);
  EXPECT_FALSE(lu.VisibleDansReleve);
  EXPECT_DOUBLE_EQ(lu.VolumeHoraire.FValeur, 0.5);
}

// Class and group: each is required when the other is 0.
TEST(ServicesStockes, ClasseOuGroupeRequis) {
  // Idents of a class and a group with the number of errors expected. With both at 0 each one is
  // reported, hence 2. An ident that is not 0 must exist even when the other reference is valid,
  // so 0x21 with the unknown 0x32 gives 1.
  const struct {
    uint32_t Classe;
    uint32_t Groupe;
    size_t Erreurs;
  } cas[] = {{0x21, 0, 0}, {0, 0x31, 0}, {0x21, 0x31, 0}, {0, 0, 2}, {0x22, 0, 1}, {0x21, 0x32, 1}};
  for (const auto& un : cas) {
    // A new base for each case, so that no state is carried from one conversion to the next.
    TBaseEtImage cible = ImageServices({24, 0, 0, 0});
    RemplirReferencesService(cible);
    TypeRuzService ruz;
    ruz.Ident = 5;
    ruz.EstService = true;
    ruz.IdentMatiere = 0x41;
    ruz.IdentProfesseur = 0x61;
    ruz.IdentClasse = un.Classe;
    ruz.IdentGroupe = un.Groupe;
    auto* table = dynamic_cast<TRuzService*>(cible.Ruz->GetRuzDonneeParNom("SERVICE"));
    ASSERT_NE(table, nullptr);
    TypeService article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    // No error object counts as 0. An object whose list of results is empty still counts as 1,
    // otherwise a lone error would look like success.
    const size_t erreurs = erreur ? std::max<size_t>(1, erreur->GetTousLesResultats().size()) : 0;
    EXPECT_EQ(erreurs, un.Erreurs) << un.Classe << " " << un.Groupe << " " << Messages(erreur);
  }
}

// A base before 23 stores the volume in places: the reader leaves the volume
// empty and hands each service's places to the converter.
TEST(ServicesStockes, VolumeEnPlacesAvant23) {
  TBaseEtImage cible = ImageServices({22, 0, 0, 0});
  RemplirReferencesService(cible);
  // Gives the grid two places to a sequence of one hour, so that its settings are known when the
  // rows are read.
  for (const auto& parametres : cible.Base->Parametres())
    if (auto* grille = dynamic_cast<TParametresGrille*>(parametres.get())) {
      grille->SetPlacesParSequence(2);
      grille->SetDureeSequence(TypeDuree::Heures(1));
    }
  // In this format four bytes of places stand where the current row has an eight-byte duration.
  // The second row needs its own marker, because BlocService adds only the first.
  const Octets lignes = DebutLigneService(0x40, true, 0x21, 0, 0) + Entier(3) + Octets{1, 0, 1} +
                        kArTiService + DebutLigneService(0x41, true, 0, 0x31, 0) + Entier(4) +
                        Octets{0, 0, 1};
  const TRef<IErreur> erreur = cible.LireBloc("SERVICE", std::string(Vue(BlocService(lignes, 2))));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& lus = cible.Base->Table<TXiService>();
  ASSERT_EQ(lus.NombreArticles(), 2u);
  // The places are not converted while reading: the volume stays 0 although the grid is already
  // set. The flags after it must still be right, which shows that the reader skipped four bytes
  // and not eight.
  EXPECT_DOUBLE_EQ(lus.Donnees(1).VolumeHoraire.FValeur, 0.0);
  EXPECT_TRUE(lus.Donnees(1).EstEnCoEnseignement);
  EXPECT_TRUE(lus.Donnees(1).VisibleDansReleve);

  // The converter is found by the same name that the reader's test looks for, then cast to its own
  // type to reach what it has collected.
  auto* convertisseur = dynamic_cast<TConvertisseurVolumeHoraireServiceDePlacesEnDureeAvant23*>(
      cible.Ruz->Convertisseurs()->Get(kNomConvertisseurService));
  ASSERT_NE(convertisseur, nullptr);
  // The places are keyed by the service's ident, not its number: 0x40 has 3 and 0x41 has 4.
  EXPECT_EQ(convertisseur->PlacesParService(),
            (std::map<uint32_t, uint32_t>{{0x40, 3}, {0x41, 4}}));
}

}  // namespace
}  // namespace calvane
