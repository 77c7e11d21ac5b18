/*
 * Checks that an article number crosses a stream as the Ident of its row and comes back as the
 * reading base's own number for that row. Two bases with the same classes in opposite orders play
 * sender and receiver, while the helpers Ecrire and Lire run one serialiser over a bare formatter.
 * The later tests send the serialiser's own description, which carries the table's name, and bind
 * it either when it is read or through the base of each call.
 */
#include <gtest/gtest.h>

#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "foundation/xi/CustomXi.h"
#include "transport/services/SerialisateurNumeroArticle.h"

namespace calvane {
namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;

// A copy of the base: the same classes, Idents 10 and 20, in the order given,
// so that the two copies number them apart.
TRef<TBaseStockeeEssai> Copie(std::initializer_list<uint32_t> AIdents) {
  TRef<TBaseStockeeEssai> base = Creer<TBaseStockeeEssai>();
  for (uint32_t ident : AIdents) {
    TypeClasseStockee classe{ident, "Classe " + std::to_string(ident)};
    base->FClasses->TXiCourant::Creer(&classe);
  }
  // The rows bring their own Idents, so the last one used is set by hand to 20, the highest in
  // both orders.
  base->FClasses->SetDernierIdent(20);
  return base;
}

Octets Ecrire(TSerialisateurNumeroArticle& ASerialisateur, uint32_t ANumero) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // No context is set on this formatter, so a row's number can be written only by a serialiser
  // that already holds its table.
  ASerialisateur.EcrireValeur(&ANumero, formateur, false);
  return Contenu(flux);
}

uint32_t Lire(TSerialisateurNumeroArticle& ASerialisateur, const Octets& AOctets) {
  TMemoryStream flux(Vue(AOctets));
  TBinaryFormatter formateur(flux);
  // Starts at a value no test expects, so a result of 0 must have been stored by LireValeur.
  uint32_t numero = 0xFFFFFFFF;
  ASerialisateur.LireValeur(&numero, formateur, false);
  return numero;
}

class SerialisateurNumeroArticle : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerSerialisateursNumeroArticle(); }

  TRef<TBaseStockeeEssai> FEmetteur = Copie({10, 20});
  TRef<TBaseStockeeEssai> FRecepteur = Copie({20, 10});
};

TEST_F(SerialisateurNumeroArticle, ARowTravelsByItsIdentBetweenCopiesThatNumberItApart) {
  TRef<TSerialisateurNumeroArticle> envoi =
      Creer<TSerialisateurNumeroArticle>(*FEmetteur->FRuzClasses);
  TRef<TSerialisateurNumeroArticle> reception =
      Creer<TSerialisateurNumeroArticle>(*FRecepteur->FRuzClasses);
  const uint32_t dixChezEmetteur = FEmetteur->FClasses->NumeroDIdent(10);
  const uint32_t dixChezRecepteur = FRecepteur->FClasses->NumeroDIdent(10);
  ASSERT_NE(dixChezEmetteur, dixChezRecepteur);

  // One integer goes out, Ident 10; the sender's number for the class, which does not mean that
  // class to the receiver, stays behind.
  const Octets octets = Ecrire(*envoi, dixChezEmetteur);
  EXPECT_EQ(octets, Entier(10));
  EXPECT_EQ(Lire(*reception, octets), dixChezRecepteur);
  // No row travels as 0 and arrives as 0, whatever the tables hold.
  EXPECT_EQ(Ecrire(*envoi, 0), Entier(0));
  EXPECT_EQ(Lire(*reception, Entier(0)), 0u);
}

TEST_F(SerialisateurNumeroArticle, ANumberOrAnIdentWithoutARowIsRefused) {
  TRef<TSerialisateurNumeroArticle> serialisateur =
      Creer<TSerialisateurNumeroArticle>(*FEmetteur->FRuzClasses);
  // Number 99 fails when written and Ident 77 when read, each with the missing-article exception
  // instead of a 0 that would look like no row.
  EXPECT_THROW(Ecrire(*serialisateur, 99), EExceptionArticleInexistant);
  EXPECT_THROW(Lire(*serialisateur, Entier(77)), EExceptionArticleInexistant);
}

// The description names the stored table; the receiver binds it to its own copy.
TEST_F(SerialisateurNumeroArticle, ItsDescriptionBindsToTheReceiversTableOfThatName) {
  TRef<TSerialisateurNumeroArticle> envoi =
      Creer<TSerialisateurNumeroArticle>(*FEmetteur->FRuzClasses);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(envoi.get(), TFSTout::Format());
  EXPECT_EQ(Contenu(flux), Chaine("TSERIALISATEURNUMEROARTICLE") + Chaine("CLASSE"));

  for (const bool avecContexte : {true, false}) {
    const Octets octets = Contenu(flux);
    TMemoryStream lecture(Vue(octets));
    TBinaryFormatter formateur(lecture);
    if (avecContexte) formateur.SetContexte(FRecepteur);
    TRef<IInterface> lu = formateur.LireObjet(TFSTout::Format());
    auto* recu = dynamic_cast<TSerialisateurNumeroArticle*>(lu.get());
    ASSERT_NE(recu, nullptr);
    EXPECT_EQ(recu->NomTable(), "CLASSE");
    if (avecContexte) {
      EXPECT_EQ(recu->Table(), FRecepteur->FClasses.get());
      EXPECT_EQ(Lire(*recu, Entier(20)), FRecepteur->FClasses->NumeroDIdent(20));
    } else {
      EXPECT_EQ(recu->Table(), nullptr);
      // The unbound serialiser still knows the name CLASSE but has no rows in which to find Ident
      // 20.
      EXPECT_THROW(Lire(*recu, Entier(20)), Exception);
    }
  }
}

// A description read before the receiver's base was there (proxies fetched while it loads)
// takes the table of the base each call is made on, and still refuses a call without one.
TEST_F(SerialisateurNumeroArticle, ADescriptionReadWithoutItsBaseUsesTheCallsBase) {
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(Creer<TSerialisateurNumeroArticle>(*FEmetteur->FRuzClasses).get(),
                       TFSTout::Format());
  const Octets description = Contenu(flux);
  TMemoryStream lecture(Vue(description));
  TBinaryFormatter formateur(lecture);
  TRef<IInterface> lu = formateur.LireObjet(TFSTout::Format());
  auto* recu = dynamic_cast<TSerialisateurNumeroArticle*>(lu.get());
  ASSERT_NE(recu, nullptr);
  ASSERT_EQ(recu->Table(), nullptr);

  // Taken from the receiver's base, the same one set as context for the call, since a number has
  // meaning only in its own base.
  const uint32_t vingt = FRecepteur->FClasses->NumeroDIdent(20);
  TMemoryStream sortie;
  TBinaryFormatter appel(sortie);
  appel.SetContexte(FRecepteur);
  recu->EcrireValeur(&vingt, appel, false);
  EXPECT_EQ(Contenu(sortie), Entier(20));
  const Octets ident = Entier(10);
  TMemoryStream entree(Vue(ident));
  TBinaryFormatter reponse(entree);
  reponse.SetContexte(FRecepteur);
  uint32_t numero = 0;
  recu->LireValeur(&numero, reponse, false);
  EXPECT_EQ(numero, FRecepteur->FClasses->NumeroDIdent(10));
  // Ecrire sets no context, so this shows that the two calls above left no table behind in the
  // serialiser.
  EXPECT_THROW(Ecrire(*recu, vingt), Exception);
}

}  // namespace
}  // namespace calvane
