/*
 * Checks the stored motive tables for pupil absences, late arrivals, resource absences and exits:
 * the class chosen per product and version, the bytes of a row, and the rows added after a read.
 * Format 23 is the dividing line for pupil and late motives, as earlier rows lack the
 * ADispositionParents byte and derive it from the origin. Initial motives are tested both through
 * a block read, which fills the table by itself, and through the managers called directly with
 * creation allowed or forbidden. The managers' journal shows which rows they made or changed.
 */
#include <gtest/gtest.h>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/InstanciateursTablesMrv.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceEleve.h"
#include "storage/tables/absences/RuzTableMrv_MotifAbsenceRessource.h"
#include "storage/tables/absences/RuzTableMrv_MotifRetard.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

// The product defaults to Calvane, which the tests of row contents use; the class-selection test
// builds its own image instead.
TBaseEtImage ImageMotifs(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(
      AVersion, AProduit,
      {InstanciateurTableMrv("MOTIFABSENCEELEVE"), InstanciateurTableMrv("MOTIFABSENCERESSOURCE"),
       InstanciateurTableMrv("MOTIFDESORTIE"), InstanciateurTableMrv("MOTIFRETARD")});
}

struct TCasLecteurMotif {
  const char* Nom;
  const char* Table;
  uint8_t Produit;
  TypeVersion Version;
  const char* Classe;  // null: no stored table
};

class LecteursMotifs : public testing::TestWithParam<TCasLecteurMotif> {};

TEST_P(LecteursMotifs, SelonProduitEtVersion) {
  const TCasLecteurMotif& cas = GetParam();
  // The full list of tables is used here, not the short list of ImageMotifs, so the choice is made
  // among the real registrations.
  TBaseEtImage image(cas.Version, cas.Produit, InstanciateursTablesMrv());
  TCustomRuzDonnee* table = image.Ruz->GetRuzDonneeParNom(cas.Table);
  // The null case must end here, since the lines below read the class of the table.
  if (!cas.Classe) {
    EXPECT_EQ(table, nullptr);
    return;
  }
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->Classe().Nom, std::string_view(cas.Classe));
}

