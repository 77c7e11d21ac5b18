#include <gtest/gtest.h>

#include <boost/describe/class.hpp>

#include "foundation/invocation/InfoServiceInvocableAuto.h"
#include "foundation/invocation/InterfaceInvocable.h"
#include "foundation/invocation/InterfaceInvocableImpl.h"
#include "foundation/invocation/ProxyGeneriqueServiceInvocable.h"
#include "foundation/invocation/SerialisateursParametres.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/serialisation/FSTout.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/tests/basestockee/BaseStockeeEssai.h"
#include "transport/services/SerialisateurNumeroEtGenreArticle.h"

namespace calvane {

struct TypeDesignationGenreEssai {
  std::string Libelle;
  uint8_t Genre = 0;
};
BOOST_DESCRIBE_STRUCT(TypeDesignationGenreEssai, (), (Libelle, Genre))

// Rows of several tables designated by a kind: 0 classes, 1 pupils, 2 none.
#define CALVANE_METHODES_IServiceDesignationGenreEssai(M)                                      \
  M(void, Designer, (uint8_t, AGenre), (uint32_t, ANumero))                                    \
  M(void, DesignerDans, (const TypeDesignationGenreEssai&, ADesignation), (uint32_t, ANumero)) \
  M(void, Premier, (uint8_t, AGenre), (TSortie<uint32_t>, ANumero))
CALVANE_INTERFACE_INVOCABLE(IServiceDesignationGenreEssai, ::calvane::IInterface,
                            "{3B0F5D0E-6C2A-4B87-9E1D-58A2C47E9D31}",
                            CALVANE_METHODES_IServiceDesignationGenreEssai);
CALVANE_IMPLEMENTER_INTERFACE_INVOCABLE(IServiceDesignationGenreEssai,
                                        CALVANE_METHODES_IServiceDesignationGenreEssai)

namespace {

using essai::TBaseStockeeEssai;
using essai::TypeClasseStockee;
using essai::TypeEleveStocke;

// What the receiving side was given; Premier answers its number of Ident 20
// in the kind's table, or 7 for a kind without table.
class TDesignationGenreEssai : public TObjetInterfacable,
                               public virtual IServiceDesignationGenreEssai {
  CALVANE_CLASSE(TDesignationGenreEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IServiceDesignationGenreEssai)

 public:
  explicit TDesignationGenreEssai(TBaseStockeeEssai& ABase) : FBase(ABase) {}
  void Designer(uint8_t AGenre, uint32_t ANumero) override {
    Genre = AGenre;
    Numero = ANumero;
  }
  void DesignerDans(const TypeDesignationGenreEssai& ADesignation, uint32_t ANumero) override {
    Designer(ADesignation.Genre, ANumero);
  }
  void Premier(uint8_t AGenre, uint32_t& ANumero) override {
    ANumero = AGenre == 0 ? FBase.FClasses->NumeroDIdent(20)
                          : (AGenre == 1 ? FBase.FEleves->NumeroDIdent(20) : 7);
  }

  uint8_t Genre = 0xFF;
  uint32_t Numero = 0xFFFFFFFF;

 private:
  TBaseStockeeEssai& FBase;
};

// Hands each call to the receiving proxy as a link would, keeping the bytes.
class TInvocateurDesignationEssai : public TObjetInterfacable, public virtual IInvocateurService {
  CALVANE_CLASSE(TInvocateurDesignationEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IInvocateurService)

