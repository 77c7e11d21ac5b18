/*
 * Checks the stored subjects, staffing subjects and meta-subjects, together with the predefined
 * rows that a base must hold. Reader choice, conversion of 23.x rows and the byte layout of the
 * current row are tested through a base and its stored image. The managers of initial rows are run
 * in two ways: built directly on the tables, where their own journal counts the creations, or
 * started by the base with TServicesMatieresEssai registered, which makes the rows and logs the
 * calls. Subjects refer to meta-subjects, so reading the former can add a row to the latter.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/competences/TableMrv_PilierDeCompetence.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/matieres/ServiceMatiere.h"
#include "schooldata/matieres/ServiceMetaMatiere.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/matieres/RuzTableMrv_Matiere.h"
#include "storage/tables/matieres/RuzTableMrv_MatiereGEP.h"
#include "storage/tables/matieres/RuzTableMrv_MetaMatiere.h"
#include "storage/tests/BaseMrvEssai.h"
#include "storage/tests/ServicesBaseEssai.h"

namespace calvane {
namespace {

using essai::TBaseEtImage;

// The three tables share one base because the subject reader looks up meta-subjects, and creates
// one when needed.
TBaseEtImage ImageMatieres(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("METAMATIERE"), InstanciateurTableMrv("MATIERE"),
                       InstanciateurTableMrv("MATIEREGEP")});
}

// Gives an empty name when the image has no such table, so a case can state absence as "" without
// a separate flag.
std::string LecteurMatiere(TBaseEtImage& AImage, const char* ANomTable) {
  TCustomRuzDonnee* table = AImage.Ruz->GetRuzDonneeParNom(ANomTable);
  return table ? std::string(table->Classe().Nom) : std::string();
}

struct TCasLecteursMatieres {
  const char* Nom;
  uint8_t Produit;
  TypeVersion Version;
  // In these three names, "" means that the product and version store no such table.
  const char* Matiere;
  const char* MatiereGEP;
  const char* MetaMatiere;
};

class LecteursMatieres : public testing::TestWithParam<TCasLecteursMatieres> {};

TEST_P(LecteursMatieres, SelonProduitEtVersion) {
  const TCasLecteursMatieres& cas = GetParam();
  TBaseEtImage image = ImageMatieres(cas.Version, cas.Produit);
  EXPECT_EQ(LecteurMatiere(image, "MATIERE"), cas.Matiere);
  EXPECT_EQ(LecteurMatiere(image, "MATIEREGEP"), cas.MatiereGEP);
  EXPECT_EQ(LecteurMatiere(image, "METAMATIERE"), cas.MetaMatiere);
}

// The tables do not start together. PQS_CALVANE 11 has subjects and meta-subjects but no staffing
// subjects, while PQS_ZAV 15 has staffing subjects but gets meta-subjects only at 16.
INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursMatieres,
    testing::Values(
        TCasLecteursMatieres{"Morvex19", PQS_MORVEX, {19, 0, 0, 0}, "", "", ""},
        TCasLecteursMatieres{"Morvex23",
                             PQS_MORVEX,
                             {23, 9, 0, 0},
                             "TRuzMatiereAvant2400",
                             "TRuzMatiereGEP",
                             "TRuzMetaMatiereAvant2400"},
        TCasLecteursMatieres{"Calvane11",
                             PQS_CALVANE,
                             {11, 0, 0, 0},
                             "TRuzMatiereAvant2400",
                             "",
                             "TRuzMetaMatiereAvant2400"},
        TCasLecteursMatieres{"Calvane24",
                             PQS_CALVANE,
                             {24, 0, 0, 0},
                             "TRuzMatiere",
                             "TRuzMatiereGEP",
                             "TRuzMetaMatiere"},
        TCasLecteursMatieres{
            "Zav15", PQS_ZAV, {15, 0, 0, 0}, "TRuzMatiereAvant2400", "TRuzMatiereGEP", ""},
        TCasLecteursMatieres{"Zav16",
                             PQS_ZAV,
                             {16, 0, 0, 0},
                             "TRuzMatiereAvant2400",
                             "TRuzMatiereGEP",
                             "TRuzMetaMatiereAvant2400"}),
    [](const testing::TestParamInfo<TCasLecteursMatieres>& AInfo) { return AInfo.param.Nom; });

// Builds a subject row as stored before 24.0. It has no origin byte after the ident, unlike the
// current layout, so the reader must deduce the origin from the texts. The meta-subject ident
// comes after the colour and the group size.
Octets LigneMatiereAvant2400(uint32_t AIdent, const char* ACode, const char* ALibelle,
                             uint32_t AIdentMeta) {
  return Entier(static_cast<int32_t>(AIdent)) + Chaine(ACode) + Chaine(ALibelle) + Chaine("") +
         Entier(0x00FF0000) + Entier(0) + Entier(static_cast<int32_t>(AIdentMeta)) + Entier(0) +
         Octets{0} + Octets{0};
}

// A 23.x base: origins come from the texts, only the first namesake is the
// predefined one, every subject but the empty one gets a meta-subject.
TEST(MatieresStockees, OriginesDesMatieresAvant2400) {
  TBaseEtImage image = ImageMatieres({23, 0, 0, 0});
  auto& metas = image.Base->Table<TXiMetaMatiere>();
  TypeMetaMatiere langues = metas.NouvelArticle();
  langues.Ident = 300;
  langues.Libelle = "LANGUES";
  // The ident 300 is kept by this call, and the returned row number is what the converted subjects
  // must hold.
  const uint32_t numeroLangues = metas.TCustomXi::Creer(&langues);
  // Row 2 is recognised although its label is in capitals, accented letters included. Row 3 has
  // the same label in lower case but comes second, so it stays a user subject. Row 4 is recognised
  // by its label and still keeps its own meta-subject 300.
  struct {
    uint32_t Ident;
    const char* Code;
    const char* Libelle;
    uint32_t IdentMeta;
    TypeOrigineCreationMatiere Origine;
    bool MetaNonDesignee;  // else the stored one, 0 for ident 0
  } const cas[] = {
      {1, "", "", 0, OCMa_Vide, false},
      {2, "MND", "MATIÈRE NON DÉSIGNÉE", 0, OCMa_Util_NonDesignee, true},
      {3, "MND2", "matière non désignée", 0, OCMa_Utilisateur, true},
      {4, "RES", "Réservation de salle", 300, OCMa_Util_ReservationSalle, false},
      {5, "ANG", "Anglais", 300, OCMa_Utilisateur, false},
      {6, "HG", "Histoire", 0, OCMa_Utilisateur, true},
  };
  // Header of the block: last ident 6, then the number of rows.
  Octets bloc = Entier(6) + Entier(static_cast<int32_t>(std::size(cas)));
  for (const auto& c : cas)
    bloc = bloc + Octets{'A', 'r', 'T', 'i'} +
           LigneMatiereAvant2400(c.Ident, c.Code, c.Libelle, c.IdentMeta);
  const TRef<IErreur> erreur = image.LireBloc("MATIERE", std::string(Vue(bloc)));
  EXPECT_FALSE(image.Exception) << essai::Messages(erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  auto& matieres = image.Base->Table<TXiMatiere>();
  // The base held only LANGUES before the read, so this predefined meta-subject was made while the
  // subjects were being converted.
  const uint32_t nonDesignee = metas.MetaMatiereNonDesignee();
  ASSERT_NE(nonDesignee, 0u);
  EXPECT_EQ(metas.Donnees(nonDesignee).Libelle, "Non désignée");
  for (const auto& c : cas) {
    // Rows are found by ident, so the test does not depend on the numbers given during the read.
    const uint32_t numero = matieres.NumeroDIdent(c.Ident);
    ASSERT_NE(numero, 0u) << c.Ident;
    const TypeMatiere& lue = matieres.Donnees(numero);
    EXPECT_EQ(lue.OrigineCreation, c.Origine) << c.Ident;
    // Row 6 stored no meta-subject and expects the undesignated one, row 5 stored 300 and expects
    // the number of LANGUES, and row 1, the empty subject, expects 0.
    const uint32_t meta = c.MetaNonDesignee ? nonDesignee : (c.IdentMeta ? numeroLangues : 0u);
    EXPECT_EQ(lue.NumeroMetaMatiere, meta) << c.Ident;
    EXPECT_EQ(lue.CouleurMatiere, 0x00FF0000) << c.Ident;
  }
  // The read empty subject is the one the manager records.
  EXPECT_EQ(matieres.MatiereVide(), matieres.NumeroDIdent(1));
}

TEST(MatieresStockees, LigneCouranteOctetParOctet) {
  TBaseEtImage image = ImageMatieres({24, 0, 0, 0});
  auto* table = dynamic_cast<TRuzMatiere*>(image.Ruz->GetRuzDonneeParNom("MATIERE"));
  ASSERT_NE(table, nullptr);
  // The byte 3 after the ident is the origin, stored as such in this layout. The label "Salle"
  // plays no part in it, whereas a 23.x row would be judged by its label. The 30 after the colour
  // is the group size.
  const Octets ligne = Entier(9) + Octets{3} + Chaine("RS") + Chaine("Salle") + Chaine("") +
                       Entier(0x00C0C0C0) + Entier(30) + Entier(0) + Entier(0) + Octets{1} +
                       Octets{0};
  TMemoryStream flux;
  flux.Write(ligne.data(), static_cast<int64_t>(ligne.size()));
  // Writing left the position at the end of the stream; without the rewind the reader would find
  // no bytes.
  flux.SetPosition(0);
  TBinaryFormatter lecture(flux);
  TypeRuzMatiere ruz;
  TSerialiseurArticle::De<TypeRuzMatiere>().Lire(lecture, &ruz);
  TypeMatiere article;
  // Set to true to prove that the conversion clears it, as the expectation below requires.
  article.EstExtraite = true;
  TRef<IErreur> erreur;
  table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
  EXPECT_FALSE(erreur) << essai::Messages(erreur);
  EXPECT_EQ(article.OrigineCreation, OCMa_Util_ReservationSalle);
  EXPECT_EQ(article.EffectifParGroupe, 30u);
  EXPECT_TRUE(article.EstSpecialite);
  EXPECT_FALSE(article.EstExtraite);
  TypeRuzMatiere ecrit;
  table->ConvertirVersRuz(article, ecrit, TRuzXiMrv::kModeLecture, 0, erreur);
  TMemoryStream sortie;
  TBinaryFormatter formateur(sortie);
  TSerialiseurArticle::De<TypeRuzMatiere>().Ecrire(formateur, &ecrit);
  // Reading, converting both ways and writing must give back the same bytes, so a field lost in
  // either direction shows up here unless its value is the default.
  EXPECT_EQ(Contenu(sortie), ligne);
}

// The empty subject: by origin, else the subject without label and code,
// else a new one; with creation forbidden only the origin counts.
struct TCasMatiereVide {
  const char* Nom;
  TypeOrigineCreationMatiere Origine;  // of the existing subject
  const char* Libelle;
  bool CreationInterdite;
  // Tells whether the existing subject becomes the empty one. When both this flag and the next are
  // false, the base must end without an empty subject.
  bool Adoptee;
  bool Creee;
};

class MatiereVide : public testing::TestWithParam<TCasMatiereVide> {};

TEST_P(MatiereVide, AssureeSelonLaBase) {
  const TCasMatiereVide& cas = GetParam();
  TBaseEtImage image = ImageMatieres({24, 0, 0, 0});
  auto& matieres = image.Base->Table<TXiMatiere>();
  TypeMatiere matiere = matieres.NouvelArticle();
  matiere.OrigineCreation = cas.Origine;
  matiere.Libelle = cas.Libelle;
  const uint32_t existante = matieres.Creer(matiere);
  // Built directly on the tables, without the services of a base. Its journal is expected to gain
  // one entry for a creation and none for an adoption.
  TGestionnaireArticlesInitiauxMatiere gestionnaire(matieres, &image.Base->Table<TXiMetaMatiere>());
  gestionnaire.CreerArticlesPrealables(cas.CreationInterdite);
  EXPECT_EQ(matieres.NombreArticles(), cas.Creee ? 2 : 1);
  EXPECT_EQ(gestionnaire.Services().Journal().size(), cas.Creee ? 1u : 0u);
  if (cas.Adoptee) {
    EXPECT_EQ(matieres.MatiereVide(), existante);
  } else if (cas.Creee) {
    ASSERT_NE(matieres.MatiereVide(), 0u);
    EXPECT_NE(matieres.MatiereVide(), existante);
    // A newly made empty subject is light grey, while an adopted one is not checked for its
    // colour.
    EXPECT_EQ(matieres.Donnees(matieres.MatiereVide()).CouleurMatiere, 0x00C0C0C0);
  } else {
    EXPECT_EQ(matieres.MatiereVide(), 0u);
  }
  // With creation allowed, the adopted or created row must carry the empty origin, so the user
  // subject of "SansLibelle" has its origin changed. "SansLibelleInterdite" also adopts its
  // unlabelled subject, but its origin is left out of the check.
  if (matieres.MatiereVide() != 0 && !cas.CreationInterdite) {
    EXPECT_EQ(matieres.Donnees(matieres.MatiereVide()).OrigineCreation, OCMa_Vide);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, MatiereVide,
    testing::Values(
        TCasMatiereVide{"ParOrigine", OCMa_Vide, "Vide", false, true, false},
        TCasMatiereVide{"SansLibelle", OCMa_Utilisateur, "", false, true, false},
        TCasMatiereVide{"SansLibelleInterdite", OCMa_Utilisateur, "", true, true, false},
        TCasMatiereVide{"Creation", OCMa_Utilisateur, "Maths", false, false, true},
        TCasMatiereVide{"AucuneInterdite", OCMa_Utilisateur, "Maths", true, false, false}),
    [](const testing::TestParamInfo<TCasMatiereVide>& AInfo) { return AInfo.param.Nom; });

// 23.x meta-subjects: the first "Matière non désignée" becomes the
// predefined one, unless a row of that origin came before.
TEST(MatieresStockees, MetaMatiereNonDesigneeAvant2400) {
  const struct {
    const char* Nom;
    // Chooses between two blocks of two rows: the predefined row followed by the namesake, or two
    // namesakes and no predefined row.
    bool OrigineLueAvant;
  } cas[] = {{"Premiere", false}, {"DejaLue", true}};
  for (const auto& c : cas) {
    TBaseEtImage image = ImageMatieres({23, 5, 0, 0});
    // The byte after the ident is the origin, here the predefined undesignated one; the label "ND"
    // shows that the origin counts and not the text. The first integer after the two labels is the
    // colour.
    const Octets avant = Octets{'A', 'r', 'T', 'i'} + Entier(1) + Octets{31} + Chaine("ND") +
                         Chaine("") + Entier(0) + Entier(0);
    const Octets ligne = Octets{'A', 'r', 'T', 'i'} + Entier(2) + Octets{0} +
                         Chaine("MATIÈRE NON DÉSIGNÉE") + Chaine("Long") + Entier(5) + Entier(0);
    const Octets suivante = Octets{'A', 'r', 'T', 'i'} + Entier(3) + Octets{0} +
                            Chaine("Matière non désignée") + Chaine("") + Entier(0) + Entier(0);
    // Labels are unique ignoring case: the later namesake only when the first is renamed.
    const Octets bloc = Entier(3) + Entier(2) + (c.OrigineLueAvant ? avant : Octets{}) + ligne +
                        (c.OrigineLueAvant ? Octets{} : suivante);
    const TRef<IErreur> erreur = image.LireBloc("METAMATIERE", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << c.Nom << essai::Messages(erreur);
    auto& metas = image.Base->Table<TXiMetaMatiere>();
    ASSERT_NE(metas.NumeroDIdent(2), 0u) << c.Nom;
    const TypeMetaMatiere& deux = metas.Donnees(metas.NumeroDIdent(2));
    // Row 2 is promoted only if nothing else holds the origin. With row 1 read first it stays a
    // user row.
    EXPECT_EQ(deux.OrigineCreation, c.OrigineLueAvant ? OCMM_Utilisateur : OCMM_Util_NonDesignee)
        << c.Nom;
    // Promotion also replaces the label by "Non désignée", while the long label and the colour are
    // kept as stored.
    EXPECT_EQ(deux.Libelle, c.OrigineLueAvant ? "MATIÈRE NON DÉSIGNÉE" : "Non désignée") << c.Nom;
    EXPECT_EQ(deux.LibelleLong, "Long") << c.Nom;
    EXPECT_EQ(deux.CouleurMeta, 5) << c.Nom;
    if (!c.OrigineLueAvant) {
      // Row 3 can keep the full label because row 2 has just given it up; as the second namesake
      // it remains a user row.
      ASSERT_NE(metas.NumeroDIdent(3), 0u);
      const TypeMetaMatiere& trois = metas.Donnees(metas.NumeroDIdent(3));
      EXPECT_EQ(trois.OrigineCreation, OCMM_Utilisateur);
      EXPECT_EQ(trois.Libelle, "Matière non désignée");
    }
  }
}

// The thirty predefined meta-subjects: made with the pillar of their code in
// a new base; with creation forbidden a user row of the label is still
// adopted, a missing one is not made.
TEST(MatieresStockees, MetaMatieresPredefinies) {
  TBaseEtImage image = ImageMatieres({24, 0, 0, 0});
  auto& piliers = image.Base->Table<TXiPilierDeCompetence>();
  TypePilierDeCompetence math = piliers.NouvelArticle();
  // The only pillar in the base, so only meta-subjects tied to this code can receive a pillar
  // number.
  math.Code = "MATH";
  const uint32_t pilierMath = piliers.Creer(math);
  auto& metas = image.Base->Table<TXiMetaMatiere>();
  TGestionnaireArticlesInitiauxMetaMatiere gestionnaire(metas, &piliers);
  // The argument forbids creation when true; here the rows may be made.
  gestionnaire.CreerArticlesSysteme(false);
  EXPECT_EQ(metas.NombreArticles(), 30);
  EXPECT_EQ(gestionnaire.Services().Journal().size(), 30u);
  // A sample of the thirty rows. SVT is tied to the MATH pillar; the others expect 0, since no
  // pillar with their code exists in this base. LATIN shows that the long label can differ
  // entirely from the label.
  const struct {
    TypeOrigineCreationMetaMatiere Origine;
    const char* Libelle;
    const char* LibelleLong;
    bool PilierMath;
  } attendues[] = {
      {OCMM_Pre_Francais, "FRANÇAIS", "FRANÇAIS", false},
      {OCMM_Pre_SVT, "SVT", "SCIENCES DE LA VIE ET DE LA TERRE", true},
      {OCMM_Pre_Latin, "LATIN", "OPTION FACULTATIVE", false},
      {OCMM_Pre_SectTechnAgricTert, "TECHNO. SCIENCES. DEC. VIE PRO.",
       "TECHNOLOGIE, SCIENCES ET DÉCOUVERTE DE LA VIE PROFESSIONNELLE ET DES MÉTIERS", false},
      {OCMM_Pre_HistoireDesArts, "HISTOIRE DES ARTS", "HISTOIRE DES ARTS", false},
  };
  for (const auto& a : attendues) {
    const uint32_t numero = metas.MetaMatiereDOrigine(a.Origine);
    ASSERT_NE(numero, 0u) << a.Libelle;
    EXPECT_EQ(metas.Donnees(numero).Libelle, a.Libelle);
    EXPECT_EQ(metas.Donnees(numero).LibelleLong, a.LibelleLong);
    EXPECT_EQ(metas.Donnees(numero).NumeroPilierDeCompetence, a.PilierMath ? pilierMath : 0u)
        << a.Libelle;
  }

  TBaseEtImage interdite = ImageMatieres({24, 0, 0, 0});
  auto& metasInterdites = interdite.Base->Table<TXiMetaMatiere>();
  TypeMetaMatiere latin = metasInterdites.NouvelArticle();
  latin.Libelle = "LATIN";
  const uint32_t numeroLatin = metasInterdites.Creer(latin);
  // The pillar table may be null, in which case the manager still adopts rows.
  TGestionnaireArticlesInitiauxMetaMatiere sansCreation(metasInterdites, nullptr);
  sansCreation.CreerArticlesSysteme(true);
  EXPECT_EQ(metasInterdites.NombreArticles(), 1);
  // The user row is matched by its label and receives the predefined origin in place. The journal
  // stays empty because adopting is not creating.
  EXPECT_EQ(metasInterdites.Donnees(numeroLatin).OrigineCreation, OCMM_Pre_Latin);
  EXPECT_TRUE(sansCreation.Services().Journal().empty());
}

// Subject and meta-subject services that make their rows in the tables and
// record each call with its arguments.
class TServicesMatieresEssai : public TObjetInterfacable,
                               public TServiceMatiereNonApplicable,
                               public TServiceMetaMatiereNonApplicable {
  CALVANE_CLASSE(TServicesMatieresEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceMatiere, IServiceMetaMatiere)

 public:
  // Both tables are held by reference, so the base that owns them must outlive the service.
  TServicesMatieresEssai(TXiMatiere& AMatieres, TXiMetaMatiere& AMetas)
      : FMatieres(AMatieres), FMetas(AMetas) {}
  void AffecterMetaMatiereParDefaut(uint32_t) override {}
  void Creer(const std::string& ALibelle, const std::string& ACode, uint32_t ANumeroMetaMatiere,
             TColor ACouleur, bool AAvecSousMatieresParDefaut, bool AAvecInitContraintes,
             uint32_t& ANumeroCree) override {
    // The two flags are joined without a space. An unnamed subject without meta-subject, in light
    // grey and with both flags false, gives "Matiere | 0 12632256 00".
    Appels.push_back("Matiere " + ALibelle + "|" + ACode + " " +
                     std::to_string(ANumeroMetaMatiere) + " " + std::to_string(ACouleur) + " " +
                     std::to_string(AAvecSousMatieresParDefaut) +
                     std::to_string(AAvecInitContraintes));
    // The row receives only the label, the code and the colour. The meta-subject number is logged
    // but not stored, and the origin is left for the caller to set.
    TypeMatiere matiere = FMatieres.NouvelArticle();
    matiere.Libelle = ALibelle;
    matiere.Code = ACode;
    matiere.CouleurMatiere = ACouleur;
    ANumeroCree = FMatieres.Creer(matiere);
  }
  void Creer(const std::string& ALibelle, const std::string& ALibelleLong, uint32_t ANumeroPilier,
             uint32_t& ANumeroCree) override {
    // Logged before the refusal below, so a refused request still counts as a call although it
    // makes no row.
    Appels.push_back("Meta " + ALibelle + " " + std::to_string(ANumeroPilier));
    if (ALibelle == Refuse) throw Exception("refus");
    TypeMetaMatiere meta = FMetas.NouvelArticle();
    meta.Libelle = ALibelle;
    // The suffix marks rows made here, which lets a test tell them from rows the manager would
    // make by itself.
    meta.LibelleLong = ALibelleLong + " (service)";
    meta.NumeroPilierDeCompetence = ANumeroPilier;
    ANumeroCree = FMetas.Creer(meta);
  }
  void Modifier(uint32_t, TypeMetaMatiere&, bool) override {}
  void ChercherOuCreerNonDesignee(uint32_t& ANumero) override {
    Appels.push_back("NonDesignee");
    // Answers whatever number the test has set, without checking that such a row exists, so a
    // false answer can be simulated.
    ANumero = NonDesignee;
  }
  // One log for both services, in call order.
  std::vector<std::string> Appels;
  std::string Refuse;
  uint32_t NonDesignee = 0;

 private:
  TXiMatiere& FMatieres;
  TXiMetaMatiere& FMetas;
};

// With the base's services, the empty subject is asked of the subject
// service as a light-grey subject without sub-subjects nor constraints, and
// then given its origin.
TEST(MatieresStockees, MatiereVideParLeService) {
  TBaseEtImage image = ImageMatieres({24, 0, 0, 0});
  auto& matieres = image.Base->Table<TXiMatiere>();
  auto& metas = image.Base->Table<TXiMetaMatiere>();
  essai::TServicesBaseEssai services(*image.Base);
  const TRef<TServicesMatieresEssai> service = Creer<TServicesMatieresEssai>(matieres, metas);
  services.Ajouter<IServiceMatiere>(service);
  // A labelled user subject cannot be adopted as the empty one, which forces the request to the
  // service.
  TypeMatiere maths = matieres.NouvelArticle();
  maths.Libelle = "Maths";
  matieres.Creer(maths);
  // The manager that the stored table registered with the base.
  image.Base->InitialiserArticles(&TXiMatiere::ClasseStatique(), false);
  ASSERT_EQ(service->Appels.size(), 1u);
  EXPECT_EQ(service->Appels[0], "Matiere | 0 " + std::to_string(0x00C0C0C0) + " 00");
  ASSERT_NE(matieres.MatiereVide(), 0u);
  // The service does not set this origin, so it proves that the manager completes the row after
  // the call.
  EXPECT_EQ(matieres.Donnees(matieres.MatiereVide()).OrigineCreation, OCMa_Vide);
  EXPECT_EQ(matieres.NombreArticles(), 2);
}

// The thirty meta-subjects are asked of the meta-subject service with their
// pillar; a refused one is missing and the others are still made.
TEST(MatieresStockees, MetaMatieresPredefiniesParLeService) {
  TBaseEtImage image = ImageMatieres({24, 0, 0, 0});
  auto& piliers = image.Base->Table<TXiPilierDeCompetence>();
  TypePilierDeCompetence math = piliers.NouvelArticle();
  math.Code = "MATH";
  const uint32_t pilierMath = piliers.Creer(math);
  auto& metas = image.Base->Table<TXiMetaMatiere>();
  essai::TServicesBaseEssai services(*image.Base);
  const TRef<TServicesMatieresEssai> service =
      Creer<TServicesMatieresEssai>(image.Base->Table<TXiMatiere>(), metas);
  // Makes the service throw for this single label.
  service->Refuse = "LATIN";
  services.Ajouter<IServiceMetaMatiere>(service);
  image.Base->InitialiserArticles(&TXiMetaMatiere::ClasseStatique(), false);
  // All thirty requests are made even though one throws, and 29 rows result: the exception is
  // contained and does not stop the loop.
  EXPECT_EQ(service->Appels.size(), 30u);
  EXPECT_EQ(metas.NombreArticles(), 29);
  EXPECT_EQ(metas.MetaMatiereDOrigine(OCMM_Pre_Latin), 0u);
  const uint32_t svt = metas.MetaMatiereDOrigine(OCMM_Pre_SVT);
  ASSERT_NE(svt, 0u);
  // The service stores the pillar number it is given, so the manager must have found the pillar
  // before making the request.
  EXPECT_EQ(metas.Donnees(svt).NumeroPilierDeCompetence, pilierMath);
  EXPECT_EQ(metas.Donnees(svt).LibelleLong, "SCIENCES DE LA VIE ET DE LA TERRE (service)");
}

// A 23.x subject without meta-subject gets the one the meta-subject service
// answers; an answer that names no row leaves it without one rather than
// with a dangling reference.
TEST(MatieresStockees, MetaMatiereNonDesigneeParLeService) {
  for (const bool reponseValide : {true, false}) {
    TBaseEtImage image = ImageMatieres({23, 0, 0, 0});
    auto& metas = image.Base->Table<TXiMetaMatiere>();
    TypeMetaMatiere autre = metas.NouvelArticle();
    autre.Libelle = "AUTRE";
    const uint32_t numeroAutre = metas.Creer(autre);
    essai::TServicesBaseEssai services(*image.Base);
    const TRef<TServicesMatieresEssai> service =
        Creer<TServicesMatieresEssai>(image.Base->Table<TXiMatiere>(), metas);
    // The valid answer is an ordinary user row, which shows that the number is taken as given once
    // the row exists. The number 777 names no row.
    service->NonDesignee = reponseValide ? numeroAutre : 777;
    services.Ajouter<IServiceMetaMatiere>(service);
    // The meta-subject ident of this row is 0, which makes the reader ask the service.
    const Octets bloc = Entier(6) + Entier(1) + Octets{'A', 'r', 'T', 'i'} +
                        LigneMatiereAvant2400(5, "HG", "Histoire", 0);
    const TRef<IErreur> erreur = image.LireBloc("MATIERE", std::string(Vue(bloc)));
    EXPECT_FALSE(erreur) << essai::Messages(erreur);
    auto& matieres = image.Base->Table<TXiMatiere>();
    const uint32_t numero = matieres.NumeroDIdent(5);
    ASSERT_NE(numero, 0u);
    // With 777 the subject ends with 0 and the block is still read without error.
    EXPECT_EQ(matieres.Donnees(numero).NumeroMetaMatiere, reponseValide ? numeroAutre : 0u);
    // One call and an unchanged row count show that, even after the false answer, the reader
    // neither asks again nor makes a meta-subject itself.
    EXPECT_EQ(service->Appels, std::vector<std::string>{"NonDesignee"});
    EXPECT_EQ(metas.NombreArticles(), 1);
  }
}

// The establishment of a staffing subject is required.
TEST(MatieresStockees, MatiereGEPEtablissementObligatoire) {
  TBaseEtImage image = ImageMatieres({24, 0, 0, 0});
  auto& etablissements = image.Base->Table<TXiEtablissementBase>();
  TypeEtablissementBase etablissement = etablissements.NouvelArticle();
  etablissement.Ident = 500;
  // Keeps the ident 500 set above, which the first case then resolves to this row number.
  const uint32_t numero = etablissements.TCustomXi::Creer(&etablissement);
  auto* table = dynamic_cast<TRuzMatiereGEP*>(image.Ruz->GetRuzDonneeParNom("MATIEREGEP"));
  ASSERT_NE(table, nullptr);
  const struct {
    uint32_t Ident;
    bool Erreur;
  } cas[] = {{500, false}, {0, true}, {501, true}};
  // Ident 0 fails just like the unknown 501: here it does not mean an accepted absence of
  // establishment.
  for (const auto& c : cas) {
    TypeRuzMatiereGEP ruz{4, "M1", "030201", "ANGLAIS", "ANGLAIS LV1", true, false, c.Ident};
    TypeMatiereGEP article;
    TRef<IErreur> erreur;
    table->ConvertirDepuisRuz(ruz, article, TRuzXiMrv::kModeLecture, erreur);
    EXPECT_EQ(static_cast<bool>(erreur), c.Erreur) << c.Ident;
    // An error leaves the establishment number at 0 but does not stop the conversion, since the
    // code and the ETP flag are expected in all three cases.
    EXPECT_EQ(article.NumeroEtablissementBase, c.Erreur ? 0u : numero);
    EXPECT_EQ(article.Matricule, "M1");
    EXPECT_TRUE(article.ETP);
  }
}

}  // namespace
}  // namespace calvane