INSTANTIATE_TEST_SUITE_P(
    Cas, LecteursMotifs,
    testing::Values(
        TCasLecteurMotif{"EleveCalvane22",
                         "MOTIFABSENCEELEVE",
                         PQS_CALVANE,
                         {22, 9, 9, 9},
                         "TRuzMotifAbsenceEleveMrvAvant23_0_0"},
        TCasLecteurMotif{"EleveCalvane23",
                         "MOTIFABSENCEELEVE",
                         PQS_CALVANE,
                         {23, 0, 0, 0},
                         "TRuzMotifAbsenceEleve"},
        TCasLecteurMotif{"EleveZav19", "MOTIFABSENCEELEVE", PQS_ZAV, {19, 0, 0, 0}, nullptr},
        TCasLecteurMotif{"EleveCalvane5",
                         "MOTIFABSENCEELEVE",
                         PQS_CALVANE,
                         {5, 0, 0, 0},
                         "TRuzMotifAbsenceEleveMrvAvant23_0_0"},
        TCasLecteurMotif{"RetardMorvex19", "MOTIFRETARD", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurMotif{"RetardMorvex22",
                         "MOTIFRETARD",
                         PQS_MORVEX,
                         {22, 0, 0, 0},
                         "TRuzMotifRetardMrvAvant23_0_0"},
        TCasLecteurMotif{
            "RetardCalvane24", "MOTIFRETARD", PQS_CALVANE, {24, 0, 5, 0}, "TRuzMotifRetard"},
        TCasLecteurMotif{
            "RessourceMorvex19", "MOTIFABSENCERESSOURCE", PQS_MORVEX, {19, 0, 0, 0}, nullptr},
        TCasLecteurMotif{"RessourceZav5",
                         "MOTIFABSENCERESSOURCE",
                         PQS_ZAV,
                         {5, 0, 0, 0},
                         "TRuzMotifAbsenceRessource"},
        TCasLecteurMotif{"SortieCalvane9", "MOTIFDESORTIE", PQS_CALVANE, {9, 9, 0, 0}, nullptr},
        TCasLecteurMotif{
            "SortieCalvane10", "MOTIFDESORTIE", PQS_CALVANE, {10, 0, 0, 0}, "TRuzMotifDeSortie"},
        TCasLecteurMotif{"SortieOv1", "MOTIFDESORTIE", PQS_OV, {1}, "TRuzMotifDeSortie"}),
    [](const testing::TestParamInfo<TCasLecteurMotif>& AInfo) { return AInfo.param.Nom; });

// A pupil-absence motive row, current form or before 23 (no last byte).
Octets LigneMotifAbsenceEleve(int32_t AIdent, uint8_t AOrigine, std::string_view ALibelle,
                              bool AAvant23, uint8_t ADisposition = 0) {
  // The colour is given as the bytes 01 02 03 00 so that its byte order can be checked. The flags
  // 1, 0, 1 differ in the middle, which is Recevable.
  Octets ligne = Octets{'A', 'r', 'T', 'i'} + Entier(AIdent) + Octets{AOrigine} + Chaine("C") +
                 Chaine(ALibelle) + Octets{0x01, 0x02, 0x03, 0x00} + Octets{1, 0, 1} + Entier(0) +
                 Octets{0} + Entier(0);
  // The trailing byte is ADispositionParents. Leaving it out must go together with a version
  // before 23, otherwise the reader would expect a row one byte longer.
  if (!AAvant23) ligne.push_back(ADisposition);
  return ligne;
}

struct TCasDispositionParents {
  const char* Nom;
  TypeVersion Version;
  // For a row before 23 this origin decides the expected flag; for a current row it must have no
  // effect.
  uint8_t Origine;
  // Ignored for rows before 23, which have no byte to hold it.
  uint8_t Stocke;  // the stored flag of a current row
  bool Attendu;
};

class DispositionParentsMotifAbsenceEleve : public testing::TestWithParam<TCasDispositionParents> {
};

TEST_P(DispositionParentsMotifAbsenceEleve, SelonOrigineAvant23) {
  const TCasDispositionParents& cas = GetParam();
  const bool avant23 = VersionAvant(cas.Version, TypeVersion{23});
  const Octets bloc =
      Entier(5) + Entier(1) + LigneMotifAbsenceEleve(5, cas.Origine, "m", avant23, cas.Stocke);
  TBaseEtImage image = ImageMotifs(cas.Version);
  image.Base->Table<TXiMotifAbsenceEleve>().SetDernierIdent(0);
  const TRef<IErreur> erreur = image.LireBloc("MOTIFABSENCEELEVE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiMotifAbsenceEleve>();
  // The row is found by Ident, not by a fixed position, because a read can add motives of its own
  // to the table.
  const uint32_t numero = table.NumeroDIdent(5);
  ASSERT_NE(numero, 0u);
  const TypeMotifAbsenceEleve lu = table.Donnees(numero);
  EXPECT_EQ(lu.ADispositionParents, cas.Attendu);
  // The least significant byte comes first: 01 02 03 00 reads as 0x030201.
  EXPECT_EQ(lu.Couleur, 0x030201);
  EXPECT_TRUE(lu.Sante);
  EXPECT_FALSE(lu.Recevable);
  EXPECT_TRUE(lu.HorsEtablissement);
}

// Before 23, origins 10 and 2 give true, 16 and 0 give false. The two cases at 23 store the
// opposite of what their origins would give, 1 for origin 16 and 0 for origin 10, so they pass
// only if the stored byte is used.
INSTANTIATE_TEST_SUITE_P(
    Cas, DispositionParentsMotifAbsenceEleve,
    testing::Values(TCasDispositionParents{"RaisonFamiliale22", {22, 0, 1, 1}, 10, 0, true},
                    TCasDispositionParents{"SansExcuses22", {22, 0, 1, 1}, 16, 0, false},
                    TCasDispositionParents{"Maladie22", {22, 0, 0, 0}, 2, 0, true},
                    TCasDispositionParents{"Utilisateur22", {22, 0, 0, 0}, 0, 0, false},
                    TCasDispositionParents{"Stocke23", {23, 0, 0, 0}, 16, 1, true},
                    TCasDispositionParents{"NonStocke23", {23, 0, 0, 0}, 10, 0, false}),
    [](const testing::TestParamInfo<TCasDispositionParents>& AInfo) { return AInfo.param.Nom; });

Octets LigneMotifRetard(int32_t AIdent, uint8_t AOrigine, std::string_view ACode,
                        std::string_view ALibelle, bool AAvant23) {
  // The last byte of this part is Dispense, set to 1.
  Octets ligne = Octets{'A', 'r', 'T', 'i'} + Entier(AIdent) + Octets{AOrigine} + Chaine(ACode) +
                 Chaine(ALibelle) + Entier(0x00FF00) + Entier(0) + Entier(0) + Octets{1};
  // The added ADispositionParents byte is fixed at 1, so a current row built here suits only a
  // motive that has the flag set.
  if (!AAvant23) ligne.push_back(1);
  return ligne;
}

// Before 23 the flag comes from the origin; the row is written back in the
// current form, the flag after Dispense.
TEST(MotifsStockes, RetardAvant23RecritAuFormatCourant) {
  // The header gives last Ident 8 and two rows. Neither row carries the flag: origin 4 must turn
  // it on and origin 1 must leave it off.
  const Octets bloc = Entier(8) + Entier(2) + LigneMotifRetard(7, 4, "TR", "Transport", true) +
                      LigneMotifRetard(8, 1, "CA", "Convocation", true);
  TBaseEtImage image = ImageMotifs({22, 5, 0, 0});
  const TRef<IErreur> erreur = image.LireBloc("MOTIFRETARD", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiMotifRetard>();
  // Looking up by Ident keeps these checks independent of the numbers the rows received.
  EXPECT_TRUE(table.Donnees(table.NumeroDIdent(7)).ADispositionParents);
  EXPECT_FALSE(table.Donnees(table.NumeroDIdent(8)).ADispositionParents);
  EXPECT_TRUE(table.Donnees(table.NumeroDIdent(8)).Dispense);
  // A non-empty table only gets the reason not yet known.
  EXPECT_EQ(table.NombreArticles(), 3u);
  // This motive is the third row, added to the two that were read.
  EXPECT_NE(table.GetMotifNonEncoreConnu(), 0u);

  // The current form is checked on a motive created in a second image with the same values as the
  // first row read above, not on the table that was just read.
  TBaseEtImage courante = ImageMotifs({24, 0, 5, 0});
  auto& cible = courante.Base->Table<TXiMotifRetard>();
  TypeMotifRetard motif = cible.NouvelArticle();
  motif.OrigineCreation = TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeTransport;
  motif.Code = "TR";
  motif.Libelle = "Transport";
  motif.Couleur = 0x00FF00;
  motif.Dispense = true;
  motif.ADispositionParents = true;
  // With 6 as last Ident the motive becomes 7, as in the expected row. The counter must be set
  // before Creer, which assigns the Ident.
  cible.SetDernierIdent(6);
  cible.Creer(motif);
  const std::string ecrit = courante.EcrireBloc("MOTIFRETARD");
  // Passing false adds the flag byte, so the expected row is the short one with a final 1.
  const Octets attendu = Entier(7) + Entier(1) + LigneMotifRetard(7, 4, "TR", "Transport", false);
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), attendu);
}

// An empty table read from a base gets the fixed motive first, then the
// national list in origin order; every row gets its label, code and flags.
TEST(MotifsStockes, TableEleveVideRecoitLaListeNationale) {
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  // A last Ident of 0 and a count of 0 form a complete block with no rows; it is this read that
  // triggers the filling of the table.
  const TRef<IErreur> erreur =
      image.LireBloc("MOTIFABSENCEELEVE", std::string(Vue(Entier(0) + Entier(0))));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiMotifAbsenceEleve>();
  // The fixed motive plus the eighteen of the national list.
  ASSERT_EQ(table.NombreArticles(), 19u);
  std::vector<int> origines;
  // The rows are walked in the table's own order, so the comparison below checks the order of
  // creation as well as the set of origins.
  for (uint32_t numero : table.ListeNumeros())
    origines.push_back(table.Donnees(numero).OrigineCreation);
  // Origin 19 is the fixed motive. It leads although it has the highest value, because it is made
  // before the list of 1 to 18.
  const std::vector<int> attendues = {19, 1,  2,  3,  4,  5,  6,  7,  8, 9,
                                      10, 11, 12, 13, 14, 15, 16, 17, 18};
  EXPECT_EQ(origines, attendues);
  // The lookups by fixed motive and by origin answer a row number, which Donnees then turns into
  // the row.
  const TypeMotifAbsenceEleve inconnu = table.Donnees(table.MotifNonEncoreConnu());
  EXPECT_EQ(inconnu.Libelle, "Motif non encore connu");
  EXPECT_EQ(inconnu.Code, "MNC");
  EXPECT_EQ(inconnu.Couleur, 0xFFFFFF);
  EXPECT_FALSE(inconnu.Recevable);
  EXPECT_TRUE(inconnu.HorsEtablissement);
  const TypeMotifAbsenceEleve convocation =
      table.Donnees(table.MotifDOrigine(OCMAE_Expl_ConvocationAdministrative));
  EXPECT_EQ(convocation.Libelle, "CONVOCATION ADMINISTRATIV");
  EXPECT_EQ(convocation.Code, "CA");
  EXPECT_FALSE(convocation.HorsEtablissement);
  const TypeMotifAbsenceEleve famille =
      table.Donnees(table.MotifDOrigine(OCMAE_Expl_RaisonFamilliale));
  EXPECT_EQ(famille.Code, "RF");
  EXPECT_EQ(famille.Couleur, 0x008000);
  // The same origin-based rule shows here for a generated row: a family reason is at the parents'
  // disposal.
  EXPECT_TRUE(famille.ADispositionParents);
  EXPECT_FALSE(famille.Sante);
  const TypeMotifAbsenceEleve infirmerie =
      table.Donnees(table.MotifDOrigine(OCMAE_Expl_Infirmerie));
  EXPECT_TRUE(infirmerie.Sante);
  EXPECT_TRUE(infirmerie.Recevable);
  EXPECT_FALSE(infirmerie.HorsEtablissement);
}

TEST(MotifsStockes, TableEleveNonVideNeRecoitQueLeMotifFixe) {
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  // Origin 0 marks a user's motive. One such row is enough for the table to count as not empty, so
  // the national list must stay out.
  const Octets bloc = Entier(3) + Entier(1) + LigneMotifAbsenceEleve(3, 0, "Perso", false);
  EXPECT_FALSE(image.LireBloc("MOTIFABSENCEELEVE", std::string(Vue(bloc))));
  auto& table = image.Base->Table<TXiMotifAbsenceEleve>();
  // The user's row and the fixed motive.
  EXPECT_EQ(table.NombreArticles(), 2u);
  EXPECT_NE(table.MotifNonEncoreConnu(), 0u);
}

struct TCasMotifRetardNonEncoreConnu {
  const char* Nom;
  // Passed on to CreerArticlesSysteme; when true, the manager may neither add nor change a row.
  bool CreationInterdite;
};

class MotifRetardNonEncoreConnu : public testing::TestWithParam<TCasMotifRetardNonEncoreConnu> {};

// A user's reason with the fixed label becomes the fixed reason instead of a
// second row being made; with creation forbidden nothing changes.
TEST_P(MotifRetardNonEncoreConnu, MotifUtilisateurAdopte) {
  // Both cases run the same steps and part only at the expectations.
  const bool interdite = GetParam().CreationInterdite;
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  auto& table = image.Base->Table<TXiMotifRetard>();
  TypeMotifRetard motif = table.NouvelArticle();
  // The label is the one thing that links this row to the fixed reason. The code and the two flags
  // are set to other values than the fixed reason has, so that adopting the row visibly overwrites
  // them.
  motif.Libelle = "Motif non encore connu";
  motif.Code = "X";
  motif.Dispense = true;
  motif.ADispositionParents = true;
  const uint32_t numero = table.Creer(motif);
  // The manager works straight on the table, without a block read, so its two steps can be called
  // with chosen arguments.
  TGestionnaireArticlesInitiauxMotifRetard gestionnaire(table);
  gestionnaire.CreerArticlesSysteme(interdite);
  // With the argument 1 no default reason is added, whereas the later test passes 0 on an empty
  // table and gets the whole list.
  gestionnaire.CreerArticlesParDefaut(1);
  EXPECT_EQ(table.NombreArticles(), 1u);
  const TypeMotifRetard lu = table.Donnees(numero);
  // With creation forbidden, an empty journal and the untouched origin and code show that the row
  // was not adopted.
  if (interdite) {
    EXPECT_TRUE(gestionnaire.Journal().empty());
    EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMotifRetard::OCMR_Utilisateur);
    EXPECT_EQ(lu.Code, "X");
    return;
  }
  // A single "Modifier" entry with the row's number: the row was changed in place and keeps its
  // number, so references to it stay valid.
  EXPECT_EQ(gestionnaire.Journal(), std::vector<std::string>{"Modifier " + std::to_string(numero)});
  EXPECT_EQ(lu.OrigineCreation, TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
  EXPECT_EQ(lu.Code, "MNC");
  // Adoption also resets the flags that the user had set.
  EXPECT_FALSE(lu.Dispense);
  EXPECT_FALSE(lu.ADispositionParents);
}

INSTANTIATE_TEST_SUITE_P(Cas, MotifRetardNonEncoreConnu,
                         testing::Values(TCasMotifRetardNonEncoreConnu{"Permise", false},
                                         TCasMotifRetardNonEncoreConnu{"Interdite", true}),
                         [](const testing::TestParamInfo<TCasMotifRetardNonEncoreConnu>& AInfo) {
                           return AInfo.param.Nom;
                         });

TEST(MotifsStockes, RetardCreationInterditeNeCreeRien) {
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  auto& table = image.Base->Table<TXiMotifRetard>();
  TGestionnaireArticlesInitiauxMotifRetard gestionnaire(table);
  // The forbidden call must leave the table empty, which lets the same manager and table be used
  // for the permitted run that follows.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(table.NombreArticles(), 0u);
  gestionnaire.CreerArticlesSysteme(false);
  gestionnaire.CreerArticlesParDefaut(0);
  // The total over both calls, the system step and the default list.
  ASSERT_EQ(table.NombreArticles(), 14u);
  // MotifPredefini turns an origin into a row number after the manager has run. The two reasons
  // chosen differ in ADispositionParents, so both outcomes are covered.
  const TypeMotifRetard reveil = table.Donnees(
      table.MotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Expl_ProblemeDeReveil));
  EXPECT_EQ(reveil.Libelle, "PROBLEME DE REVEIL");
  EXPECT_EQ(reveil.Code, "PR");
  EXPECT_FALSE(reveil.ADispositionParents);
  const TypeMotifRetard famille = table.Donnees(
      table.MotifPredefini(TypeOrigineCreationMotifRetard::OCMR_Expl_RaisonFamilliale));
  EXPECT_TRUE(famille.ADispositionParents);
  EXPECT_EQ(famille.Couleur, 0x00FF00);
}

