/*
 * Checks how modification commands are written to bytes, read back and applied to the datum they
 * name. The fixture registers the command classes, then builds a context that maps the name
 * "ELEVE" to a datum which records what it receives. Commands are written one by one through
 * TFormateurCommandes, and a reader uses the context to turn the stored name back into the datum,
 * so the context is set before reading. LireCommandes handles a whole packet: commands for unknown
 * data and errors from applying are gathered in one error, while damaged bytes raise EReadError.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/serialisation/FSTout.h"
#include "foundation/basestockee/CommandeModification.h"
#include "foundation/tests/OctetsEssai.h"
#include "foundation/texte/I_JournalEvenements.h"

namespace calvane {
namespace {

// A datum that records the commands applied to it, failing on Ident 99.
class TDonneeCommandes : public TCustomRuzDonnee {
  CALVANE_CLASSE(TDonneeCommandes, TCustomRuzDonnee)

 public:
  using TCustomRuzDonnee::TCustomRuzDonnee;
  std::string Trace;

  // Appends "modification:ident;" to Trace, so the order of application can be compared as one
  // string: modification 2 on ident 6 adds "2:6;". The entry is added before the test for 99, so a
  // refused command still shows in the trace. The cast to a reference throws std::bad_cast for any
  // other command class.
  void TraiterCommande(TCommandeModification& ACommande, TRef<IErreur>& AErreur) override {
    auto& article = dynamic_cast<TCommandeModificationArticle&>(ACommande);
    Trace +=
        std::to_string(article.GetModification()) + ":" + std::to_string(article.GetIdent()) + ";";
    if (article.GetIdent() == 99) AErreur = Creer<TErreur>("refus 99");
  }

 protected:
  void LireEntete(IFormatter&, TRef<IErreur>&) override {}
  void LireDonnees(IFormatter&, TRef<IErreur>&) override {}
  void EcrireEntete(IFormatter&, TRef<IErreur>&) override {}
  void EcrireDonnees(IFormatter&, TRef<IErreur>&) override {}
};

class TContexteEssai : public TObjetInterfacable, public virtual IContexteSerialisation {
  CALVANE_CLASSE(TContexteEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IContexteSerialisation)

 public:
  // These raw pointers own nothing; a datum must outlive every lookup of its name.
  std::map<std::string, TCustomRuzDonnee*> Donnees;
  TObjetSerialisable* GetObjetNomme(const std::string& ANom) override {
    // Uses find rather than operator[], which would insert a null entry for each unknown name.
    auto i = Donnees.find(ANom);
    return i == Donnees.end() ? nullptr : i->second;
  }
};

class CommandeModification : public testing::Test {
 protected:
  void SetUp() override {
    EnregistrerCommandeModification();
    FContexte = Creer<TContexteEssai>();
    FContexte->Donnees["ELEVE"] = FEleve.get();
  }

  // Writes the commands back to back, with no count in front. This is the form LireCommandes
  // receives.
  Octets Paquet(std::initializer_list<TCommandeModificationArticle*> ACommandes) {
    TMemoryStream flux;
    TFormateurCommandes formateur(flux);
    for (auto* commande : ACommandes) formateur.EcrireInstance(commande, TFSTout::Format());
    return Contenu(flux);
  }

  // Declared before FContexte, so the fixture releases its reference to the context before the
  // datum that the context points to is destroyed.
  std::unique_ptr<TDonneeCommandes> FEleve = CreerPossede<TDonneeCommandes>("ELEVE");
  TRef<TContexteEssai> FContexte;
};

TEST_F(CommandeModification, DeletionIsWrittenUnderItsAlias) {
  auto commande = CreerPossede<TCommandeModificationArticle>(FEleve.get(), 2, 17, "");
  // One byte and two four-byte integers make 9 bytes, which is the Entier(9) expected just before
  // the block.
  const Octets bloc = Octets{0x00} + Entier(17) + Entier(0);
  EXPECT_EQ(Paquet({commande.get()}),
            Chaine("MA") + Chaine("ELEVE") + Entier(2) + Entier(9) + bloc);
}

// A command of a class that has no alias.
class TCommandeSansAliasEssai : public TCommandeModification {
  CALVANE_OBJET_SERIALISABLE(TCommandeSansAliasEssai, TCommandeModification)

 public:
  using TCommandeModification::TCommandeModification;
};

TEST_F(CommandeModification, AClassWithoutAliasIsWrittenAndReadUnderItsClassName) {
  // The name expected in the stream is taken from the meta info, so the test does not depend on
  // how the class name is spelled there.
  const TRef<IMetaInfoClasse> metaInfo =
      TObjetSerialisable::DeclarerMetaInfo<TCommandeSansAliasEssai>();
  auto ecrite = CreerPossede<TCommandeSansAliasEssai>(FEleve.get());
  TMemoryStream flux;
  TFormateurCommandes(flux).EcrireInstance(ecrite.get(), TFSTout::Format());
  // This command adds no fields, so the stream ends right after the datum name.
  EXPECT_EQ(Contenu(flux), Chaine(metaInfo->GetNom()) + Chaine("ELEVE"));
  // Writing left the position at the end; without the rewind the reader would find no bytes.
  flux.SetPosition(0);
  TFormateurCommandes lecteur(flux);
  lecteur.SetContexte(FContexte);
  auto lue = lecteur.LireInstance<TCommandeModification>(TFSTout::Format());
  ASSERT_TRUE(lue);
  // Comparing class objects shows that the reader built the derived class, although only the base
  // type was asked for.
  EXPECT_EQ(&lue->Classe(), &TCommandeSansAliasEssai::ClasseStatique());
  EXPECT_EQ(lue->GetRuzDonnee(), FEleve.get());
}

TEST_F(CommandeModification, TheClassAndItsAliasKnowEachOtherOnce) {
  const TRef<IMetaInfoClasse> classe =
      TCommandeModification::DeclarerMetaInfo<TCommandeModificationArticle>();
  const TRef<IAvecAliasCommande> avecAlias = Interroger<IAvecAliasCommande>(classe);
  ASSERT_TRUE(avecAlias);
  const TRef<IMetaInfo> alias = avecAlias->GetMetaInfoAlias();
  ASSERT_TRUE(alias);
  EXPECT_EQ(alias->GetNom(), "MA");
  EXPECT_EQ(TSingletonMetaInfo::GetGuidMetaInfo(alias.get()),
            TGUID::Depuis("{51FE3DCF-49BA-482C-843B-55AB0950D83A}"));
  const TRef<IAliasCommande> retour = Interroger<IAliasCommande>(alias);
  ASSERT_TRUE(retour);
  // Both sides are brought to IInterface first, because pointers to different interfaces of one
  // object may differ even when the object is the same.
  EXPECT_EQ(Interroger<IInterface>(retour->GetMetaInfoCommande()), Interroger<IInterface>(classe));
  // Declared again: the same links stay.
  TCommandeModification::DeclarerMetaInfo<TCommandeModificationArticle>();
  EXPECT_EQ(Interroger<IAvecAliasCommande>(classe), avecAlias);
}

TEST_F(CommandeModification, DeletionRoundTripsAndDecodesTheArticleOnlyWhenAsked) {
  auto ecrite = CreerPossede<TCommandeModificationArticle>(FEleve.get(), 2, 17, "ligne");
  const Octets octets = Paquet({ecrite.get()});
  TMemoryStream flux(Vue(octets));
  TFormateurCommandes formateur(flux);
  formateur.SetContexte(FContexte);
  auto lue = formateur.LireInstance<TCommandeModificationArticle>(TFSTout::Format());
  ASSERT_TRUE(lue);
  EXPECT_EQ(lue->GetRuzDonnee(), FEleve.get());
  EXPECT_EQ(lue->GetModification(), 2);
  // The order of these expectations matters: reading the modification leaves the article
  // undecoded, and the GetIdent call below is what decodes it. Asking for the ident any earlier
  // would make this line fail.
  EXPECT_FALSE(lue->EstDecode());
  EXPECT_EQ(lue->GetIdent(), 17u);
  EXPECT_TRUE(lue->EstDecode());
  EXPECT_EQ(lue->GetLigne(), "ligne");
}

TEST_F(CommandeModification, EmptyPacketChangesNothing) {
  TLectureEcritureCommandesModifications lecteur(FContexte);
  TRef<IErreur> erreur;
  lecteur.LireCommandes({}, erreur);
  EXPECT_FALSE(erreur);
  EXPECT_EQ(FEleve->Trace, "");
}

class TJournauxCommandesEssai : public TObjetInterfacable, public virtual IJournauxEvenements {
  CALVANE_CLASSE(TJournauxCommandesEssai, TObjetInterfacable)
  CALVANE_INTERFACES(TObjetInterfacable, IJournauxEvenements)

 public:
  void Ecrire(const std::string& ACategorie, const std::string& APriorite, int32_t,
              const std::string& ADetail, const std::string&) override {
    // Keeps category, priority and detail only, so the expected line does not depend on the two
    // unnamed arguments.
    Lignes.push_back(ACategorie + "|" + APriorite + "|" + ADetail);
  }
  std::vector<std::string> Lignes;
};

TEST_F(CommandeModification, UnknownDatumIsRefusedAndApplyErrorsAreKept) {
  auto journaux = Creer<TJournauxCommandesEssai>();
  TSingletonDictionnaireExtensions::Ajouter<IJournauxEvenements>(journaux);
  // The journal is registered globally, so a destructor removes it. It also runs when an ASSERT
  // leaves the test early, which keeps the journal out of later tests.
  struct TRetirer {
    ~TRetirer() { TSingletonDictionnaireExtensions::SupprimerExtension(IJournauxEvenements::IID); }
  } retirer;
  auto inconnue = CreerPossede<TDonneeCommandes>("BOURSE");
  auto c1 = CreerPossede<TCommandeModificationArticle>(inconnue.get(), 1, 5, "x");
  auto c2 = CreerPossede<TCommandeModificationArticle>(FEleve.get(), 0, 99, "y");
  auto c3 = CreerPossede<TCommandeModificationArticle>(FEleve.get(), 2, 6, "");
  // The context does not know "BOURSE", so c1 is skipped. c2 is traced and then refused for ident
  // 99, and c3 is still applied, which gives "0:99;2:6;" and two errors in packet order.
  const Octets octets = Paquet({c1.get(), c2.get(), c3.get()});
  TLectureEcritureCommandesModifications lecteur(FContexte);
  TRef<IErreur> erreur;
  lecteur.LireCommandes(octets, erreur);
  EXPECT_EQ(FEleve->Trace, "0:99;2:6;");
  EXPECT_EQ(inconnue->Trace, "");
  ASSERT_TRUE(erreur);
  ASSERT_EQ(erreur->NombreResultats(), 2);
  EXPECT_EQ(erreur->GetResultats()[0]->GetMessage(),
            "Commande ignorée : donnée \"BOURSE\" inconnue de la base");
  EXPECT_EQ(erreur->GetResultats()[1]->GetMessage(), "refus 99");
  // Only the refused command is journalled; an apply error is the datum's own answer.
  EXPECT_EQ(journaux->Lignes,
            std::vector<std::string>{
                "Base|Anomalie|Commande ignorée : donnée \"BOURSE\" inconnue de la base"});
}

TEST_F(CommandeModification, DatumUnknownToTheContextIsAReadError) {
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  // RuzDonneeExigee raises when the datum cannot be found, whereas RuzDonneeDuContexte returns
  // null for the same unknown name.
  EXPECT_THROW(RuzDonneeExigee(formateur, "ELEVE"), EReadError);  // no context at all
  formateur.SetContexte(FContexte);
  EXPECT_EQ(&RuzDonneeExigee(formateur, "ELEVE"), FEleve.get());
  EXPECT_EQ(RuzDonneeDuContexte(formateur, "BOURSE"), nullptr);
  try {
    RuzDonneeExigee(formateur, "BOURSE");
    ADD_FAILURE() << "an unknown datum was accepted";
  } catch (const EReadError& e) {
    EXPECT_STREQ(e.what(), "Donnée \"BOURSE\" inconnue de la base");
  }
}

TEST_F(CommandeModification, DamagedPacketRaises) {
  TLectureEcritureCommandesModifications lecteur(FContexte);
  TRef<IErreur> erreur;
  const Octets inconnu = Chaine("ZZ");
  EXPECT_THROW(lecteur.LireCommandes(inconnu, erreur), EReadError);
  // Here the alias and the datum are both known; the packet is refused for what follows them,
  // modification 7 with an empty block.
  const Octets genre = Chaine("MA") + Chaine("ELEVE") + Entier(7) + Entier(0);
  EXPECT_THROW(lecteur.LireCommandes(genre, erreur), EReadError);
}

}  // namespace
}  // namespace calvane
