/*
 * Sends pupil rows through a pair of service proxies joined in memory and checks that the class
 * reference in a row crosses as an Ident, so that two bases numbering the same classes apart still
 * agree. The fixture wires the path: the service interface of the sending proxy, then the invoker,
 * which keeps the bytes, then the receiving proxy and the implementation on the receiver's base.
 * Each proxy's description is bound to the table of its own base. Other tests write the
 * serialiser's description to a stream and read it back with or without a base.
 */
#include <gtest/gtest.h>

#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "transport/services/SerialisateurArticle.h"

namespace calvane {

// Pupils' rows given whole, and a row given back.
#define CALVANE_METHODES_IServiceInscriptionEssai(M)         \
  M(void, Inscrire, (const essai::TypeEleveStocke&, AEleve)) \
  M(void, Retrouver, (uint32_t, AIdent), (TSortie<essai::TypeEleveStocke>, AEleve))
CALVANE_INTERFACE_INVOCABLE(IServiceInscriptionEssai, ::calvane::IInterface,
                            "{9E4C7A21-3F5B-4D8E-A6C1-2B7F0E93D584}",
                            CALVANE_METHODES_IServiceInscriptionEssai);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceInscriptionEssai,
                                        CALVANE_METHODES_IServiceInscriptionEssai)

namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

class TInscriptionEssai : public TObjetInterfacable, public virtual IServiceInscriptionEssai {
  CALVANE_CLASSE(TInscriptionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceInscriptionEssai)

 public:
  explicit TInscriptionEssai(TBaseStockeeEssai& ABase) : FBase(ABase) {}
  void Inscrire(const TypeEleveStocke& AEleve) override { Recu = AEleve; }
  void Retrouver(uint32_t AIdent, TypeEleveStocke& AEleve) override {
    // Copies the row out as the receiver's table holds it, class number included; turning that
    // number into an Ident is left to the serialiser when the result is written. The row pointer
    // is used at once, so AIdent has to be one the table holds, here 30.
    AEleve = *static_cast<const TypeEleveStocke*>(
        FBase.FEleves->DonneesArticle(FBase.FEleves->NumeroDIdent(AIdent)));
  }

  // Starts at zero, so an Ident still 0 after a call shows that Inscrire was not reached.
  TypeEleveStocke Recu{};

 private:
  TBaseStockeeEssai& FBase;
};

// Takes the place of a link: hands the bytes straight to the receiving proxy by a direct call, so
// an exception thrown there comes back through the sender's call.
class TInvocateurInscriptionEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurInscriptionEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  explicit TInvocateurInscriptionEssai(TProxyGeneriqueServiceInvocable& ARecepteur)
      : FRecepteur(ARecepteur) {}
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
    // Copied before the argument is moved from below, and before the receiver runs, so the bytes
    // can be examined even if Executer throws.
    Parametres = AParametres;
    Resultat = FRecepteur.Executer(AMethode, nullptr, std::move(AParametres));
    return Resultat;
  }
  uint32_t TypeDeClient() override { return 8; }
  uint32_t GetAutorisationsSupplementaires() override { return 0; }
  void SetAutorisationsSupplementaires(uint32_t) override {}
  TRef<IContexteSerialisation> GetContexteSerialisation() override { return nullptr; }
  TRef<IGestionDonneesAnnexes> GetGestionDonneesAnnexes() override { return nullptr; }
  void SetGestionDonneesAnnexes(TRef<IGestionDonneesAnnexes>) override {}

  TOctets Parametres, Resultat;

 private:
  TProxyGeneriqueServiceInvocable& FRecepteur;
};

// Classes of Idents 10 and 20 in the order given, and one pupil of Ident 30
// in the class of Ident 20.
TRef<TBaseStockeeEssai> CopieInscriptions(std::initializer_list<uint32_t> AIdents) {
  TRef<TBaseStockeeEssai> base = Creer<TBaseStockeeEssai>();
  for (uint32_t ident : AIdents) {
    TypeClasseStockee classe{ident, "Classe " + std::to_string(ident)};
    base->FClasses->TXiCourant::Creer(&classe);
  }
  // Created after the classes because its third field is a class number, which exists once the
  // class row does; AIdents must therefore contain 20. With {10, 20} and {20, 10} the field
  // differs between the bases though both mean class 20.
  TypeEleveStocke eleve{30, "Eleve 30", base->FClasses->NumeroDIdent(20)};
  base->FEleves->TXiCourant::Creer(&eleve);
  return base;
}

