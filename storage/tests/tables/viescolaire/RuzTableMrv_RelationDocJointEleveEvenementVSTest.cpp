/*
 * Checks the stored link tables between pupils and other records: documents joined to school-life
 * events, guardians and grants. One test establishes from which product and version each table
 * exists, another follows an event ident into the table chosen by its kind byte, and the last
 * reads a guardian link and writes it back. References are created in the in-memory base before
 * LireBloc runs, because the reader replaces stored idents with row numbers at that point.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/absences/TableMrv_Retard.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/responsables/TableMrv_Responsable.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/eleves/RuzTableMrv_RelationBourseEleve.h"
#include "storage/tables/responsables/RuzTableMrv_RelationEleveResponsable.h"
#include "storage/tables/viescolaire/RuzTableMrv_RelationDocJointEleveEvenementVS.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

const Octets kArTiLiensEleve{'A', 'r', 'T', 'i'};

// The four link tables share one image, so a single product and version pair can be checked
// against all of them at once.
TBaseEtImage ImageLiensEleve(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit,
                      {InstanciateurTableMrv("RELATIONDOCJOINTELEVEEVENEMENTVS"),
                       InstanciateurTableMrv("RELATIONELEVERESPONSABLE"),
                       InstanciateurTableMrv("RELATIONBOURSEELEVE"),
                       InstanciateurTableMrv("RELATIONBOURSEELEVEGEP")});
}

TEST(LiensEleveStockes, PremieresVersions) {
  const struct {
    uint8_t Produit;
    TypeVersion Version;
    bool DocJoint;     // 24.0.0.0 for every product, as the grants
    bool Responsable;  // 20.0.0.0, 20.0.0.0, 11.0.0.0, always
  } cas[] = {{PQS_CALVANE, {10, 0, 0, 0}, false, false},
             {PQS_CALVANE, {11, 0, 0, 0}, false, true},
             {PQS_ZAV, {19, 0, 0, 0}, false, false},
             {PQS_MORVEX, {23, 9, 0, 0}, false, true},
             {4, {1}, false, true},
             {PQS_ZAV, {24, 0, 0, 0}, true, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensEleve(un.Version, un.Produit);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONDOCJOINTELEVEEVENEMENTVS") != nullptr,
              un.DocJoint)
        << int(un.Produit);
    // Both grant tables are expected exactly where the joined documents are, so they share that
    // column instead of having their own.
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONBOURSEELEVE") != nullptr, un.DocJoint);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONBOURSEELEVEGEP") != nullptr, un.DocJoint);
    EXPECT_EQ(image.Ruz->GetRuzDonneeParNom("RELATIONELEVERESPONSABLE") != nullptr, un.Responsable)
        << int(un.Produit);
  }
}

// The event is found in the table of its kind; a kind beyond the last one is
// reported with its own detail.
TEST(LiensEleveStockes, EvenementSelonSonGenre) {
  // The same event ident, 0x31, is stored for each kind while only a late arrival with that ident
  // exists, so the kind byte alone decides whether it is found. The late arrival resolves to
  // number 1; the sanction lookup fails and reports 49, which is 0x31 in decimal; kind 10 has no
  // table to search.
  const struct {
    uint8_t Genre;
    uint32_t Numero;
    const char* Erreur;  // besides the missing document
    bool ErreurGenre;
  } cas[] = {
      {GEVS_Retard, 1, "", false}, {GEVS_Sanction, 0, "IDENT = 49", false}, {10, 0, "", true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageLiensEleve({24, 0, 0, 0});
    auto& retards = image.Base->Table<TXiRetard>();
    TypeRetard retard = retards.NouvelArticle();
    retard.Ident = 0x31;
    ASSERT_EQ(retards.TCustomXi::Creer(&retard), 1u);
    // The row holds its own ident, the document 0x11, the kind byte and the event ident. No
    // document 0x11 is created, so an error is expected even when the event is found.
    const Octets bloc = Entier(0x71) + Entier(1) + kArTiLiensEleve + Entier(0x71) + Entier(0x11) +
                        Octets{un.Genre} + Entier(0x31);
    const TRef<IErreur> erreur =
        image.LireBloc("RELATIONDOCJOINTELEVEEVENEMENTVS", std::string(Vue(bloc)));
    const std::string messages = Messages(erreur);
    EXPECT_NE(messages.find(un.Erreur), std::string::npos) << int(un.Genre) << messages;
    EXPECT_EQ(messages.find("EvenementVS inexistant") != std::string::npos, un.ErreurGenre)
        << int(un.Genre) << messages;
    auto& liens = image.Base->Table<TXiRelationDocJointEleveEvenementVS>();
    // A row with unresolved references is still loaded, with 0 in place of the number it could not
    // find.
    ASSERT_EQ(liens.NombreArticles(), 1u);
    EXPECT_EQ(liens.Donnees(liens.NumeroDIdent(0x71)).NumeroEvenementVS, un.Numero)
        << int(un.Genre);
  }
}

// Pupil and guardian are both row 1 of their tables but have different idents, so looking either
// one up in the wrong table would fail.
TEST(LiensEleveStockes, ResponsableReluEtReecritALIdentique) {
  TBaseEtImage image = ImageLiensEleve({24, 0, 0, 0});
  auto& eleves = image.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 0x21;
  eleve.Nom = "Martin";
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& responsables = image.Base->Table<TXiResponsable>();
  TypeResponsable responsable = responsables.NouvelArticle();
  responsable.Ident = 0x22;
  responsable.Nom = "Martin";
  ASSERT_EQ(responsables.TCustomXi::Creer(&responsable), 1u);
  // After the three idents come an integer left at 0, four single bytes, the integer 2 and a last
  // single byte. Four of these five bytes are checked by field below; the remaining one and the 0
  // are covered by the byte comparison at the end.
  const Octets bloc = Entier(0x71) + Entier(1) + kArTiLiensEleve + Entier(0x71) + Entier(0x21) +
                      Entier(0x22) + Entier(0) + Octets{1, 0, 1, 0} + Entier(2) + Octets{1};
  const TRef<IErreur> erreur = image.LireBloc("RELATIONELEVERESPONSABLE", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& liens = image.Base->Table<TXiRelationEleveResponsable>();
  const TypeRelationEleveResponsable& lu = liens.Donnees(liens.NumeroDIdent(0x71));
  EXPECT_EQ(lu.NumeroEleve, 1u);
  EXPECT_EQ(lu.NumeroResponsable, 1u);
  EXPECT_TRUE(lu.DestinataireBulletin);
  EXPECT_FALSE(lu.DestinataireInfosEleve);
  EXPECT_TRUE(lu.DestinataireInfosProfesseur);
  EXPECT_EQ(lu.ResponsableLegal, 2u);
  EXPECT_TRUE(lu.AccesEspaceParents);
  // Writing starts from the row numbers, so equality also proves that both were turned back into
  // 0x21 and 0x22.
  const std::string ecrit = image.EcrireBloc("RELATIONELEVERESPONSABLE");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

}  // namespace
}  // namespace calvane
