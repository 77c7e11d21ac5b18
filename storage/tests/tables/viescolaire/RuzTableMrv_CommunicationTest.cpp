/*
 * Checks the COMMUNICATION table, whose rows point to a pupil, a medium and a staff member by
 * ident. The referenced rows are created first, because the read turns their idents into numbers.
 * One test follows a complete row through reading and writing and expects identical bytes; the
 * other varies the pupil and the staff member to separate a missing reference from an empty one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "foundation/objet/ProduitsQuelm.h"
#include "foundation/tests/OctetsEssai.h"
#include "schooldata/eleves/TableMrv_Eleve.h"
#include "schooldata/personnels/TableMrv_Personnel.h"
#include "schooldata/viescolaire/TableMrv_Media.h"
#include "storage/tables/InstanciateursDomaine.h"
#include "storage/tables/viescolaire/RuzTableMrv_Communication.h"
#include "storage/tests/BaseMrvEssai.h"

namespace calvane {
namespace {

using essai::Messages;
using essai::TBaseEtImage;

TBaseEtImage ImageCommunications(const TypeVersion& AVersion, uint8_t AProduit) {
  return TBaseEtImage(AVersion, AProduit, {InstanciateurTableMrv("COMMUNICATION")});
}

// Ident, pupil, date, medium, staff, sent letter, SMS template, person
// contacted, comment, shown on the web.
Octets LigneCommunication(uint32_t AEleve, uint32_t APersonnel) {
  const double date = 45000.25;
  // A double takes 8 bytes, copied in the order of the machine; 45000.25 is exact in binary, so it
  // can be compared strictly after the read.
  Octets octetsDate(8);
  std::memcpy(octetsDate.data(), &date, 8);
  // Entier takes a signed value, hence the casts. The two zeros are the letter and the SMS
  // template, both left without reference.
  return Entier(0x41) + Entier(static_cast<int32_t>(AEleve)) + octetsDate + Entier(0x51) +
         Entier(static_cast<int32_t>(APersonnel)) + Entier(0) + Entier(0) + Chaine("La mère") +
         Chaine("Rappel") + Octets{1};
}

// The pupil 0x21, the incoming medium 0x51 and the staff member 0x61, each
// at number 1.
void RemplirReferencesCommunication(TBaseEtImage& AImage) {
  // The idents 0x21, 0x51 and 0x61 all differ from number 1, so a test would notice an ident left
  // in place of a number.
  auto& eleves = AImage.Base->Table<TXiEleve>();
  TypeEleve eleve = eleves.NouvelArticle();
  eleve.Ident = 0x21;
  eleve.Nom = "Martin";
  // A failed ASSERT leaves this helper but not the calling test; the macro also requires the
  // function to return void.
  ASSERT_EQ(eleves.TCustomXi::Creer(&eleve), 1u);
  auto& medias = AImage.Base->Table<TXiMedia>();
  TypeMedia media;
  media.Ident = 0x51;
  media.Libelle = "Téléphone";
  ASSERT_EQ(medias.TCustomXi::Creer(&media), 1u);
  auto& personnels = AImage.Base->Table<TXiPersonnel>();
  TypePersonnel personnel = personnels.NouvelArticle();
  personnel.Ident = 0x61;
  personnel.Nom = "Leroy";
  ASSERT_EQ(personnels.TCustomXi::Creer(&personnel), 1u);
}


TEST(CommunicationsStockees, LigneRelueEtReecriteALIdentique) {
  TBaseEtImage image = ImageCommunications({24, 0, 0, 0}, PQS_CALVANE);
  RemplirReferencesCommunication(image);
  const Octets bloc =
      Entier(0x41) + Entier(1) + Octets{'A', 'r', 'T', 'i'} + LigneCommunication(0x21, 0x61);
  const TRef<IErreur> erreur = image.LireBloc("COMMUNICATION", std::string(Vue(bloc)));
  ASSERT_FALSE(erreur) << Messages(erreur);
  auto& communications = image.Base->Table<TXiCommunication>();
  // The row is found through its ident, and 0 would mean that it was not kept.
  const uint32_t numero = communications.NumeroDIdent(0x41);
  ASSERT_NE(numero, 0u);
  const TypeCommunication& lue = communications.Donnees(numero);
  EXPECT_EQ(lue.NumeroEleve, 1u);
  EXPECT_EQ(lue.NumeroMedia, 1u);
  EXPECT_EQ(lue.NumeroPersonnel, 1u);
  // A stored ident of 0 gives number 0 and no error.
  EXPECT_EQ(lue.NumeroLettreEnvoyee, 0u);
  EXPECT_EQ(lue.Date, 45000.25);
  EXPECT_EQ(lue.Interlocuteur, "La mère");
  EXPECT_EQ(lue.Commentaire, "Rappel");
  EXPECT_TRUE(lue.PublicationWeb);
  // The stored row has no field for the direction; the medium it refers to is the incoming one.
  EXPECT_TRUE(communications.EstRecue(numero));
  const std::string ecrit = image.EcrireBloc("COMMUNICATION");
  EXPECT_EQ(Octets(ecrit.begin(), ecrit.end()), bloc);
}

// The pupil is mandatory: without it the row is still kept, with one
// error; an unknown staff member is an error too, 0 is not.
TEST(CommunicationsStockees, ReferencesManquantes) {
  // The two idents to store, then the pupil number and the error expected. Ident 0x99 belongs to
  // no staff member, and 0 stands for no reference.
  const struct {
    uint32_t Eleve;
    uint32_t Personnel;
    uint32_t NumeroEleve;
    bool Erreur;
  } cas[] = {
      {0x21, 0x61, 1, false}, {0x21, 0, 1, false}, {0, 0x61, 0, true}, {0x21, 0x99, 1, true}};
  for (const auto& un : cas) {
    // A new image for each case, so that rows and errors do not carry over to the next.
    TBaseEtImage image = ImageCommunications({24, 0, 0, 0}, PQS_CALVANE);
    RemplirReferencesCommunication(image);
    const Octets bloc = Entier(0x41) + Entier(1) + Octets{'A', 'r', 'T', 'i'} +
                        LigneCommunication(un.Eleve, un.Personnel);
    const TRef<IErreur> erreur = image.LireBloc("COMMUNICATION", std::string(Vue(bloc)));
    EXPECT_EQ(static_cast<bool>(erreur), un.Erreur) << Messages(erreur);
    auto& communications = image.Base->Table<TXiCommunication>();
    ASSERT_EQ(communications.NombreArticles(), 1u) << un.Eleve << " " << un.Personnel;
    // With the unknown staff member the pupil is still resolved to 1: one bad reference does not
    // undo the others.
    EXPECT_EQ(communications.Donnees(communications.NumeroDIdent(0x41)).NumeroEleve,
              un.NumeroEleve);
  }
}

}  // namespace
}  // namespace calvane