TRef<IInfoServiceInvocable> DescriptionInscriptionSur(TBaseStockeeEssai& ABase) {
  TRef<TInfoServiceInvocableAuto> description =
      TInfoServiceInvocableAuto::De<IServiceInscriptionEssai>();
  EXPECT_TRUE(DeclarerSerialisateurArticle(*description, "Inscrire", "AEleve", *ABase.FRuzEleves));
  EXPECT_TRUE(DeclarerSerialisateurArticle(*description, "Retrouver", "AEleve", *ABase.FRuzEleves));
  EXPECT_FALSE(
      DeclarerSerialisateurArticle(*description, "Retrouver", "AAutre", *ABase.FRuzEleves));
  return description;
}

class SerialisateurArticle : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerSerialisateursParametres();
    EnregistrerSerialisateursArticle();
    FRecepteur = Creer<TProxyGeneriqueServiceInvocable>(DescriptionInscriptionSur(*FBaseRecepteur),
                                                        false, 8);
    FImplementation = Creer<TInscriptionEssai>(*FBaseRecepteur);
    FRecepteur->SetImplementation(FImplementation);
    FEmetteur =
        Creer<TProxyGeneriqueServiceInvocable>(DescriptionInscriptionSur(*FBaseEmetteur), false, 8);
    // Takes the receiving proxy by reference, so FRecepteur must already be set here and stay
    // alive as long as the invoker is called.
    FInvocateur = Creer<TInvocateurInscriptionEssai>(*FRecepteur);
    FEmetteur->SetInvocateur(FInvocateur);
    FService = Interroger<IServiceInscriptionEssai>(FEmetteur);
    ASSERT_TRUE(FService);
  }

  // Filled by the member initialisers, before SetUp runs and binds the descriptions to them. Being
  // declared first, the two bases are also released last, after the proxies and the implementation
  // that refer to their tables. The opposite orders give the same class a different number in each
  // base.
  TRef<TBaseStockeeEssai> FBaseEmetteur = CopieInscriptions({10, 20});
  TRef<TBaseStockeeEssai> FBaseRecepteur = CopieInscriptions({20, 10});
  TRef<TProxyGeneriqueServiceInvocable> FRecepteur, FEmetteur;
  TRef<TInscriptionEssai> FImplementation;
  TRef<TInvocateurInscriptionEssai> FInvocateur;
  TRef<IServiceInscriptionEssai> FService;
};

// A given record, not an article of the table, goes in the stored row form
// (Ident, name, Ident of its class) and arrives with the receiver's number of
// that class.
TEST_F(SerialisateurArticle, AGivenRecordTravelsInTheRowFormOfItsStoredTable) {
  const uint32_t classe20 = FBaseEmetteur->FClasses->NumeroDIdent(20);
  // Without different numbers the test would prove nothing: a class number sent unchanged would
  // also arrive right.
  ASSERT_NE(classe20, FBaseRecepteur->FClasses->NumeroDIdent(20));
  FService->Inscrire(TypeEleveStocke{77, "Nouvel élève", classe20});
  // 77 is in neither pupil table and is written as it stands; the class reference alone is looked
  // up, from number to Ident.
  EXPECT_EQ(FInvocateur->Parametres, Entier(77) + Chaine("Nouvel élève") + Entier(20));
  EXPECT_EQ(FImplementation->Recu.Ident, 77u);
  EXPECT_EQ(FImplementation->Recu.Nom, "Nouvel élève");
  EXPECT_EQ(FImplementation->Recu.NumeroClasse, FBaseRecepteur->FClasses->NumeroDIdent(20));
}

TEST_F(SerialisateurArticle, ARowGivenBackIsReadIntoTheCallersNumbering) {
  TypeEleveStocke eleve{};
  FService->Retrouver(30, eleve);
  // The receiver's class number is turned into Ident 20 on its side; the result holds the row
  // alone, as the method returns void.
  EXPECT_EQ(FInvocateur->Resultat, Entier(30) + Chaine("Eleve 30") + Entier(20));
  EXPECT_EQ(eleve.Ident, 30u);
  EXPECT_EQ(eleve.Nom, "Eleve 30");
  EXPECT_EQ(eleve.NumeroClasse, FBaseEmetteur->FClasses->NumeroDIdent(20));
}

