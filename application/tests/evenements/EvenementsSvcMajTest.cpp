/*
 * Checks the journal events of the update service, which are stored as XML attributes and shown as
 * one line of text. An event is rebuilt in two steps, as Lire does: the "metainfo" attribute names
 * the class to create, then the new object reads its own fields from the element. The tests
 * compare the resulting text, the attributes written and the exceptions raised by values that do
 * not convert.
 */
#include <gtest/gtest.h>

#include "shared/maj/ErreursSvcMaj.h"
#include "shared/maj/EvenementsSvcMaj.h"
#include "foundation/erreurs/ExceptionsStandard.h"
#include "foundation/objet/Instanciateur.h"
#include "foundation/objet/ListeMetaInfo.h"

namespace calvane {
namespace {

// Reads an element back as a reader of the journal does: the class from "metainfo", then
// the fields.
TRef<IEvenementJournal> Lire(const TNoeudXml& AElement) {
  // An unregistered class name gives a null result, which callers must test before use. Errors
  // raised while the fields are read pass through to the caller.
  TRef<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(AElement.Attribut("metainfo"));
  if (!metaInfo) return nullptr;
  TRef<IInstanciateur> instanciateur = Interroger<IInstanciateur>(metaInfo);
  TRef<IEvenementJournal> evenement =
      Interroger<IEvenementJournal>(instanciateur->InstancierInterface());
  evenement->DeserialiserDepuisXml(AElement);
  return evenement;
}

TRef<IEvenementJournal> Depuis(const std::string& AXml) {
  TDocumentXml document = TDocumentXml::Charger(AXml);
  return Lire(document.ElementDocument());
}

class EvenementsSvcMajTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnregistrerErreursSvcMaj(); }
};

TEST_F(EvenementsSvcMajTest, ChangeOfOptionsShowsTheHourWithTwoDigitMinutes) {
  struct TCas {
    const char* Attributs;
    const char* Attendu;
  };
  // The time is a number of minutes since midnight: 69 = 1 x 60 + 9 shows as 1:09 and 9 as 0:09,
  // with the hour left unpadded. It is ignored unless both flags are true, and a false majAuto
  // wins over a true heureFixe.
  const TCas cas[] = {
      {"majAuto=\"True\" heureFixe=\"True\" horaire=\"69\"",
       "EDT – Activation de la mise à jour silencieuse à 1:09."},
      {"majAuto=\"True\" heureFixe=\"True\" horaire=\"9\"",
       "EDT – Activation de la mise à jour silencieuse à 0:09."},
      {"majAuto=\"True\" heureFixe=\"True\" horaire=\"600\"",
       "EDT – Activation de la mise à jour silencieuse à 10:00."},
      {"majAuto=\"True\" heureFixe=\"False\" horaire=\"600\"",
       "EDT – Activation de la mise à jour automatique."},
      {"majAuto=\"False\" heureFixe=\"True\" horaire=\"69\"",
       "EDT – Désactivation de la mise à jour automatique."},
  };
  for (const TCas& c : cas) {
    TRef<IEvenementJournal> evenement = Depuis(
        std::string("<E metainfo=\"TEVENEMENTCHANGOPT\" produit=\"EDT\" ") + c.Attributs + "/>");
    ASSERT_TRUE(evenement);
    EXPECT_EQ(evenement->GetLibelle(), c.Attendu);
  }
}

TEST_F(EvenementsSvcMajTest, WritesMetaInfoThenItsAttributesInOrder) {
  auto evenement = Creer<TEvenementChangOpt>();
  // Fields are addressed by position, in the order in which the attributes are written: 0 produit,
  // 1 majAuto, 2 heureFixe, 3 horaire. Reordering them changes both these calls and the stored
  // text.
  evenement->SetTexte(0, "EDT & \"Co\"");
  evenement->SetBooleen(1, true);
  evenement->SetBooleen(2, false);
  evenement->SetEntier(3, 75);
  TDocumentXml document = TDocumentXml::Charger("<E/>");
  TFSSerialisationXml::SerialiserDansXml(document.ElementDocument(),
                                         Interroger<IInterface>(evenement));
  // The comparison starts at "<E", leaving out whatever the document writes before its root
  // element.
  EXPECT_EQ(document.EnTexte().substr(document.EnTexte().find("<E")),
            "<E metainfo=\"TEVENEMENTCHANGOPT\" produit=\"EDT &amp; &quot;Co&quot;\" "
            "majAuto=\"True\" heureFixe=\"False\" horaire=\"75\"/>\n");
  TRef<IEvenementJournal> relu = Lire(document.ElementDocument());
  EXPECT_EQ(relu->GetLibelle(), evenement->GetLibelle());
}

