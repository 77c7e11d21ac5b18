/*
 * Stored report templates are checked here in both directions: hand-built bytes are read into the
 * in-memory table, and a filled row is written out and compared byte for byte. Each test builds an
 * image for one version and product, which decides the reader, then creates the letterhead a row
 * refers to before calling LireBloc. The expected rows are joined from shared pieces, and each
 * test inserts or leaves out the pieces that its format has or lacks. The last tests work on the
 * table alone and follow how the standard template is found, converted or created, directly or
 * through a service.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/TableMrv_Entete.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/releves/RuzTableMrv_MaquetteReleve.h"
#include "storage/tables/releves/ServiceMaquetteReleve.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// Four bytes that stand before the row in a block, after the two leading integers.
const Octets kArTiMaquetteReleve{'A', 'r', 'T', 'i'};

// Only the template table gets a stored reader. Letterheads are put straight into memory, so no
// letterhead block has to be read first.
TBaseEtImage ImageMaquettesReleve(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("MAQUETTERELEVE")});
}

// The letterhead of Ident 0x31, at number 1.
void CreerEnteteMaquetteReleve(TBaseEtImage& AImage) {
  auto& entetes = AImage.Base->Table<TXiEntete>();
  TypeEnteteCP entete = entetes.NouvelArticle();
  entete.Libelle = "Principal";
  entete.Ident = 0x31;
  // The call names TCustomXi::Creer, so it goes to the base class even if the table has its own
  // Creer. The number must be 1 because the tests compare NumeroEntete with it. A failed ASSERT in
  // this void function leaves only the helper, and the calling test goes on.
  ASSERT_EQ(entetes.TCustomXi::Creer(&entete), 1u);
}

// The stored pieces of one template, in stored order.
Octets TitreMaquetteReleve(uint32_t AIdent, uint8_t AOrigine, std::string_view ALibelle) {
  // Stops after the title "T" on purpose: from version 22 the scale title comes next, and callers
  // add it themselves, while older rows go straight on to the letterhead piece.
  return Entier(static_cast<int32_t>(AIdent)) + Octets{AOrigine} + Chaine(ALibelle) + Chaine("T");
}
// Letterhead shown, its name, birth shown, regime and previous school not.
Octets EnteteMaquetteReleve() {
  return Octets{1} + Chaine("E") + Octets{1, 0, 0};
}
// Photo shown, the eight next flags off, the address recipient, four flags
// off, the mention text, the sanctions (18th of 22 flags) shown, portrait,
// the signatory, then the two footer styles.
Octets CorpsMaquetteReleve() {
  Octets vingtDeux(22, 0);
  vingtDeux[17] = 1;
  // A footer style is a frame flag followed by a colour: 1 and 0x00FF00 for the first, 0 and -1
  // for the second.
  return Octets{1} + Octets(8, 0) + Octets{AD_AfficherAdresse} + Octets(4, 0) + Chaine("M") +
         vingtDeux + Octets{1} + Chaine("S") + Octets{1} + Entier(0x00FF00) + Octets{0} +
         Entier(-1);
}
// Absence count and stamp shown, co-signatory name, co-signature and
// validated items shown, the letterhead.
Octets FinMaquetteReleve(uint32_t AIdentEntete) {
  // The letterhead is stored by its Ident and not by its number in memory, so a template with
  // NumeroEntete 1 ends with 0x31.
  return Octets{1, 0, 0, 1, 0} + Chaine("C") + Octets{1, 0, 1, 0} +
         Entier(static_cast<int32_t>(AIdentEntete));
}

Octets BlocMaquetteReleve(const Octets& ALigne) {
  // The first integer is the last ident given out, the second the number of rows. With one row of
  // ident 0x40 the block opens with 0x40, then 1, then the marker.
  return Entier(0x40) + Entier(1) + kArTiMaquetteReleve + ALigne;
}

// Shared by the tests of the two oldest formats, whose middle part is the same. The strings and
// colours come after runs of flags, so a reader that takes one flag too many or too few gets them
// wrong here.
void VerifierCorpsMaquetteReleve(const TypeMaquetteReleve& AMaquette) {
  EXPECT_EQ(AMaquette.TitreReleve, "T");
  EXPECT_TRUE(AMaquette.AfficherEnteteEtablissement);
  EXPECT_EQ(AMaquette.NomEntete, "E");
  EXPECT_TRUE(AMaquette.AfficherNaissance);
  EXPECT_FALSE(AMaquette.AfficherRegime);
  EXPECT_TRUE(AMaquette.AfficherPhotoEleve);
  EXPECT_FALSE(AMaquette.AfficherNoNational);
  EXPECT_EQ(AMaquette.AfficherDestinataire, AD_AfficherAdresse);
  EXPECT_EQ(AMaquette.TexteMention, "M");
  EXPECT_TRUE(AMaquette.AfficherSanction);
  EXPECT_FALSE(AMaquette.AfficherPunition);
  EXPECT_FALSE(AMaquette.AfficherNomSignataire);
  EXPECT_TRUE(AMaquette.OrientationPortrait);
  EXPECT_EQ(AMaquette.NomSignataire, "S");
  // The first stored style belongs to BPR_VieScolaire and the second to BPR_Appreciation. Swapping
  // them would exchange the colours 0x00FF00 and -1.
  EXPECT_TRUE(AMaquette.EsthetiqueReleve[BPR_VieScolaire].AvecCadre);
  EXPECT_EQ(AMaquette.EsthetiqueReleve[BPR_VieScolaire].CouleurFond, 0x00FF00);
  EXPECT_EQ(AMaquette.EsthetiqueReleve[BPR_Appreciation].CouleurFond, -1);
}

struct TCasLecteurMaquetteReleve {
  // Becomes the test name, so it must be unique in the list and hold only characters that
  // GoogleTest accepts in a name.
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // empty: no table
  // True when the reader must be a TRuzMaquetteReleveAvant24_0_0_ with its ActionBalises set,
  // which the cases expect for versions 22 and 23.
  bool Action;
};

class LecteursMaquettesReleve : public testing::TestWithParam<TCasLecteurMaquetteReleve> {};

TEST_P(LecteursMaquettesReleve, SelonProduitEtVersion) {
  const TCasLecteurMaquetteReleve& cas = GetParam();
  TBaseEtImage image = ImageMaquettesReleve(cas.Version, cas.Produit);
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom("MAQUETTERELEVE");
  // A missing table is turned into an empty name, so one comparison covers both the absence of a
  // reader and its exact class.
  EXPECT_EQ(table ? std::string(table->Classe().Nom) : std::string(), cas.Classe);
  // dynamic_cast gives null for a null table, so the case without a table passes through here with
  // Action false. The cast would also accept a derived class, which is why the pointer inside is
  // tested as well.
  auto* avant24 = dynamic_cast<TRuzMaquetteReleveAvant24_0_0_*>(table);
  EXPECT_EQ(avant24 != nullptr && avant24->ActionBalises != nullptr, cas.Action);
}

// The versions lie on both sides of the changes of format: 21.3 still uses the reader for before
// 22, 23.9 the one for before 24, and 24.0 the current one. The product counts too, since 19.9 has
// no table for PQS_ZAV while 19.0 has one for PQS_CALVANE.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursMaquettesReleve,
    testing::Values(
        TCasLecteurMaquetteReleve{"Zav19", PQS_ZAV, {19, 9, 0, 0}, "", false},
        TCasLecteurMaquetteReleve{
            "Calvane19", PQS_CALVANE, {19, 0, 0, 0}, "TRuzMaquetteReleveCvlAvant21_0_0_", false},
        TCasLecteurMaquetteReleve{
            "Morvex20", PQS_MORVEX, {20, 5, 0, 0}, "TRuzMaquetteReleveCvlAvant21_0_0_", false},
        TCasLecteurMaquetteReleve{
            "Calvane21", PQS_CALVANE, {21, 3, 0, 0}, "TRuzMaquetteReleveCvlAvant22_0_0_", false},
        TCasLecteurMaquetteReleve{
            "Calvane22", PQS_CALVANE, {22, 0, 0, 0}, "TRuzMaquetteReleveAvant24_0_0_", true},
        TCasLecteurMaquetteReleve{
            "Calvane23", PQS_CALVANE, {23, 9, 0, 0}, "TRuzMaquetteReleveAvant24_0_0_", true},
        TCasLecteurMaquetteReleve{
            "Calvane24", PQS_CALVANE, {24, 0, 0, 0}, "TRuzMaquetteReleve", false}),
    [](const testing::TestParamInfo<TCasLecteurMaquetteReleve>& AInfo) { return AInfo.param.Nom; });

TEST(MaquettesReleveStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage source = ImageMaquettesReleve({24, 0, 0, 0});
  CreerEnteteMaquetteReleve(source);
  auto& maquettes = source.Base->Table<TXiMaquetteReleve>();
  // The next row gets the ident after this one, 0x40, which is expected both at the head of the
  // block and at the start of the row.
  maquettes.SetDernierIdent(0x3F);
  TypeMaquetteReleve maquette = maquettes.NouvelArticle();
  maquette.OrigineCreation = OCMR_Pre_Standard;
  maquette.Libelle = "Standard";
  maquette.TitreReleve = "T";
  // Stored right after the title, hence the Chaine("B") placed between the title and letterhead
  // pieces below.
  maquette.TitreDevoirBareme = "B";
  maquette.AfficherEnteteEtablissement = true;
  maquette.NomEntete = "E";
  maquette.AfficherNaissance = true;
  // This flag has its own byte after the letterhead piece, the Octets{1} in the expected row. The
  // formats before 22 do not hold it.
  maquette.AfficherVilleEtabPrecedent = true;
  maquette.AfficherPhotoEleve = true;
  maquette.AfficherDestinataire = AD_AfficherAdresse;
  maquette.TexteMention = "M";
  maquette.AfficherSanction = true;
  maquette.OrientationPortrait = true;
  maquette.NomSignataire = "S";
  maquette.EsthetiqueReleve[BPR_VieScolaire] = {true, 0x00FF00};
  maquette.EsthetiqueReleve[BPR_Appreciation] = {false, -1};
  maquette.AfficherNombreAbsence = true;
  maquette.AfficherCachetEtablissement = true;
  maquette.NomCoSignataire = "C";
  maquette.AfficherCoSignature = true;
  maquette.AfficherItemsValides = true;
  // Set as a number in memory; the writer has to turn it into Ident 0x31.
  maquette.NumeroEntete = 1;
  ASSERT_EQ(maquettes.Creer(maquette), 1u);
  const std::string bloc = source.EcrireBloc("MAQUETTERELEVE");
  EXPECT_EQ(Octets(bloc.begin(), bloc.end()),
            BlocMaquetteReleve(TitreMaquetteReleve(0x40, 1, "Standard") + Chaine("B") +
                               EnteteMaquetteReleve() + Octets{1} + CorpsMaquetteReleve() +
                               FinMaquetteReleve(0x31)));
}

// Before 21 the stored origin is not used: the label Standard, whatever its
// case and the blanks around it, makes the fixed template; no letterhead is
// mapped and nothing is reported.
TEST(MaquettesReleveStockees, Avant21OrigineSelonLeLibelle) {
  // The stored origins contradict the labels on purpose: " standard " carries 0 yet must become
  // the fixed template, and "Standard 2" carries 1 yet must stay a user template.
  const struct {
    const char* Libelle;
    uint8_t OrigineStockee;
    TypeOrigineCreationMaquetteReleve Origine;
  } cas[] = {{" standard ", 0, OCMR_Pre_Standard},
             {"STANDARD\t", 0, OCMR_Pre_Standard},
             {"Standard 2", 1, OCMR_Utilisateur},
             {"Releve", 1, OCMR_Utilisateur}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMaquettesReleve({20, 5, 0, 0});
    CreerEnteteMaquetteReleve(image);
    // A row of this age has no scale title, no flag for the previous town and no final piece, so
    // it ends with the footer styles.
    const Octets ligne = TitreMaquetteReleve(0x40, un.OrigineStockee, un.Libelle) +
                         EnteteMaquetteReleve() + CorpsMaquetteReleve();
    const TRef<IErreur> erreur =
        image.LireBloc("MAQUETTERELEVE", std::string(Vue(BlocMaquetteReleve(ligne))));
    EXPECT_FALSE(erreur) << Messages(erreur);
    // The fixed template is added after the read when none was found.
    auto& lues = image.Base->Table<TXiMaquetteReleve>();
    ASSERT_GE(lues.NombreArticles(), 1u) << un.Libelle;
    const TypeMaquetteReleve& lue = lues.Donnees(1);
    EXPECT_EQ(lue.OrigineCreation, un.Origine) << un.Libelle;
    // The blanks and the case are ignored for the comparison only; the label itself is kept as
    // stored.
    EXPECT_EQ(lue.Libelle, un.Libelle);
    // The fields this format lacks must keep their empty values. NumeroEntete stays 0 although a
    // letterhead exists in the base.
    EXPECT_TRUE(lue.TitreDevoirBareme.empty());
    EXPECT_FALSE(lue.AfficherVilleEtabPrecedent);
    EXPECT_FALSE(lue.AfficherCoSignature);
    EXPECT_EQ(lue.NumeroEntete, 0u);
    VerifierCorpsMaquetteReleve(lue);
  }
}

// A 21.x template keeps its letterhead, co-signature and competence settings;
// its letterhead is required.
TEST(MaquettesReleveStockees, Avant22GardeEnteteEtCoSignature) {
  // 0x31 is the letterhead created below, 0x32 matches no row. The second pass must report an
  // error and leave NumeroEntete at 0, with the rest of the template loaded as in the first.
  for (const uint32_t identEntete : {0x31u, 0x32u}) {
    TBaseEtImage image = ImageMaquettesReleve({21, 0, 0, 0});
    CreerEnteteMaquetteReleve(image);
    const Octets ligne = TitreMaquetteReleve(0x40, 0, "standard") + EnteteMaquetteReleve() +
                         CorpsMaquetteReleve() + FinMaquetteReleve(identEntete);
    const TRef<IErreur> erreur =
        image.LireBloc("MAQUETTERELEVE", std::string(Vue(BlocMaquetteReleve(ligne))));
    auto& lues = image.Base->Table<TXiMaquetteReleve>();
    // Exactly one row: the label "standard" makes the read template the fixed one, so no second
    // one is added after the read.
    ASSERT_EQ(lues.NombreArticles(), 1u);
    const TypeMaquetteReleve& lue = lues.Donnees(1);
    EXPECT_EQ(static_cast<bool>(erreur), identEntete != 0x31) << Messages(erreur);
    EXPECT_EQ(lue.NumeroEntete, identEntete == 0x31 ? 1u : 0u);
    EXPECT_EQ(lue.OrigineCreation, OCMR_Pre_Standard);
    EXPECT_TRUE(lue.AfficherNombreAbsence);
    EXPECT_TRUE(lue.AfficherCachetEtablissement);
    EXPECT_EQ(lue.NomCoSignataire, "C");
    EXPECT_TRUE(lue.AfficherCoSignature);
    EXPECT_FALSE(lue.AfficherCompetences);
    EXPECT_TRUE(lue.AfficherItemsValides);
    EXPECT_TRUE(lue.TitreDevoirBareme.empty());
    VerifierCorpsMaquetteReleve(lue);
  }
}

// The obsolete general-scale tag is rewritten in bases from 22 to 24 only,
// and only when the title holds it exactly.
TEST(MaquettesReleveStockees, BaliseDuBaremeRemplacee) {
  // A match replaces the whole title and not just the tag: "Note sur <<BarèmeGénéral>>" becomes
  // "/<<Barème>>", losing the words before it. The lower-case tag does not match, and version 24
  // leaves even the exact tag alone.
  const struct {
    TypeVersion Version;
    const char* Stocke;
    const char* Lu;
  } cas[] = {{{23, 1, 0, 0}, "Note sur <<BarèmeGénéral>>", "/<<Barème>>"},
             {{22, 0, 0, 0}, "<<BarèmeGénéral>> points", "/<<Barème>>"},
             {{23, 1, 0, 0}, "Note sur <<barèmegénéral>>", "Note sur <<barèmegénéral>>"},
             {{23, 1, 0, 0}, "/20", "/20"},
             {{24, 0, 0, 0}, "Note sur <<BarèmeGénéral>>", "Note sur <<BarèmeGénéral>>"}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMaquettesReleve(un.Version);
    CreerEnteteMaquetteReleve(image);
    // The scale title follows the title, and the lone 0 is the flag for the previous town. This
    // layout serves versions 22, 23 and 24 alike, so only the version decides whether the tag is
    // rewritten.
    const Octets ligne = TitreMaquetteReleve(0x40, 0, "R") + Chaine(un.Stocke) +
                         EnteteMaquetteReleve() + Octets{0} + CorpsMaquetteReleve() +
                         FinMaquetteReleve(0x31);
    const TRef<IErreur> erreur =
        image.LireBloc("MAQUETTERELEVE", std::string(Vue(BlocMaquetteReleve(ligne))));
    EXPECT_FALSE(erreur) << Messages(erreur);
    auto& lues = image.Base->Table<TXiMaquetteReleve>();
    // The label "R" does not make a standard template, so one may be added after the read. The row
    // under test remains number 1.
    ASSERT_GE(lues.NombreArticles(), 1u);
    EXPECT_EQ(lues.Donnees(1).TitreDevoirBareme, un.Lu) << un.Stocke;
    // The letterhead is the last field of the row, so finding it also shows that the title before
    // it was read with the right length.
    EXPECT_EQ(lues.Donnees(1).NumeroEntete, 1u);
  }
}

// A user template named Standard becomes the fixed one even with creation
// forbidden; with none, one is created only when allowed.
TEST(MaquettesReleveStockees, MaquetteStandard) {
  const struct {
    bool MaquetteUtilisateur;
    bool CreationInterdite;
    // Number of templates expected besides "Autre".
    size_t Nombre;
  } cas[] = {{true, false, 1}, {true, true, 1}, {false, false, 1}, {false, true, 0}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageMaquettesReleve({24, 0, 0, 0});
    auto& maquettes = image.Base->Table<TXiMaquetteReleve>();
    // An unrelated template takes number 1, so the standard one must be number 2 and a manager
    // that simply took the first row would fail.
    TypeMaquetteReleve autre = maquettes.NouvelArticle();
    autre.Libelle = "Autre";
    ASSERT_EQ(maquettes.Creer(autre), 1u);
    if (un.MaquetteUtilisateur) {
      TypeMaquetteReleve maquette = maquettes.NouvelArticle();
      maquette.Libelle = "Standard";
      ASSERT_EQ(maquettes.Creer(maquette), 2u);
    }
    // No base is given, so the manager has no list of services to consult and works on the table
    // itself.
    TGestionnaireArticlesInitiauxMaquetteReleve gestionnaire(maquettes, nullptr);
    gestionnaire.CreerArticlesSysteme(un.CreationInterdite);
    // With a user template named Standard the total stays at 2, because it is converted and not
    // doubled. With none and creation forbidden it stays at 1.
    ASSERT_EQ(maquettes.NombreArticles(), 1 + un.Nombre);
    EXPECT_EQ(maquettes.Donnees(1).OrigineCreation, OCMR_Utilisateur);
    if (un.Nombre == 0) {
      // A MaquetteStandard of 0 means that there is no standard template.
      EXPECT_EQ(maquettes.MaquetteStandard, 0u);
      continue;
    }
    EXPECT_EQ(maquettes.MaquetteStandard, 2u);
    EXPECT_EQ(maquettes.Donnees(2).OrigineCreation, OCMR_Pre_Standard);
    EXPECT_EQ(maquettes.Donnees(2).Libelle, "Standard");
    EXPECT_EQ(maquettes.ChercherParOrigine(OCMR_Pre_Standard), 2u);
  }
}

// The base's template service, each creation noted and made on the table.
class TMaquettesEssai : public TObjetInterfacable, public TServiceMaquetteReleveNonApplicable {
  CALVANE_CLASSE(TMaquettesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMaquetteReleve)

 public:
  explicit TMaquettesEssai(TXiMaquetteReleve& ATable) : FTable(ATable) {}
  // Notes the label, creates the row and hands its number back through ANumeroCree. The origin is
  // not set here, so the OCMR_Pre_Standard that the test finds does not come from this method.
  void Creer(const std::string& ALibelle, uint32_t& ANumeroCree) override {
    Appels.push_back(ALibelle);
    TypeMaquetteReleve maquette = FTable.NouvelArticle();
    maquette.Libelle = ALibelle;
    ANumeroCree = FTable.Creer(maquette);
  }
  std::vector<std::string> Appels;

 private:
  // Held by reference and not owned: the table must outlive this object.
  TXiMaquetteReleve& FTable;
};

// A base that lists the template service gets its standard template through it.
TEST(MaquettesReleveStockees, TheStandardTemplateIsMadeThroughTheServiceTheBaseLists) {
  TBaseEtImage image = ImageMaquettesReleve({24, 0, 0, 0});
  auto& maquettes = image.Base->Table<TXiMaquetteReleve>();
  essai::TServicesBaseEssai services(*image.Base);
  const TRef<TMaquettesEssai> service = calvane::Creer<TMaquettesEssai>(maquettes);
  // The service must be listed before CreerArticlesSysteme runs, since that call is where the
  // manager needs it.
  services.Ajouter<IServiceMaquetteReleve>(service);
  TGestionnaireArticlesInitiauxMaquetteReleve gestionnaire(maquettes, image.Base.get());
  gestionnaire.CreerArticlesSysteme(false);
  // One single call, with the label "Standard". An empty list would mean that the manager had gone
  // straight to the table.
  EXPECT_EQ(service->Appels, std::vector<std::string>{"Standard"});
  // Stops the test on 0, which is no row number and must not reach Donnees.
  ASSERT_NE(maquettes.MaquetteStandard, 0u);
  EXPECT_EQ(maquettes.Donnees(maquettes.MaquetteStandard).OrigineCreation, OCMR_Pre_Standard);
}

}  // namespace
}  // namespace calvane