// A reference that the sender cannot turn into an Ident, or an Ident that the
// receiver does not hold, fails the call instead of passing a wrong row.
TEST_F(SerialisateurArticle, AReferenceWithoutItsRowIsRefusedOnBothSides) {
  FInvocateur->Parametres.clear();
  EXPECT_THROW(FService->Inscrire(TypeEleveStocke{77, "x", 99}), Exception);
  // The invoker stores the bytes before anything else, so an empty Parametres means the row failed
  // while being written and the call was not handed over.
  EXPECT_TRUE(FInvocateur->Parametres.empty());
  // Feeds the receiving proxy directly with an Inscrire row whose class Ident 55 is in neither
  // base; the sender could not produce it, as it writes just the class Idents found in its own
  // table.
  EXPECT_THROW(FRecepteur->Executer(3, nullptr, Entier(77) + Chaine("x") + Entier(55)), Exception);
  EXPECT_EQ(FImplementation->Recu.Ident, 0u);
}

TEST_F(SerialisateurArticle, ItsDescriptionBindsToTheReceiversStoredTableOfThatName) {
  TRef<TSerialisateurArticle> envoi = Creer<TSerialisateurArticle>(*FBaseEmetteur->FRuzEleves);
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(envoi.get(), TFSTout::Format());
  // The description carries the class name, the size of the row in memory and the stored table's
  // name, but no rows.
  EXPECT_EQ(Contenu(flux), Chaine("TSERIALISATEURARTICLE") +
                               Entier(static_cast<int32_t>(sizeof(TypeEleveStocke))) +
                               Chaine("ELEVE"));

  // The same bytes are read twice: with the base as context the name ELEVE is resolved during
  // reading, without it the serialiser keeps the name and has no table.
  for (const bool avecContexte : {true, false}) {
    SCOPED_TRACE(avecContexte);
    const Octets octets = Contenu(flux);
    TMemoryStream lecture(Vue(octets));
    TBinaryFormatter formateur(lecture);
    // Has to be set before LireObjet, which is where the table is looked up.
    if (avecContexte) formateur.SetContexte(FBaseRecepteur);
    TRef<IInterface> lu = formateur.LireObjet(TFSTout::Format());
    auto* recu = dynamic_cast<TSerialisateurArticle*>(lu.get());
    ASSERT_NE(recu, nullptr);
    EXPECT_EQ(recu->NomRuzTable(), "ELEVE");
    const Octets ligne = Entier(30) + Chaine("Eleve 30") + Entier(10);
    TMemoryStream fluxLigne(Vue(ligne));
    TBinaryFormatter lectureLigne(fluxLigne);
    TypeEleveStocke eleve{};
    if (avecContexte) {
      EXPECT_EQ(recu->Table(), FBaseRecepteur->FEleves.get());
      recu->LireValeur(&eleve, lectureLigne, false);
      EXPECT_EQ(eleve.NumeroClasse, FBaseRecepteur->FClasses->NumeroDIdent(10));
    } else {
      EXPECT_EQ(recu->Table(), nullptr);
      // Reading the description succeeded without a base; it is the first row that fails, as Ident
      // 10 cannot be turned into a number.
      EXPECT_THROW(recu->LireValeur(&eleve, lectureLigne, false), Exception);
    }
  }
}

// A description read before the receiver's base was there (proxies fetched while it loads)
// writes and reads each row through the table of the base the call is made on, and still
// refuses a call without one.
TEST_F(SerialisateurArticle, ADescriptionReadWithoutItsBaseUsesTheCallsBase) {
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(Creer<TSerialisateurArticle>(*FBaseEmetteur->FRuzEleves).get(),
                       TFSTout::Format());
  const Octets description = Contenu(flux);
  TMemoryStream lecture(Vue(description));
  TBinaryFormatter formateur(lecture);
  TRef<IInterface> lu = formateur.LireObjet(TFSTout::Format());
  auto* recu = dynamic_cast<TSerialisateurArticle*>(lu.get());
  ASSERT_NE(recu, nullptr);
  ASSERT_EQ(recu->Table(), nullptr);

  const TypeEleveStocke envoye{77, "Nouvel élève", FBaseRecepteur->FClasses->NumeroDIdent(20)};
  TMemoryStream sortie;
  TBinaryFormatter appel(sortie);
  appel.SetContexte(FBaseRecepteur);
  recu->EcrireValeur(&envoye, appel, false);
  EXPECT_EQ(Contenu(sortie), Entier(77) + Chaine("Nouvel élève") + Entier(20));

  const Octets ligne = Entier(30) + Chaine("Eleve 30") + Entier(10);
  TMemoryStream entree(Vue(ligne));
  TBinaryFormatter reponse(entree);
  reponse.SetContexte(FBaseRecepteur);
  TypeEleveStocke eleve{};
  recu->LireValeur(&eleve, reponse, false);
  EXPECT_EQ(eleve.Ident, 30u);
  EXPECT_EQ(eleve.NumeroClasse, FBaseRecepteur->FClasses->NumeroDIdent(10));

  TMemoryStream sansBase;
  TBinaryFormatter appelSansBase(sansBase);
  // Refused even after two calls that had a base: the serialiser does not keep the table of an
  // earlier call.
  EXPECT_THROW(recu->EcrireValeur(&envoye, appelSansBase, false), Exception);
}

