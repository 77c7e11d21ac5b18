/*
 * Sends exceptions through a binary stream and checks that they come back as the right class with
 * their fields. The fixture declares the test classes, then writes an exception to a memory stream
 * and rewinds it, so that a test can read it back at once. Reading rebuilds an object from the
 * class name at the head of the data, which works only for declared classes. Further tests cover
 * system error texts, replies from a peer that cannot be read, and the marker interface for a
 * necessary server stop.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <stdexcept>

#include "foundation/erreurs/ExceptionSerialisable.h"
#include "foundation/erreurs/RuzException.h"
#include "foundation/objet/ListeMetaInfo.h"
#include "foundation/serialisation/BinaryFormatter.h"
#include "foundation/tests/OctetsEssai.h"

namespace calvane {
namespace {

// A descendant with a field of its own, written after the inherited ones.
class EExceptionEssaiAvecCode : public EExceptionSerialisableAvecTitre {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEssaiAvecCode, EExceptionSerialisableAvecTitre)

 public:
  EExceptionEssaiAvecCode() = default;
  EExceptionEssaiAvecCode(std::string AMessage, std::string ATitre, uint32_t ACode)
      : EExceptionSerialisableAvecTitre(std::move(AMessage), std::move(ATitre)), Code(ACode) {}

  uint32_t Code = 0;
  // The inherited fields go first and Deserialiser reads in the same order; a mismatch would make
  // it take title bytes for the code.
  void Serialiser(IFormatter& AFormateur) override {
    EExceptionSerialisableAvecTitre::Serialiser(AFormateur);
    AFormateur.EcrireCardinal(Code);
  }
  void Deserialiser(IFormatter& AFormateur) override {
    EExceptionSerialisableAvecTitre::Deserialiser(AFormateur);
    AFormateur.LireCardinal(Code);
  }
};

// Serialisable but never declared: writing it does not make it creatable.
class EExceptionEssaiNonDeclaree : public EExceptionSerialisable {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEssaiNonDeclaree, EExceptionSerialisable)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

class EExceptionEssaiArret : public EExceptionSerialisable, public virtual IArretServeurNecessaire {
  CALVANE_EXCEPTION_SERIALISABLE(EExceptionEssaiArret, EExceptionSerialisable)
  CALVANE_INTERFACES(EExceptionSerialisable, IArretServeurNecessaire)

 public:
  using EExceptionSerialisable::EExceptionSerialisable;
};

// Runs before each fixture test, so declaring a class that is already declared has to be harmless.
// EExceptionEssaiNonDeclaree is left out on purpose, as the tests of undeclared classes depend on
// it.
void EnregistrerClassesEssaiException() {
  EnregistrerClassesExceptionSerialisable();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEssaiAvecCode>();
  EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEssaiArret>();
}

class ExceptionSerialisable : public ::testing::Test {
 protected:
  void SetUp() override { EnregistrerClassesEssaiException(); }

  // Clearing first removes what an earlier call in the same test left, and rewinding lets
  // LireException start at the first byte.
  void Ecrire(const std::exception& AException) {
    FFlux.Clear();
    EcrireException(FFormateur, AException);
    FFlux.SetPosition(0);
  }

  // Declared before the formatter, which is constructed on it and destroyed first.
  TMemoryStream FFlux;
  TBinaryFormatter FFormateur{FFlux};
};

TEST_F(ExceptionSerialisable, WithTitleIsItsClassNameMessageAndTitle) {
  Ecrire(EExceptionSerialisableAvecTitre("M", "T"));
  const std::string nom = "EEXCEPTIONSERIALISABLEAVECTITRE";
  // The name has 31 characters, and its length precedes it as four bytes, lowest first. Message
  // and title follow in the same form, each with length 1.
  Octets attendu{31, 0, 0, 0};
  attendu.insert(attendu.end(), nom.begin(), nom.end());
  attendu.insert(attendu.end(), {1, 0, 0, 0, 'M', 1, 0, 0, 0, 'T'});
  EXPECT_EQ(Contenu(FFlux), attendu);

  std::unique_ptr<EExceptionSerialisable> lue = LireException(FFormateur);
  ASSERT_TRUE(lue);
  EXPECT_EQ(&lue->Classe(), &EExceptionSerialisableAvecTitre::ClasseStatique());
  auto* avecTitre = dynamic_cast<EExceptionSerialisableAvecTitre*>(lue.get());
  ASSERT_TRUE(avecTitre);
  EXPECT_EQ(avecTitre->Message(), "M");
  EXPECT_EQ(avecTitre->Titre(), "T");
}

TEST_F(ExceptionSerialisable, ReCreatedExceptionIsRaisedAsItsOwnClassWithItsFields) {
  Ecrire(EExceptionEssaiAvecCode("refusé", "Titre", 0xCAFE));
  std::unique_ptr<EExceptionSerialisable> lue = LireException(FFormateur);
  try {
    // Lever has to throw the object's real class although it is called through a base pointer. Any
    // other type lands in the empty handler and reaches the failure below.
    lue->Lever();
  } catch (const EExceptionEssaiAvecCode& e) {
    EXPECT_EQ(e.Message(), "refusé");
    EXPECT_EQ(e.Titre(), "Titre");
    EXPECT_EQ(e.Code, 0xCAFEu);
    return;
  } catch (...) {
  }
  FAIL() << "not raised as its own class";
}

TEST_F(ExceptionSerialisable, OtherExceptionsTravelAsSerialisableWithTheSameMessage) {
  // Neither class is serialisable, so only the text survives: the reader gets exactly
  // EExceptionSerialisable, not EConvertError or runtime_error.
  const EConvertError conversion("conversion ratée");
  const std::runtime_error execution("échec");
  for (const std::exception* e : {static_cast<const std::exception*>(&conversion),
                                  static_cast<const std::exception*>(&execution)}) {
    Ecrire(*e);
    std::unique_ptr<EExceptionSerialisable> lue = LireException(FFormateur);
    EXPECT_EQ(&lue->Classe(), &EExceptionSerialisable::ClasseStatique());
    EXPECT_EQ(lue->Message(), e->what());
  }
}

TEST_F(ExceptionSerialisable, ClassThatWasNeverDeclaredCannotBeReCreated) {
  // Writing succeeds; the failure comes on reading, when the name has to lead to an instantiator.
  Ecrire(EExceptionEssaiNonDeclaree("x"));
  EXPECT_THROW(LireException(FFormateur), Exception);
  TVerrouMetaInfo verrou;
  EXPECT_FALSE(Interroger<IInstanciateur>(
      TSingletonMetaInfo::GetMetaInfoParNom("EEXCEPTIONESSAINONDECLAREE")));
}

TEST_F(ExceptionSerialisable, HeldThroughItsInterfaceItIsNotFreed) {
  auto exception = std::make_unique<EExceptionSerialisable>("vivante");
  {
    // Two counted references are taken and dropped in this scope while the unique_ptr remains the
    // owner. If releasing them freed the object, the message read below would touch freed memory
    // and the unique_ptr would delete it a second time.
    TRef<IFSTout> tout = Interroger<IFSTout>(static_cast<IInterface*>(exception.get()));
    ASSERT_TRUE(tout);
    TRef<IFSTout> copie = tout;
  }
  EXPECT_EQ(exception->Message(), "vivante");
}

TEST_F(ExceptionSerialisable, DeclaringAgainChangesNothing) {
  TRef<IMetaInfoClasse> meta =
      EExceptionSerialisable::DeclarerMetaInfoClasse<EExceptionEssaiAvecCode>();
  TRef<IInstanciateur> premier = Interroger<IInstanciateur>(meta);
  EnregistrerClassesEssaiException();
  // The same instantiator object must still be attached, so references obtained before a repeated
  // declaration remain valid.
  EXPECT_EQ(Interroger<IInstanciateur>(meta), premier);
  EXPECT_EQ(meta->GetNom(), "EEXCEPTIONESSAIAVECCODE");
}

TEST_F(ExceptionSerialisable, TruncatedExceptionIsAReadErrorAndLeaksNothing) {
  Ecrire(EExceptionEssaiAvecCode("message", "titre", 1));
  // Code is written last, so dropping two bytes lets the reader create the exception and fill its
  // texts before it fails; the half-read object then has to be released.
  TMemoryStream tronque(FFlux.Octets().substr(0, FFlux.Octets().size() - 2));
  TBinaryFormatter formateur(tronque);
  EXPECT_THROW(LireException(formateur), EReadError);
}

TEST(InstanciateurExceptionSerialisable, AnswersNullWhenItsFactoryDoes) {
  TRef<TInstanciateurExceptionSerialisable> instanciateur =
      Creer<TInstanciateurExceptionSerialisable>(
          EExceptionSerialisable::ClasseStatique(),
          []() -> EExceptionSerialisable* { return nullptr; });
  EXPECT_FALSE(instanciateur->InstancierInterface());
}

TEST(ExceptionErreurSysteme, ShowsTheCodeAsEightHexDigitsThenTheSystemText) {
  // The code is shown in upper case even though the format says x: 0xABC becomes 00000ABC. The
  // last format picks arguments by index, 1 for the text and 0 for the code, and %% yields one
  // percent sign. Each strerror result is copied into a string at once because the function may
  // reuse its buffer.
  struct {
    std::string_view format;
    uint32_t code;
    std::string attendu;
  } const cas[] = {
      {KFormatErreurInterne, 5, "Erreur interne [0x00000005] : " + std::string(strerror(5))},
      {KFormatErreurInterne, 0x80070005,
       "Erreur interne [0x80070005] : " + std::string(strerror(int(0x80070005)))},
      {"(0x%.8x) : %s", 0xABC, "(0x00000ABC) : " + std::string(strerror(0xABC))},
      {"%1:s [%0:d] %%", 2, std::string(strerror(2)) + " [2] %"},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.attendu);
    EXPECT_EQ(ExceptionErreurSysteme(c.format, c.code).Message(), c.attendu);
  }
}

TEST(ExceptionErreurSysteme, LastErrorIsTheThreadsErrno) {
  // Set immediately before the call, since library calls in between may change errno.
  errno = ENOENT;
  EXPECT_EQ(ExceptionDerniereErreurSysteme(KFormatErreurInterne).Message(),
            "Erreur interne [0x00000002] : " + std::string(strerror(ENOENT)));
}

// ---- Exceptions in a peer's reply --------------------------------------------------------

TEST_F(ExceptionSerialisable, PeersExceptionIsRaisedWithItsClass) {
  Ecrire(EExceptionEssaiAvecCode("refusé", "", 3));
  EXPECT_THROW(LeverExceptionDistante(FFormateur), EExceptionEssaiAvecCode);
}

TEST_F(ExceptionSerialisable, ReplyThatCannotBeReadRaisesTheFormatMessage) {
  // Each writer leaves a different defect: a name nobody knows, a null object, a class without an
  // instantiator, and a known name with no message after it. The caller sees one fixed text for
  // them all.
  struct {
    const char* nom;
    std::function<void(IFormatter&)> ecrire;
  } const cas[] = {
      {"unknown class", [](IFormatter& f) { f.EcrireString("EINCONNUEDUPAIR"); }},
      {"absent", [](IFormatter& f) { f.EcrireObjet(nullptr, TFSTout{}); }},
      {"undeclared class",
       [](IFormatter& f) { EcrireException(f, EExceptionEssaiNonDeclaree("x")); }},
      {"truncated", [](IFormatter& f) { f.EcrireString("EEXCEPTIONSERIALISABLE"); }},
  };
  for (const auto& c : cas) {
    SCOPED_TRACE(c.nom);
    FFlux.Clear();
    c.ecrire(FFormateur);
    FFlux.SetPosition(0);
    // The handler for the serialisable class comes before the general one, so an exception wrongly
    // rebuilt from the reply is reported instead of being judged by its message alone.
    try {
      LeverExceptionDistante(FFormateur);
      FAIL();
    } catch (const EExceptionSerialisable&) {
      FAIL() << "the peer's exception cannot have been read";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), KReponseDistanteIncorrecte);
    }
  }
}

// Recognition rests on the interface the exception carries; sharing the base
// EExceptionSerialisable is not enough.
TEST(ArretServeurNecessaire, MarkedExceptionsAreRecognised) {
  EXPECT_TRUE(EstArretServeurNecessaire(EExceptionEssaiArret("arrêt")));
  EXPECT_FALSE(EstArretServeurNecessaire(EExceptionSerialisable("non")));
  EXPECT_FALSE(EstArretServeurNecessaire(std::runtime_error("non")));
}

}  // namespace
}  // namespace calvane