TEST_F(EvenementsSvcMajTest, EveryClassRoundTripsToTheSameLine) {
  // Pins the size of the list, so adding or removing an event class means changing this number
  // too.
  ASSERT_EQ(ClassesEvenementsSvcMaj().size(), 45u);
  for (const TClasse* classe : ClassesEvenementsSvcMaj()) {
    TRef<IMetaInfo> metaInfo = TSingletonMetaInfo::GetMetaInfoParNom(std::string(classe->Nom));
    ASSERT_TRUE(metaInfo) << std::string(classe->Nom);
    TRef<IInterface> objet = Interroger<IInstanciateur>(metaInfo)->InstancierInterface();
    // The raw pointer shares the object held by objet, which must stay in scope as long as
    // evenement is used.
    auto* evenement = dynamic_cast<TEvenementSvcMaj*>(objet.get());
    ASSERT_NE(evenement, nullptr) << std::string(classe->Nom);
    // An empty event gives its text with empty fields.
    EXPECT_NO_THROW(evenement->GetLibelle()) << std::string(classe->Nom);
    // Both setters are called for each field whatever its kind, so no knowledge of the class is
    // needed: field 0 gets "v0" and 1, field 1 gets "v1" and 2. Distinct values make swapped
    // fields visible in the text.
    for (size_t i = 0; i < evenement->Description().Champs.size(); ++i) {
      evenement->SetTexte(i, "v" + std::to_string(i));
      evenement->SetEntier(i, static_cast<int32_t>(i + 1));
    }
    TDocumentXml document = TDocumentXml::Charger("<E/>");
    TFSSerialisationXml::SerialiserDansXml(document.ElementDocument(), objet);
    TRef<IEvenementJournal> relu = Lire(document.ElementDocument());
    ASSERT_TRUE(relu) << std::string(classe->Nom);
    EXPECT_EQ(relu->GetLibelle(), evenement->GetLibelle()) << std::string(classe->Nom);
    EXPECT_FALSE(relu->GetLibelle().empty()) << std::string(classe->Nom);
  }
}

TEST_F(EvenementsSvcMajTest, TextsTakeTheirFieldsInTheirOwnOrder) {
  struct TCas {
    const char* Xml;
    const char* Attendu;
  };
  // The sentence does not always follow the order of the attributes: TRACEINFO puts the version
  // first and the product last, and TIMEOUT leaves its value out. The row with nothing but
  // processus ends in 0, whereas the next test has an event that raises when its attribute is
  // absent.
  const TCas cas[] = {
      {"<E metainfo=\"TEVENEMENTERREURTELEINA\" StringErreur=\"panne\" CheminExe=\"/a.exe\"/>",
       "Erreur inattendue lors du téléchargement de /a.exe. Message d'erreur : panne"},
      {"<E metainfo=\"TEVENEMENTTRACEINFO\" produit=\"EDT\" version=\"2.1\"/>",
       "Le produit 2.1 a interrogé le serveur de téléchargement. La réponse est : EDT."},
      {"<E metainfo=\"TEVENEMENTNOUVELLEVERSION\" produit=\"EDT\" version=\"2.1\"/>",
       "EDT – La nouvelle version 2.1 est disponible."},
      {"<E metainfo=\"TEVENEMENTTIMEOUT\" timeOut=\"30\"/>",
       "L'installation a échoué : délai dépassé."},
      {"<E metainfo=\"TEVENEMENTECHECSERVICENT\" servNT=\"Svc\" etat=\"4\"/>",
       "Svc – Echec de l'arrêt du service Windows. Etat actuel : 4."},
      {"<E metainfo=\"TEVENEMENTECHECKILLPROC\" processus=\"p.exe\"/>",
       "p.exe – L'arrêt du processus a échoué : 0."},
      // Case counts: "stringErreur" here, "StringErreur" above.
      {"<E metainfo=\"TEVENEMENTERRPRE\" StringErreur=\"x\" stringErreur=\"y\"/>",
       "Erreur du programme d'installation : y."},
      {"<E metainfo=\"TEVENEMENTPERTINTER\"/>", "Pas de connexion internet."},
  };
  for (const TCas& c : cas) {
    TRef<IEvenementJournal> evenement = Depuis(c.Xml);
    ASSERT_TRUE(evenement) << c.Xml;
    EXPECT_EQ(evenement->GetLibelle(), c.Attendu);
  }
}

TEST_F(EvenementsSvcMajTest, AttributesThatDoNotConvertRaise) {
  // A number must convert as a whole, so "12a" is not read as 12. A missing attribute fails like a
  // bad one, and "oui" is not accepted as a boolean.
  for (const char* xml : {
           "<E metainfo=\"TEVENEMENTERRIMP\" erreurProc=\"x\"/>",
           "<E metainfo=\"TEVENEMENTERRIMP\" erreurProc=\"12a\"/>",
           "<E metainfo=\"TEVENEMENTERRIMP\"/>",
           "<E metainfo=\"TEVENEMENTCHANGOPT\" majAuto=\"oui\" heureFixe=\"True\" horaire=\"1\"/>",
       })
    EXPECT_THROW(Depuis(xml), EConvertError) << xml;
}

TEST_F(EvenementsSvcMajTest, WinHttpErrorEventAndErrorShareTheirText) {
  // Event and error are separate classes with the same wording, so a change to one text must be
  // made to the other.
  EXPECT_EQ(Creer<TEvenementErrConnecWinHttp>(12029)->GetLibelle(),
            "Connexion internet impossible. Erreur http 12029.");
  EXPECT_EQ(Creer<TSvcMajErreurConnecWinHttp>(12029)->GetMessage(),
            "Connexion internet impossible. Erreur http 12029.");
}

}  // namespace
}  // namespace calvane