 public:
  explicit TInvocateurDesignationEssai(TProxyGeneriqueServiceInvocable& ARecepteur)
      : FRecepteur(ARecepteur) {}
  TOctets InvoquerService(const TGUID&, int32_t AMethode, TOctets AParametres, bool,
                          uint32_t) override {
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

// A copy of the base: classes and pupils of Idents 10 and 20, in the order
// given, so that two copies number them apart.
TRef<TBaseStockeeEssai> CopieGenres(std::initializer_list<uint32_t> AIdents) {
  TRef<TBaseStockeeEssai> base = Creer<TBaseStockeeEssai>();
  for (uint32_t ident : AIdents) {
    TypeClasseStockee classe{ident, "Classe " + std::to_string(ident)};
    base->FClasses->TXiCourant::Creer(&classe);
  }
  for (uint32_t ident : AIdents) {
    TypeEleveStocke eleve{ident, "Eleve " + std::to_string(ident), 1};
    base->FEleves->TXiCourant::Creer(&eleve);
  }
  return base;
}

// The description of the interface over a copy's tables.
TRef<IInfoServiceInvocable> DescriptionSur(TBaseStockeeEssai& ABase) {
  TRef<TInfoServiceInvocableAuto> description =
      TInfoServiceInvocableAuto::De<IServiceDesignationGenreEssai>();
  const std::vector<TRuzXiClientServeur_*> tables = {ABase.FRuzClasses.get(),
                                                     ABase.FRuzEleves.get(), nullptr};
  EXPECT_TRUE(DeclarerSerialisateurNumeroEtGenreArticle(*description, "Designer", "ANumero", tables,
                                                        "AGenre"));
  EXPECT_TRUE(DeclarerSerialisateurNumeroEtGenreArticle(*description, "DesignerDans", "ANumero",
                                                        tables, "ADesignation.Genre"));
  EXPECT_TRUE(DeclarerSerialisateurNumeroEtGenreArticle(*description, "Premier", "ANumero", tables,
                                                        "AGenre"));
  return description;
}

class SerialisateurNumeroEtGenreArticle : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerSerialisateursParametres();
    EnregistrerSerialisateursNumeroEtGenreArticle();
    FRecepteur = Creer<TProxyGeneriqueServiceInvocable>(DescriptionSur(*FBaseRecepteur), false, 8);
    FImplementation = Creer<TDesignationGenreEssai>(*FBaseRecepteur);
    FRecepteur->SetImplementation(FImplementation);
    FEmetteur = Creer<TProxyGeneriqueServiceInvocable>(DescriptionSur(*FBaseEmetteur), false, 8);
    FInvocateur = Creer<TInvocateurDesignationEssai>(*FRecepteur);
    FEmetteur->SetInvocateur(FInvocateur);
    FService = Interroger<IServiceDesignationGenreEssai>(FEmetteur);
    ASSERT_TRUE(FService);
  }

