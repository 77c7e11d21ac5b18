/*
 * Tests trees of results, the errors built on them and the exceptions that carry them. A result
 * holds sub-results, can create a matching exception, and travels through the binary formatter as
 * its class name followed by its content. Round trips check that classes and order survive, while
 * hand-built byte sequences check nesting limits and objects of the wrong kind. The fixture
 * registers the exception, result and error classes, which the reader needs to recreate objects by
 * name.
 */
#include <gtest/gtest.h>

#include "foundation/erreurs/Erreur.h"
#include "foundation/erreurs/Resultat.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {
namespace {

class Resultats : public ::testing::Test {
 protected:
  void SetUp() override {
    EnregistrerClassesExceptionSerialisable();
    EnregistrerClassesResultat();
    EnregistrerClassesErreur();
  }
};

TRef<IResultat> Erreur(std::string AMessage) {
  return Creer<TErreur>(std::move(AMessage));
}

TEST_F(Resultats, AllResultsComeDepthFirst) {
  TRef<IResultat> racine = Creer<TResultat>();
  TRef<IResultat> a = Erreur("A"), a1 = Erreur("A1"), a2 = Erreur("A2"), b = Erreur("B");
  // The links are made from both sides: a takes a1 as a child, while a2 attaches itself to a. Null
  // is ignored in either direction, so racine counts two children, not three.
  a->AjouterResultat(a1);
  a1->AjouterAuResultat(nullptr);
  a2->AjouterAuResultat(a);
  racine->AjouterResultat(a);
  racine->AjouterResultat(nullptr);
  racine->AjouterResultat(b);
  EXPECT_EQ(racine->NombreResultats(), 2);
  // The root is not part of its own list, and each child is followed by its descendants before its
  // next sibling.
  EXPECT_EQ(racine->GetTousLesResultats(), (IResultats{a, a1, a2, b}));
  EXPECT_EQ(&racine->GetResultats(), &racine->GetResultats());  // the array itself
  EXPECT_TRUE(a1->GetTousLesResultats().empty());
}

TEST_F(Resultats, QueriesOfResultsAndErrors) {
  // A cancellation also counts as an error, so code testing EstErreur alone treats both alike; the
  // class of the created exception tells them apart.
  struct {
    TRef<IResultat> Resultat;
    bool Erreur, Annulation;
    const char* Message;
  } cas[] = {
      {Creer<TResultat>(), false, false, ""},
      {Creer<TErreur>("non"), true, false, "non"},
      {Creer<TErreurAnnulation>("stop"), true, true, "stop"},
  };
  for (const auto& c : cas) {
    EXPECT_EQ(c.Resultat->EstErreur(), c.Erreur) << c.Message;
    EXPECT_EQ(c.Resultat->EstAnnulation(), c.Annulation) << c.Message;
    EXPECT_EQ(c.Resultat->GetMessage(), c.Message);
    std::unique_ptr<EResultat> e = c.Resultat->CreerException();
    EXPECT_EQ(dynamic_cast<EResultatAnnulation*>(e.get()) != nullptr, c.Annulation);
    EXPECT_EQ(e->Message(), c.Message);
    // The exception refers to the very result that created it, not to a copy.
    EXPECT_EQ(e->GetResultat(), c.Resultat);
  }
}

TEST_F(Resultats, ExceptionWrappedIntoAParentResult) {
  EResultat vide(nullptr);
  EXPECT_EQ(vide.Message(), "");
  EXPECT_FALSE(vide.GetResultat());

  TRef<IResultat> r = Erreur("ligne 3"), p = Erreur("import");
  EResultat e(r);
  // The parent takes the exception's place as its result, and the old result becomes the parent's
  // last child. The message follows, from \"ligne 3\" to \"import\".
  e.AjouterResultatParent(p);
  EXPECT_EQ(e.GetResultat(), p);
  EXPECT_EQ(p->GetResultats().back(), r);
  EXPECT_EQ(e.Message(), "import");
}

TEST_F(Resultats, AttachingAnErrorCreatesTheMissingParent) {
  TRef<IErreur> parent;
  TRef<IErreur> e = Creer<TErreur>("ligne 1");
  // The parent is passed by reference and is null here, so the call creates one with the given
  // message and stores it in the caller's variable.
  e->AttacherA(parent, "Import incomplet");
  ASSERT_TRUE(parent);
  EXPECT_EQ(parent->GetMessage(), "Import incomplet");
  EXPECT_EQ(parent->GetResultats(), (IResultats{Interroger<IResultat>(e)}));

  TRef<IErreur> deuxieme = Creer<TErreur>("ligne 2");
  TRef<IErreur> memeParent = parent;
  // A parent that exists is kept: the pointer is unchanged and the second error joins the first.
  deuxieme->AttacherA(parent, "autre");
  EXPECT_EQ(parent, memeParent);
  EXPECT_EQ(parent->NombreResultats(), 2);

  // With a null error nothing is attached, and the count stays at two.
  TErreur_::AttacherA(nullptr, parent, "rien");
  EXPECT_EQ(parent->NombreResultats(), 2);
}

TEST_F(Resultats, ErrorWireFormIsItsNameSubResultsThenMessage) {
  TRef<IResultat> e = Erreur("Non");
  e->AjouterResultat(Creer<TResultat>());
  TMemoryStream flux;
  TBinaryFormatter formateur(flux);
  formateur.EcrireObjet(e.get(), TFSTout::Format());
  using namespace std::string_literals;
  // The fields are the name length 7 and TERREUR, one sub-result, then length 9 and TRESULTAT with
  // zero sub-results of its own, and finally the message with length 3. The s suffix keeps the
  // embedded zero bytes, at which a plain C string would end.
  EXPECT_EQ(flux.Octets(), "\x07\0\0\0TERREUR\x01\0\0\0\x09\0\0\0TRESULTAT\0\0\0\0\x03\0\0\0Non"s);
}

TEST_F(Resultats, ResultWithThreeSubResultsRoundTripsWithTheirClasses) {
  TRef<IResultat> r = Creer<TResultat>();
  r->AjouterResultat(Erreur("un"));
  r->AjouterResultat(Creer<TErreurAnnulation>("deux"));
  r->AjouterResultat(Creer<TResultatAvecTitre>());
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(r.get(), TFSTout::Format());

  // Reading uses a second stream over the written bytes, so it starts at the beginning without
  // moving the writer's position.
  TMemoryStream lecture(flux.Octets());
  TBinaryFormatter formateur(lecture);
  TRef<IResultat> relu = Interroger<IResultat>(formateur.LireObjet(TFSTout::Format()));
  ASSERT_TRUE(relu);
  ASSERT_EQ(relu->NombreResultats(), 3);
  const IResultats& s = relu->GetResultats();
  EXPECT_NE(dynamic_cast<TErreur*>(s[0].get()), nullptr);
  // Rules out the cancellation class too, so a plain error cannot come back as the more specific
  // kind unnoticed.
  EXPECT_EQ(dynamic_cast<TErreurAnnulation*>(s[0].get()), nullptr);
  EXPECT_EQ(s[0]->GetMessage(), "un");
  EXPECT_NE(dynamic_cast<TErreurAnnulation*>(s[1].get()), nullptr);
  EXPECT_TRUE(s[1]->EstAnnulation());
  EXPECT_TRUE(Interroger<IResultatAvecTitre>(s[2]));
  // Counted: the reader's references free them.
  EXPECT_TRUE(dynamic_cast<TObjetInterfacable*>(s[2].get())->EstCompte());
}

TEST_F(Resultats, DeserialisingAppendsToTheSubResultsThere) {
  TRef<IResultat> source = Creer<TResultat>();
  source->AjouterResultat(Erreur("b"));
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  ecriture.EcrireObjet(source.get(), TFSTout::Format());

  TRef<TResultat> cible = Creer<TResultat>();
  cible->AjouterResultat(Erreur("a"));
  TMemoryStream lecture(flux.Octets());
  TBinaryFormatter formateur(lecture);
  TRef<IMetaInfo> meta;
  // Consumes the class name that LireObjet would normally read. Deserialiser expects the stream to
  // stand just after it, at the number of sub-results.
  formateur.LireMetaInfo(meta);
  cible->Deserialiser(formateur, TFSTout::Format());
  ASSERT_EQ(cible->NombreResultats(), 2);
  EXPECT_EQ(cible->GetResultats()[1]->GetMessage(), "b");
}

TEST_F(Resultats, ExceptionCarryingAResultCrossesAsItsClass) {
  TRef<IResultat> r = Creer<TErreurAnnulation>("Annulé par l'utilisateur");
  const std::unique_ptr<EResultat> e = r->CreerException();
  TMemoryStream flux;
  TBinaryFormatter ecriture(flux);
  EcrireException(ecriture, *e);

  TMemoryStream lecture(flux.Octets());
  TBinaryFormatter formateur(lecture);
  // The result travels inside the exception, so both must be rebuilt: the exception as its
  // cancellation class and the result it carries.
  std::unique_ptr<EExceptionSerialisable> relue = LireException(formateur);
  auto* annulation = dynamic_cast<EResultatAnnulation*>(relue.get());
  ASSERT_NE(annulation, nullptr);
  EXPECT_EQ(annulation->Message(), "Annulé par l'utilisateur");
  ASSERT_TRUE(annulation->GetResultat());
  EXPECT_TRUE(annulation->GetResultat()->EstAnnulation());
  EXPECT_THROW(relue->Lever(), EResultatAnnulation);
}

// Results each holding the next one, `ANiveaux` deep, the last holding nothing.
Octets ResultatsImbriques(int32_t ANiveaux) {
  const Octets niveau = Chaine("TRESULTAT") + Entier(1);
  Octets octets;
  // The extra 7 bytes are for the closing NIL, a four-byte length and three letters.
  octets.reserve(niveau.size() * static_cast<size_t>(ANiveaux) + 7);
  for (int32_t i = 0; i < ANiveaux; ++i) octets.insert(octets.end(), niveau.begin(), niveau.end());
  return octets + Chaine("NIL");
}

TEST_F(Resultats, NestingUpToTheMaximumDepthReads) {
  const Octets octets = ResultatsImbriques(KProfondeurMaximaleParDefaut - 1);
  TMemoryStream flux(Vue(octets));
  TBinaryFormatter formateur(flux);
  TRef<IResultat> r = Interroger<IResultat>(formateur.LireObjet(TFSTout::Format()));
  ASSERT_TRUE(r);
  // With N levels the list has N - 1 entries because the root is left out, and the closing NIL
  // adds none. N is the maximum minus one here, hence the minus 2.
  EXPECT_EQ(r->GetTousLesResultats().size(), size_t(KProfondeurMaximaleParDefaut - 2));
}

TEST_F(Resultats, NestingDeeperThanTheMaximumIsAReadErrorNotAStackOverflow) {
  // One value lies just past the limit and the other far beyond it, where unchecked recursion
  // would use a great deal of stack.
  for (int32_t niveaux : {KProfondeurMaximaleParDefaut + 1, 25000}) {
    SCOPED_TRACE(niveaux);
    const Octets octets = ResultatsImbriques(niveaux);
    TMemoryStream flux(Vue(octets));
    TBinaryFormatter formateur(flux);
    EXPECT_THROW(formateur.LireObjet(TFSTout::Format()), EReadError);
  }
  // The bound is the reader's setting.
  const Octets octets = ResultatsImbriques(5);
  TMemoryStream flux(Vue(octets));
  TBinaryFormatter formateur(flux);
  // Five nested results against a limit of four, so the refusal comes from this setting.
  formateur.SetProfondeurMaximale(4);
  EXPECT_THROW(formateur.LireObjet(TFSTout::Format()), EReadError);
}

TEST_F(Resultats, ExceptionWhereAResultIsExpectedIsFreedAndRefused) {
  TMemoryStream exception;
  TBinaryFormatter ecriture(exception);
  EcrireException(ecriture, Exception("intrus"));
  // Only a view, so the stream it points into has to stay alive and unchanged until the table
  // below has copied the bytes.
  const std::string_view intrus = exception.Octets();
  // Both inputs are well formed up to the point where a result is due and an exception object
  // stands instead. The reader has already created that object when it finds the wrong kind, and
  // must free it.
  const struct {
    const char* Cas;
    Octets Fixture;
  } cas[] = {
      {"sub-result", Chaine("TRESULTAT") + Entier(1) + Octets(intrus.begin(), intrus.end())},
      {"result of an exception",
       Chaine("ERESULTAT") + Chaine("m") + Octets(intrus.begin(), intrus.end())},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.Cas);
    TMemoryStream flux(Vue(c.Fixture));
    TBinaryFormatter formateur(flux);
    // Under AddressSanitizer a leaked exception fails the run.
    EXPECT_THROW(formateur.LireObjet(TFSTout::Format()), EReadError);
  }
}

}  // namespace
}  // namespace calvane