// Such a description still matches a local row parameter, so a client's proxy may send it; the
// row is then checked on each call's table, whose rows must be the local value's size.
TEST_F(SerialisateurArticle, ADescriptionReadWithoutItsBaseMatchesALocalRowOfTheCallsTableSize) {
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(Creer<TSerialisateurArticle>(*FBaseEmetteur->FRuzEleves).get(),
                       TFSTout::Format());
  const Octets description = Contenu(flux);
  // Reads a fresh serialiser each time, because LierTypeNatif changes the one it is called on and
  // the second case needs an unbound one.
  const auto relire = [&] {
    TMemoryStream lecture(Vue(description));
    TBinaryFormatter formateur(lecture);
    return formateur.LireObjet(TFSTout::Format());
  };
  const TypeEleveStocke envoye{77, "Nouvel élève", FBaseRecepteur->FClasses->NumeroDIdent(20)};

  TRef<IInterface> lu = relire();
  auto* eleve = dynamic_cast<TSerialisateurArticle*>(lu.get());
  ASSERT_NE(eleve, nullptr);
  ASSERT_TRUE(eleve->Compatible(TypeParametre<TypeEleveStocke>()));
  EXPECT_FALSE(eleve->Compatible(TypeParametre<uint32_t>()));
  eleve->LierTypeNatif(TypeParametre<TypeEleveStocke>());
  TMemoryStream sortie;
  TBinaryFormatter appel(sortie);
  appel.SetContexte(FBaseRecepteur);
  eleve->EcrireValeur(&envoye, appel, false);
  EXPECT_EQ(Contenu(sortie), Entier(77) + Chaine("Nouvel élève") + Entier(20));

  // Bound to a value of another size: the call's rows would not fit it.
  TRef<IInterface> autre = relire();
  auto* classe = dynamic_cast<TSerialisateurArticle*>(autre.get());
  ASSERT_NE(classe, nullptr);
  // Bound without asking Compatible first, so that the wrong type gets as far as the check made in
  // the call.
  classe->LierTypeNatif(TypeParametre<TypeClasseStockee>());
  ASSERT_NE(classe->TypeNatif(), nullptr);
  TMemoryStream refus;
  TBinaryFormatter appelRefuse(refus);
  appelRefuse.SetContexte(FBaseRecepteur);
  TypeClasseStockee valeur{};
  EXPECT_THROW(classe->EcrireValeur(&valeur, appelRefuse, false), Exception);
  // Not one byte went out: the size is checked before the first field is written.
  EXPECT_EQ(refus.Size(), 0);
}

// A row declared over a parameter of the interface's own description keeps that parameter's
// type, so the skeleton that checks the description against the declaration still runs it.
TEST_F(SerialisateurArticle, ARowDeclaredOverAParameterStillMatchesTheDeclaration) {
  TRef<TInfoServiceInvocableAuto> info = TInfoServiceInvocableAuto::De<IServiceInscriptionEssai>();
  ASSERT_TRUE(
      DeclarerSerialisateurArticle(*info, "Inscrire", "AEleve", *FBaseEmetteur->FRuzEleves));
  TInfoMethodeServiceInvocable* inscrire = info->GetInfoMethodeDeNom("Inscrire");
  ASSERT_NE(inscrire, nullptr);
  auto* article =
      dynamic_cast<TSerialisateurArticle*>(inscrire->GetSerialisateurParametre("AEleve").get());
  ASSERT_NE(article, nullptr);
  EXPECT_EQ(article->TypeNatif(), &TypeParametre<TypeEleveStocke>());
  const TTableServiceInvocable& table = IServiceInscriptionEssai::Table();
  // Guards the loop: if no method were named Inscrire, MethodeConforme would not run and the test
  // would pass without comparing anything.
  bool trouve = false;
  for (const TMethodeTable& locale : table.Methodes)
    if (locale.Nom == "Inscrire") {
      trouve = true;
      EXPECT_TRUE(MethodeConforme(*inscrire, locale));
    }
  EXPECT_TRUE(trouve);
}

}  // namespace
}  // namespace calvane
