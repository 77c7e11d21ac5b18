/*
 * Feeds hand-built SERVICEGEP rows to the reader and checks that a flag in the row decides whether
 * its group ident is looked up among divisions or among groups. The helpers first create the
 * referenced rows with chosen idents, then build the row and wrap it in a block. An ident found in
 * the wrong table gives an error and an empty reference, but the row itself is kept. Rows read
 * without error are written back and must give the same bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/etablissements/TableMrv_EtablissementBase.h"
#include "schooldata/gep/TableMrv_DivisionGEP.h"
#include "schooldata/groupes/TableMrv_GroupeGEP.h"
#include "schooldata/matieres/TableMrv_MatiereGEP.h"
#include "schooldata/notation/TableMrv_ModaliteGEP.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/gep/RuzTableMrv_ServiceGEP.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageServicesGEP(const TypeVersion& AVersion, uint8_t AProduit = PQS_CALVANE) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("SERVICEGEP")});
}

// Adds a row whose ident is chosen by the caller and returns its number. The qualified call to the
// base class method takes the row with the ident already set, where the tables' own Creer numbers
// rows from the last ident.
template <class X>
uint32_t LigneReferenceServiceGEP(X& ATable, uint32_t AIdent) {
  auto article = ATable.NouvelArticle();
  article.Ident = AIdent;
  return ATable.TCustomXi::Creer(&article);
}

// Modality 0x11, subject 0x21, no teacher, group AIdentGroupe, no
// discipline, durations 1 to 4, compulsory, handled, establishment 0x51.
Octets LigneServiceGEP(bool AEstGroupe, uint32_t AIdentGroupe) {
  return Entier(0x71) + Octets{AEstGroupe ? uint8_t{1} : uint8_t{0}} + Chaine("M1") + Chaine("A7") +
         Entier(0x11) + Entier(0x21) + Entier(0) + Entier(static_cast<int32_t>(AIdentGroupe)) +
         Entier(0) + Entier(1) + Entier(2) + Entier(3) + Entier(4) + Octets{Obligatoire} +
         Octets{1} + Entier(0x51);
}

// Wraps one row: last ident 0x71, which is also the ident of the row, then the count 1 and the
// marker.
Octets BlocServiceGEP(const Octets& ALigne) {
  return Entier(0x71) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + ALigne;
}

// Division 0x31 and group 0x41 of the national data.
TEST(ServicesGEPStockes, GroupeOuDivisionSelonLeDrapeau) {
  // The last two cases swap the idents: with the flag set, 0x31 is sought among the groups, where
  // it does not exist, although a division has it.
  const struct {
    const char* Nom;
    bool EstGroupe;
    uint32_t IdentGroupe;
    bool Erreur;
  } cas[] = {{"division", false, 0x31, false},
             {"groupe", true, 0x41, false},
             {"groupe qui est une division", true, 0x31, true},
             {"division qui est un groupe", false, 0x41, true}};
  for (const auto& un : cas) {
    TBaseEtImage image = ImageServicesGEP({24, 0, 0, 0});
    ASSERT_NE(LigneReferenceServiceGEP(image.Base->Table<TXiModaliteGEP>(), 0x11), 0u);
    ASSERT_NE(LigneReferenceServiceGEP(image.Base->Table<TXiMatiereGEP>(), 0x21), 0u);
    // These two numbers are kept because the row read back must hold a row number and not the
    // stored ident.
    const uint32_t division = LigneReferenceServiceGEP(image.Base->Table<TXiDivisionGEP>(), 0x31);
    const uint32_t groupe = LigneReferenceServiceGEP(image.Base->Table<TXiGroupeGEP>(), 0x41);
    ASSERT_NE(division, 0u);
    ASSERT_NE(groupe, 0u);
    ASSERT_NE(LigneReferenceServiceGEP(image.Base->Table<TXiEtablissementBase>(), 0x51), 0u);
    const Octets bloc = BlocServiceGEP(LigneServiceGEP(un.EstGroupe, un.IdentGroupe));
    const TRef<IErreur> erreur = image.LireBloc("SERVICEGEP", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << un.Nom << ": " << Messages(erreur);
    auto& services = image.Base->Table<TXiServiceGEP>();
    ASSERT_EQ(services.NombreArticles(), 1u) << un.Nom;
    const TypeServiceGEP& lu = services.Donnees(1);
    // The kind follows the flag even when the lookup fails. It is checked apart from the number
    // because row numbers belong to one table and do not tell which one is meant.
    EXPECT_EQ(lu.GenreGroupe, un.EstGroupe ? EstUnGroupeGEP : EstUneDivisionGEP) << un.Nom;
    EXPECT_EQ(lu.NumeroGroupe, un.Erreur ? 0u : (un.EstGroupe ? groupe : division)) << un.Nom;
    EXPECT_EQ(lu.Matricule, "M1") << un.Nom;
    // The last of the four durations in the row, which shows that the ones before it were read at
    // the right width.
    EXPECT_EQ(lu.DureePonderee, 4u) << un.Nom;
    EXPECT_EQ(lu.ModaliteDElection, Obligatoire) << un.Nom;
    // A stored ident of 0 for the teacher means none and raises no error, unlike a group ident
    // that is not found.
    EXPECT_EQ(lu.NumeroProfesseur, 0u) << un.Nom;
    // After an error the group number is 0, so the stored ident is lost and the row could not be
    // written back as it was.
    if (un.Erreur) continue;
    const std::string ecrit = image.EcrireBloc("SERVICEGEP");
    EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc) << un.Nom;
  }
}


}  // namespace
}  // namespace calvane