  TRef<TBaseStockeeEssai> FBaseEmetteur = CopieGenres({10, 20});
  TRef<TBaseStockeeEssai> FBaseRecepteur = CopieGenres({20, 10});
  TRef<TProxyGeneriqueServiceInvocable> FRecepteur, FEmetteur;
  TRef<TDesignationGenreEssai> FImplementation;
  TRef<TInvocateurDesignationEssai> FInvocateur;
  TRef<IServiceDesignationGenreEssai> FService;
};

// The kind is taken from the caller's arguments: the same number goes as the
// Ident of its row in the kind's table and arrives as the receiver's number of
// that row; a kind without table passes the number unchanged; 0 stays 0.
TEST_F(SerialisateurNumeroEtGenreArticle, TheKindOfTheCallChoosesTheTableOfTheNumber) {
  const uint32_t classe20 = FBaseEmetteur->FClasses->NumeroDIdent(20);
  const uint32_t eleve10 = FBaseEmetteur->FEleves->NumeroDIdent(10);
  ASSERT_NE(classe20, FBaseRecepteur->FClasses->NumeroDIdent(20));
  struct Cas {
    uint8_t Genre;
    uint32_t Numero;
    uint32_t Ident;  // on the wire
    uint32_t Recu;
  };
  const Cas cas[] = {
      {0, classe20, 20, FBaseRecepteur->FClasses->NumeroDIdent(20)},
      {1, eleve10, 10, FBaseRecepteur->FEleves->NumeroDIdent(10)},
      {2, 12345, 12345, 12345},  // a kind whose entry is empty
      {9, 777, 777, 777},        // a kind past the tables
      {0, 0, 0, 0},
      {1, 0, 0, 0},
  };
  for (const Cas& c : cas) {
    SCOPED_TRACE(testing::Message() << "genre " << int{c.Genre} << " numero " << c.Numero);
    FService->Designer(c.Genre, c.Numero);
    EXPECT_EQ(FInvocateur->Parametres, Octets{c.Genre} + Octets{c.Genre} + Entier(c.Ident));
    EXPECT_EQ(FImplementation->Genre, c.Genre);
    EXPECT_EQ(FImplementation->Numero, c.Recu);
  }
}

TEST_F(SerialisateurNumeroEtGenreArticle, TheKindIsFollowedIntoAFieldOfARecordParameter) {
  const uint32_t eleve20 = FBaseEmetteur->FEleves->NumeroDIdent(20);
  FService->DesignerDans(TypeDesignationGenreEssai{"x", 1}, eleve20);
  EXPECT_EQ(FInvocateur->Parametres, Chaine("x") + Octets{1} + Octets{1} + Entier(20));
  EXPECT_EQ(FImplementation->Numero, FBaseRecepteur->FEleves->NumeroDIdent(20));
  FService->DesignerDans(TypeDesignationGenreEssai{"y", 0}, eleve20);
  EXPECT_EQ(FInvocateur->Parametres,
            Chaine("y") + Octets{0} + Octets{0} +
                Entier(static_cast<int32_t>(FBaseEmetteur->FClasses->IdentDeNumero(eleve20))));
}

// A number that comes back is written by the executing side with the kind of
// the call, and read back through the caller's table of that kind.
TEST_F(SerialisateurNumeroEtGenreArticle, ANumberThatComesBackTravelsWithTheKindOfTheCall) {
  for (const uint8_t genre : {uint8_t{0}, uint8_t{1}, uint8_t{2}}) {
    SCOPED_TRACE(int{genre});
    uint32_t numero = 0;
    FService->Premier(genre, numero);
    EXPECT_EQ(FInvocateur->Resultat, Octets{genre} + Entier(genre == 2 ? 7 : 20));
    const uint32_t attendu = genre == 0   ? FBaseEmetteur->FClasses->NumeroDIdent(20)
                             : genre == 1 ? FBaseEmetteur->FEleves->NumeroDIdent(20)
                                          : 7u;
    EXPECT_EQ(numero, attendu);
  }
}

TEST_F(SerialisateurNumeroEtGenreArticle, ARowMissingFromTheKindsTableIsRefusedOnBothSides) {
  // A number without a row in the caller's table: nothing is sent.
  FInvocateur->Parametres.clear();
  EXPECT_THROW(FService->Designer(1, 99), EExceptionArticleInexistant);
  EXPECT_TRUE(FInvocateur->Parametres.empty());
  // An Ident without a row in the receiver's table.
  EXPECT_THROW(FRecepteur->Executer(3, nullptr, Octets{0} + Octets{0} + Entier(55)),
               EExceptionArticleInexistant);
  // Written outside a call, the kind is not known.
  TRef<TSerialisateurNumeroEtGenreArticle> seul = Creer<TSerialisateurNumeroEtGenreArticle>();
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  const uint32_t numero = 1;
  EXPECT_THROW(seul->EcrireValeur(&numero, formateur, false), Exception);
}

// The description carries the path to the kind and the tables by name; the
// receiver binds the names to its own tables, an empty name to none.
TEST_F(SerialisateurNumeroEtGenreArticle, ItsDescriptionCarriesThePathAndTheTablesByName) {
  TRef<ISerialisateurParametre> serialisateur = FEmetteur->GetInfoServiceInvocable()
                                                    ->GetInfoMethodeDeNom("DesignerDans")
                                                    ->GetSerialisateurParametre("ANumero");
  auto* envoi = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(serialisateur.get());
  ASSERT_NE(envoi, nullptr);
  EXPECT_EQ(envoi->CheminGenre(), "ADesignation.Genre");

  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(envoi, TFSTout::Format());
  const TInfoParametreServiceInvocable& designation = *FEmetteur->GetInfoServiceInvocable()
                                                           ->GetInfoMethodeDeNom("DesignerDans")
                                                           ->GetInfoParametre("ADesignation");
  const TInfoParametreServiceInvocable& genre = *FEmetteur->GetInfoServiceInvocable()
                                                     ->GetInfoMethodeDeNom("DesignerDans")
                                                     ->GetInfoParametre("ADesignation.Genre");
  const Octets attendu =
      Chaine("TSERIALISATEURNUMEROETGENREARTICLE") + Entier(2) +
      // The record by its size alone, then the kind's raw serialiser.
      Chaine("ADesignation") + Entier(designation.FOffset) +
      Octets{designation.FModes.Octets()[0]} + Chaine("TSERIALISATEURPARAMETRERECORD") + Entier(8) +
      Octets{0, 0} + Chaine("Genre") + Entier(genre.FOffset) + Octets{genre.FModes.Octets()[0]} +
      Chaine("TSERIALISATEURPARAMETRERAW") + Entier(1) + Octets{0, 0} +
      // The tables by name.
      Entier(3) + Chaine("CLASSE") + Chaine("ELEVE") + Chaine("");
  EXPECT_EQ(Contenu(flux), attendu);

  const Octets octets = Contenu(flux);
  TMemoryStream lecture(Vue(octets));
  TBinaryFormatter formateur(lecture);
  formateur.SetContexte(FBaseRecepteur);
  TRef<IInterface> lu = formateur.LireObjet(TFSTout::Format());
  auto* recu = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(lu.get());
  ASSERT_NE(recu, nullptr);
  EXPECT_EQ(recu->CheminGenre(), "ADesignation.Genre");
  EXPECT_EQ(recu->NomsTables(), (std::vector<std::string>{"CLASSE", "ELEVE", ""}));
  EXPECT_EQ(recu->TableDuGenre(0), FBaseRecepteur->FClasses.get());
  EXPECT_EQ(recu->TableDuGenre(1), FBaseRecepteur->FEleves.get());
  EXPECT_EQ(recu->TableDuGenre(2), nullptr);
}

TEST_F(SerialisateurNumeroEtGenreArticle, AHostileCountOfTablesIsRefusedBeforeAnyIsRead) {
  for (const int32_t nombre : {-1, 257, 1000000}) {
    SCOPED_TRACE(nombre);
    const Octets octets = Chaine("TSERIALISATEURNUMEROETGENREARTICLE") + Entier(0) +
                          Entier(nombre) + Chaine("CLASSE");
    TMemoryStream lecture(Vue(octets));
    TBinaryFormatter formateur(lecture);
    EXPECT_THROW(formateur.LireObjet(TFSTout::Format()), Exception);
  }
}

// A description read before the receiver's base was there (proxies fetched while it loads)
// translates each kind's number through the table of that name in the base the call is made
// on. Without such a base a named kind refuses its number rather than pass it unchanged;
// a kind without a name, or 0, passes as before.
TEST_F(SerialisateurNumeroEtGenreArticle, ADescriptionReadWithoutItsBaseUsesTheCallsBase) {
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(FEmetteur->GetInfoServiceInvocable()
                           ->GetInfoMethodeDeNom("Designer")
                           ->GetSerialisateurParametre("ANumero")
                           .get(),
                       TFSTout::Format());
  const Octets description = Contenu(flux);
  TMemoryStream lecture(Vue(description));
  TBinaryFormatter formateur(lecture);
  TRef<IInterface> lu = formateur.LireObjet(TFSTout::Format());
  auto* recu = dynamic_cast<TSerialisateurNumeroEtGenreArticle*>(lu.get());
  ASSERT_NE(recu, nullptr);
  ASSERT_EQ(recu->TableDuGenre(1), nullptr);

  const auto ecrire = [&](uint8_t AGenre, uint32_t ANumero, bool AAvecBase) {
    TConteneurNumeroEtGenreArticle conteneur("ANumero");
    conteneur.FConteneurGenreArticle->FValeur = AGenre;
    conteneur.FValeur = ANumero;
    TMemoryStream sortie;
    TBinaryFormatter appel(sortie);
    if (AAvecBase) appel.SetContexte(FBaseRecepteur);
    recu->ConteneurVersFormateur(conteneur, appel, false);
    return Contenu(sortie);
  };
  EXPECT_EQ(ecrire(1, FBaseRecepteur->FEleves->NumeroDIdent(10), true), Octets{1} + Entier(10));
  EXPECT_EQ(ecrire(0, FBaseRecepteur->FClasses->NumeroDIdent(20), true), Octets{0} + Entier(20));
  EXPECT_EQ(ecrire(2, 12345, false), Octets{2} + Entier(12345));
  EXPECT_EQ(ecrire(1, 0, false), Octets{1} + Entier(0));
  EXPECT_THROW(ecrire(1, FBaseRecepteur->FEleves->NumeroDIdent(10), false), Exception);

  const Octets reponse = Octets{1} + Entier(20);
  TMemoryStream entree(Vue(reponse));
  TBinaryFormatter lectureReponse(entree);
  lectureReponse.SetContexte(FBaseRecepteur);
  TConteneurNumeroEtGenreArticle conteneur("ANumero");
  recu->FormateurVersConteneur(conteneur, lectureReponse, false);
  EXPECT_EQ(conteneur.FValeur, FBaseRecepteur->FEleves->NumeroDIdent(20));
}

}  // namespace
}  // namespace calvane