// A user's "Maladie" stands for the predefined motive but keeps its origin;
// the fourteen others are made, each with its colour and statuses.
TEST(MotifsStockes, RessourceMaladieUtilisateurReconnue) {
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  auto& table = image.Base->Table<TXiMotifAbsenceRessource>();
  TypeMotifAbsenceRessource maladie = table.NouvelArticle();
  // The row is recognised by its label alone, as its origin stays that of a user's motive.
  maladie.Libelle = "Maladie";
  const uint32_t numero = table.Creer(maladie);
  TGestionnaireArticlesInitiauxMotifAbsenceRessource gestionnaire(table);
  gestionnaire.CreerArticlesSysteme(false);
  // The predefined motive resolves to the user's row. Unlike the late reason adopted above, this
  // row is not given a new origin, so code that needs the predefined motive must ask
  // MotifPredefini and not compare origins.
  EXPECT_EQ(table.MotifPredefini(OCMAR_Pre_Maladie), numero);
  EXPECT_EQ(table.Donnees(numero).OrigineCreation, OCMAR_Utilisateur);
  EXPECT_EQ(table.NombreArticles(), 15u);
  // Fifteen rows but fourteen entries: one for each motive made and none for the user's row, which
  // was left as it was.
  EXPECT_EQ(gestionnaire.Journal().size(), 14u);
  const TypeMotifAbsenceRessource culture =
      table.Donnees(table.MotifPredefini(OCMAR_Pre_ActiviteCulturelle));
  EXPECT_EQ(culture.Libelle, "Activité culturelle");
  EXPECT_EQ(culture.CouleurMotif, 0xF0CAA6);
  // The statuses are ordered by resource kind, so their position matters: here the first kind
  // accompanies, the next three count as pupil absence and the last has none.
  const TypeTableauStatutsMotifs sortie{Accompagnateur, AbsEleve, AbsEleve, AbsEleve, SMAucun};
  EXPECT_EQ(culture.StatutMotif, sortie);
  const TypeMotifAbsenceRessource syndicat =
      table.Donnees(table.MotifPredefini(OCMAR_Pre_Syndicat));
  EXPECT_EQ(syndicat.StatutMotif[0], Administratif);
}

TEST(MotifsStockes, RessourceCreationInterditeNoteZero) {
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  auto& table = image.Base->Table<TXiMotifAbsenceRessource>();
  TGestionnaireArticlesInitiauxMotifAbsenceRessource gestionnaire(table);
  // When creation is forbidden and the table is empty there is nothing to recognise, and the
  // lookup answers 0, which is no row number.
  gestionnaire.CreerArticlesSysteme(true);
  EXPECT_EQ(table.NombreArticles(), 0u);
  EXPECT_EQ(table.MotifPredefini(OCMAR_Pre_Stage), 0u);
  // The labels can be asked for without a table. 0 and 16 lie just outside the fifteen predefined
  // motives and get the same answer, while 2 gets its label.
  EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(0), "");
  EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(16), "");
  EXPECT_EQ(TMotifsAbsenceParDefaut::GetLibelle(2), "Garde d'enfant");
}

// Statuses are five bytes, one per resource kind.
TEST(MotifsStockes, RessourceOctetParOctet) {
  // After the Ident come origin 11, the colour, the five status bytes, the label and a final byte
  // for StatutDEP, where 2 stands for depSystemeEducatif.
  const Octets bloc = Entier(4) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + Entier(4) + Octets{11} +
                      Entier(0x800080) + Octets{3, 4, 4, 4, 0} + Chaine("Sortie") + Octets{2};
  TBaseEtImage image = ImageMotifs({24, 0, 5, 0});
  const TRef<IErreur> erreur = image.LireBloc("MOTIFABSENCERESSOURCE", std::string(Vue(bloc)));
  EXPECT_FALSE(erreur) << Messages(erreur);
  auto& table = image.Base->Table<TXiMotifAbsenceRessource>();
  const TypeMotifAbsenceRessource lu = table.Donnees(table.NumeroDIdent(4));
  EXPECT_EQ(lu.StatutDEP, depSystemeEducatif);
  // Index 1 is the second status byte, whose value 4 is AbsEleve.
  EXPECT_EQ(lu.StatutMotif[1], AbsEleve);
  // The stored origin 11 is enough to tie the row to the predefined school outing, so the lookup
  // gives the row that was read and not a newly made one.
  EXPECT_EQ(table.MotifPredefini(OCMAR_Pre_SortiePedagogique), table.NumeroDIdent(4));
}

}  // namespace
}  // namespace calvane
